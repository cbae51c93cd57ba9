// SPDX-License-Identifier: GPL-3.0-or-later
// The weighted points page as a teacher uses it: the exam weight, marks typed into the fields,
// "Berechne Punkte" and "Neue Eingabe", with what the page then shows.

#include <vector>

#include "support.h"

using namespace ferolim::test;

namespace {

const QString kButton = punkteW().button;
const QString kMain = punkteW().mainResult;
// Index 0 is P1_Edit2, so kMarks[3] is P4_Edit2. The tests rely on this offset when they pair a
// list of marks with the fields.
const QStringList kMarks = names("P", "_Edit2", 1, 16);
// These are the fields the page writes and the user cannot edit. kCleared is built from this list,
// and constants in one file are initialised from top to bottom, so this definition has to stay
// above it.
const QStringList kResults{"PDurchschnitt_Edit2", kMain, "Punkte_Edit2"};
// Every clearing empties these 20 fields.
const QStringList kCleared = punkteW().entries + kResults;

// One calculation round on the page: the choices and entries to make, then the texts to expect. An
// error round is recognised by kError in weighted; its average and points are "" because those
// fields stay empty.
struct Round {
  const char* name;
  QString klausur;
  QString weight;  // weight radio button to click; "" keeps "40 %"
  // Written with a comma as decimal separator; localWeight() adapts it before it is typed. It is
  // only used together with the "andere Wichtung" button, since the weight field is hidden
  // otherwise.
  QString weightText;
  QStringList marks;  // P1_Edit2 onward; "" leaves the field empty
  // Compared character by character, so the leading blanks count. average and weighted go through
  // local() first because they hold a decimal comma; points has none and is compared as it stands.
  QString average, weighted, points;
};

// The weighted value is weight × Klausur + (1 − weight) × average: the info example gives 0,4 × 12
// + 0,6 × 9,75 = 10,65 and so 11 points. From 10 upward the weighted field is expected with two
// decimals and a zero, so 12,375 appears as 12,380, while the average keeps three, as in 10,167. A
// tie shows both marks, but the two "just below" rows expect the lower mark alone, although 0,6 ×
// 35/6 is 3,5 on paper.
std::vector<Round> rounds() {
  const QString w40, w50 = "KL1_W50_Radio2", other = "KL1_andereW_Radio2";
  // Marks are always two digits from 00 to 15, so 9 has to be written "09"; the error rows show
  // that "7" and "16" are refused.
  const QStringList info{"09", "12", "10", "08"};
  // clang-format off
  return {
      // name, Klausur, weight, weight text, marks,
      //   PDurchschnitt_Edit2, PunkteDurchschnitt_Edit2, Punkte_Edit2
      {"info example", "12", w40, "", info, " 9,750", "  10,650", "         11"},
      {"exact tie", "07", w50, "", {"08", "08"}, " 8,000", "  7,500", " 07 oder 08"},
      {"weighted value of two digits", "12", w50, "", {"12", "13", "13", "13"},
       " 12,750", "  12,380", "         12"},
      {"just below 3,5", "00", w40, "", {"05", "06", "06", "06", "06", "06"},
       " 5,833", "  3,500", "         03"},
      {"just below 6,5", "01", w40, "", {"10", "10", "10", "10", "10", "11"},
       " 10,167", "  6,500", "         06"},
      {"typed weight 0", "15", other, "0", {"10"}, " 10,000", "  10,000", "         10"},
      {"typed weight 99", "15", other, "99", {"10"}, " 10,000", "  14,950", "         15"},
      {"typed weight 40 as 40 %", "12", other, "40", info, " 9,750", "  10,650", "         11"},
      {"typed weight separator alone", "12", other, ",", info, " 9,750", "  9,750", "         10"},
      {"all 15", "15", w40, "", {"15"}, " 15,000", "  15,000", "         15"},
      {"all 00", "00", w40, "", {"00"}, " 0,000", "  0,000", "         00"},
      {"03 and four 04", "03", w40, "", {"04", "04", "04", "04"}, " 4,000", "  3,600", "         04"},
      {"one mark in P16 alone", "15", w50, "", onlyIn(16, "10"), " 10,000", "  12,500", " 12 oder 13"},
      // Errors: "  Error" on red in the main field, nothing else written.
      {"empty page", "", w40, "", {}, "", kError, ""},
      {"Klausur empty", "", w40, "", {"10", "11"}, "", kError, ""},
      {"Klausur of one digit", "7", w40, "", {"10"}, "", kError, ""},
      {"Klausur 16", "16", w40, "", {"10"}, "", kError, ""},
      {"no other mark", "10", w40, "", {}, "", kError, ""},
      {"typed weight empty", "10", other, "", {"10"}, "", kError, ""},
      {"typed weight not a number", "10", other, "x", {"10"}, "", kError, ""},
      {"typed weight with the other separator", "10", other, "5.", {"10"}, "", kError, ""},
      {"mark of one digit", "10", w40, "", {"10", "7"}, "", kError, ""},
      {"mark 16", "10", w40, "", {"16"}, "", kError, ""},
      {"three digits in P12", "10", w40, "", onlyIn(12, "123"), "", kError, ""},
      {"mark with a blank in P10", "10", w40, "", onlyIn(10, " 7"), "", kError, ""},
      {"typed weight -9", "15", other, "-9", {"00"}, "", kError, ""},
      {"typed weight -8", "15", other, "-8", {"02", "03"}, "", kError, ""},
  };
  // clang-format on
}

}  // namespace

