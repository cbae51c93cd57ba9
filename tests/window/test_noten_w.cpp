// SPDX-License-Identifier: GPL-3.0-or-later
// The weighted grade page as a teacher uses it: count and weight choices, marks typed into the
// fields, "Berechne Note" and "Neue Eingabe", with what the page then shows.

#include <vector>

#include "support.h"

using namespace ferolim::test;

namespace {

const QString kButton = notenW().button;
const QString kMain = notenW().mainResult;
const QStringList kClassTests = names("KA", "_Edit1", 1, 4);
const QStringList kGrades = names("L", "_Edit1", 1, 39);
const QStringList kResults{"KDurchschnitt_Edit1", "LDurchschnitt_Edit1", kMain, "Note_Edit1"};
// Every clearing empties these 47 fields.
const QStringList kCleared = notenW().entries + kResults;

// Grades for L1_Edit1 onward; an empty text leaves its field empty.
QStringList grades(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) {
    list << QString::fromUtf8(text);
  }
  return list;
}

// One calculation round on Noten_W: choices, entries and the four result texts ("" where the
// field is not written).
struct Round {
  const char* name;
  QString count;   // count radio button to click; "" keeps "eine"
  QString weight;  // weight radio button to click; "" keeps "30 %"
  QString weightText;
  QStringList classTests;
  QStringList grades;
  QString k, l, average, note;
};

