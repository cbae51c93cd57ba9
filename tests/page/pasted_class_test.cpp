// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/pasted_class.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace ferolim {
namespace {

using Cells = std::vector<std::string>;

// What a test expects of one row that was read; the cases below fill it by position, so the order
// of the fields matters.
struct Student {
  int line;
  std::string name;
  Cells marks;
  // Counts from 1 over the cells of the line, the name's included: 2 after a name in one cell, 1
  // without a name, and 3 for "Anna Lena  2 3   4", where the blanks split the name in two.
  int firstMarkColumn;
};

// The shapes spreadsheets and typists put on the clipboard.
TEST(PastedClass, ReadsTheShapesOfAClass) {
  const struct {
    const char* what;
    std::string text;
    // One name in any row is enough: in "\t2\t3\nBen\t4\n" the first student has an empty name and
    // the marks still start at column 2.
    bool hasNames;
    // A first line without marks is a title only when more follows it; "Anna" alone is a student
    // without marks.
    bool titleSkipped;
    std::vector<Student> students;
  } cases[] = {
      {"tabs with names and a gap",
       "Anna\t2\t3\t\t4\nBen\t1\n",
       true,
       false,
       {{1, "Anna", {"2", "3", "", "4"}, 2}, {2, "Ben", {"1"}, 2}}},
      {"a spreadsheet's rectangle: trailing empty cells are no gaps",
       "Anna\t2\t3\t\t\nBen\t1\t\t\t\n",
       true,
       false,
       {{1, "Anna", {"2", "3"}, 2}, {2, "Ben", {"1"}, 2}}},
      {"German CSV with Windows line ends",
       "Anna;2;3\r\nBen;4;;5\r\n",
       true,
       false,
       {{1, "Anna", {"2", "3"}, 2}, {2, "Ben", {"4", "", "5"}, 2}}},
      {"quoted CSV cells",
       "\"Müller; Anna\";\"2\";3\n\"Ben \"\"B\"\"\";4\n",
       true,
       false,
       {{1, "Müller; Anna", {"2", "3"}, 2}, {2, "Ben \"B\"", {"4"}, 2}}},
      {"blanks, a name of two words",
       "Anna Lena  2 3   4\nBen 5\n",
       true,
       false,
       {{1, "Anna Lena", {"2", "3", "4"}, 3}, {2, "Ben", {"5"}, 2}}},
      {"no names",
       "2\t3\n4\t\t5",
       false,
       false,
       {{1, "", {"2", "3"}, 1}, {2, "", {"4", "", "5"}, 1}}},
      {"one name makes the first column the names",
       "\t2\t3\nBen\t4\n",
       true,
       false,
       {{1, "", {"2", "3"}, 2}, {2, "Ben", {"4"}, 2}}},
      {"a line that starts with a mark has no name, in a table with names (tabs)",
       "Anna\t2\t3\n2\t3\t4\n",
       true,
       false,
       {{1, "Anna", {"2", "3"}, 2}, {2, "", {"2", "3", "4"}, 1}}},
      {"a line that starts with a mark has no name, in a table with names (blanks)",
       "Anna Lena 2 3\n2 3 4\n",
       true,
       false,
       {{1, "Anna Lena", {"2", "3"}, 3}, {2, "", {"2", "3", "4"}, 1}}},
      {"a title row, and blank lines kept in the count",
       "Name\tKA 1\tsonstige\n\nAnna\t2\t3\n\t\t\nBen\t4\n",
       true,
       true,
       {{3, "Anna", {"2", "3"}, 2}, {5, "Ben", {"4"}, 2}}},
      {"a title row without names below",
       "KA\tL1\tL2\n2\t3\t4\n",
       false,
       true,
       {{2, "", {"2", "3", "4"}, 1}}},
      {"a single line with a name only is a student, no title",
       "Anna\n",
       true,
       false,
       {{1, "Anna", {}, 2}}},
      {"old Mac line ends and a byte order mark",
       "\xEF\xBB\xBF"
       "Anna 2\rBen 3\r",
       true,
       false,
       {{1, "Anna", {"2"}, 2}, {2, "Ben", {"3"}, 2}}},
      {"marks that are no marks stay cells",
       "Anna\t2-\t2,5\t16\n",
       true,
       false,
       {{1, "Anna", {"2-", "2,5", "16"}, 2}}},
      {"blanks around cells", "Anna ; 2 ; 3 \n", true, false, {{1, "Anna", {"2", "3"}, 2}}},
      {"nothing but line ends", "\n\r\n\n", false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PastedClass pasted = readPastedClass(c.text);
    EXPECT_EQ(pasted.refusal, "");
    EXPECT_EQ(pasted.hasNames, c.hasNames);
    EXPECT_EQ(pasted.titleSkipped, c.titleSkipped);
    // The loop below indexes both lists, so a different count has to stop the test here.
    ASSERT_EQ(pasted.students.size(), c.students.size());
    for (std::size_t n = 0; n < c.students.size(); ++n) {
      EXPECT_EQ(pasted.students[n].line, c.students[n].line) << n;
      EXPECT_EQ(pasted.students[n].name, c.students[n].name) << n;
      // Gaps between marks stay as empty cells, because dropping one would shift the later marks
      // to the wrong fields; empty cells after the last mark are cut off.
      EXPECT_EQ(pasted.students[n].marks, c.students[n].marks) << n;
      EXPECT_EQ(pasted.students[n].firstMarkColumn, c.students[n].firstMarkColumn) << n;
    }
  }
}

// What a teacher may have typed or copied where a mark stands: a mark, or a cell the row is
// refused at; never a word lost into the name, never the whole class refused for one cell.
TEST(PastedClass, EveryCellIsAMarkOrRefusedAtItsColumn) {
  const struct {
    const char* what;
    std::string text;
    Student student;
    // Empty when the row is accepted. Cells such as "x" or "½" raise no fault here: they stay
    // among the marks, so that they do not vanish into the name.
    std::string fault;
    // Counts from 1 with the name as column 1, and 0 means no fault. The soft hyphen inside the
    // name is therefore reported at 1, and the bell behind the second mark at 3.
    int faultColumn;
  } cases[] = {
      {"number formatting with one decimal",
       "Anna\t2,0\t2.0\t5,00\t2,5",
       {1, "Anna", {"2", "2", "5", "2,5"}, 2},
       "",
       0},
      {"a letter after the name", "Marie x 2 3", {1, "Marie", {"x", "2", "3"}, 2}, "", 0},
      {"an abbreviation after the name", "Lea n.b. 2 3", {1, "Lea", {"n.b.", "2", "3"}, 2}, "", 0},
      {"a fullwidth digit", "Emma ２ 2 3", {1, "Emma", {"２", "2", "3"}, 2}, "", 0},
      {"a fraction", "Lotta ½ 2", {1, "Lotta", {"½", "2"}, 2}, "", 0},
      {"a first and last name", "Anna Becker 2 3", {1, "Anna Becker", {"2", "3"}, 3}, "", 0},
      {"a double name and a particle",
       "Anna-Lena von Berg 2 3",
       {1, "Anna-Lena von Berg", {"2", "3"}, 4},
       "",
       0},
      {"surname first", "Müller, Anna 2 3", {1, "Müller, Anna", {"2", "3"}, 3}, "", 0},
      {"a zero-width space from a web page",
       "Anna\t2\u200B\t3",
       {1, "Anna", {"2\u200B", "3"}, 2},
       "unsichtbares Zeichen U+200B in der Zelle",
       2},
      {"a bell",
       "Anna\t2\t3\a",
       {1, "Anna", {"2", "3\a"}, 2},
       "Steuerzeichen U+0007 in der Zelle",
       3},
      {"a soft hyphen in the name",
       "An\u00ADna\t2",
       {1, "An\u00ADna", {"2"}, 2},
       "unsichtbares Zeichen U+00AD in der Zelle",
       1},
      {"no-break spaces around a cell",
       "Anna\t\u00A02\u00A0\t3",
       {1, "Anna", {"2", "3"}, 2},
       "",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PastedClass pasted = readPastedClass(c.text);
    // A faulty cell is reported at its student, never as a refusal of the paste, so this stays
    // empty even in the cases with a fault.
    EXPECT_EQ(pasted.refusal, "");
    ASSERT_EQ(pasted.students.size(), 1u);
    const PastedStudent& student = pasted.students.front();
    EXPECT_EQ(student.name, c.student.name);
    // A faulty cell keeps its content, invisible character included, while no-break spaces around
    // a cell are trimmed and "2,0" is read as "2".
    EXPECT_EQ(student.marks, c.student.marks);
    EXPECT_EQ(student.firstMarkColumn, c.student.firstMarkColumn);
    EXPECT_EQ(student.fault, c.fault);
    EXPECT_EQ(student.faultColumn, c.faultColumn);
  }
  // One odd cell refuses its row only.
  const PastedClass pasted = readPastedClass("Anna\t2\nBen\t3\u200B\nCara\t4\n");
  // Ben's zero-width space must leave the rows before and after him untouched.
  ASSERT_EQ(pasted.students.size(), 3u);
  EXPECT_EQ(pasted.students[0].fault, "");
  EXPECT_NE(pasted.students[1].fault, "");
  EXPECT_EQ(pasted.students[2].fault, "");
}

// A cell with only its shown text: no stored value and no locale, so there is nothing the text
// could contradict.
GridCell cell(const char* text) {
  return GridCell{text, "", 0, 1, 1};
}

// A LibreOffice number cell: what it shows, its value, the German locale.
GridCell number(const char* text, const char* value) {
  return GridCell{text, value, 1031, 1, 1};
}

// For rows in which the stored values play no part, such as titles.
std::vector<GridCell> cells(std::initializer_list<const char*> texts) {
  std::vector<GridCell> row;
  for (const char* text : texts) {
    row.push_back(cell(text));
  }
  return row;
}

// What LibreOffice Calc 7.4 and Gnumeric 1.12 put on the clipboard for the same selection (their
// flavours as copied from the programs under Xvfb): the marks the teacher sees are the ones read,
// and the sheet's rows and columns are named where the paste says where it lies.
TEST(PastedClass, ReadsTheTableTheTeacherSees) {
  using std::string_literals::operator""s;
  // The rows shared by the LibreOffice cases hold no column "L 2". In the first case only the text
  // has it, and that difference is what reveals the hidden column.
  const std::vector<GridCell> title = cells({"Name", "KA 1", "KA 2", "L 1", "L 3", "L 4"});
  // "5,0" is what the sheet shows and "5" what it stores; the mark expected from the two is "5".
  const std::vector<GridCell> bauer = {cell("Bauer, Tim"), number("5,0", "5"), number("4", "4"),
                                       number("2", "2"),   number("5", "5"),   number("1", "1")};
  const std::vector<GridCell> klein = {cell("Klein, Emma"), number("1,0", "1"), number("2", "2"),
                                       number("3", "3"),    number("5", "5"),   number("6", "6")};
  const struct {
    const char* what;
    // Text, table and link, in this order. The links are written as std::string literals because
    // they contain NUL characters, at which a plain literal would be cut off.
    ClipboardTable clipboard;
    std::vector<Student> students;
    // One list per student, with a column for each mark. In B3:H5 the names are in column 2 and
    // the marks start at 3; the hidden "L 2" would be 6, so the columns run 3, 4, 5, 7, 8.
    std::vector<std::vector<int>> markColumns;
    // True when lines and columns are those of the sheet, taken from the link: Z10S3:Z11S5 puts
    // Anna in row 10 with her marks from column 4. B3:G8 spans six rows while the table has three,
    // so the link cannot place them, and counting starts at 1 within the table.
    bool sheetPlaces;
    // A warning does not stop the reading. When table and text disagree, as with 4 against 3 in
    // the last case, the table's mark is taken and the warning asks for a comparison.
    std::string warning;
  } cases[] = {
      {"LibreOffice: its text holds the hidden column L 2, its table does not",
       {"Name\tKA 1\tKA 2\tL 1\tL 2\tL 3\tL 4\nBauer, Tim\t5,0\t4\t2\t6\t5\t1\n"
        "Klein, Emma\t1,0\t2\t3\t4\t5\t6\n",
        {title, bauer, klein},
        "soffice\0Ohne Name 1\0Tabelle1.B3:H5\0calc:extref\0\0"s},
       {{4, "Bauer, Tim", {"5", "4", "2", "5", "1"}, 3},
        {5, "Klein, Emma", {"1", "2", "3", "5", "6"}, 3}},
       {{3, 4, 5, 7, 8}, {3, 4, 5, 7, 8}},
       true,
       "1 ausgeblendete Spalte nicht mitgerechnet."},
      {"LibreOffice: rows filtered out of every flavour, caught by the range",
       {"Name\tKA 1\tKA 2\tL 1\tL 3\tL 4\nBauer, Tim\t5,0\t4\t2\t5\t1\nKlein, "
        "Emma\t1,0\t2\t3\t5\t6\n",
        {title, bauer, klein},
        "soffice\0Ohne Name 1\0Tabelle1.B3:G8\0calc:extref\0\0"s},
       {{2, "Bauer, Tim", {"5", "4", "2", "5", "1"}, 2},
        {3, "Klein, Emma", {"1", "2", "3", "5", "6"}, 2}},
       {{2, 3, 4, 5, 6}, {2, 3, 4, 5, 6}},
       false,
       "Achtung: 3 der 6 kopierten Zeilen sind gefiltert oder ausgeblendet und nicht eingefügt. "
       "Die "
       "Ergebnisse so nicht in die Tabelle zurück einfügen: sie füllten auch die verborgenen "
       "Zeilen. Erst alle Zeilen einblenden (Filter aufheben), dann die Klasse neu kopieren."},
      {"Gnumeric: its table holds the hidden row and column, its text breaks the name's line",
       {"Name\tKA 1\tKA 2\tL 1\tL 3\tL 4\nÖzdemir,\nAylin (Gast)\t4,0\t3\t3\t2\t3\n"
        "Klein, Emma\t1,0\t2\t3\t5\t6",
        {cells({"Name", "KA 1", "KA 2", "L 1", "L 2", "L 3", "L 4"}),
         cells({"Bauer, Tim", "5,0", "4", "2", "6", "5", "1"}),
         cells({"Özdemir,\nAylin (Gast)", "4,0", "3", "3", "9", "2", "3"}),
         cells({"Klein, Emma", "1,0", "2", "3", "4", "5", "6"})},
        ""},
       {{3, "Özdemir,\nAylin (Gast)", {"4", "3", "3", "2", "3"}, 2},
        {4, "Klein, Emma", {"1", "2", "3", "5", "6"}, 2}},
       {{2, 3, 4, 6, 7}, {2, 3, 4, 6, 7}},
       false,
       "Achtung: 1 der 4 kopierten Zeilen sind gefiltert oder ausgeblendet und nicht eingefügt. "
       "Die "
       "Ergebnisse so nicht in die Tabelle zurück einfügen: sie füllten auch die verborgenen "
       "Zeilen. Erst alle Zeilen einblenden (Filter aufheben), dann die Klasse neu kopieren. 1 "
       "ausgeblendete Spalte nicht mitgerechnet."},
      {"Excel's link in German R1C1 letters, a table without a text",
       {"",
        {cells({"Anna", "2", "3"}), cells({"Ben", "4", "5"})},
        "Excel\0[Mappe1]Tabelle1\0Z10S3:Z11S5\0\0"s},
       {{10, "Anna", {"2", "3"}, 4}, {11, "Ben", {"4", "5"}, 4}},
       {{4, 5}, {4, 5}},
       true,
       ""},
      {"a table and a text that do not agree",
       {"Anna\t2\t3\n", {cells({"Anna", "2", "4"})}, ""},
       {{1, "Anna", {"2", "4"}, 2}},
       {{2, 3}},
       false,
       "Achtung: Die Tabelle und ihr Text in der Zwischenablage stimmen nicht überein; ob "
       "ausgeblendete Zeilen oder Spalten mitgezählt sind, kann Ferolim nicht erkennen. Die "
       "gelesenen Noten jeder Zeile mit der Tabelle vergleichen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PastedClass pasted = readPastedClass(c.clipboard);
    // Hidden rows, hidden columns and disagreeing flavours lead to a warning at most; the students
    // are still read.
    EXPECT_EQ(pasted.refusal, "");
    EXPECT_EQ(pasted.sheetPlaces, c.sheetPlaces);
    EXPECT_EQ(pasted.warning, c.warning);
    // markColumns is indexed by the same n below, so a new case needs as many lists as students.
    ASSERT_EQ(pasted.students.size(), c.students.size());
    for (std::size_t n = 0; n < c.students.size(); ++n) {
      EXPECT_EQ(pasted.students[n].line, c.students[n].line) << n;
      EXPECT_EQ(pasted.students[n].name, c.students[n].name) << n;
      EXPECT_EQ(pasted.students[n].marks, c.students[n].marks) << n;
      EXPECT_EQ(pasted.students[n].firstMarkColumn, c.students[n].firstMarkColumn) << n;
      // A gap in these numbers marks a hidden column, which firstMarkColumn alone could not show.
      EXPECT_EQ(pasted.students[n].markColumns, c.markColumns[n]) << n;
      EXPECT_EQ(pasted.students[n].fault, "") << n;
    }
  }
}

// Cells whose marks Ferolim cannot tell from what the sheet shows refuse their row there.
TEST(PastedClass, ACellThatShowsOtherThanItHoldsIsRefused) {
  // A cell whose text and value agree, so that the merging is the only reason left to refuse it.
  GridCell merged = number("5,0", "5");
  merged.columnSpan = 2;
  const struct {
    const char* what;
    // The whole table of the case is this one row.
    std::vector<GridCell> row;
    // The stored value is compared as a number, not as text: "2,00" agrees with "2", while "2"
    // does not agree with "2.4".
    std::string fault;
    int faultColumn;
  } cases[] = {
      {"a mark formatted without its decimals",
       {cell("Anna"), number("2", "2.4"), number("3", "3")},
       "die Zelle zeigt „2“, enthält aber 2,4",
       2},
      {"a merged cell over two marks",
       {cell("Anna"), merged, number("3", "3")},
       "verbundene Zellen: welche Spalte gemeint ist, ist nicht zu erkennen",
       2},
      {"zero decimals hold the whole mark",
       {cell("Anna"), number("2,00", "2"), number("3", "3")},
       "",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With no text and no link, the fault can come only from the cells themselves.
    const PastedClass pasted = readPastedClass(ClipboardTable{"", {c.row}, ""});
    ASSERT_EQ(pasted.students.size(), 1u);
    EXPECT_EQ(pasted.students[0].fault, c.fault);
    EXPECT_EQ(pasted.students[0].faultColumn, c.faultColumn);
    // The stored values are written with a point, yet the class reports the comma that goes with
    // its German number cells.
    EXPECT_EQ(pasted.decimalSeparator, ",");
  }
}

// Whatever a view hands over (tables of any shape, merged cells, texts that do and do not agree,
// links of any kind): a class whose every mark has its column, or a refusal; nothing that breaks.
TEST(PastedClass, RandomTablesAreReadWholeOrRefusedWhole) {
  using std::string_literals::operator""s;
  // The standard fixes the numbers this engine yields for a seed, and the test takes remainders of
  // them instead of using a distribution, so they do not depend on the library.
  std::mt19937 random(20270103);
  // Marks, names and cells that cause trouble: line breaks inside a cell, an invisible character,
  // and a byte that is not valid UTF-8.
  const std::vector<std::string> texts = {
      "",       "2",    "3", "5,0", "Anna", "Ben B.", "x", "2\n3", "Özdemir,\nAylin",
      "\u200B", "\xFF", "12"};
  const std::vector<std::string> links = {"",
                                          "soffice\0x\0Tabelle1.B3:H31\0calc:extref\0\0"s,
                                          "Excel\0[M]T\0Z1S1:Z9S9\0\0"s,
                                          "Tabelle1.$A$1",
                                          "garbage",
                                          std::string("\0\0\0", 3),
                                          "T.ZZZZZ99999999:A1"};
  // Returns a copy of a random item; the list must not be empty, as its size is the divisor.
  const auto pick = [&](const auto& items) { return items[random() % items.size()]; };
  for (int round = 0; round < 3000; ++round) {
    ClipboardTable clipboard;
    // Between 0 and 6 rows, and below between 0 and 6 cells drawn anew for each, so empty tables
    // and rows of unequal length occur.
    const int rows = static_cast<int>(random() % 7);
    for (int row = 0; row < rows; ++row) {
      std::vector<GridCell>& line = clipboard.grid.emplace_back();
      const int cells = static_cast<int>(random() % 7);
      for (int n = 0; n < cells; ++n) {
        // About two cells in three have no stored value. The others get one that need not match
        // the shown text, and the locale is either 0 or 1031.
        GridCell cell{pick(texts), random() % 3 == 0 ? pick(texts) : "",
                      static_cast<int>(random() % 2) * 1031, 1, 1};
        if (random() % 6 == 0) {
          // Gives -1 to 2, so spans that make no sense are tried as well as a real merge.
          cell.columnSpan = static_cast<int>(random() % 4) - 1;
        }
        if (random() % 8 == 0) {
          // Gives 0 to 3, again with a span of no rows among them.
          cell.rowSpan = static_cast<int>(random() % 4);
        }
        line.push_back(cell);
      }
    }
    // The text agrees with the table, leaves a row or a column out, or is any text.
    std::string text;
    // The skipped indices run to 7 while a table has at most six rows and columns, so in some
    // rounds nothing is left out and the text agrees with the table.
    const int skipRow = static_cast<int>(random() % 8);
    const int skipColumn = static_cast<int>(random() % 8);
    for (int row = 0; row < rows; ++row) {
      if (row == skipRow) {
        continue;
      }
      const auto& line = clipboard.grid[std::size_t(row)];
      for (std::size_t n = 0; n < line.size(); ++n) {
        if (static_cast<int>(n) != skipColumn) {
          // The shown text goes in unquoted, so a cell such as "2\n3" breaks its line in the text,
          // as in the Gnumeric case above.
          text += (n == 0 ? "" : "\t") + line[n].text;
        }
      }
      text += "\n";
    }
    // In about one round in four the text has nothing to do with the table.
    if (random() % 4 == 0) {
      text = pick(texts) + "\t" + pick(texts);
    }
    clipboard.text = text;
    clipboard.link = pick(links);
    const PastedClass pasted = readPastedClass(clipboard);
    // A refusal covers the whole paste: no student may come with it, and there is nothing further
    // to check in this round.
    if (!pasted.refusal.empty()) {
      EXPECT_TRUE(pasted.students.empty());
      continue;
    }
    for (const PastedStudent& student : pasted.students) {
      // The two lists run in parallel; a mark without a column could not be placed in the sheet.
      EXPECT_EQ(student.marks.size(), student.markColumns.size());
      EXPECT_GE(student.line, 1);
      // Fault and column are set together or not at all, so either may be used to ask whether a
      // row was accepted.
      EXPECT_EQ(student.fault.empty(), student.faultColumn == 0);
    }
  }
}

// Builds a title, the students and a blank last line, mixing "\n" and "\r\n". Student n is at line
// n + 1, and neither the title nor the blank line may count towards the limit.
std::string classOf(int students) {
  std::string text = "Name\tKA\tL1\n";
  for (int n = 1; n <= students; ++n) {
    text += "Schüler " + std::to_string(n) + "\t2\t3\r\n";
  }
  return text + "\r\n";
}

TEST(PastedClass, TakesTwoHundredStudentsAndRefusesMoreAsAWhole) {
  const PastedClass full = readPastedClass(classOf(kMaxStudents));
  EXPECT_EQ(full.refusal, "");
  ASSERT_EQ(full.students.size(), std::size_t(kMaxStudents));
  EXPECT_EQ(full.students.back().name, "Schüler 200");
  EXPECT_EQ(full.students.back().line, 201);

  const PastedClass tooMany = readPastedClass(classOf(kMaxStudents + 1));
  EXPECT_EQ(tooMany.refusal,
            "Mehr als 200 Schüler eingefügt (höchstens 200 auf einmal); nichts übernommen");
  // The first 200 are not kept either, so nobody is left out unnoticed.
  EXPECT_TRUE(tooMany.students.empty());
}

// Whatever lands on the clipboard: a clear reason, no student, no crash.
TEST(PastedClass, RefusesWhatIsNoTableWithAReason) {
  std::string binary;
  for (int n = 0; n < 4096; ++n) {
    binary += static_cast<char>((n * 7919) % 256);
  }
  const struct {
    const char* what;
    // The case with a NUL gives its length of 9, since the constructor would otherwise stop at the
    // NUL and leave a valid "Anna\t2".
    std::string text;
    std::string refusal;
  } cases[] = {
      {"a binary blob", binary,
       "Zeile 1 enthält Bytes, die kein Text sind: keine Tabelle aus einer "
       "Tabellenkalkulation; nichts übernommen"},
      {"a NUL byte", std::string("Anna\t2\0\t3", 9),
       "Zeile 1 enthält Bytes, die kein Text sind: keine Tabelle aus einer "
       "Tabellenkalkulation; nichts übernommen"},
      {"Latin-1 instead of UTF-8", "Anna\t2\r\nJ\xFCrgen\t3",
       "Zeile 2 enthält Bytes, die kein Text sind: keine Tabelle aus einer "
       "Tabellenkalkulation; nichts übernommen"},
      {"a megabyte of marks", std::string(1024 * 1024, '2'),
       "Der eingefügte Text ist mit 1024 KB zu groß für eine Klasse (höchstens 256 KB); nichts "
       "übernommen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PastedClass pasted = readPastedClass(c.text);
    EXPECT_EQ(pasted.refusal, c.refusal);
    EXPECT_TRUE(pasted.students.empty());
  }
}

// The limits are on students and on the size of the text, not on cells: this row has 4 + 500 * 2 =
// 1004 bytes.
TEST(PastedClass, ARowOfFiveHundredCellsIsRead) {
  std::string row = "Anna";
  for (int n = 0; n < 500; ++n) {
    row += "\t2";
  }
  const PastedClass pasted = readPastedClass(row);
  ASSERT_EQ(pasted.students.size(), 1u);
  EXPECT_EQ(pasted.students[0].marks.size(), 500u);
}

TEST(PastedCells, SplitAsTheFieldsShouldTakeThem) {
  // Tabs, semicolons, blanks and line ends all separate cells here. A run of blanks counts as one
  // separator, but two tabs enclose an empty cell. A line end or blank after the last cell adds
  // none, and an empty text still gives one empty cell.
  const struct {
    std::string text;
    Cells cells;
  } cases[] = {
      {"2", {"2"}},
      {"12", {"12"}},
      {"2\n", {"2"}},
      {"2 ", {"2"}},
      {"", {""}},
      {"2\t3\t4", {"2", "3", "4"}},
      {"2\t\t4\r\n", {"2", "", "4"}},
      {"2;3; 4", {"2", "3", "4"}},
      {"2  3 4", {"2", "3", "4"}},
      {"2\n3\n4\n", {"2", "3", "4"}},
      {"2\r\n3", {"2", "3"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(splitPastedCells(c.text), c.cells) << c.text;
  }
}

}  // namespace
}  // namespace ferolim
