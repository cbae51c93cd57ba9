#include "page/pasted_class.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ferolim {
namespace {

using Cells = std::vector<std::string>;

struct Student {
  int line;
  std::string name;
  Cells marks;
  int firstMarkColumn;
};

// The shapes spreadsheets and typists put on the clipboard.
TEST(PastedClass, ReadsTheShapesOfAClass) {
  const struct {
    const char* what;
    std::string text;
    bool hasNames;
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
    ASSERT_EQ(pasted.students.size(), c.students.size());
    for (std::size_t n = 0; n < c.students.size(); ++n) {
      EXPECT_EQ(pasted.students[n].line, c.students[n].line) << n;
      EXPECT_EQ(pasted.students[n].name, c.students[n].name) << n;
      EXPECT_EQ(pasted.students[n].marks, c.students[n].marks) << n;
      EXPECT_EQ(pasted.students[n].firstMarkColumn, c.students[n].firstMarkColumn) << n;
    }
  }
}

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