std::vector<Round> rounds() {
  const QString eine, w30;  // the choices at start: nothing to click
  const QString zwei = "KA2_Radio1", andere = "KA_andereW_Radio1";
  const QStringList info = grades({"4", "3", "5", "3"});
  // clang-format off
  return {
      // name, count, weight, weight text, class tests, grades,
      //   KDurchschnitt_Edit1, LDurchschnitt_Edit1, NotenDurchschnitt_Edit1, Note_Edit1
      {"info example", zwei, w30, "", {"3", "2"}, info, " 2,500", " 3,750", "  3,375", "        3"},
      {"exact tie 1,5", zwei, "KA_W20_Radio1", "", {"1", "2"}, grades({"1", "2"}),
       " 1,500", " 1,500", "  1,500", " 1 oder 2"},
      {"just below 1,5", eine, w30, "", {"1"}, grades({"1", "1", "2", "2", "2", "2", "2"}),
       " 1,000", " 1,714", "  1,500", "        1"},
      {"just below 2,7375", "KA4_Radio1", "KA_W35_Radio1", "", {"2", "2", "2", "3"}, grades({"3"}),
       " 2,250", " 3,000", "  2,737", "        3"},
      {"drei at 25 %", "KA3_Radio1", "KA_W25_Radio1", "", {"1", "2", "2"}, grades({"3", "4"}),
       " 1,667", " 3,500", "  3,042", "        3"},
      {"every field 6", "KA4_Radio1", "KA_W40_Radio1", "", {"6", "6", "6", "6"}, QStringList(39, "6"),
       " 6,000", " 6,000", "  6,000", "        6"},
      {"keine, tie", "KA0_Radio1", "", "", {}, grades({"2", "3", "3", "2"}),
       "", " 2,500", " 2,500", " 2 oder 3"},
      {"keine", "KA0_Radio1", "", "", {}, grades({"1", "2", "2"}), "", " 1,667", " 1,667", "        2"},
      {"typed weight 00", zwei, andere, "00", {"3", "2"}, info, " 2,500", " 3,750", "  3,750", "        4"},
      {"typed weight 99", zwei, andere, "99", {"3", "2"}, info, " 2,500", " 3,750", "  2,513", "        3"},
      {"typed weight 30 as 30 %", zwei, andere, "30", {"3", "2"}, info,
       " 2,500", " 3,750", "  3,375", "        3"},
      // A typed weight takes the locale's decimal separator: 5 and the separator is 5 %, the
      // separator and 5 is 0,5 %, the separator alone is 0 %.
      {"typed weight 5 and separator", zwei, andere, "5,", {"3", "2"}, info,
       " 2,500", " 3,750", "  3,688", "        4"},
      {"typed weight blank and 5", zwei, andere, " 5", {"3", "2"}, info,
       " 2,500", " 3,750", "  3,688", "        4"},
      {"typed weight separator and 5", zwei, andere, ",5", {"3", "2"}, info,
       " 2,500", " 3,750", "  3,744", "        4"},
      {"typed weight separator alone", zwei, andere, ",", {"3", "2"}, info,
       " 2,500", " 3,750", "  3,750", "        4"},
      {"one grade in L39 alone", eine, w30, "", {"1"}, onlyIn(39, "1"),
       " 1,000", " 1,000", "  1,000", "        1"},
      {"gaps between grades", eine, w30, "", {"2"}, grades({"", "", "6", "", "2"}),
       " 2,000", " 4,000", "  3,400", "        3"},
      // Errors: "  Error" on red in the main field, nothing else written.
      {"empty page", eine, w30, "", {}, {}, "", "", kError, ""},
      {"zwei with KA2 empty", zwei, w30, "", {"3"}, grades({"4"}), "", "", kError, ""},
      {"class test 7", eine, w30, "", {"7"}, grades({"4"}), "", "", kError, ""},
      {"class test with a blank", zwei, w30, "", {"3", "2 "}, grades({"4"}), "", "", kError, ""},
      {"class tests and no other grade", zwei, w30, "", {"3", "2"}, {}, "", "", kError, ""},
      {"typed weight empty", zwei, andere, "", {"3", "2"}, grades({"4"}), "", "", kError, ""},
      {"typed weight not a number", zwei, andere, "x", {"3", "2"}, grades({"4"}), "", "", kError, ""},
      {"typed weight with the other separator", zwei, andere, "5.", {"3", "2"}, grades({"4"}),
       "", "", kError, ""},
      {"grade 7 among valid ones", eine, w30, "", {"2"}, grades({"4", "3", "7", "3"}), "", "", kError, ""},
      {"grade 0", eine, w30, "", {"2"}, grades({"0"}), "", "", kError, ""},
      {"grade letter", eine, w30, "", {"2"}, grades({"3", "x"}), "", "", kError, ""},
      {"grade with a blank in L16", eine, w30, "", {"2"}, onlyIn(16, "3 "), "", "", kError, ""},
      {"two digits in L39", eine, w30, "", {"2"}, onlyIn(39, "23"), "", "", kError, ""},
      {"keine and no grade", "KA0_Radio1", "", "", {}, {}, "", "", kError, ""},
      {"typed weight -5", zwei, andere, "-5", {"3", "2"}, info, "", "", kError, ""},
  };
  // clang-format on
}

}  // namespace

class NotenWPage : public QObject {
  Q_OBJECT

 private slots:
  void startState();
  void calculationRound_data();
  void calculationRound();
  void keineWithAnEmptyTypedWeight();
  void scenarios_data();
  void scenarios();
  void typedWeightIsNeverEmptied();
  void resultsSurvivePageSwitches();
  void displayFieldsTakeNoInput();
  void anEntryChangedDuringResultsMakesThePageReady();
};

void NotenWPage::startState() {
  Window w;
  runSteps(w, {
                  expectPage("Noten_W"),
                  expectFocus("KA1_Edit1"),
                  expectText(kButton, "Berechne Note"),
                  expectText("KA1_Label1", "Klassenarbeit"),
                  expectChecked("KA1_Radio1", true),
                  expectChecked("KA_W30_Radio1", true),
                  expectShown("KA_GroupBox1", true),
                  expectShown("KA1_Edit1", true),
                  expectShown("KA2_Edit1", false),
                  expectShown("KA3_Edit1", false),
                  expectShown("KA4_Edit1", false),
                  expectShown("KA_andereW_Edit1", false),
                  expectShown("Proz1_Label1", false),
                  expectShown("KDurchschnitt_Edit1", true),
                  expectTexts(kCleared, ""),
                  expectText("KA_andereW_Edit1", ""),
                  expect("the main result field is not red",
                         [](Window& w) { QVERIFY(w.base(kMain) != kRed); }),
              });
}