class PunkteWPage : public QObject {
  Q_OBJECT

 private slots:
  void startState();
  void calculationRound_data();
  void calculationRound();
  void scenarios_data();
  void scenarios();
  void resultsSurvivePageSwitches();
  void displayFieldsTakeNoInput();
};

// The program starts on Noten_W, so the page has to be brought to the front before its fields can
// be checked. The typed weight is checked on its own because it is not among the fields in
// kCleared.
void PunkteWPage::startState() {
  Window w;
  runSteps(w, {
                  click("Punkte_W"),
                  expectPage("Punkte_W"),
                  expectText(kButton, "Berechne Punkte"),
                  expectChecked("KL1_W40_Radio2", true),
                  expectShown("KL1_andereW_Edit2", false),
                  expectShown("Proz1_Label2", false),
                  expectTexts(kCleared, ""),
                  expectText("KL1_andereW_Edit2", ""),
              });
}

// Only the index travels through the test data, so Round needs no registration with Qt's meta-type
// system. The name of the round becomes the row name in the test output.
void PunkteWPage::calculationRound_data() {
  QTest::addColumn<int>("row");
  const std::vector<Round> all = rounds();
  for (int i = 0; i < int(all.size()); ++i) {
    QTest::newRow(all[i].name) << i;
  }
}

// Enters one round, calculates, checks the results, then clears the page with the second click.
// The same button does both jobs, so the order of the two clicks matters.
void PunkteWPage::calculationRound() {
  QFETCH(int, row);
  // This is a copy on purpose: rounds() returns a temporary vector, and a reference into it would
  // dangle after this statement. The check of the entries below also captures round by reference,
  // so it has to live until runSteps() returns.
  const Round round = rounds()[row];
  const bool error = round.weighted == kError;

  Window w;
  w.click("Punkte_W");
  if (!round.weight.isEmpty()) {
    // The weight comes before any mark, because choosing another weight empties the Klausur and
    // the marks. It also makes the weight field visible for typing.
    w.click(round.weight);
  }
  const QString weightText = localWeight(round.weightText);
  if (!weightText.isEmpty()) {
    enter(w, "KL1_andereW_Edit2", weightText, 2);
  }
  if (!round.klausur.isEmpty()) {
    enter(w, "KL1_Edit2", round.klausur, 2);
  }
  for (int i = 0; i < round.marks.size(); ++i) {
    // Empty texts are skipped but keep their place in the list, so a round can leave gaps or fill
    // P16_Edit2 alone.
    if (!round.marks[i].isEmpty()) {
      enter(w, kMarks[i], round.marks[i], 2);
    }
  }
  // A failed check inside a helper only returns from that helper. Without this test the round
  // would go on with incomplete entries and report misleading follow-up failures.
  if (QTest::currentTestFailed()) {
    return;
  }
  // Read before the click, because a successful calculation is expected to leave the colour as it
  // was rather than to set a particular one.
  const QColor colourBefore = w.base(kMain);

  runSteps(w, {
                  click(kButton),
                  expectText("PDurchschnitt_Edit2", local(round.average)),
                  expectText(kMain, local(round.weighted)),
                  expectText("Punkte_Edit2", round.points),
                  error ? expectBase(kMain, kRed) : expectBase(kMain, colourBefore),
                  expectText(kButton, "Neue Eingabe"),
                  expectFocus(kButton),
                  expect("the entries are unchanged",
                         [&round](Window& w) {
                           QCOMPARE(w.text("KL1_Edit2"), round.klausur);
                           for (int i = 0; i < round.marks.size(); ++i) {
                             // Fields skipped while typing are compared too and must still be
                             // empty.
                             QCOMPARE(w.text(kMarks[i]), round.marks[i]);
                           }
                         }),
                  click(kButton),
                  expectTexts(kCleared, ""),
                  expectBase(kMain, kWhite),
                  expectText(kButton, "Berechne Punkte"),
                  expectFocus("KL1_Edit2"),
                  expectText("KL1_andereW_Edit2", weightText),
                  expectShown("KL1_andereW_Edit2", round.weight == "KL1_andereW_Radio2"),
              });
}

