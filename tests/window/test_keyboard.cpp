// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard flow: the focus moves on by itself while marks are typed, the Tab key visits exactly
// the right controls, Ctrl+Tab walks the pages and Enter presses a focused calculate button.

#include <vector>

#include "support.h"

using namespace ferolim::test;

namespace {

// Constants in one source file are constructed in the order they are written, so these name lists
// have to stand above the stop lists. kNotenW copies kGrades; moved above it, it would read a list
// that does not exist yet.
const QStringList kGrades = names("L", "_Edit1", 1, 39);
const QStringList kPointsW = names("P", "_Edit2", 1, 16);
const QStringList kGradesD = names("N", "_Edit3", 1, 40);
const QStringList kPointsD = names("P", "_Edit4", 1, 40);

// The Tab stops of each page at start.
const QStringList kNotenW = QStringList{"KA1_Edit1"} + kGrades + QStringList{"Rechne_Button1"};
// 18 stops: the exam field, the 16 point fields and the button. The order matters as much as the
// membership, because the sequences are compared element by element. Radio buttons are missing
// here because none is a stop until one has been chosen.
const QStringList kPunkteW = QStringList{"KL1_Edit2"} + kPointsW + QStringList{"Rechne_Button2"};
const QStringList kNotenD = kGradesD + QStringList{"Rechne_Button3"};
const QStringList kPunkteD = kPointsD + QStringList{"Rechne_Button4"};

// Joins the parts in the order given. Named lists and braced literals can be mixed, as each part
// converts to a QStringList: seq({ka2, kGrades, {b1, "KA2_Radio1"}}) gives 2 + 39 + 2 = 43 names.
QStringList seq(std::initializer_list<QStringList> parts) {
  QStringList all;
  for (const QStringList& part : parts) {
    all += part;
  }
  return all;
}

// Types one key and checks where the focus went.
Step typeAndExpectFocus(const QString& text, const QString& focus) {
  // The two-argument form of arg() fills both places in one pass, so a typed text that itself
  // contained a percent mark and a digit would not be taken for a placeholder. The lambda captures
  // both strings by value because the step runs long after this function has returned.
  return {QStringLiteral("type \"%1\", the focus goes to %2").arg(text, focus),
          [text, focus](Window& w) {
            // The text goes to whatever has the focus, with no click first. This lets steps be
            // chained: each one types into the field that the step before it expected to be
            // reached.
            w.type(text);
            QCOMPARE(w.focus(), focus);
          }};
}

// Clicks a field, moves the cursor to the end of its text and types: a user returning to a
// filled field.
Step appendTo(const QString& field, const QString& text) {
  return {QStringLiteral("append \"%1\" to %2").arg(text, field), [field, text](Window& w) {
            w.click(field);
            // End drops a selection and puts the cursor behind the last character. Without it the
            // typed text could replace the content or land in front of it, and the length checks
            // for "23" or "123" would test something else.
            w.key(Qt::Key_End);
            w.type(text);
          }};
}

// The cursor is not moved and nothing is cleared before the paste, so the outcome depends on the
// field being empty. The scenarios here paste only into fields they have not filled before.
Step pasteInto(const QString& field, const QString& text) {
  return {QStringLiteral("paste \"%1\" into %2").arg(text, field), [field, text](Window& w) {
            w.click(field);
            w.paste(text);
          }};
}

// One row of a data-driven test: the steps run in order on a single window, so each step builds on
// the state left by those before it.
struct Scenario {
  // Serves as the row's tag in the test output, so it should be unique within its table. A plain
  // char pointer is enough, as the names are string literals and QTest::newRow takes that type.
  const char* name;
  std::vector<Step> steps;
};

// Stores only the position of each scenario. Test data columns need types known to Qt's meta-type
// system, which an int is without registration. The test function builds the same table again and
// picks the entry by that number, so a table builder must return the same entries in the same
// order on each call.
void addRows(const std::vector<Scenario>& scenarios) {
  QTest::addColumn<int>("row");
  for (int i = 0; i < int(scenarios.size()); ++i) {
    QTest::newRow(scenarios[i].name) << i;
  }
}

// --- the focus advance while typing
std::vector<Scenario> focusAdvance() {
  // Each entry gets a fresh window, which shows Noten_W with the focus in KA1_Edit1; that is why
  // some entries type without a click first. The expected rule is that a field advances when a
  // change leaves it at exactly its threshold, one character for grades and two for points. So
  // "23" cut back to "2" in L20 advances, while "123" pasted into P10 stays. Deleting "12" to "1"
  // in P1 misses the threshold and stays too.
  return {
      {"grades run on by themselves",
       {click("Noten_D"), click("N1_Edit3"), type("234"), expectText("N1_Edit3", "2"),
        expectText("N2_Edit3", "3"), expectText("N3_Edit3", "4"), expectFocus("N4_Edit3")}},
      {"points move on at two characters",
       {click("Punkte_D"), click("P1_Edit4"), typeAndExpectFocus("1", "P1_Edit4"),
        typeAndExpectFocus("2", "P2_Edit4"), expectText("P1_Edit4", "12"), click("P4_Edit4"),
        typeAndExpectFocus("01", "P5_Edit4"), typeAndExpectFocus("02", "P6_Edit4"),
        expectText("P5_Edit4", "02")}},
      {"any character completes a grade",
       {click("Noten_D"), click("N5_Edit3"), typeAndExpectFocus("x", "N6_Edit3"),
        typeAndExpectFocus("9", "N7_Edit3"), typeAndExpectFocus(" ", "N8_Edit3")}},
      {"last grade of Noten_D to the button",
       {click("Noten_D"), click("N40_Edit3"), typeAndExpectFocus("3", "Rechne_Button3")}},
      {"last point mark of Punkte_D to the button",
       {click("Punkte_D"), click("P40_Edit4"), typeAndExpectFocus("12", "Rechne_Button4")}},
      {"last point mark of Punkte_W to the button",
       {click("Punkte_W"), click("P16_Edit2"), typeAndExpectFocus("12", "Rechne_Button2")}},
      {"last grade of Noten_W to the button",
       {click("L39_Edit1"), typeAndExpectFocus("3", "Rechne_Button1")}},
      {"eine: class test straight to L1",
       {typeAndExpectFocus("2", "L1_Edit1"), typeAndExpectFocus("3", "L2_Edit1")}},
      {"zwei: KA1, KA2, L1",
       {click("KA2_Radio1"), typeAndExpectFocus("3", "KA2_Edit1"),
        typeAndExpectFocus("2", "L1_Edit1"), typeAndExpectFocus("4", "L2_Edit1")}},
      {"drei: KA1 to KA3, L1",
       {click("KA3_Radio1"), typeAndExpectFocus("1", "KA2_Edit1"),
        typeAndExpectFocus("2", "KA3_Edit1"), typeAndExpectFocus("3", "L1_Edit1")}},
      {"vier: KA1 to KA4, L1",
       {click("KA4_Radio1"), typeAndExpectFocus("1", "KA2_Edit1"),
        typeAndExpectFocus("2", "KA3_Edit1"), typeAndExpectFocus("3", "KA4_Edit1"),
        typeAndExpectFocus("4", "L1_Edit1")}},
      {"count changed back: vier then eine",
       {click("KA4_Radio1"), click("KA1_Radio1"), typeAndExpectFocus("1", "L1_Edit1")}},
      {"typed class-test weight to KA1",
       {click("KA_andereW_Radio1"), typeAndExpectFocus("3", "KA_andereW_Edit1"),
        typeAndExpectFocus("5", "KA1_Edit1"), expectText("KA_andereW_Edit1", "35")}},
      {"one-digit class-test weight stays",
       {click("KA_andereW_Radio1"), typeAndExpectFocus("5", "KA_andereW_Edit1")}},
      {"typed exam weight, exam, marks",
       {click("Punkte_W"), click("KL1_andereW_Radio2"), typeAndExpectFocus("35", "KL1_Edit2"),
        typeAndExpectFocus("1", "KL1_Edit2"), typeAndExpectFocus("2", "P1_Edit2"),
        expectText("KL1_andereW_Edit2", "35"), expectText("KL1_Edit2", "12")}},
      {"exam mark to P1",
       {click("Punkte_W"), click("KL1_Edit2"), typeAndExpectFocus("07", "P1_Edit2"),
        typeAndExpectFocus("08", "P2_Edit2")}},
      // A field entered by Tab gets its text selected, so the next key replaces it.
      {"Shift+Tab back into a filled grade and retype",
       {click("Noten_D"), click("N1_Edit3"), type("234"), key(Qt::Key_Backtab, Qt::ShiftModifier),
        expectFocus("N3_Edit3"), typeAndExpectFocus("5", "N4_Edit3"), expectText("N3_Edit3", "5")}},
      // The same for a field that the advance enters.
      {"the advance into a filled grade selects it",
       {click("Noten_D"), clickInto("N2_Edit3", "3"), click("N1_Edit3"),
        typeAndExpectFocus("4", "N2_Edit3"), typeAndExpectFocus("5", "N3_Edit3"),
        expectText("N2_Edit3", "5")}},
      {"the advance into a filled point field selects it",
       {click("Punkte_D"), clickInto("P2_Edit4", "03"), click("P1_Edit4"),
        typeAndExpectFocus("04", "P2_Edit4"), typeAndExpectFocus("05", "P3_Edit4"),
        expectText("P2_Edit4", "05")}},
      {"deleting the only character stays",
       {click("Noten_D"), clickInto("N1_Edit3", "2"), click("N1_Edit3"), key(Qt::Key_End),
        key(Qt::Key_Backspace), expectText("N1_Edit3", ""), expectFocus("N1_Edit3")}},
      {"deleting one of two point characters stays",
       {click("Punkte_D"), clickInto("P1_Edit4", "12"), click("P1_Edit4"), key(Qt::Key_End),
        key(Qt::Key_Backspace), expectText("P1_Edit4", "1"), expectFocus("P1_Edit4")}},
      // Fields without a length limit take more; deleting back to the threshold advances.
      {"L20 takes a second grade character and keeps the focus",
       {clickInto("L20_Edit1", "2"), appendTo("L20_Edit1", "3"), expectText("L20_Edit1", "23"),
        expectFocus("L20_Edit1"), key(Qt::Key_Backspace), expectText("L20_Edit1", "2"),
        expectFocus("L21_Edit1")}},
      {"P12 takes a third character; deleting it advances",
       {click("Punkte_W"), clickInto("P12_Edit2", "12"), appendTo("P12_Edit2", "3"),
        expectText("P12_Edit2", "123"), expectFocus("P12_Edit2"), key(Qt::Key_Backspace),
        expectText("P12_Edit2", "12"), expectFocus("P13_Edit2")}},
      {"KA2 takes a second character",
       {click("KA2_Radio1"), clickInto("KA2_Edit1", "2"), appendTo("KA2_Edit1", "3"),
        expectText("KA2_Edit1", "23"), expectFocus("KA2_Edit1")}},
      // Fields with a limit refuse the further character; text and focus stay.
      {"L15, KA1 and P9 refuse a further character",
       {clickInto("L15_Edit1", "2"), appendTo("L15_Edit1", "3"), expectText("L15_Edit1", "2"),
        expectFocus("L15_Edit1"), clickInto("KA1_Edit1", "4"), appendTo("KA1_Edit1", "5"),
        expectText("KA1_Edit1", "4"), expectFocus("KA1_Edit1"), click("Punkte_W"),
        clickInto("P9_Edit2", "12"), appendTo("P9_Edit2", "3"), expectText("P9_Edit2", "12"),
        expectFocus("P9_Edit2")}},
      {"N1 refuses a further character",
       {click("Noten_D"), clickInto("N1_Edit3", "2"), appendTo("N1_Edit3", "3"),
        expectText("N1_Edit3", "2"), expectFocus("N1_Edit3")}},
      // A paste advances only when the field then holds exactly the threshold length.
      {"paste of threshold length advances",
       {pasteInto("L17_Edit1", "5"), expectText("L17_Edit1", "5"), expectFocus("L18_Edit1"),
        click("Punkte_W"), pasteInto("P11_Edit2", "07"), expectText("P11_Edit2", "07"),
        expectFocus("P12_Edit2"), click("Punkte_D"), pasteInto("P7_Edit4", "10"),
        expectFocus("P8_Edit4")}},
      {"longer paste into an unlimited field stays",
       {pasteInto("L16_Edit1", "12"), expectText("L16_Edit1", "12"), expectFocus("L16_Edit1"),
        click("Punkte_W"), pasteInto("P10_Edit2", "123"), expectText("P10_Edit2", "123"),
        expectFocus("P10_Edit2")}},
      {"longer paste into a limited field is cut to the limit",
       {pasteInto("L15_Edit1", "12"), expectText("L15_Edit1", "1"), expectFocus("L16_Edit1"),
        click("Punkte_W"), pasteInto("P9_Edit2", "123"), expectText("P9_Edit2", "12"),
        expectFocus("P10_Edit2")}},
      {"short paste into a point field stays",
       {click("Punkte_D"), pasteInto("P3_Edit4", "7"), expectText("P3_Edit4", "7"),
        expectFocus("P3_Edit4")}},
      // Clearing empties the fields without walking the chain.
      {"clearing leaves the focus where the clearing puts it",
       {click("Noten_D"), click("N1_Edit3"), type("2345"), click("Rechne_Button3"),
        click("Rechne_Button3"), expectFocus("N1_Edit3"), expectText("N1_Edit3", ""),
        click("Noten_W"), click("KA2_Radio1"), type("23"), type("4"), click("KA_W20_Radio1"),
        expectFocus("KA1_Edit1"), click("Punkte_W"), click("KL1_Edit2"), type("1011"),
        click("KL1_W50_Radio2"), expectFocus("KL1_Edit2")}},
  };
}

// --- the Tab key
struct TabCase {
  // The row's tag in the test output, a string literal like the name of a Scenario.
  const char* name;
  // Runs before the start field is clicked. It has to bring up the page under test unless that is
  // Noten_W, and may be empty. A single click on a calculate button leaves the page calculated; a
  // second one clears it again.
  std::vector<Step> setUp;
  // In each case this is an entry field and equals the first name of the sequence. Clicking an
  // entry field changes no choice, whereas clicking a radio button would alter the stops being
  // tested.
  QString start;  // a Tab stop to start from
  // The stops in Tab order, beginning with start itself and without repeating it at the end. It
  // must not be empty, because tabSequence() takes its front.
  QStringList sequence;
};

std::vector<TabCase> tabCases() {
  const QString b1 = "Rechne_Button1", b2 = "Rechne_Button2";
  // The class-test fields that are stops after "zwei" and after "vier". "drei" occurs in one case
  // only and is written out there.
  const QStringList ka2{"KA1_Edit1", "KA2_Edit1"};
  const QStringList ka4{"KA1_Edit1", "KA2_Edit1", "KA3_Edit1", "KA4_Edit1"};
  // A chosen class-test count is listed behind the button, which in the closed cycle puts it just
  // before the first entry field. A chosen weight on Noten_W stands between the class-test fields
  // and L1 instead. "drei" with 35 % therefore expects 3 fields, 1 weight, 39 grades, the button
  // and the count, 45 stops in all.
  return {
      {"Noten_W at start", {}, "KA1_Edit1", kNotenW},
      {"Punkte_W at start", {click("Punkte_W")}, "KL1_Edit2", kPunkteW},
      {"Noten_D at start", {click("Noten_D")}, "N1_Edit3", kNotenD},
      {"Punkte_D at start", {click("Punkte_D")}, "P1_Edit4", kPunkteD},
      {"Noten_W after the first calculation and clearing",
       {click(b1), click(b1)},
       "KA1_Edit1",
       kNotenW},
      {"zwei", {click("KA2_Radio1")}, "KA1_Edit1", seq({ka2, kGrades, {b1, "KA2_Radio1"}})},
      {"zwei, then the button",
       {click("KA2_Radio1"), click(b1)},
       "KA1_Edit1",
       seq({ka2, kGrades, {b1}})},
      {"keine", {click("KA0_Radio1")}, "L1_Edit1", seq({kGrades, {b1, "KA0_Radio1"}})},
      {"keine, then the button twice",
       {click("KA0_Radio1"), click(b1), click(b1)},
       "L1_Edit1",
       seq({kGrades, {b1}})},
      {"keine, then eine",
       {click("KA0_Radio1"), click("KA1_Radio1")},
       "KA1_Edit1",
       seq({{"KA1_Edit1"}, kGrades, {b1, "KA1_Radio1"}})},
      {"zwei and 25 %",
       {click("KA2_Radio1"), click("KA_W25_Radio1")},
       "KA1_Edit1",
       seq({ka2, {"KA_W25_Radio1"}, kGrades, {b1, "KA2_Radio1"}})},
      {"zwei and 25 %, then the button",
       {click("KA2_Radio1"), click("KA_W25_Radio1"), click(b1)},
       "KA1_Edit1",
       seq({ka2, kGrades, {b1}})},
      {"vier and 40 %",
       {click("KA4_Radio1"), click("KA_W40_Radio1")},
       "KA1_Edit1",
       seq({ka4, {"KA_W40_Radio1"}, kGrades, {b1, "KA4_Radio1"}})},
      // TabStopsAus_Noten_W leaves "drei", "vier", "35 %" and "40 %" alone.
      {"vier and 40 % stay after the button",
       {click("KA4_Radio1"), click("KA_W40_Radio1"), click(b1)},
       "KA1_Edit1",
       seq({ka4, {"KA_W40_Radio1"}, kGrades, {b1, "KA4_Radio1"}})},
      {"vier and 40 % stay after the second button click",
       {click("KA4_Radio1"), click("KA_W40_Radio1"), click(b1), click(b1)},
       "KA1_Edit1",
       seq({ka4, {"KA_W40_Radio1"}, kGrades, {b1, "KA4_Radio1"}})},
      {"drei and 35 % stay after the button",
       {click("KA3_Radio1"), click("KA_W35_Radio1"), click(b1)},
       "KA1_Edit1",
       seq({{"KA1_Edit1", "KA2_Edit1", "KA3_Edit1", "KA_W35_Radio1"},
            kGrades,
            {b1, "KA3_Radio1"}})},
      // KA_andereW_Edit1 is never a tab stop.
      {"andere Wichtung on Noten_W",
       {click("KA_andereW_Radio1")},
       "KA1_Edit1",
       seq({{"KA1_Edit1", "KA_andereW_Radio1"}, kGrades, {b1}})},
      {"andere Wichtung on Noten_W, then the button",
       {click("KA_andereW_Radio1"), click(b1)},
       "KA1_Edit1",
       kNotenW},
      // KL1_andereW_Edit2 is a tab stop while shown, until the first click on the button.
      {"andere Wichtung on Punkte_W before the first calculation",
       {click("Punkte_W"), click("KL1_andereW_Radio2")},
       "KL1_Edit2",
       seq({{"KL1_Edit2", "KL1_andereW_Radio2", "KL1_andereW_Edit2"}, kPointsW, {b2}})},
      {"andere Wichtung on Punkte_W, then the button",
       {click("Punkte_W"), click("KL1_andereW_Radio2"), click(b2)},
       "KL1_Edit2",
       kPunkteW},
      {"andere Wichtung on Punkte_W chosen again after the button",
       {click("Punkte_W"), click("KL1_andereW_Radio2"), click(b2), click(b2),
        click("KL1_W50_Radio2"), click("KL1_andereW_Radio2")},
       "KL1_Edit2",
       seq({{"KL1_Edit2", "KL1_andereW_Radio2"}, kPointsW, {b2}})},
      {"andere Wichtung on Punkte_W after a calculation on the page",
       {click("Punkte_W"), click(b2), click(b2), click("KL1_andereW_Radio2")},
       "KL1_Edit2",
       seq({{"KL1_Edit2", "KL1_andereW_Radio2"}, kPointsW, {b2}})},
      {"50 %",
       {click("Punkte_W"), click("KL1_W50_Radio2")},
       "KL1_Edit2",
       seq({{"KL1_Edit2", "KL1_W50_Radio2"}, kPointsW, {b2}})},
      {"50 %, then the button",
       {click("Punkte_W"), click("KL1_W50_Radio2"), click(b2)},
       "KL1_Edit2",
       kPunkteW},
      {"50 %, then 40 %",
       {click("Punkte_W"), click("KL1_W50_Radio2"), click("KL1_W40_Radio2")},
       "KL1_Edit2",
       seq({kPunkteW, {"KL1_W40_Radio2"}})},
  };
}

// --- whole pages typed in one run, then Enter
std::vector<Scenario> wholePages() {
  // Builds the steps for pressing Enter on a button that typing or Tab has already reached. The
  // focus is checked before the key is sent, since the key would otherwise go to some other
  // control and the failure would show up only as a missing result. The button keeps the focus
  // afterwards, so enterClears can follow directly.
  const auto enterCalculates = [](const QString& button, const QString& field,
                                  const QString& text) {
    return std::vector<Step>{expectFocus(button), key(Qt::Key_Return),
                             expectText(field, local(text)), expectText(button, "Neue Eingabe"),
                             expectFocus(button)};
  };
  // Belongs after enterCalculates: it presses the same button a second time and relies on the
  // focus still being there. It sends Key_Enter, the keypad key, where enterCalculates sends
  // Key_Return, so both keys are covered.
  const auto enterClears = [](const QString& button, const QString& field, const QString& first,
                              const QString& caption) {
    return std::vector<Step>{key(Qt::Key_Enter), expectText(field, ""), expectText(button, caption),
                             expectFocus(first)};
  };
  // Not const, because the steps with the results are appended below by index. Reordering or
  // inserting entries here means changing those indexes as well. Each text has just enough
  // characters to fill its page and push the focus to the button, for example 4 class tests + 39
  // grades = 43 sixes.
  std::vector<Scenario> scenarios{
      {"Noten_D: 40 grades",
       {click("Noten_D"), click("N1_Edit3"), type(QString("23").repeated(20)),
        expectText("N40_Edit3", "3")}},
      {"Punkte_D: 40 point marks",
       {click("Punkte_D"), click("P1_Edit4"), type(QString("15").repeated(40)),
        expectText("P40_Edit4", "15")}},
      {"Noten_W: vier, 40 %, 43 grades",
       {click("KA4_Radio1"), click("KA_W40_Radio1"), type(QString("6").repeated(43)),
        expectText("KA4_Edit1", "6"), expectText("L39_Edit1", "6")}},
      {"Punkte_W: typed weight, exam and 16 marks",
       {click("Punkte_W"), click("KL1_andereW_Radio2"), type("50"), type("15"),
        type(QString("10").repeated(16)), expectText("KL1_andereW_Edit2", "50"),
        expectText("KL1_Edit2", "15"), expectText("P16_Edit2", "10")}},
  };
  // The second list must not be the first one, since inserting a vector's own range into itself is
  // undefined.
  const auto append = [](std::vector<Step>& to, const std::vector<Step>& more) {
    to.insert(to.end(), more.begin(), more.end());
  };
  // 20 twos and 20 threes make 100, and 100 / 40 = 2.5. The leading blanks belong to the expected
  // text.
  append(scenarios[0].steps,
         enterCalculates("Rechne_Button3", "NotenDurchschnitt_Edit3", "  2,500"));
  append(scenarios[0].steps, enterClears("Rechne_Button3", "NotenDurchschnitt_Edit3", "N1_Edit3",
                                         "Berechne Notendurchschnitt"));
  // All 40 marks are 15, so the average is 15 as well. The 80 typed characters fill 40 fields of
  // two characters.
  append(scenarios[1].steps,
         enterCalculates("Rechne_Button4", "PunkteDurchschnitt_Edit4", "  15,000"));
  append(scenarios[1].steps, enterClears("Rechne_Button4", "PunkteDurchschnitt_Edit4", "P1_Edit4",
                                         "Berechne Punktedurchschnitt"));
  // With nothing but sixes the weight cannot change the result: 0.4 * 6 + 0.6 * 6 = 6.
  append(scenarios[2].steps,
         enterCalculates("Rechne_Button1", "NotenDurchschnitt_Edit1", "  6,000"));
  // These checks have to come between calculating and clearing, while the page still shows its
  // results.
  append(scenarios[2].steps, {expectText("KDurchschnitt_Edit1", local(" 6,000")),
                              expectText("LDurchschnitt_Edit1", local(" 6,000")),
                              expectText("Note_Edit1", "        6")});
  append(scenarios[2].steps,
         enterClears("Rechne_Button1", "NotenDurchschnitt_Edit1", "KA1_Edit1", "Berechne Note"));
  // The typed weight of 50 % gives 0.5 * 15 + 0.5 * 10 = 12.5.
  append(scenarios[3].steps,
         enterCalculates("Rechne_Button2", "PunkteDurchschnitt_Edit2", "  12,500"));
  // 12.5 lies midway between two marks, so the page is expected to name both. The 10,000 is the
  // average of the 16 point marks alone, without the exam.
  append(scenarios[3].steps, {expectText("PDurchschnitt_Edit2", local(" 10,000")),
                              expectText("Punkte_Edit2", " 12 oder 13")});
  append(scenarios[3].steps,
         enterClears("Rechne_Button2", "PunkteDurchschnitt_Edit2", "KL1_Edit2", "Berechne Punkte"));
  // The Info example, typed in one run after "zwei", calculated from the keyboard: Tab from L5
  // walks to the button.
  std::vector<Step> info{click("KA2_Radio1"), typeAndExpectFocus("3", "KA2_Edit1"),
                         typeAndExpectFocus("2", "L1_Edit1"),
                         typeAndExpectFocus("4353", "L5_Edit1")};
  // From L5 it takes 34 presses to reach L39 and one more for the button, 35 in all. The chosen
  // "zwei" is a stop behind the button and so adds nothing to the count.
  for (int i = 0; i < 35; ++i) {
    info.push_back(key(Qt::Key_Tab));
  }
  // The class tests 3 and 2 average 2.5, the grades 4, 3, 5 and 3 average 3.75. The expected value
  // fits a share of 30 % for the class tests: 0.3 * 2.5 + 0.7 * 3.75 = 0.75 + 2.625 = 3.375.
  append(info, enterCalculates("Rechne_Button1", "NotenDurchschnitt_Edit1", "  3,375"));
  // 3.375 is nearest to the whole grade 3.
  append(info, {expectText("Note_Edit1", "        3")});
  scenarios.push_back({"Noten_W: the Info example", info});
  return scenarios;
}

// --- Ctrl+Tab and Ctrl+Shift+Tab
Step nextPage(const QString& page, const QString& focus) {
  // Relative to the page that is showing, so a step is only right after the steps before it in its
  // scenario.
  return {QStringLiteral("Ctrl+Tab brings %1 with the focus in %2").arg(page, focus),
          [page, focus](Window& w) {
            w.key(Qt::Key_Tab, Qt::ControlModifier);
            // The page is compared first: QCOMPARE leaves the lambda on a mismatch, so a wrong
            // page is reported as such and not as a wrong focus.
            QCOMPARE(w.currentPage(), page);
            // An empty name skips the focus check. The Info steps pass it and are followed by
            // kNoFocusInMemo where the memo matters.
            if (!focus.isEmpty()) {
              QCOMPARE(w.focus(), focus);
            }
          }};
}

Step previousPage(const QString& page, const QString& focus) {
  return {QStringLiteral("Ctrl+Shift+Tab brings %1 with the focus in %2").arg(page, focus),
          [page, focus](Window& w) {
            // Qt reports Tab with Shift held as Key_Backtab, with the Shift modifier still set. A
            // simulated key press has to name that key itself.
            w.key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(w.currentPage(), page);
            if (!focus.isEmpty()) {
              QCOMPARE(w.focus(), focus);
            }
          }};
}

// On Info no control takes the focus; the memo never does.
const Step kNoFocusInMemo =
    expect("the Info memo has not the focus", [](Window& w) { QVERIFY(w.focus() != "InfoText"); });

// Each scenario starts on Noten_W in a new window and walks on from there. Text typed between the
// page changes moves the focus away from the first stop, so that returning to a page can tell
// "first stop" from "last focus". On Punkte_W, "1011" puts 10 into KL1 and 11 into P1 and leaves
// the focus in P2.
std::vector<Scenario> pageKeys() {
  return {
      {"Ctrl+Tab wraps forward",
       {nextPage("Punkte_W", "KL1_Edit2"), nextPage("Noten_D", "N1_Edit3"),
        nextPage("Punkte_D", "P1_Edit4"), nextPage("Klasse", "Klasse_NotenW_Radio6"),
        nextPage("Info", ""), kNoFocusInMemo, nextPage("Noten_W", "KA1_Edit1"),
        nextPage("Punkte_W", "KL1_Edit2")}},
      {"Ctrl+Shift+Tab wraps backward",
       {previousPage("Info", ""), kNoFocusInMemo, previousPage("Klasse", "Klasse_NotenW_Radio6"),
        previousPage("Punkte_D", "P1_Edit4"), previousPage("Noten_D", "N1_Edit3"),
        previousPage("Punkte_W", "KL1_Edit2"), previousPage("Noten_W", "KA1_Edit1"),
        previousPage("Info", "")}},
      // The focus goes to the first Tab stop of the new page, not back to where it was.
      {"Ctrl+Tab lands on the first Tab stop",
       {type("23"), expectFocus("L2_Edit1"), nextPage("Punkte_W", "KL1_Edit2"), type("1011"),
        expectFocus("P2_Edit2"), nextPage("Noten_D", "N1_Edit3"), type("4"),
        nextPage("Punkte_D", "P1_Edit4"), nextPage("Klasse", "Klasse_NotenW_Radio6"),
        nextPage("Info", ""), nextPage("Noten_W", "KA1_Edit1"), nextPage("Punkte_W", "KL1_Edit2"),
        nextPage("Noten_D", "N1_Edit3"), previousPage("Punkte_W", "KL1_Edit2")}},
      // A click on a tab moves the focus the same way, as the tab strip takes none.
      {"a click on a tab",
       {type("23"), click("Punkte_D"), expectFocus("P1_Edit4"), click("Noten_W"),
        expectFocus("KA1_Edit1"), click("Info"), kNoFocusInMemo, click("Noten_D"),
        expectFocus("N1_Edit3")}},
      {"Ctrl+Tab from a calculate button",
       {click("Rechne_Button1"), expectFocus("Rechne_Button1"), nextPage("Punkte_W", "KL1_Edit2"),
        previousPage("Noten_W", "KA1_Edit1"), expectText("Rechne_Button1", "Neue Eingabe")}},
      // A checked "keine" is a Tab stop before L1_Edit1 until the next button click.
      {"Ctrl+Tab with a class-test choice",
       {click("KA0_Radio1"), expectFocus("L1_Edit1"), nextPage("Punkte_W", "KL1_Edit2"),
        previousPage("Noten_W", "KA0_Radio1"), click("Rechne_Button1"),
        nextPage("Punkte_W", "KL1_Edit2"), previousPage("Noten_W", "L1_Edit1")}},
  };
}

}  // namespace