void NotenWPage::calculationRound_data() {
  QTest::addColumn<int>("row");
  const std::vector<Round> all = rounds();
  for (int i = 0; i < int(all.size()); ++i) {
    QTest::newRow(all[i].name) << i;
  }
}

// Enters one round through the fields, calculates, checks every result field, then clears the
// page with the second click and checks that everything is back as after a fresh start.
void NotenWPage::calculationRound() {
  QFETCH(int, row);
  const Round round = rounds()[row];
  const bool keine = round.count == "KA0_Radio1";
  const bool error = round.average == kError;

  Window w;
  if (!round.count.isEmpty()) {
    w.click(round.count);
  }
  if (!round.weight.isEmpty()) {
    w.click(round.weight);
  }
  const QString weightText = localWeight(round.weightText);
  if (!weightText.isEmpty()) {
    enter(w, "KA_andereW_Edit1", weightText, 2);
  }
  for (int i = 0; i < round.classTests.size(); ++i) {
    if (!round.classTests[i].isEmpty()) {
      enter(w, kClassTests[i], round.classTests[i], 1);
    }
  }
  for (int i = 0; i < round.grades.size(); ++i) {
    if (!round.grades[i].isEmpty()) {
      enter(w, kGrades[i], round.grades[i], 1);
    }
  }
  if (QTest::currentTestFailed()) {
    return;
  }
  const QColor colourBefore = w.base(kMain);

  runSteps(w, {
                  click(kButton),
                  expectText("KDurchschnitt_Edit1", local(round.k)),
                  expectText("LDurchschnitt_Edit1", local(round.l)),
                  expectText(kMain, local(round.average)),
                  expectText("Note_Edit1", round.note),
                  error ? expectBase(kMain, kRed)
                        : expectBase(kMain, colourBefore),  // a success writes no colour
                  expectShown("KDurchschnitt_Edit1", !keine),
                  expectText(kButton, "Neue Eingabe"),
                  expectFocus(kButton),
                  // The entries stay as typed while the result is shown.
                  expect("the entries are unchanged",
                         [&round, &weightText](Window& w) {
                           for (int i = 0; i < round.grades.size(); ++i) {
                             QCOMPARE(w.text(kGrades[i]), round.grades[i]);
                           }
                           QCOMPARE(w.text("KA_andereW_Edit1"), weightText);
                         }),
                  click(kButton),
                  expectTexts(kCleared, ""),
                  expectBase(kMain, kWhite),
                  expectText(kButton, "Berechne Note"),
                  expectFocus(keine ? "L1_Edit1" : "KA1_Edit1"),
                  expectText("KA_andereW_Edit1", weightText),
                  expectShown("KA_GroupBox1", !keine),
              });
}

// With "keine" the weight is not read: "andere Wichtung" with an empty weight field is no error.
void NotenWPage::keineWithAnEmptyTypedWeight() {
  Window w;
  runSteps(w, {
                  click("KA_andereW_Radio1"),
                  click("KA0_Radio1"),
                  clickInto("L1_Edit1", "2"),
                  clickInto("L2_Edit1", "3"),
                  clickInto("L3_Edit1", "3"),
                  clickInto("L4_Edit1", "2"),
                  click(kButton),
                  expectText("LDurchschnitt_Edit1", local(" 2,500")),
                  expectText(kMain, local(" 2,500")),
                  expectText("Note_Edit1", " 2 oder 3"),
                  expect("the main result field is not red",
                         [](Window& w) { QVERIFY(w.base(kMain) != kRed); }),
              });
}

// Scenarios of the page's set-up choices. Each is a table of steps on a fresh window.
void NotenWPage::scenarios_data() {
  QTest::addColumn<int>("row");
  for (int i = 0; i < 9; ++i) {
    QTest::newRow(qPrintable(QString::number(i))) << i;
  }
}