void PunkteWPage::scenarios_data() {
  QTest::addColumn<int>("row");
  // The limit has to match the number of scenarios in scenarios(). If it is too small, the last
  // ones are silently not run; if it is too large, at() throws.
  for (int i = 0; i < 6; ++i) {
    QTest::newRow(qPrintable(QString::number(i))) << i;
  }
}

void PunkteWPage::scenarios() {
  QFETCH(int, row);
  // Clicks each field before typing, so it does not depend on where the focus moves. It expects
  // empty fields and leads to 10,650 only at 40 %; at 50 % the same marks would give 10,875, which
  // is why scenarios 3 and 4 go back to "40 %" first.
  const Step typeInfoExample = expect("type the Info example", [](Window& w) {
    w.click("KL1_Edit2");
    w.type("12");
    const QStringList marks{"09", "12", "10", "08"};
    for (int i = 0; i < 4; ++i) {
      w.click(kMarks[i]);
      w.type(marks[i]);
    }
  });
  // The whole table is built for every row, but steps act only when runSteps() hands them a
  // window, so the scenarios cannot influence each other.
  const std::vector<std::vector<Step>> scenarios{
      // 0: an empty page gives the error display; the second click clears it.
      {click(kButton), expectText(kMain, kError), expectBase(kMain, kRed),
       expectText("PDurchschnitt_Edit2", ""), expectText("Punkte_Edit2", ""),
       expectText(kButton, "Neue Eingabe"), click(kButton), expectTexts(kCleared, ""),
       expectBase(kMain, kWhite), expectText(kButton, "Berechne Punkte"), expectFocus("KL1_Edit2"),
       typeInfoExample, click(kButton), expectText(kMain, local("  10,650")),
       expectBase(kMain, kWhite)},
      // 1: a click on the already checked "40 %" changes nothing, also while a result is shown.
      {typeInfoExample, click("KL1_W40_Radio2"), expectText("KL1_Edit2", "12"),
       expectText("P4_Edit2", "08"), click(kButton), click("KL1_W40_Radio2"),
       expectText(kMain, local("  10,650")), expectText(kButton, "Neue Eingabe"),
       expectChecked("KL1_W40_Radio2", true)},
      // 2: "andere Wichtung" shows the weight field and "%", empties the page, focuses the
      // weight field; "40 %" or "50 %" hides both without emptying the weight.
      {typeInfoExample,
       click("KL1_andereW_Radio2"),
       expectShown("KL1_andereW_Edit2", true),
       expectShown("Proz1_Label2", true),
       expectText("Proz1_Label2", "%"),
       expectTexts(kCleared, ""),
       expectFocus("KL1_andereW_Edit2"),
       type("45"),
       expectText("KL1_andereW_Edit2", "45"),
       click("KL1_W50_Radio2"),
       expectShown("KL1_andereW_Edit2", false),
       expectShown("Proz1_Label2", false),
       expectText("KL1_andereW_Edit2", "45"),
       expectFocus("KL1_Edit2"),
       click("KL1_andereW_Radio2"),
       expectText("KL1_andereW_Edit2", "45"),
       expectFocus("KL1_andereW_Edit2"),
       click("KL1_W40_Radio2"),
       expectText("KL1_andereW_Edit2", "45"),
       expectShown("KL1_andereW_Edit2", false)},
      // 3: a weight chosen while a result is shown clears the page and makes it ready.
      {typeInfoExample, click(kButton), click("KL1_W50_Radio2"), expectTexts(kCleared, ""),
       expectBase(kMain, kWhite), expectText(kButton, "Berechne Punkte"), expectFocus("KL1_Edit2"),
       click("KL1_W40_Radio2"), typeInfoExample, click(kButton),
       expectText(kMain, local("  10,650")), expectText(kButton, "Neue Eingabe")},
      // 4: after an error a weight choice turns the field white; the next result is not red.
      {click(kButton), expectBase(kMain, kRed), click("KL1_W50_Radio2"), expectBase(kMain, kWhite),
       expectText(kMain, ""), expectText(kButton, "Berechne Punkte"), click("KL1_W40_Radio2"),
       typeInfoExample, click(kButton), expectText(kMain, local("  10,650")),
       expectBase(kMain, kWhite)},
      // 5: a weight chosen while the page is ready also empties the Klausur and the marks.
      {typeInfoExample, click("KL1_W50_Radio2"), expectTexts(kCleared, ""),
       expectText(kButton, "Berechne Punkte")},
  };
  Window w;
  w.click("Punkte_W");
  runSteps(w, scenarios.at(row));
}