// Qt Test calls the private slots by way of the meta-object. For a slot with a matching _data slot
// it runs that one first and then the test once per row. Each run creates its own Window, so no
// row depends on another.
class Keyboard : public QObject {
  Q_OBJECT

 private slots:
  // The leading :: is needed. Inside the class the bare name means the member function, which
  // hides the table builder of the same name in the unnamed namespace.
  void focusAdvance_data() { addRows(::focusAdvance()); }
  void focusAdvance();
  // Has its own body because addRows() takes Scenario entries and the Tab table holds TabCase
  // entries.
  void tabSequence_data();
  void tabSequence();
  // Has no _data slot, so it runs once.
  void infoPageHasNoTabStop();
  void wholePageInOneRun_data() { addRows(::wholePages()); }
  void wholePageInOneRun();
  void pageKeys_data() { addRows(::pageKeys()); }
  void pageKeys();
  void enterOnAFocusedButton();
};

void Keyboard::focusAdvance() {
  QFETCH(int, row);
  Window w;
  // The temporary table lives until the end of this full expression, so the steps taken from it
  // stay valid while runSteps works. at() also checks the range of the row number.
  runSteps(w, ::focusAdvance().at(row).steps);
}

void Keyboard::tabSequence_data() {
  QTest::addColumn<int>("row");
  const std::vector<TabCase> all = tabCases();
  for (int i = 0; i < int(all.size()); ++i) {
    QTest::newRow(all[i].name) << i;
  }
}