void NotenWPage::scenarios() {
  QFETCH(int, row);
  const Step typeInfoExample = expect("type the Info example after \"zwei\"", [](Window& w) {
    w.click("KA1_Edit1");
    w.type("3");
    w.click("KA2_Edit1");
    w.type("2");
    for (int i = 0; i < 4; ++i) {
      w.click(kGrades[i]);
      w.type(QString("4353")[i]);
    }
  });
  const Step notRed =
      expect("the main result field is not red", [](Window& w) { QVERIFY(w.base(kMain) != kRed); });
  const std::vector<std::vector<Step>> scenarios{
      // 0: an empty page gives the error display; the second click clears it.
      {click(kButton), expectText(kMain, kError), expectBase(kMain, kRed),
       expectText(kButton, "Neue Eingabe"), expectTexts(kResults.mid(0, 2), ""),
       expectText("Note_Edit1", ""), click(kButton), expectTexts(kCleared, ""),
       expectBase(kMain, kWhite), expectText(kButton, "Berechne Note"), expectFocus("KA1_Edit1"),
       // The next round succeeds on white.
       clickInto("KA1_Edit1", "2"), clickInto("L1_Edit1", "2"), click(kButton),
       expectText(kMain, local("  2,000")), expectBase(kMain, kWhite)},
      // 1: a click on the already checked "eine" or "30 %" changes nothing, also while a result
      // is shown.
      {clickInto("KA1_Edit1", "3"), clickInto("L1_Edit1", "4"), click("KA1_Radio1"),
       click("KA_W30_Radio1"), expectText("KA1_Edit1", "3"), expectText("L1_Edit1", "4"),
       click(kButton), click("KA1_Radio1"), click("KA_W30_Radio1"),
       expectText(kMain, local("  3,700")), expectText(kButton, "Neue Eingabe"),
       expectText("KA1_Edit1", "3"), expectChecked("KA1_Radio1", true),
       expectChecked("KA_W30_Radio1", true),
       // Choosing another count afterwards leaves the weight choice alone.
       click("KA2_Radio1"), expectChecked("KA2_Radio1", true), expectChecked("KA1_Radio1", false),
       expectChecked("KA_W30_Radio1", true)},
      // 2: "keine" hides the class-test group, empties the page and focuses L1_Edit1; so does
      // the clearing after a calculation.
      {clickInto("KA1_Edit1", "2"), clickInto("L1_Edit1", "3"), clickInto("L20_Edit1", "5"),
       click("KA0_Radio1"), expectShown("KA_GroupBox1", false), expectShown("KA_W30_Radio1", false),
       expectShown("KA1_Edit1", false), expectShown("KDurchschnitt_Edit1", false),
       expectShown("L1_Edit1", true), expectTexts(kCleared, ""), expectFocus("L1_Edit1"),
       expectBase(kMain, kWhite), clickInto("L1_Edit1", "1"), click(kButton),
       expectText(kMain, local(" 1,000")), expectText("KDurchschnitt_Edit1", ""), click(kButton),
       expectFocus("L1_Edit1"),
       // "eine" then shows KDurchschnitt_Edit1 again, empty.
       click("KA1_Radio1"), expectShown("KA_GroupBox1", true),
       expectShown("KDurchschnitt_Edit1", true), expectText("KDurchschnitt_Edit1", ""),
       expectShown("KA2_Edit1", false), expectFocus("KA1_Edit1")},
      // 3: "zwei" after "keine" brings the group back with two fields; "eine" hides KA2_Edit1.
      {click("KA0_Radio1"),
       click("KA2_Radio1"),
       expectShown("KA_GroupBox1", true),
       expectShown("KA1_Edit1", true),
       expectShown("KA2_Edit1", true),
       expectShown("KA3_Edit1", false),
       expectShown("KA4_Edit1", false),
       expectText("KA1_Label1", "Klassenarbeiten"),
       expectFocus("KA1_Edit1"),
       click("KA3_Radio1"),
       expectShown("KA3_Edit1", true),
       expectShown("KA4_Edit1", false),
       expectText("KA1_Label1", "Klassenarbeiten"),
       click("KA4_Radio1"),
       expectShown("KA4_Edit1", true),
       expectText("KA1_Label1", "Klassenarbeiten"),
       click("KA1_Radio1"),
       expectShown("KA2_Edit1", false),
       expectShown("KA3_Edit1", false),
       expectShown("KA4_Edit1", false),
       expectText("KA1_Label1", "Klassenarbeit"),
       expectFocus("KA1_Edit1")},
      // 4: "andere Wichtung" shows the weight field and "%", empties the page and focuses the
      // weight field; a fixed weight hides both without emptying the weight.
      {clickInto("KA1_Edit1", "2"), clickInto("L1_Edit1", "3"), click("KA_andereW_Radio1"),
       expectShown("KA_andereW_Edit1", true), expectShown("Proz1_Label1", true),
       expectText("Proz1_Label1", "%"), expectTexts(kCleared, ""), expectFocus("KA_andereW_Edit1"),
       type("35"), expectText("KA_andereW_Edit1", "35"), click("KA_W20_Radio1"),
       expectShown("KA_andereW_Edit1", false), expectShown("Proz1_Label1", false),
       expectText("KA_andereW_Edit1", "35"), expectFocus("KA1_Edit1"), click("KA_andereW_Radio1"),
       expectText("KA_andereW_Edit1", "35"), expectFocus("KA_andereW_Edit1")},
      // 5: a count chosen while a result is shown clears the page and makes it ready; the next
      // click calculates.
      {click("KA2_Radio1"), typeInfoExample, click(kButton), expectText(kMain, local("  3,375")),
       click("KA3_Radio1"), expectTexts(kCleared, ""), expectBase(kMain, kWhite),
       expectText(kButton, "Berechne Note"), expectFocus("KA1_Edit1"), click("KA2_Radio1"),
       typeInfoExample, click(kButton), expectText(kMain, local("  3,375")),
       expectText(kButton, "Neue Eingabe")},
      // 6: the same with a weight, after an error: the field turns white and the next result
      // is never on red.
      {click(kButton), expectBase(kMain, kRed), click("KA_W25_Radio1"), expectBase(kMain, kWhite),
       expectText(kMain, ""), expectText(kButton, "Berechne Note"), click("KA_W30_Radio1"),
       click("KA2_Radio1"), typeInfoExample, click(kButton), expectText(kMain, local("  3,375")),
       notRed},
      // 7: a count or weight chosen while the page is ready also empties what was typed.
      {click("KA2_Radio1"), typeInfoExample, click("KA_W40_Radio1"), expectTexts(kCleared, ""),
       expectText(kButton, "Berechne Note"), typeInfoExample, click("KA3_Radio1"),
       expectTexts(kCleared, ""), expectShown("KA3_Edit1", true)},
      // 8: an error after "keine" is cleared to white, focus L1_Edit1, group still hidden.
      {click("KA0_Radio1"), clickInto("L1_Edit1", "9"), click(kButton), expectText(kMain, kError),
       expectBase(kMain, kRed), expectText("LDurchschnitt_Edit1", ""), click(kButton),
       expectBase(kMain, kWhite), expectFocus("L1_Edit1"), expectShown("KA_GroupBox1", false),
       expectChecked("KA0_Radio1", true)},
  };
  Window w;
  runSteps(w, scenarios.at(row));
}