// A shown result, its colour, the caption and the flag stay while other pages are in front; the
// typed weight is never emptied.
void PunkteWPage::resultsSurvivePageSwitches() {
  Window w;
  // The weight is typed without a click into its field because choosing "andere Wichtung" already
  // puts the focus there. It has to come first, since that choice empties the other entries.
  std::vector<Step> steps{click("Punkte_W"), click("KL1_andereW_Radio2"), type("40"),
                          clickInto("KL1_Edit2", "12")};
  const QStringList marks{"09", "12", "10", "08"};
  for (int i = 0; i < 4; ++i) {
    steps.push_back(clickInto(kMarks[i], marks[i]));
  }
  // Used before and after the page switches. The typed 40 has to give the same 10,650 as the fixed
  // "40 %".
  const std::vector<Step> sameResult{
      expectText("PDurchschnitt_Edit2", local(" 9,750")),
      expectText(kMain, local("  10,650")),
      expectText("Punkte_Edit2", "         11"),
      expectText(kButton, "Neue Eingabe"),
      expectText("KL1_andereW_Edit2", "40"),
      expectChecked("KL1_andereW_Radio2", true),
  };
  steps.push_back(click(kButton));
  steps.insert(steps.end(), sameResult.begin(), sameResult.end());
  // Punkte_W comes last so that the page is in front again when its fields are checked.
  for (const char* page : {"Noten_D", "Punkte_D", "Info", "Noten_W", "Punkte_W"}) {
    steps.push_back(click(page));
    steps.push_back(expectPage(page));
  }
  steps.insert(steps.end(), sameResult.begin(), sameResult.end());
  // This click shows that the page still knew a result was on display: it clears instead of
  // calculating again.
  steps.push_back(click(kButton));
  steps.push_back(expectTexts(kCleared, ""));
  steps.push_back(expectText("KL1_andereW_Edit2", "40"));
  steps.push_back(expectText(kButton, "Berechne Punkte"));
  // The Klausur and the marks are empty now, so this click produces the error display that has to
  // survive the next switches.
  steps.push_back(click(kButton));
  for (const char* page : {"Info", "Punkte_W"}) {
    steps.push_back(click(page));
  }
  steps.push_back(expectText(kMain, kError));
  steps.push_back(expectBase(kMain, kRed));
  steps.push_back(expectText(kButton, "Neue Eingabe"));
  runSteps(w, steps);
}

// With 15 in both entries the result is 15 at any weight. The click on the button leaves the focus
// there, and it must stay there when a display field is clicked and a key is typed.
void PunkteWPage::displayFieldsTakeNoInput() {
  Window w;
  std::vector<Step> steps{click("Punkte_W"), clickInto("KL1_Edit2", "15"),
                          clickInto("P1_Edit2", "15"), click(kButton)};
  for (const QString& field : kResults) {
    steps.push_back(clickInto(field, "5"));
    steps.push_back(expectFocus(kButton));
  }
  // Checked after all three fields have been tried, so a "5" that got into one of them would show
  // up here.
  steps.push_back(expectText("PDurchschnitt_Edit2", local(" 15,000")));
  steps.push_back(expectText(kMain, local("  15,000")));
  steps.push_back(expectText("Punkte_Edit2", "         15"));
  runSteps(w, steps);
}

FEROLIM_WINDOW_TEST_MAIN(PunkteWPage)
#include "test_punkte_w.moc"