void Keyboard::tabSequence() {
  QFETCH(int, row);
  // A copy, because the table is a temporary that is gone after this line, while the case is used
  // to the end of the function.
  const TabCase tabCase = tabCases().at(row);
  Window w;
  std::vector<Step> steps = tabCase.setUp;
  // Must come after the set-up, whose clicks can leave the focus on a radio button, a calculate
  // button or another field.
  steps.push_back(click(tabCase.start));
  steps.push_back(expectTabSequence(tabCase.sequence));
  // Shift+Tab walks the same stops backward.
  QStringList backward{tabCase.sequence.front()};
  // The first stop is already in the list, so the loop ends before index 0. A sequence A, B, C
  // becomes A, C, B: going backward from A wraps round to the last stop.
  for (int i = int(tabCase.sequence.size()) - 1; i > 0; --i) {
    backward << tabCase.sequence[i];
  }
  steps.push_back(expect("Shift+Tab runs the same stops backward", [backward](Window& w) {
    // Recorded before any key is sent. It has to equal the first stop, so this step needs the
    // forward walk to have come back to where it began.
    QStringList seen{w.focus()};
    // One press fewer than there are stops, since the starting point counts as the first.
    for (int i = 1; i < backward.size(); ++i) {
      w.key(Qt::Key_Backtab, Qt::ShiftModifier);
      seen << w.focus();
    }
    // Comparing the whole walk at once lets Qt name the first position that differs.
    QCOMPARE(seen, backward);
  }));
  runSteps(w, steps);
}