// Nothing in the program empties a typed weight: not the clearing, not a count or weight choice,
// not an error.
void NotenWPage::typedWeightIsNeverEmptied() {
  Window w;
  runSteps(w, {
                  click("KA_andereW_Radio1"),
                  type("35"),
                  click(kButton),  // an error: no grades
                  click(kButton),
                  click("KA0_Radio1"),
                  click("KA4_Radio1"),
                  click("KA_W40_Radio1"),
                  click(kButton),
                  click(kButton),
                  click("KA_andereW_Radio1"),
                  expectText("KA_andereW_Edit1", "35"),
                  expectShown("KA_andereW_Edit1", true),
              });
}

// A shown result, its colour, the caption and the flag stay while other pages are in front.
void NotenWPage::resultsSurvivePageSwitches() {
  Window w;
  std::vector<Step> steps{click("KA2_Radio1"), clickInto("KA1_Edit1", "3"),
                          clickInto("KA2_Edit1", "2")};
  for (int i = 0; i < 4; ++i) {
    steps.push_back(clickInto(kGrades[i], QString("4353")[i]));
  }
  const std::vector<Step> sameResult{
      expectText("KDurchschnitt_Edit1", local(" 2,500")),
      expectText("LDurchschnitt_Edit1", local(" 3,750")),
      expectText(kMain, local("  3,375")),
      expectText("Note_Edit1", "        3"),
      expectText(kButton, "Neue Eingabe"),
      expectText("KA1_Edit1", "3"),
      expectChecked("KA2_Radio1", true),
      expectShown("KA2_Edit1", true),
  };
  steps.push_back(click(kButton));
  steps.insert(steps.end(), sameResult.begin(), sameResult.end());
  for (int round = 0; round < 2; ++round) {
    for (const char* page : {"Punkte_W", "Noten_D", "Punkte_D", "Info", "Noten_W"}) {
      steps.push_back(click(page));
      steps.push_back(expectPage(page));
    }
    steps.insert(steps.end(), sameResult.begin(), sameResult.end());
  }
  // The flag survived too: the next click clears.
  steps.push_back(click(kButton));
  steps.push_back(expectTexts(kCleared, ""));
  steps.push_back(expectText(kButton, "Berechne Note"));
  // An error display survives the same way, red.
  steps.push_back(click(kButton));
  for (const char* page : {"Noten_D", "Info", "Noten_W"}) {
    steps.push_back(click(page));
  }
  steps.push_back(expectText(kMain, kError));
  steps.push_back(expectBase(kMain, kRed));
  steps.push_back(expectText(kButton, "Neue Eingabe"));
  runSteps(w, steps);
}

