// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Klasse" beyond each student's results, through the Form as a view drives it:
// deciding ties, the order the table is read in, the Notenspiegel, and the copies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page/form.h"
#include "page/notenspiegel.h"
#include "page_support.h"

namespace ferolim {
namespace {

using test::changedNames;
using test::Names;
using test::text;
using test::visible;

// With "keine" class tests Emil's grades average 2,5 and Greta's row is refused; with one class
// test at 30 % nobody ties.
constexpr const char* kGrades =
    "Anna\t3\t2\t3\nBen\t2\t2\t3\t3\t2\nCarla\t4\t3\t4\nDen\t1\t2\t3\nEmil\t2\t3\n"
    "Fritz\t3\t3\t2\t2\t4\t4\t4\nGreta\t2\t7\n";
// At a Klausur weight of 50 %: Anna 09 oder 10, Carla 12 oder 13, Emil 14 oder 15.
constexpr const char* kPoints =
    "Anna\t10\t9\nBen\t5\t7\t8\nCarla\t12\t13\nDen\t9\t10\t09\nEmil\t15\t14\n";

const std::string& mark(const Form& form, int shownRow) {
  static std::string cell;
  const ClassOverview& overview = form.classOverview();
  cell = overview.cellText(shownRow, overview.markColumn());
  return cell;
}

Form& gradesWithoutClassTests(Form& form) {
  form.choose("Klasse_KA0_Radio6");
  form.pasteClass(kGrades);
  return form;
}

Form& pointsAtHalf(Form& form) {
  form.choose("Klasse_PunkteW_Radio6");
  form.choose("Klasse_KL_W50_Radio6");
  form.pasteClass(kPoints);
  return form;
}

TEST(ClassTies, ATieIsDecidedByTheLastDigitOfEitherMarkAndOpenedAgain) {
  const struct {
    bool punkte;
    int row;
    const char* key;
    const char* shown;  // the mark cell afterwards
  } cases[] = {
      {false, 4, "2", "2, entschieden"},
      {false, 4, "3", "3, entschieden"},
      {false, 4, "4", "2 oder 3"},  // neither mark
      {false, 4, "23", "2 oder 3"},
      {false, 0, "3", "3"},  // a whole mark has nothing to decide
      {false, 6, "2", ""},   // nor has a refused row
      {true, 0, "9", "09, entschieden"},
      {true, 0, "0", "10, entschieden"},
      {true, 0, "1", "09 oder 10"},
      {true, 2, "3", "13, entschieden"},
      {true, 4, "4", "14, entschieden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.punkte ? "points " : "grades ") + std::to_string(c.row) + " " +
                 c.key);
    Form form(",");
    c.punkte ? pointsAtHalf(form) : gradesWithoutClassTests(form);
    form.typeOnStudent(c.row, c.key);
    EXPECT_EQ(mark(form, c.row), c.shown);
    // Backspace opens it again: the page's own text.
    form.typeOnStudent(c.row, "Backspace");
    EXPECT_EQ(mark(form, c.row),
              form.classSheet().cellText(c.row, form.classOverview().markColumn()));
  }
}

TEST(ClassTies, ADecidedTieShowsInTheRowItsRechenwegTheStatusAndTheCopy) {
  Form form(",");
  gradesWithoutClassTests(form);
  EXPECT_EQ(form.state("Klasse_Meldung_Label6").caption,
            "7 Schüler, 1 davon mit Fehler, 1 Entscheidung offen");
  const std::string tieLine = "Emil\t\t2,500\t2,500\t2 oder 3\n";
  EXPECT_NE(form.copy(rowOf("Klasse_Kopieren_Button6"))->find(tieLine), std::string::npos);

  // A click on the higher mark, as the keys would.
  const Changes decided = form.decideStudent(4, true);
  const Names changed = changedNames(decided);
  for (const char* name : {"Klasse_Tabelle6", "Klasse_Meldung_Label6", "Klasse_Rechenweg_Edit6"}) {
    EXPECT_NE(std::find(changed.begin(), changed.end(), name), changed.end()) << name;
  }
  EXPECT_EQ(mark(form, 4), "3, entschieden");
  EXPECT_EQ(form.classOverview().rowSummary(4), "Emil, Durchschnitt 2,500, Note 3, entschieden");
  EXPECT_EQ(form.state("Klasse_Meldung_Label6").caption,
            "7 Schüler, 1 davon mit Fehler, die Entscheidung getroffen");
  // The row became the selected one; its Rechenweg ends with the decision.
  EXPECT_EQ(form.classPage().selectedStudent(), 4);
  const std::string rechenweg = *form.copy(rowOf("Klasse_Rechenweg_Edit6"));
  EXPECT_EQ(rechenweg, form.classSheet().student(4).outcome.rechenweg + "\nEntschieden: 3");
  EXPECT_NE(text(form, "Klasse_Rechenweg_Edit6").find("Entschieden: 3"), std::string::npos);
  // The copy gives the decided mark as a number.
  EXPECT_NE(form.copy(rowOf("Klasse_Kopieren_Button6"))->find("Emil\t\t2,500\t2,500\t3\n"),
            std::string::npos);
  EXPECT_NE(text(form, "Klasse_Tabelle6").find("3, entschieden"), std::string::npos);
}

TEST(ClassTies, ANewPasteOrNeueEingabeForgetsEveryDecision) {
  const struct {
    const char* what;
    void (*after)(Form&);
  } cases[] = {
      {"the same class pasted again", [](Form& form) { form.pasteClass(kGrades); }},
      {"another class", [](Form& form) { form.pasteClass("Emil\t2\t3\nAnna\t1\n"); }},
      {"Neue Eingabe then the class",
       [](Form& form) {
         form.press("Klasse_Neu_Button6");
         form.pasteClass(kGrades);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Form form(",");
    gradesWithoutClassTests(form);
    form.decideStudent(4, false);
    form.press("Klasse_Notenspiegel_Button6");
    c.after(form);
    const int emil = form.classSheet().rowHeader(0) == "Emil" ? 0 : 4;
    EXPECT_EQ(mark(form, emil), "2 oder 3");
    EXPECT_EQ(form.classOverview().openDecisions(), 1);
    EXPECT_FALSE(form.classPage().notenspiegelShown());
    EXPECT_FALSE(visible(form, "Klasse_Notenspiegel_GroupBox6"));
  }
  // A refused paste keeps the class, and with it the decision.
  Form form(",");
  gradesWithoutClassTests(form);
  form.decideStudent(4, false);
  form.pasteClass(std::string("\0\1", 2));
  EXPECT_EQ(mark(form, 4), "2, entschieden");
}

TEST(ClassTies, AnotherChoiceKeepsADecisionOnlyWhereTheRowIsStillTheSameTie) {
  // Hanna's class tests and other grades both average 2,5: the same tie at every weight.
  constexpr const char* kClass = "Hanna\t2\t3\t2\t3\nIda\t2\t3\t1\t4\n";
  const struct {
    std::vector<const char*> choices;
    const char* hanna;
  } cases[] = {
      {{"Klasse_KA_W40_Radio6"}, "3, entschieden"},
      {{"Klasse_KA_W20_Radio6", "Klasse_KA_W35_Radio6"}, "3, entschieden"},
      {{"Klasse_KA_andereW_Radio6"}, ""},  // no weight typed yet: the row is refused
      {{"Klasse_KA1_Radio6"}, "2"},        // no tie any more
      {{"Klasse_KA1_Radio6", "Klasse_KA2_Radio6"}, "2 oder 3"},  // gone once it was no tie
      {{"Klasse_NotenD_Radio6", "Klasse_NotenW_Radio6"}, "2 oder 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choices.back());
    Form form(",");
    form.choose("Klasse_KA2_Radio6");
    form.pasteClass(kClass);
    ASSERT_EQ(mark(form, 0), "2 oder 3");
    form.decideStudent(0, true);
    for (const char* choice : c.choices) {
      form.choose(choice);
    }
    EXPECT_EQ(mark(form, 0), c.hanna);
  }
  // On the way to a typed weight the row is refused (no weight typed yet): the decision is gone
  // once the weight is typed, though the tie is the same again.
  Form form(",");
  form.choose("Klasse_KA2_Radio6");
  form.pasteClass(kClass);
  form.decideStudent(0, false);
  form.choose("Klasse_KA_andereW_Radio6");
  EXPECT_EQ(mark(form, 0), "");
  form.edit("Klasse_KA_andereW_Edit6", "45");
  EXPECT_EQ(mark(form, 0), "2 oder 3");

  // Points: 50 % ties Anna at 09 oder 10, 40 % does not; Emil's tie moves from 14 oder 15 to a
  // whole mark and back.
  Form points(",");
  pointsAtHalf(points);
  points.decideStudent(0, true);
  points.decideStudent(2, false);
  points.choose("Klasse_KL_W40_Radio6");
  points.choose("Klasse_KL_W50_Radio6");
  EXPECT_EQ(mark(points, 0), "09 oder 10");  // lost at 40 %
  EXPECT_EQ(mark(points, 2), "12 oder 13");  // 12,600 at 40 %
  points.decideStudent(0, true);
  points.choose("Klasse_KL_W40_Radio6");
  EXPECT_EQ(mark(points, 0), "09");
  EXPECT_EQ(mark(points, 1), "06 oder 07");
  EXPECT_EQ(points.state("Klasse_Meldung_Label6").caption, "5 Schüler, 1 Entscheidung offen");
}

// The Notenspiegel counted by hand from the rows as the table shows them.
struct Counted {
  std::vector<int> counts;
  int open = 0;
  int errors = 0;
};
Counted countRows(const ClassOverview& overview, const std::vector<std::string>& marks) {
  Counted counted;
  counted.counts.assign(marks.size(), 0);
  for (int row = 0; row < overview.rowCount(); ++row) {
    if (overview.refused(row)) {
      ++counted.errors;
      continue;
    }
    std::string cell = overview.cellText(row, overview.markColumn());
    cell = cell.substr(0, cell.find(','));
    const auto at = std::find(marks.begin(), marks.end(), cell);
    if (at == marks.end()) {
      ++counted.open;
    } else {
      ++counted.counts[std::size_t(at - marks.begin())];
    }
  }
  return counted;
}

TEST(Notenspiegel, CountsAndMeansAgreeWithTheRows) {
  const struct {
    const char* what;
    void (*setUp)(Form&);
    std::vector<std::string> marks;
    std::vector<int> counts;
    int open, errors;
    const char* meanOfAverages;
    const char* meanOfMarks;
  } cases[] = {
      {"one class test at 30 %",
       [](Form& form) { form.pasteClass(kGrades); },
       {"1", "2", "3", "4", "5", "6"},
       {0, 2, 3, 1, 0, 0},
       0,
       1,
       // (2,650 + 2,350 + 3,650 + 2,050 + 2,700 + 3,117) : 6 = 2,7528...
       "2,753",
       // (3 + 2 + 4 + 2 + 3 + 3) : 6 = 2,8333...
       "2,833"},
      {"keine, the tie open",
       [](Form& form) { gradesWithoutClassTests(form); },
       {"1", "2", "3", "4", "5", "6"},
       {0, 2, 2, 1, 0, 0},
       1,
       1,
       // (2,667 + 2,400 + 3,667 + 2,000 + 2,500 + 3,143) : 6 = 2,7295
       "2,730",
       // (3 + 2 + 4 + 2 + 3) : 5
       "2,800"},
      {"keine, the tie decided",
       [](Form& form) {
         gradesWithoutClassTests(form);
         form.typeOnStudent(4, "2");
       },
       {"1", "2", "3", "4", "5", "6"},
       {0, 3, 2, 1, 0, 0},
       0,
       1,
       "2,730",
       // (3 + 2 + 4 + 2 + 2 + 3) : 6
       "2,667"},
      {"points, two of three ties decided",
       [](Form& form) {
         pointsAtHalf(form);
         form.typeOnStudent(0, "0");
         form.typeOnStudent(4, "5");
       },
       {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14",
        "15"},
       {0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1},
       1,
       0,
       // (9,500 + 6,250 + 12,500 + 9,250 + 14,500) : 5
       "10,400",
       // (10 + 6 + 9 + 15) : 4
       "10,000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Form form(",");
    c.setUp(form);
    form.press("Klasse_Notenspiegel_Button6");
    const std::optional<Notenspiegel> spiegel = notenspiegelOf(form.classOverview(), ",");
    ASSERT_TRUE(spiegel.has_value());
    EXPECT_EQ(spiegel->marks, c.marks);
    EXPECT_EQ(spiegel->counts, c.counts);
    EXPECT_EQ(spiegel->open, c.open);
    EXPECT_EQ(spiegel->errors, c.errors);
    EXPECT_EQ(spiegel->meanOfAverages, c.meanOfAverages);
    EXPECT_EQ(spiegel->meanOfMarks, c.meanOfMarks);
    const Counted counted = countRows(form.classOverview(), c.marks);
    EXPECT_EQ(counted.counts, spiegel->counts);
    EXPECT_EQ(counted.open, spiegel->open);
    EXPECT_EQ(counted.errors, spiegel->errors);
    // The table, the chart's words and the copy say the same counts.
    const std::string grid = text(form, "Klasse_Spiegel_Tabelle6");
    EXPECT_EQ(text(form, "Klasse_Diagramm6"), grid);
    std::string countsLine = "Anzahl";
    for (const int count : c.counts) {
      countsLine += '\t';
      countsLine += std::to_string(count);
    }
    countsLine += std::string("\t") + std::to_string(c.open) + "\t" + std::to_string(c.errors);
    EXPECT_EQ(grid.substr(grid.find('\n') + 1), countsLine);
    const std::string& words = form.state("Klasse_Diagramm6").description;
    EXPECT_NE(words.find("offen: " + std::to_string(c.open) + " Schüler"), std::string::npos);
    const std::string copied = *form.copy(rowOf("Klasse_Spiegel_Kopieren_Button6"));
    for (std::size_t at = 0; at < c.marks.size(); ++at) {
      EXPECT_NE(
          copied.find(std::string("\n") + c.marks[at] + "\t" + std::to_string(c.counts[at]) + "\n"),
          std::string::npos)
          << c.marks[at];
    }
    EXPECT_NE(copied.find(std::string("\nMittel der Durchschnitte\t") + c.meanOfAverages + "\n"),
              std::string::npos);
    EXPECT_NE(form.state("Klasse_Mittel_Label6").caption.find(c.meanOfMarks), std::string::npos);
  }
}

TEST(Notenspiegel, OffAtStartOneClickAwayAndInTheChoicesPlace) {
  Form form(",");
  form.pasteClass(kGrades);
  EXPECT_FALSE(visible(form, "Klasse_Notenspiegel_GroupBox6"));
  EXPECT_FALSE(form.state("Klasse_Notenspiegel_Button6").checked);
  EXPECT_EQ(text(form, "Klasse_Spiegel_Tabelle6"), "");
  EXPECT_EQ(form.copy(rowOf("Klasse_Spiegel_Kopieren_Button6")), std::nullopt);

  form.press("Klasse_Notenspiegel_Button6");
  EXPECT_TRUE(form.state("Klasse_Notenspiegel_Button6").checked);
  EXPECT_TRUE(visible(form, "Klasse_Diagramm6"));
  EXPECT_TRUE(visible(form, "Klasse_Spiegel_Kopieren_Button6"));
  for (const char* choices : {"Klasse_Berechnung_GroupBox6", "Klasse_KA_GroupBox6",
                              "Klasse_KAW_GroupBox6", "Klasse_Hinweis_Label6"}) {
    EXPECT_FALSE(visible(form, choices)) << choices;
  }
  EXPECT_TRUE(visible(form, "Klasse_Tabelle6"));
  // Deciding while it is open counts at once.
  form.choose("Klasse_KA0_Radio6");
  form.typeOnStudent(4, "3");
  EXPECT_NE(text(form, "Klasse_Spiegel_Tabelle6").find("Anzahl\t0\t2\t3\t1\t0\t0\t0\t1"),
            std::string::npos);

  form.press("Klasse_Notenspiegel_Button6");
  EXPECT_FALSE(visible(form, "Klasse_Notenspiegel_GroupBox6"));
  EXPECT_TRUE(visible(form, "Klasse_KA_GroupBox6"));
  EXPECT_FALSE(visible(form, "Klasse_KL_GroupBox6"));

  // The plain averages give no whole marks: no Notenspiegel.
  form.press("Klasse_Notenspiegel_Button6");
  form.choose("Klasse_NotenD_Radio6");
  EXPECT_FALSE(visible(form, "Klasse_Notenspiegel_Button6"));
  EXPECT_FALSE(visible(form, "Klasse_Notenspiegel_GroupBox6"));
  EXPECT_TRUE(visible(form, "Klasse_Berechnung_GroupBox6"));
  EXPECT_EQ(notenspiegelOf(form.classOverview(), ","), std::nullopt);
}

TEST(Notenspiegel, TheCopyIsTabSeparatedNumbersWithTheLocalesSeparator) {
  Form form(".");
  gradesWithoutClassTests(form);
  form.press("Klasse_Notenspiegel_Button6");
  EXPECT_EQ(form.copy(rowOf("Klasse_Spiegel_Kopieren_Button6")),
            "Note\tAnzahl\n1\t0\n2\t2\n3\t2\n4\t1\n5\t0\n6\t0\noffen\t1\nFehler\t1\n"
            "Mittel der Durchschnitte\t2.730\nMittel der Noten\t2.800\n");
  EXPECT_EQ(form.state("Klasse_Mittel_Label6").caption,
            "Mittel der Durchschnitte: 2.730; Mittel der Noten: 2.800");
  // Beside the text an HTML table whose numbers carry their values, as the results have it.
  const std::string html = *form.copyHtml(rowOf("Klasse_Spiegel_Kopieren_Button6"));
  for (const char* cell :
       {"<tr><td>Note</td><td>Anzahl</td></tr>",
        "<tr><td sdval=\"2\" sdnum=\"1033;\" x:num=\"2\">2</td><td sdval=\"2\" sdnum=\"1033;\" "
        "x:num=\"2\">2</td></tr>",
        "<tr><td>Mittel der Durchschnitte</td><td sdval=\"2.730\" sdnum=\"1033;\" "
        "x:num=\"2.730\">2.730</td></tr>"}) {
    EXPECT_NE(html.find(cell), std::string::npos) << cell << "\n" << html;
  }
  // A class of refused rows only has no means.
  form.pasteClass("Anna\t7\n");
  form.press("Klasse_Notenspiegel_Button6");
  EXPECT_EQ(form.state("Klasse_Mittel_Label6").caption,
            "Mittel der Durchschnitte: –; Mittel der Noten: –");
}

std::vector<std::string> shownNames(const Form& form) {
  std::vector<std::string> names;
  for (int row = 0; row < form.classOverview().rowCount(); ++row) {
    names.push_back(form.classOverview().rowHeader(row));
  }
  return names;
}

TEST(ClassOrder, ATitleClickSortsUpThenDownThenBackToThePastedOrder) {
  constexpr const char* kClass =
      "Özil\t2\t2\nanna\t3\t3\nBen\t2\t3\nÄrne\t1\t1\nZoe\t7\nCem\t3\t4\n";
  using Order = std::vector<std::string>;
  const Order pasted{"Özil", "anna", "Ben", "Ärne", "Zoe", "Cem"};
  const struct {
    std::vector<int> clicks;  // column titles clicked, 0 the name
    Order shown;
  } cases[] = {
      {{0}, {"anna", "Ärne", "Ben", "Cem", "Özil", "Zoe"}},
      {{0, 0}, {"Zoe", "Özil", "Cem", "Ben", "Ärne", "anna"}},
      {{0, 0, 0}, pasted},
      // The average: refused rows last either way, equal ones in pasted order.
      {{3}, {"Ärne", "Özil", "Ben", "anna", "Cem", "Zoe"}},
      {{3, 3}, {"Cem", "anna", "Ben", "Özil", "Ärne", "Zoe"}},
      // The mark: a tie between its two marks.
      {{4}, {"Ärne", "Özil", "Ben", "anna", "Cem", "Zoe"}},
      {{4, 0}, {"anna", "Ärne", "Ben", "Cem", "Özil", "Zoe"}},
      {{5}, {"Ärne", "Özil", "Ben", "anna", "Cem", "Zoe"}},
      // The marks read, as text.
      {{1}, {"Ärne", "Özil", "Ben", "anna", "Cem", "Zoe"}},
      {{1, 1}, {"Cem", "anna", "Ben", "Özil", "Ärne", "Zoe"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.clicks));
    Form form(",");
    form.choose("Klasse_KA0_Radio6");
    form.pasteClass(kClass);
    for (const int column : c.clicks) {
      form.sortStudents(column);
    }
    EXPECT_EQ(shownNames(form), c.shown);
    // Copies stay in pasted order: every result, and the first two rows shown.
    const std::string copied = *form.copy(rowOf("Klasse_Kopieren_Button6"));
    EXPECT_EQ(copied.substr(0, copied.find('\t')), "Özil");
    const auto pastedAt = [&](const std::string& name) {
      return std::find(pasted.begin(), pasted.end(), name) - pasted.begin();
    };
    const bool inOrder = pastedAt(c.shown[0]) < pastedAt(c.shown[1]);
    EXPECT_EQ(form.classOverview().copyCells(std::vector<int>{0, 1}, std::vector<int>{0}),
              inOrder ? c.shown[0] + "\n" + c.shown[1] : c.shown[1] + "\n" + c.shown[0]);
  }
}

TEST(ClassOrder, TheOrderFollowsDecisionsAndChoicesAndTheSelectionItsStudent) {
  Form form(",");
  gradesWithoutClassTests(form);
  form.selectStudent(4);  // Emil, 2 oder 3
  const Changes sorted = form.sortStudents(5);
  EXPECT_NE(std::find(changedNames(sorted).begin(), changedNames(sorted).end(), "Klasse_Tabelle6"),
            changedNames(sorted).end());
  EXPECT_EQ(shownNames(form),
            (std::vector<std::string>{"Ben", "Den", "Emil", "Anna", "Fritz", "Carla", "Greta"}));
  EXPECT_EQ(form.classPage().selectedStudent(), 2);
  EXPECT_EQ(text(form, "Klasse_Rechenweg_Edit6").substr(0, 15), "Klassenarbeiten");
  // Decided as 3 it sorts among the 3s.
  form.typeOnStudent(2, "3");
  EXPECT_EQ(shownNames(form),
            (std::vector<std::string>{"Ben", "Den", "Anna", "Emil", "Fritz", "Carla", "Greta"}));
  EXPECT_EQ(form.classPage().selectedStudent(), 3);
  EXPECT_EQ(mark(form, 3), "3, entschieden");
  // The points have a mark column titled otherwise: the order by mark goes back to pasted.
  form.choose("Klasse_PunkteW_Radio6");
  EXPECT_EQ(form.classOverview().order().column, -1);
  // The table's key: name, average, mark, pasted order.
  form.choose("Klasse_NotenW_Radio6");
  std::vector<int> columns;
  for (int press = 0; press < 4; ++press) {
    form.sortStudentsNext();
    columns.push_back(form.classOverview().order().column);
  }
  EXPECT_EQ(columns, (std::vector<int>{0, 4, 5, -1}));
  // "Neue Eingabe" returns to the pasted order.
  form.sortStudents(0);
  form.press("Klasse_Neu_Button6");
  EXPECT_EQ(form.classOverview().order().column, -1);
}

}  // namespace
}  // namespace ferolim