void Keyboard::infoPageHasNoTabStop() {
  Window w;
  // Tries both ways into the memo: repeated Tab presses first, then a mouse click on the memo
  // itself.
  runSteps(w, {click("Info"), expectPage("Info"), kNoFocusInMemo,
               expect("Tab reaches no control of another page and not the memo",
                      [](Window& w) {
                        for (int i = 0; i < 5; ++i) {
                          w.key(Qt::Key_Tab);
                          QVERIFY2(w.focus() != "InfoText", "the Tab key reached the Info memo");
                          // Checked after each press, so a Tab that switched the page is caught
                          // even if a later one would switch it back.
                          QCOMPARE(w.currentPage(), QString("Info"));
                        }
                      }),
               click("InfoText"), kNoFocusInMemo});
}

void Keyboard::wholePageInOneRun() {
  QFETCH(int, row);
  Window w;
  // No click on the button occurs in these rows. That the focus arrives there through typing, or
  // through Tab in the Info example, is part of what is tested.
  runSteps(w, ::wholePages().at(row).steps);
}

void Keyboard::pageKeys() {
  QFETCH(int, row);
  Window w;
  // The qualified call reaches the table builder; the bare name would call this slot again.
  runSteps(w, ::pageKeys().at(row).steps);
}

// Enter presses the calculate button that has the focus, reached by the Tab key; Enter in an
// entry field presses nothing.
void Keyboard::enterOnAFocusedButton() {
  Window w;
  // The first Return is sent with an entry field focused, and the unchanged caption and empty
  // average show that it did nothing. Two Tabs from N39 then pass N40 and reach the button. With a
  // single 4 entered the average is 4,000, so the 39 empty fields do not count as zeros. The last
  // Return clears the page and brings the focus back to N1.
  runSteps(w, {click("Noten_D"), clickInto("N1_Edit3", "4"), key(Qt::Key_Return),
               expectText("Rechne_Button3", "Berechne Notendurchschnitt"),
               expectText("NotenDurchschnitt_Edit3", ""), click("N39_Edit3"), key(Qt::Key_Tab),
               expectFocus("N40_Edit3"), key(Qt::Key_Tab), expectFocus("Rechne_Button3"),
               key(Qt::Key_Return), expectText("NotenDurchschnitt_Edit3", local("  4,000")),
               expectText("Rechne_Button3", "Neue Eingabe"), key(Qt::Key_Return),
               expectText("NotenDurchschnitt_Edit3", ""), expectFocus("N1_Edit3")});
}

// Q_OBJECT is used in a .cpp file here, so moc's output has to be included below, after the class
// is complete. Without it the program would not link for want of the meta-object.
FEROLIM_WINDOW_TEST_MAIN(Keyboard)
#include "test_keyboard.moc"
