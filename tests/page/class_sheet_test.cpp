// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Klasse": a pasted class computed by the single pages' rules, row by row.

#include "page/class_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <random>
#include <string>
#include <vector>

#include "page/form.h"
#include "page_support.h"

namespace ferolim {
namespace {

using Cells = std::vector<std::string>;
using test::Names;
using test::operator+;

// Pastes class lists into a ClassSheet and checks what comes out for each student: results,
// calculation steps, error sentence, status message and copied text. The usual order is to set the
// choices, paste, then read rows back by index; calling setSetup again after a paste recomputes
// the rows the sheet already holds. Expectations are mostly literal German texts, so a change of
// wording breaks them. Two tests use seeded random input instead: one checks rules that hold for
// whatever is pasted, the other compares every row with a Form that is filled in field by field.
// Each test builds its own sheets, so no state passes between tests.
ClassSetup setupFor(Seite seite) {
  ClassSetup setup;
  setup.seite = seite;
  return setup;
}

TEST(ClassSheet, TheWorkedExampleAsTheSinglePageShowsIt) {
  ClassSheet sheet(",");
  ClassSetup setup;
  // Only the number of class tests is changed. The weight stays at the setup's initial choice,
  // which the expected calculation below shows to be 30 %.
  setup.anzahlKlassenarbeiten = 2;
  sheet.setSetup(setup);
  ASSERT_TRUE(sheet.paste("Name\tKA 1\tKA 2\tL1\tL2\tL3\tL4\r\nAnna\t3\t2\t4\t3\t5\t3\r\n"));
  // The heading line is recognised and not counted as a student, though it still counts when
  // errors name a line of the pasted text.
  ASSERT_EQ(sheet.rowCount(), 1);
  EXPECT_EQ(sheet.columnTitles(),
            (Cells{"Name", "Noten", "Durchschnitt der Klassenarbeiten",
                   "Durchschnitt der sonstigen Leistungen", "Durchschnitt", "Note"}));
  EXPECT_EQ(sheet.student(0).outcome.results, (Cells{"2,500", "3,750", "3,375", "3"}));
  // The bar parts the class tests from the other marks, so its place depends on
  // anzahlKlassenarbeiten: with two class tests it follows the second mark.
  EXPECT_EQ(sheet.cellText(0, kMarksColumn), "3 2 | 4 3 5 3");
  EXPECT_EQ(sheet.rowSummary(0), "Anna, Durchschnitt 3,375, Note 3");
  EXPECT_EQ(sheet.student(0).outcome.rechenweg,
            "Klassenarbeiten: (3 + 2) : 2 = 2,500\n"
            "sonstige Leistungen: (4 + 3 + 5 + 3) : 4 = 3,750\n"
            "Durchschnitt: 2,500 · 30 % + 3,750 · 70 % = 3,375\n"
            "Note: 3,375 wird zu 3");
  // The copied row holds the name and the four results but leaves out the marks column, so its
  // cells do not match the sheet's columns one to one.
  EXPECT_EQ(sheet.copyResults(), "Anna\t2,500\t3,750\t3,375\t3\n");
  EXPECT_EQ(sheet.message(), "1 Schüler eingefügt");
}

// The page's reason for the first refused field, with the student's line and the cell's column
// instead of the field's label.
TEST(ClassSheet, ARefusedRowNamesItsLineAndCell) {
  const struct {
    Seite seite;
    int klassenarbeiten;
    std::string text;
    std::string error;
  } cases[] = {
      {Seite::Noten_W, 1, "Name\tKA\tL\nAnna\t2\t3\nBen\t1\t2\nCara\t2\t3\t4\t5\t1\t7\n",
       "Zeile 4, Spalte 7 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)"},
      {Seite::Noten_W, 1, "Anna\t2\t2-\t3",
       "Zeile 1, Spalte 3 der eingefügten Auswahl: „2-“ ist keine Note (1 bis 6)"},
      {Seite::Noten_W, 1, "Anna;2;3+",
       "Zeile 1, Spalte 3 der eingefügten Auswahl: „3+“ ist keine Note (1 bis 6)"},
      {Seite::Noten_D, 1, "Anna\t2,5\t3",
       "Zeile 1, Spalte 2 der eingefügten Auswahl: „2,5“ ist keine Note (1 bis 6)"},
      {Seite::Noten_W, 2, "Anna\t2\t\t3",
       "Zeile 1, Spalte 3 der eingefügten Auswahl: keine Note eingetragen (1 bis 6)"},
      {Seite::Noten_W, 2, "Anna\t2",
       "Zeile 1, Spalte 3 der eingefügten Auswahl: keine Note eingetragen (1 bis 6)"},
      {Seite::Noten_W, 1, "Anna\t2",
       "Zeile 1 der eingefügten Auswahl: Keine sonstige Leistung eingetragen"},
      {Seite::Noten_D, 1, "Anna", "Zeile 1 der eingefügten Auswahl: Keine Note eingetragen"},
      {Seite::Punkte_W, 1, "Anna\t\t12",
       "Zeile 1, Spalte 2 der eingefügten Auswahl: keine Punkte eingetragen (00 bis 15)"},
      {Seite::Punkte_D, 1, "2\t16\t3",
       "Zeile 1, Spalte 2 der eingefügten Auswahl: „16“ ist keine Punktzahl (00 bis 15)"},
      {Seite::Punkte_D, 1, "Anna\t10\t9a",
       "Zeile 1, Spalte 3 der eingefügten Auswahl: „9a“ ist keine Punktzahl (00 bis 15)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ClassSheet sheet(",");
    ClassSetup setup = setupFor(c.seite);
    setup.anzahlKlassenarbeiten = c.klassenarbeiten;
    sheet.setSetup(setup);
    ASSERT_TRUE(sheet.paste(c.text));
    // The faulty student is the last one in every case; in the first case correct rows stand above
    // it.
    const int last = sheet.rowCount() - 1;
    EXPECT_EQ(sheet.student(last).error, c.error);
    EXPECT_EQ(sheet.cellText(last, kFirstResultColumn), c.error);
    // The reason takes the first result column only. The other result columns must stay empty so
    // that no partial result shows beside an error.
    for (int column = kFirstResultColumn + 1; column < sheet.columnCount(); ++column) {
      EXPECT_EQ(sheet.cellText(last, column), "");
    }
    EXPECT_EQ(sheet.student(last).outcome.rechenweg, "");
  }
}

// Spreadsheets drop the leading zero of "09"; a grade of one digit stays as it is.
TEST(ClassSheet, OnThePointsCalculationsOneDigitIsTheTwoDigitMark) {
  ClassSheet sheet(",");
  sheet.setSetup(setupFor(Seite::Punkte_D));
  // One-digit cells are widened before calculating: 9, 12 and 0 become 09, 12 and 00, and their
  // average is 21 : 3 = 7,000.
  ASSERT_TRUE(sheet.paste("Anna\t9\t12\t0"));
  EXPECT_EQ(sheet.student(0).marks, (Cells{"09", "12", "00"}));
  EXPECT_EQ(sheet.cellText(0, kFirstResultColumn), "7,000");
  EXPECT_EQ(sheet.cellText(0, kMarksColumn), "09 12 00");

  // No second paste: the sheet reads the same row again under the new calculation. Now 09 is the
  // Klausur and 12 and 00 are the other marks, so their average is 6,000 and the total is 9 · 40 %
  // + 6 · 60 % = 7,200, which becomes 07.
  sheet.setSetup(setupFor(Seite::Punkte_W));
  EXPECT_EQ(sheet.student(0).marks, (Cells{"09", "12", "00"}));
  EXPECT_EQ(sheet.student(0).error, "");
  EXPECT_EQ(sheet.student(0).outcome.results, (Cells{"6,000", "7,200", "07"}));

  // Back on grades the cells read as they were pasted, 9 and 0 without the added zero. The sheet
  // must therefore keep the pasted text and not overwrite it with the widened marks.
  sheet.setSetup(setupFor(Seite::Noten_D));
  EXPECT_EQ(sheet.student(0).marks, (Cells{"9", "12", "0"}));
  EXPECT_EQ(sheet.student(0).error,
            "Zeile 1, Spalte 2 der eingefügten Auswahl: „9“ ist keine Note (1 bis 6)");
}

// Each case has one mark more than the fields allow, apart from the 500, which is far beyond. The
// limits are 40 for the plain averages, 1 + 16 = 17 for the weighted points, and for the weighted
// grades 39 plus the number of class tests.
TEST(ClassSheet, ARowWithMoreMarksThanFieldsIsRefusedNeverCut) {
  const struct {
    ClassSetup setup;
    int marks;
    std::string error;
  } cases[] = {
      {setupFor(Seite::Noten_D), 41,
       "Zeile 1 der eingefügten Auswahl: 41 Noten für nur 40 Felder (40 Noten)"},
      {setupFor(Seite::Punkte_D), 500,
       "Zeile 1 der eingefügten Auswahl: 500 Punktzahlen für nur 40 Felder (40 Punktzahlen)"},
      {setupFor(Seite::Punkte_W), 18,
       "Zeile 1 der eingefügten Auswahl: 18 Punktzahlen für nur 17 Felder (Klausur und 16 sonstige "
       "Leistungen)"},
      {setupFor(Seite::Noten_W), 41,
       "Zeile 1 der eingefügten Auswahl: 41 Noten für nur 40 Felder (1 Klassenarbeit und 39 "
       "sonstige Leistungen)"},
      {[] {
         // With no class tests the limit drops to 39, so 40 marks, which fit with one class test,
         // are one too many here.
         ClassSetup setup;
         setup.anzahlKlassenarbeiten = 0;
         return setup;
       }(),
       40, "Zeile 1 der eingefügten Auswahl: 40 Noten für nur 39 Felder (39 sonstige Leistungen)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    std::string text = "Anna";
    // The mark 2 is valid for grades and, read as 02, for points, so the number of marks is the
    // only fault the row can have.
    for (int n = 0; n < c.marks; ++n) {
      text += "\t2";
    }
    ClassSheet sheet(",");
    sheet.setSetup(c.setup);
    // Ben's short row follows to show that the refusal stays with Anna's row and does not turn
    // away the whole paste.
    ASSERT_TRUE(sheet.paste(text + "\nBen\t2\t3"));
    EXPECT_EQ(sheet.student(0).error, c.error);
    EXPECT_EQ(sheet.student(1).error, "");
    EXPECT_EQ(sheet.message(), "2 Schüler eingefügt, 1 davon mit Fehler");
  }
  // The full page is taken.
  ClassSheet sheet(",");
  ClassSetup setup;
  // Four class tests and 39 other marks make 43 fields, the fullest row these tests use. Column 5
  // is the final grade, and marks that are all 1 must give 1.
  setup.anzahlKlassenarbeiten = 4;
  sheet.setSetup(setup);
  std::string full = "Anna";
  for (int n = 0; n < 43; ++n) {
    full += "\t1";
  }
  ASSERT_TRUE(sheet.paste(full));
  EXPECT_EQ(sheet.student(0).error, "");
  EXPECT_EQ(sheet.cellText(0, 5), "1");
}

TEST(ClassSheet, ARefusedPasteLeavesTheClassAsItWas) {
  ClassSheet sheet(",");
  ASSERT_TRUE(sheet.paste("Anna\t2\t3\nBen\t4\t5"));
  std::string tooMany;
  // The loop includes kMaxStudents itself, so the text has exactly one row more than the sheet
  // takes.
  for (int n = 0; n <= kMaxStudents; ++n) {
    tooMany += "2\t3\n";
  }
  // Three grounds for refusal: too many rows, control bytes, and nothing but line ends. The length
  // is passed to std::string because the text begins with a zero byte, at which a plain literal
  // would end.
  for (const std::string& refused : {tooMany, std::string("\0\x02", 2), std::string("\n\n")}) {
    EXPECT_FALSE(sheet.paste(refused));
    // The two students of the earlier paste survive each refusal, and only the message changes. A
    // paste must therefore be checked completely before it replaces the rows.
    EXPECT_EQ(sheet.rowCount(), 2);
    EXPECT_EQ(sheet.cellText(1, 0), "Ben");
    EXPECT_NE(sheet.message().find("nichts übernommen"), std::string::npos) << sheet.message();
  }
  sheet.clear();
  EXPECT_EQ(sheet.rowCount(), 0);
  EXPECT_EQ(sheet.message(), "");
  EXPECT_EQ(sheet.copyResults(), "");
}

TEST(ClassSheet, CopiesInPastedOrderWithTheLocalesSeparator) {
  ClassSheet sheet(".");
  sheet.setSetup(setupFor(Seite::Noten_D));
  ASSERT_TRUE(sheet.paste("Name;Noten\nZoe;1;2;2\nAnna;7\nBen;3;4\n"));
  // Rows keep the pasted order and are not sorted by name. A refused row is copied with its reason
  // in place of the result, and every row ends with a line break.
  EXPECT_EQ(sheet.copyResults(),
            "Zoe\t1.667\n"
            "Anna\tZeile 3, Spalte 2 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)\n"
            "Ben\t3.500\n");
  const int rows[] = {2};
  const int columns[] = {2};
  // Unlike copyResults, copyCells puts line breaks only between rows, so a single cell is copied
  // as bare text.
  EXPECT_EQ(sheet.copyCells(rows, columns), "3.500");
  // Rows and columns may have gaps: row 1, the refused Anna, and column 1, the marks, are left
  // out, and the rest closes up.
  const int both[] = {0, 2};
  const int all[] = {0, 2};
  EXPECT_EQ(sheet.copyCells(both, all), "Zoe\t1.667\nBen\t3.500");

  // Without names, no name column; a row's header is its line.
  ASSERT_TRUE(sheet.paste("1 2 2\n3 4\n"));
  // The second paste has replaced the first class completely, including whether there are names.
  // Its cells are parted by spaces, and the line number stands in for the missing name.
  EXPECT_FALSE(sheet.hasNames());
  EXPECT_EQ(sheet.copyResults(), "1.667\n3.500\n");
  EXPECT_EQ(sheet.rowHeader(1), "Zeile 2");
  EXPECT_EQ(sheet.rowSummary(1), "Zeile 2, Durchschnitt 3.500");
}

TEST(ClassSheet, OtherChoicesComputeThePastedClassAgain) {
  ClassSheet sheet(",");
  ASSERT_TRUE(sheet.paste("Anna\t3\t2\t4\t3\t5\t3"));
  // With one class test, 3 is the class test and 2, 4, 3, 5, 3 are the others with an average of
  // 3,4: 3 · 30 % + 3,4 · 70 % = 3,280. The second class test set below takes the 2 out of the
  // others and gives 3,375.
  EXPECT_EQ(sheet.cellText(0, 4), "3,280");
  ClassSetup setup;
  setup.anzahlKlassenarbeiten = 2;
  sheet.setSetup(setup);
  EXPECT_EQ(sheet.cellText(0, 4), "3,375");
  setup.klassenarbeitWichtung = KlassenarbeitWichtung::Andere;
  setup.klassenarbeitWichtungText = "50";
  sheet.setSetup(setup);
  // At 50 % both averages count equally: (2,500 + 3,750) : 2 = 3,125.
  EXPECT_EQ(sheet.cellText(0, 4), "3,125");
  // 100 is the first value beyond the range, as the upper limit is excluded.
  setup.klassenarbeitWichtungText = "100";
  sheet.setSetup(setup);
  // A fault of the choices is the page's, said once, not on every row.
  EXPECT_EQ(sheet.student(0).error, "");
  EXPECT_EQ(sheet.choiceFault(),
            "„Wichtung der Klassenarbeiten“: „100“ % ist zu groß (0 bis unter 100 %)");
  EXPECT_EQ(sheet.message(),
            "Keine Ergebnisse: „Wichtung der Klassenarbeiten“: „100“ % ist zu groß (0 bis unter "
            "100 %). 1 Schüler eingefügt");
  // The result cell stays empty, without even the reason, because the message already gives it for
  // the whole page.
  EXPECT_EQ(sheet.cellText(0, kFirstResultColumn), "");
}

// A missing typed weight with 28 students: one sentence for the page; a row whose own marks are
// refused says so all the same.
TEST(ClassSheet, AChoiceThatRefusesEveryRowIsSaidOnce) {
  ClassSheet sheet(",");
  ClassSetup setup;
  // The typed weight is chosen but no text is set for it, which is the fault every row meets.
  setup.klassenarbeitWichtung = KlassenarbeitWichtung::Andere;
  sheet.setSetup(setup);
  std::string text;
  for (int n = 1; n <= 27; ++n) {
    text += "Schüler " + std::to_string(n) + "\t2\t3\t4\n";
  }
  // Zoe is the 28th row, index 27, and the only one whose own marks are refused. The message
  // counts her alone as faulty, although no row has a result.
  ASSERT_TRUE(sheet.paste(text + "Zoe\t2\t7\n"));
  EXPECT_EQ(sheet.message(),
            "Keine Ergebnisse: „Wichtung der Klassenarbeiten“: keine Zahl eingetragen. 28 Schüler "
            "eingefügt, 1 davon mit Fehler");
  EXPECT_EQ(sheet.student(0).error, "");
  // The row's error is empty, yet its summary still gives the reason, so a row read on its own
  // does not seem to lack a result for no cause.
  EXPECT_EQ(sheet.rowSummary(0),
            "Schüler 1, „Wichtung der Klassenarbeiten“: keine Zahl eingetragen");
  EXPECT_EQ(sheet.student(27).error,
            "Zeile 28, Spalte 3 der eingefügten Auswahl: „7“ ist keine Note (1 bis 6)");
  // Filling in the weight is enough to compute all rows again: 2 · 50 % + 3,5 · 50 % = 2,750 for
  // the first student. Zoe's fault remains.
  setup.klassenarbeitWichtungText = "50";
  sheet.setSetup(setup);
  EXPECT_EQ(sheet.choiceFault(), "");
  EXPECT_EQ(sheet.message(), "28 Schüler eingefügt, 1 davon mit Fehler");
  EXPECT_EQ(sheet.cellText(0, 4), "2,750");
}

// A text cell has no value and language 0, so in the tables below only the number cells carry a
// language.
GridCell word(const char* text) {
  return GridCell{text, "", 0, 1, 1};
}

// A LibreOffice number cell: its text, value and language.
GridCell number(const char* text, int language) {
  return GridCell{text, text, language, 1, 1};
}

// The results go back as numbers: the pasted table's decimal separator where it is known, the
// locale's otherwise; in HTML every number with its value; "2 oder 3" stays text.
TEST(ClassSheet, CopiesNumbersThatASpreadsheetTakesAsNumbers) {
  const struct {
    const char* what;
    // Differs from the separator of the pasted table in every case but the one where the table
    // gives no hint, which shows which of the two wins.
    std::string localeSeparator;
    ClipboardTable clipboard;
    std::string text;
  } cases[] = {
      {"an English window beside a German LibreOffice",
       ".",
       {"Anna\t3\t4\nBen\t2\t3\n",
        {{word("Anna"), number("3", 1031), number("4", 1031)},
         {word("Ben"), number("2", 1031), number("3", 1031)}},
        ""},
       "Anna\t3,000\t4,000\t3,700\t4\nBen\t2,000\t3,000\t2,700\t3\n"},
      {"a German window beside an English LibreOffice",
       ",",
       {"Anna\t3\t4\nBen\t2\t3\n",
        {{word("Anna"), number("3", 1033), number("4", 1033)},
         {word("Ben"), number("2", 1033), number("3", 1033)}},
        ""},
       "Anna\t3.000\t4.000\t3.700\t4\nBen\t2.000\t3.000\t2.700\t3\n"},
      {"a sheet that says nothing: the locale's",
       ",",
       {"Anna\t3\t4\nBen\t2\t3\n", {}, ""},
       "Anna\t3,000\t4,000\t3,700\t4\nBen\t2,000\t3,000\t2,700\t3\n"},
      {"Gnumeric's decimals tell its separator",
       ",",
       {"Anna\t3.0\t4\nBen\t2.0\t3\n", {}, ""},
       "Anna\t3.000\t4.000\t3.700\t4\nBen\t2.000\t3.000\t2.700\t3\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClassSheet sheet(c.localeSeparator);
    ClassSetup setup;
    sheet.setSetup(setup);
    ASSERT_TRUE(sheet.paste(c.clipboard));
    EXPECT_EQ(sheet.copyResults(), c.text);
    // The value in the HTML has a point in every case, even where the visible text has a comma. It
    // is Anna's average: 3 · 30 % + 4 · 70 % = 3,700.
    EXPECT_NE(sheet.copyResultsHtml().find("x:num=\"3.700\">"), std::string::npos)
        << sheet.copyResultsHtml();
  }
  ClassSheet sheet(",");
  ClassSetup setup;
  // Without class tests their average stays empty but keeps its cell, hence the two tabs in a row
  // below; dropping it would shift the results that follow. The average 2,500 lies midway between
  // two grades and gives "2 oder 3".
  setup.anzahlKlassenarbeiten = 0;
  sheet.setSetup(setup);
  ASSERT_TRUE(sheet.paste("Ö<Anna>\t2\t3\n"));
  EXPECT_EQ(sheet.copyResults(), "Ö<Anna>\t\t2,500\t2,500\t2 oder 3\n");
  const std::string html = sheet.copyResultsHtml();
  // The name must be escaped, or its angle brackets would be read as a tag. The number appears
  // twice as a value with a point, in sdval and x:num, while the visible text keeps the comma.
  EXPECT_NE(html.find("<td>Ö&lt;Anna&gt;</td><td></td>"
                      "<td sdval=\"2.500\" sdnum=\"1033;\" x:num=\"2.500\">2,500</td>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<td>2 oder 3</td>"), std::string::npos) << html;
}

// Whatever the clipboard holds: the sheet takes it whole with a result or a reason in every row,
// or refuses it whole with a reason; nothing in between, nothing that breaks.
TEST(ClassSheet, RandomTextsAreTakenWholeOrRefusedWhole) {
  // Mixes marks that suit grades, points or neither with separators, all three kinds of line end,
  // a lone quote and characters of more than one byte, so that rows of uneven length and odd shape
  // arise.
  static const char* const kPieces[] = {"1",    "2",  "6",  "7",   "9",  "09", "15",   "16",
                                        "\t",   "\t", ";",  " ",   "  ", "\n", "\r\n", "\r",
                                        "Anna", "Ä",  "2-", "2,5", "\"", "€",  ""};
  // The fixed seed makes a failure repeatable. The generator's numbers are the same everywhere,
  // but the distributions are left to the standard library, so another library may build other
  // texts.
  std::mt19937 random(4711);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int pieces = std::uniform_int_distribution<int>(0, 400)(random);
    for (int n = 0; n < pieces; ++n) {
      text += kPieces[std::uniform_int_distribution<int>(0, std::size(kPieces) - 1)(random)];
    }
    if (round % 10 == 0) {  // now and then a byte that is no text
      // The position may equal the size, which puts the byte at the end, and it may fall inside a
      // character of several bytes. Rounds 0, 20, 40 insert a control byte, rounds 10, 30, 50 the
      // byte FF, which never occurs in UTF-8.
      const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
      std::string mixed(text, 0, at);
      mixed += round % 20 == 0 ? '\x01' : '\xFF';
      mixed.append(text, at);
      text.swap(mixed);
    }
    for (const Seite seite : {Seite::Noten_W, Seite::Punkte_D}) {
      ClassSheet sheet(",");
      sheet.setSetup(setupFor(seite));
      if (!sheet.paste(text)) {
        // The sheet is new for each text, so a refusal must leave it with no rows at all.
        EXPECT_EQ(sheet.rowCount(), 0);
        EXPECT_NE(sheet.message().find("nichts übernommen"), std::string::npos) << sheet.message();
        continue;
      }
      ASSERT_LE(sheet.rowCount(), kMaxStudents);
      for (int row = 0; row < sheet.rowCount(); ++row) {
        const StudentRow& student = sheet.student(row);
        // Comparing the two emptiness flags for inequality demands exactly one of them: either an
        // error or calculation steps, never both and never neither.
        EXPECT_NE(student.error.empty(), student.outcome.rechenweg.empty()) << text;
        // Searching backwards from position 0 can match only at the start, so 0 means the error
        // begins with its line. An empty error finds nothing and gives npos.
        EXPECT_EQ(student.error.rfind("Zeile " + std::to_string(student.line), 0),
                  student.error.empty() ? std::string::npos : 0u)
            << student.error;
      }
    }
  }
}

// --- every row as the single page gives it

// A fresh page model, driven as a user would: the choices clicked, each mark typed into its
// field, the button pressed; its texts read back.
StudentOutcome onAFreshPage(const ClassSetup& setup, const Cells& marks) {
  Form form(",");
  std::string button;
  Names fields;
  Names results;
  switch (setup.seite) {
    case Seite::Noten_W: {
      // Indexed by the number of the enum value, so the order must follow KlassenarbeitWichtung;
      // the same holds for kWeights and KlausurWichtung below.
      static const char* const kWeights[] = {"KA_W20_Radio1", "KA_W25_Radio1", "KA_W30_Radio1",
                                             "KA_W35_Radio1", "KA_W40_Radio1", "KA_andereW_Radio1"};
      form.choose("KA" + std::to_string(setup.anzahlKlassenarbeiten) + "_Radio1");
      form.choose(kWeights[int(setup.klassenarbeitWichtung)]);
      if (setup.klassenarbeitWichtung == KlassenarbeitWichtung::Andere) {
        form.edit("KA_andereW_Edit1", setup.klassenarbeitWichtungText);
      }
      button = "Rechne_Button1";
      // The fields must stand in the order of the sheet's marks: first the class tests in use,
      // then the others. With two class tests, mark 3 goes to L1_Edit1.
      fields = test::names("KA", "_Edit1", 1, setup.anzahlKlassenarbeiten) +
               test::names("L", "_Edit1", 1, 39);
      results = {"KDurchschnitt_Edit1", "LDurchschnitt_Edit1", "NotenDurchschnitt_Edit1",
                 "Note_Edit1"};
      break;
    }
    case Seite::Punkte_W: {
      static const char* const kWeights[] = {"KL1_W40_Radio2", "KL1_W50_Radio2",
                                             "KL1_andereW_Radio2"};
      form.choose(kWeights[int(setup.klausurWichtung)]);
      if (setup.klausurWichtung == KlausurWichtung::Andere) {
        form.edit("KL1_andereW_Edit2", setup.klausurWichtungText);
      }
      button = "Rechne_Button2";
      fields = Names{"KL1_Edit2"} + test::names("P", "_Edit2", 1, 16);
      results = {"PDurchschnitt_Edit2", "PunkteDurchschnitt_Edit2", "Punkte_Edit2"};
      break;
    }
    case Seite::Noten_D:
      button = "Rechne_Button3";
      fields = test::names("N", "_Edit3", 1, 40);
      results = {"NotenDurchschnitt_Edit3"};
      break;
    case Seite::Punkte_D:
      button = "Rechne_Button4";
      fields = test::names("P", "_Edit4", 1, 40);
      results = {"PunkteDurchschnitt_Edit4"};
      break;
  }
  // There must be no more marks than fields, as the index is not checked; the caller keeps to this
  // through markFieldCount.
  for (std::size_t n = 0; n < marks.size(); ++n) {
    form.edit(fields[n], marks[n]);
  }
  form.press(button);
  const CalculatorPage& page = *form.pageOf(rowOf(button));
  StudentOutcome outcome;
  outcome.refused = page.showsError();
  outcome.reason = page.errorReason();
  outcome.summary = page.resultsText(", ");
  outcome.rechenweg = page.rechenweg();
  for (const std::string& name : results) {
    const std::string& text = form.state(name).text;
    // The page pads its results with spaces, such as "  3,375", while the sheet's have none. For
    // an empty or blank text the search gives npos, and std::min turns that into the size, so
    // substr returns an empty string instead of throwing.
    outcome.results.push_back(text.substr(std::min(text.find_first_not_of(' '), text.size())));
  }
  return outcome;
}

// Mostly marks, some gaps, now and then a text the page refuses.
std::string randomCell(std::mt19937& random, bool points) {
  // One draw decides the kind of cell: 0 to 11 a gap, 12 to 14 a text from kWrong, the remaining
  // 85 of 100 a mark.
  const int kind = std::uniform_int_distribution<int>(0, 99)(random);
  if (kind < 12) {
    return "";
  }
  if (kind < 15) {
    static const char* const kWrong[] = {"7", "2-", "2,5", "16", "a", "0", "-1", "1 5"};
    return kWrong[std::uniform_int_distribution<int>(0, 7)(random)];
  }
  if (!points) {
    return std::to_string(std::uniform_int_distribution<int>(1, 6)(random));
  }
  static const char* const kPoints[] = {"00", "01", "02", "03", "04", "05", "06", "07",
                                        "08", "09", "10", "11", "12", "13", "14", "15"};
  const int mark = std::uniform_int_distribution<int>(0, 15)(random);
  // Spreadsheets write 9 for 09: the sheet reads it as the page's 09.
  const char* const text = kPoints[mark];
  // For marks below 10, an even draw skips the leading zero, so 09 is written as 9 and 00 as 0.
  // Marks from 10 on are never shortened.
  return mark < 10 && kind % 2 == 0 ? std::string(text + 1) : std::string(text);
}

ClassSetup randomSetup(std::mt19937& random, Seite seite) {
  ClassSetup setup = setupFor(seite);
  // All choices are drawn whatever the calculation, so those that belong to another one are set
  // too and must not affect the result. The ranges must match the enum values and the radio
  // buttons in onAFreshPage.
  setup.anzahlKlassenarbeiten = std::uniform_int_distribution<int>(0, 4)(random);
  setup.klassenarbeitWichtung =
      KlassenarbeitWichtung(std::uniform_int_distribution<int>(0, 5)(random));
  setup.klausurWichtung = KlausurWichtung(std::uniform_int_distribution<int>(0, 2)(random));
  static const char* const kTyped[] = {"45", "33", "0", "99", "", "12,5", "x"};
  setup.klassenarbeitWichtungText = kTyped[std::uniform_int_distribution<int>(0, 6)(random)];
  setup.klausurWichtungText = kTyped[std::uniform_int_distribution<int>(0, 6)(random)];
  return setup;
}

TEST(ClassSheet, EveryRowIsWhatAFreshSinglePageGivesForTheSameMarks) {
  std::mt19937 random(20261215);
  for (const Seite seite : {Seite::Noten_W, Seite::Punkte_W, Seite::Noten_D, Seite::Punkte_D}) {
    const bool points = seite == Seite::Punkte_W || seite == Seite::Punkte_D;
    for (int round = 0; round < 6; ++round) {
      const ClassSetup setup = randomSetup(random, seite);
      // Depends on the drawn number of class tests, so it is taken after the setup. It caps the
      // marks per row, so no row is refused for its length.
      const int fieldCount = markFieldCount(setup);
      std::string text;
      const int students = std::uniform_int_distribution<int>(1, 30)(random);
      for (int s = 0; s < students; ++s) {
        // The name keeps a row from being empty when it gets no marks; otherwise the row count
        // could fall short of the number of students.
        text += "Schüler " + std::to_string(s);
        const int marks = std::uniform_int_distribution<int>(0, fieldCount)(random);
        for (int m = 0; m < marks; ++m) {
          text += '\t';
          text += randomCell(random, points);
        }
        text += "\n";
      }
      ClassSheet sheet(",");
      sheet.setSetup(setup);
      ASSERT_TRUE(sheet.paste(text));
      ASSERT_EQ(sheet.rowCount(), students);
      for (int row = 0; row < sheet.rowCount(); ++row) {
        SCOPED_TRACE(text);
        const StudentRow& student = sheet.student(row);
        // The page gets the marks as the sheet read them, not the pasted cells, so a pasted 9 is
        // typed as 09 on the points pages.
        const StudentOutcome expected = onAFreshPage(setup, student.marks);
        EXPECT_EQ(student.outcome.results, expected.results) << row;
        EXPECT_EQ(student.outcome.rechenweg, expected.rechenweg) << row;
        EXPECT_EQ(student.outcome.summary, expected.summary) << row;
        EXPECT_EQ(student.outcome.refused, expected.refused) << row;
        EXPECT_EQ(student.outcome.reason, expected.reason) << row;
        EXPECT_EQ(student.error.empty(), !expected.refused) << row;
      }
    }
  }
}

}  // namespace
}  // namespace ferolim