// A display field never takes the focus and no key changes it.
void NotenWPage::displayFieldsTakeNoInput() {
  Window w;
  std::vector<Step> steps{clickInto("KA1_Edit1", "2"), clickInto("L1_Edit1", "2"), click(kButton)};
  for (const QString& field : kResults) {
    steps.push_back(clickInto(field, "5"));
    steps.push_back(expectFocus(kButton));
  }
  steps.push_back(expectText("KDurchschnitt_Edit1", local(" 2,000")));
  steps.push_back(expectText("LDurchschnitt_Edit1", local(" 2,000")));
  steps.push_back(expectText(kMain, local("  2,000")));
  steps.push_back(expectText("Note_Edit1", "        2"));
  steps.push_back(expectText(kButton, "Neue Eingabe"));
  runSteps(w, steps);
}

// While a result is shown the fields stay editable, but the next click clears, never calculates.
// A mark changed while the results are shown makes the page ready again without losing what
// was typed; the next click calculates with the change.
void NotenWPage::anEntryChangedDuringResultsMakesThePageReady() {
  Window w;
  runSteps(w, {
                  clickInto("KA1_Edit1", "2"),
                  clickInto("L1_Edit1", "2"),
                  click(kButton),
                  expectText(kMain, local("  2,000")),
                  clickInto("L2_Edit1", "6"),
                  expectText("L2_Edit1", "6"),
                  expectText("KA1_Edit1", "2"),
                  expectText("L1_Edit1", "2"),
                  expectTexts(kResults, ""),
                  expectBase(kMain, kWhite),
                  expectText(kButton, "Berechne Note"),
                  expectFocus("L3_Edit1"),  // the focus moves on as ever
                  click(kButton),
                  expectText(kMain, local("  3,400")),
                  expectText(kButton, "Neue Eingabe"),
                  click(kButton),
                  expectTexts(kCleared, ""),
                  expectText(kButton, "Berechne Note"),
              });
}

FEROLIM_WINDOW_TEST_MAIN(NotenWPage)
#include "test_noten_w.moc"
