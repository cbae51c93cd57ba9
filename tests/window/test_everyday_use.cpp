// SPDX-License-Identifier: GPL-3.0-or-later
// Everyday use beyond the calculations: a typo is mended in its one field, the refused field is
// named and marked, every choice can be made with the keyboard, results can be copied, and
// assistive technology hears what the screen shows.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <vector>

#include "support.h"
#include "window/TForm1.h"

using namespace ferolim::test;

namespace {

// The name must belong to exactly one control: widget() returns nullptr otherwise, and the result
// is used here without a check.
QFont fontOf(Window& w, const QString& name) {
  return w.widget(name)->font();
}

// The interface belongs to Qt's accessibility cache, so callers must not delete it.
QAccessibleInterface* accessible(Window& w, const QString& name) {
  return QAccessible::queryAccessibleInterface(w.widget(name));
}

// Alt and a letter or digit, as the window gets it from the keyboard (shortcuts are looked up
// on the way from the window system to the focused control).
Step alt(Qt::Key key) {
  // The label reads "Alt+Z" for Qt::Key_Z. The key goes to the form's native window rather than to
  // a widget, and the window handle is looked up when the step runs, not when the step is made.
  return {QStringLiteral("Alt+%1").arg(QKeySequence(key).toString()),
          [key](Window& w) { QTest::keyClick(w.form().windowHandle(), key, Qt::AltModifier); }};
}

// A refused field is marked so that it shows without colour too (underlined bold text; the thick
// red frame is painted) and says why to assistive technology and in its tooltip.
Step expectRefused(const QString& field, bool refused) {
  // Field and flag are captured by value because the step runs long after this function has
  // returned.
  return expect(field + (refused ? " is marked" : " is not marked"), [field, refused](Window& w) {
    QCOMPARE(fontOf(w, field).underline(), refused);
    // Bold is required of a marked field but not forbidden on an unmarked one. The underline is
    // compared in both directions, so it is what tells the two states apart.
    if (refused) {
      QVERIFY(fontOf(w, field).bold());
    }
    // Description and tooltip must be filled exactly when the field is refused, so this also
    // catches a reason left behind after the mark has gone.
    QCOMPARE(!w.widget(field)->accessibleDescription().isEmpty(), refused);
    QCOMPARE(!w.widget(field)->toolTip().isEmpty(), refused);
  });
}

// Finds the page in error by itself: it looks through the four main result fields for the one
// showing kError, so callers pass just the reason. Should several pages show an error, the last
// one in the list is compared.
Step expectReason(const QString& reason) {
  return expect("the error names: " + reason, [reason](Window& w) {
    QWidget* main = nullptr;
    for (const char* candidate : {"NotenDurchschnitt_Edit1", "PunkteDurchschnitt_Edit2",
                                  "NotenDurchschnitt_Edit3", "PunkteDurchschnitt_Edit4"}) {
      if (w.text(candidate) == kError) {
        main = w.widget(candidate);
      }
    }
    // Ends this check before the null pointer is used below; the recorded failure then makes
    // runSteps() stop.
    QVERIFY2(main != nullptr, "no page shows the error display");
    QCOMPARE(main->toolTip(), reason);
    QCOMPARE(main->accessibleDescription(), reason);
  });
}

// One row of the error table. The test opens the page, runs the entries, clicks the button once
// and then checks the reason and the marks. A field in neither list is not checked, so a field
// whose state matters has to be listed.
struct ErrorCase {
  const char* name;
  QString page;
  QString button;
  std::vector<Step> entries;
  QString reason;         // what the main result field names
  QStringList refused;    // every field marked
  QStringList unrefused;  // fields that must not be marked
};

// The reason names one field even when several are refused: with "7" in L3_Edit1 and "x" in
// L5_Edit1 it speaks of number 3, yet both are marked. An empty Noten_W or Punkte_W page marks its
// first class test or exam field, while an empty Noten_D marks none of its forty. In the weight
// row, "-5" fills the weight field and the focus moves on, so the "3" lands in KA1_Edit1.
std::vector<ErrorCase> errorCases() {
  return {
      {"empty class test",
       "Noten_W",
       "Rechne_Button1",
       {clickInto("L1_Edit1", "4")},
       "„Klassenarbeit 1“: keine Note eingetragen (1 bis 6)",
       {"KA1_Edit1"},
       {"L1_Edit1"}},
      {"two wrong grades",
       "Noten_W",
       "Rechne_Button1",
       {clickInto("KA1_Edit1", "2"), clickInto("L3_Edit1", "7"), clickInto("L5_Edit1", "x"),
        clickInto("L6_Edit1", "3")},
       "„sonstige Leistung 3“: „7“ ist keine Note (1 bis 6)",
       {"L3_Edit1", "L5_Edit1"},
       {"KA1_Edit1", "L6_Edit1"}},
      {"negative typed weight",
       "Noten_W",
       "Rechne_Button1",
       {click("KA_andereW_Radio1"), type("-5"), type("3"), clickInto("L1_Edit1", "4")},
       "„Wichtung der Klassenarbeiten“: „-5“ % ist negativ (0 bis unter 100 %)",
       {"KA_andereW_Edit1"},
       {"KA1_Edit1", "L1_Edit1"}},
      {"one-digit exam",
       "Punkte_W",
       "Rechne_Button2",
       {clickInto("KL1_Edit2", "9"), clickInto("P1_Edit2", "10")},
       "„Klausur“: „9“ – Punkte immer zweistellig (00 bis 15)",
       {"KL1_Edit2"},
       {"P1_Edit2"}},
      {"no grade at all",
       "Noten_D",
       "Rechne_Button3",
       {},
       "Keine Note eingetragen",
       {},
       names("N", "_Edit3", 1, 40)},
      {"empty grade page",
       "Noten_W",
       "Rechne_Button1",
       {},
       "Keine Note eingetragen",
       {"KA1_Edit1"},
       {"L1_Edit1"}},
      {"empty points page",
       "Punkte_W",
       "Rechne_Button2",
       {},
       "Keine Punkte eingetragen",
       {"KL1_Edit2"},
       {"P1_Edit2"}},
      {"one-digit points",
       "Punkte_D",
       "Rechne_Button4",
       {clickInto("P1_Edit4", "10"), clickInto("P3_Edit4", "9")},
       "„Punkte 3“: „9“ – Punkte immer zweistellig (00 bis 15)",
       {"P3_Edit4"},
       {"P1_Edit4"}},
  };
}

}  // namespace

// Qt Test calls the private slots one after another. Each test function builds its own Window, so
// no marks or results carry over, but the clipboard is shared by the whole process: tests that
// read it first put it into a known state.
class EverydayUse : public QObject {
  Q_OBJECT

 private slots:
  void aTypoCostsOneField();
  // Qt Test pairs this with the test function by name, so the part before "_data" must stay
  // identical to it.
  void errorNamesAndMarksTheRefusedFields_data();
  void errorNamesAndMarksTheRefusedFields();
  void marksGoWithNeueEingabeAndRadioClicks();
  void everyRadioButtonByKeyboard();
  void mnemonicOfTheCheckedOtherWeightLeadsToItsField();
  void mnemonicsAreUniqueAndAnnounced();
  void buttonsSayWhatTheyShow();
  void displayFieldsRefuseWritesFromAssistiveTechnology();
  void displayFieldMenuCopies();
  void entryFieldMenuEditsAreTheUsers();
  void ctrlCOnTheButtonCopiesTheResults();
  void labelsAreNeverCut();
};

// Twenty grades with one "7" among them: the error names the field, the teacher mends that
// field alone, and one click calculates.
void EverydayUse::aTypoCostsOneField() {
  Window w;
  // Index 11 is the twelfth grade. The joined string is typed from L1_Edit1 on, and since one
  // character fills a field and moves the focus along, the "7" ends up in L12_Edit1.
  QStringList grades(20, "3");
  grades[11] = "7";
  std::vector<Step> steps{clickInto("KA1_Edit1", "3"), click("L1_Edit1"), type(grades.join(""))};
  // End puts the cursor behind the digit wherever the click left it, so that Backspace removes it.
  // That deletion alone must reset the page, before a new grade is typed. Once mended, the class
  // test and all twenty other grades are 3, so the average is 3,000 whatever the weights are.
  steps.insert(steps.end(),
               {
                   click("Rechne_Button1"),
                   expectText("NotenDurchschnitt_Edit1", kError),
                   expectBase("NotenDurchschnitt_Edit1", kRed),
                   expectReason("„sonstige Leistung 12“: „7“ ist keine Note (1 bis 6)"),
                   expectRefused("L12_Edit1", true),
                   expectRefused("L11_Edit1", false),
                   click("L12_Edit1"),
                   key(Qt::Key_End),
                   key(Qt::Key_Backspace),
                   // Ready again at once, with every other mark kept.
                   expectText("Rechne_Button1", "Berechne Note"),
                   expectText("NotenDurchschnitt_Edit1", ""),
                   expectBase("NotenDurchschnitt_Edit1", kWhite),
                   expectRefused("L12_Edit1", false),
                   expectText("L11_Edit1", "3"),
                   expectText("L20_Edit1", "3"),
                   type("3"),
                   expectFocus("L13_Edit1"),
                   click("Rechne_Button1"),
                   expectText("NotenDurchschnitt_Edit1", local("  3,000")),
                   expectText("Note_Edit1", "        3"),
                   expectText("Rechne_Button1", "Neue Eingabe"),
               });
  runSteps(w, steps);
}

void EverydayUse::errorNamesAndMarksTheRefusedFields_data() {
  // The column carries an index into errorCases() instead of the case itself, which spares
  // ErrorCase from being registered as a Qt metatype. The table must therefore come out in the
  // same order on each call.
  QTest::addColumn<int>("row");
  const std::vector<ErrorCase> all = errorCases();
  for (int i = 0; i < int(all.size()); ++i) {
    QTest::newRow(all[i].name) << i;
  }
}

void EverydayUse::errorNamesAndMarksTheRefusedFields() {
  QFETCH(int, row);
  // Taken as a copy: the vector returned by errorCases() is gone at the end of this statement, and
  // a reference into it would dangle.
  const ErrorCase c = errorCases()[row];
  Window w;
  // The page comes first because the entry steps click fields that can be reached only while their
  // page is in front.
  std::vector<Step> steps{click(c.page)};
  steps.insert(steps.end(), c.entries.begin(), c.entries.end());
  steps.push_back(click(c.button));
  steps.push_back(expectReason(c.reason));
  for (const QString& field : c.refused) {
    steps.push_back(expectRefused(field, true));
  }
  for (const QString& field : c.unrefused) {
    steps.push_back(expectRefused(field, false));
  }
  // After an error the button's description is the reason and nothing else; after a successful
  // calculation it holds the results followed by the Rechenweg.
  steps.push_back(expect("the button describes the error", [c](Window& w) {
    QCOMPARE(w.widget(c.button)->accessibleDescription(), c.reason);
  }));
  runSteps(w, steps);
}

void EverydayUse::marksGoWithNeueEingabeAndRadioClicks() {
  Window w;
  // Two ways out of the error are tried in turn: the second click on the button, then a click on a
  // radio button that clears the page. A 9 lies outside 1 to 6, so it is refused each time, and it
  // has to be typed again because the first clearing emptied the field.
  runSteps(w, {
                  clickInto("KA1_Edit1", "9"),
                  clickInto("L1_Edit1", "4"),
                  click("Rechne_Button1"),
                  expectRefused("KA1_Edit1", true),
                  click("Rechne_Button1"),  // "Neue Eingabe"
                  expectRefused("KA1_Edit1", false),
                  expect("no reason left on the result field",
                         [](Window& w) {
                           // The reason sits on the result field as well as on the refused field,
                           // so both have to lose it.
                           QVERIFY(w.widget("NotenDurchschnitt_Edit1")->toolTip().isEmpty());
                         }),
                  clickInto("KA1_Edit1", "9"),
                  click("Rechne_Button1"),
                  expectRefused("KA1_Edit1", true),
                  click("KA2_Radio1"),
                  expectRefused("KA1_Edit1", false),
                  expectText("Rechne_Button1", "Berechne Note"),
              });
}

// Alt and the underlined character chooses a radio button, which then does what a click does.
void EverydayUse::everyRadioButtonByKeyboard() {
  Window w;
  // The focus follows the choice: to the first class test field, to L1_Edit1 when there is no
  // class test, or to the typed weight's field. Alt+5, Alt+A and Alt+4 exist on both pages and
  // must act on the one in front. Alt+E has left KA1_Radio1 checked, so the last step would notice
  // if Alt+Z still reached Noten_W from Punkte_W.
  runSteps(w, {
                  alt(Qt::Key_Z),
                  expectChecked("KA2_Radio1", true),
                  expectFocus("KA1_Edit1"),
                  expectShown("KA2_Edit1", true),
                  alt(Qt::Key_D),
                  expectChecked("KA3_Radio1", true),
                  alt(Qt::Key_V),
                  expectChecked("KA4_Radio1", true),
                  expectShown("KA4_Edit1", true),
                  alt(Qt::Key_K),
                  expectChecked("KA0_Radio1", true),
                  expectFocus("L1_Edit1"),
                  alt(Qt::Key_E),
                  expectChecked("KA1_Radio1", true),
                  // The arrow keys walk the group once its checked button has the focus.
                  key(Qt::Key_Tab, Qt::ShiftModifier),
                  expectFocus("KA1_Radio1"),
                  key(Qt::Key_Right),
                  expectChecked("KA2_Radio1", true),
                  alt(Qt::Key_E),
                  alt(Qt::Key_0),
                  expectChecked("KA_W20_Radio1", true),
                  alt(Qt::Key_2),
                  expectChecked("KA_W25_Radio1", true),
                  alt(Qt::Key_3),
                  expectChecked("KA_W30_Radio1", true),
                  alt(Qt::Key_5),
                  expectChecked("KA_W35_Radio1", true),
                  alt(Qt::Key_4),
                  expectChecked("KA_W40_Radio1", true),
                  expectFocus("KA1_Edit1"),
                  alt(Qt::Key_A),
                  expectChecked("KA_andereW_Radio1", true),
                  expectFocus("KA_andereW_Edit1"),
                  click("Punkte_W"),
                  alt(Qt::Key_5),
                  expectChecked("KL1_W50_Radio2", true),
                  expectFocus("KL1_Edit2"),
                  alt(Qt::Key_A),
                  expectChecked("KL1_andereW_Radio2", true),
                  expectFocus("KL1_andereW_Edit2"),
                  alt(Qt::Key_4),
                  expectChecked("KL1_W40_Radio2", true),
                  expectFocus("KL1_Edit2"),
                  // The other pages' keys do nothing here.
                  alt(Qt::Key_Z),
                  expectChecked("KA2_Radio1", false),
              });
}

// After a calculation the typed weight is no Tab stop; the mnemonic of its radio button, already
// checked, leads there so that the weight can be corrected.
void EverydayUse::mnemonicOfTheCheckedOtherWeightLeadsToItsField() {
  Window w;
  // "30" fills the weight field and moves the focus on, so "3" becomes the class test grade. The
  // average is 0.3 * 3 + 0.7 * 4 = 3.7, shown as grade 4. After Alt+A, typing "40" must give "40",
  // so the old weight is replaced and not extended, and the page becomes ready with its marks
  // kept.
  runSteps(w, {
                  click("KA_andereW_Radio1"),
                  type("30"),
                  type("3"),
                  clickInto("L1_Edit1", "4"),
                  click("Rechne_Button1"),
                  expectText("Note_Edit1", "        4"),
                  alt(Qt::Key_A),
                  expectFocus("KA_andereW_Edit1"),
                  expectChecked("KA_andereW_Radio1", true),
                  type("40"),
                  expectText("KA_andereW_Edit1", "40"),
                  expectText("Rechne_Button1", "Berechne Note"),
                  expectText("KA1_Edit1", "3"),
                  expectText("Note_Edit1", ""),
              });
}

void EverydayUse::mnemonicsAreUniqueAndAnnounced() {
  Window w;
  auto* pages = w.form().findChild<QTabWidget*>("PageControl");
  for (int p = 0; p < pages->count(); ++p) {
    // Starts empty for each page: the same key may serve on two pages, since just the page in
    // front reacts to it.
    QStringList keys;
    for (QRadioButton* radio : pages->widget(p)->findChildren<QRadioButton*>()) {
      // Radio buttons never shown together (on the page "Klasse" the class tests' weights and
      // the exam's) may share a key.
      if (!radio->isVisibleTo(pages->widget(p))) {
        // isVisibleTo() asks whether the button would show if its page were in front. Plain
        // isVisible() would skip the buttons of every page behind the current one, and they would
        // go unchecked.
        continue;
      }
      const QKeySequence mnemonic = QKeySequence::mnemonic(radio->text());
      // Comes before the search for repeats, because two buttons without a mnemonic would both
      // give an empty string and be reported as a repeat.
      QVERIFY2(!mnemonic.isEmpty(), qPrintable(radio->objectName() + " has no mnemonic"));
      QVERIFY2(!keys.contains(mnemonic.toString()),
               qPrintable(radio->objectName() + " repeats " + mnemonic.toString()));
      keys << mnemonic.toString();
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(radio);
      // Compared in native text, as a user would read the key, and in lower case so that the
      // spelling of the letter does not matter.
      QCOMPARE(a->text(QAccessible::Accelerator).toLower(),
               mnemonic.toString(QKeySequence::NativeText).toLower());
      // The ampersand marks the underlined letter in the caption and must not reach the name that
      // is read aloud.
      QVERIFY2(!a->text(QAccessible::Name).contains('&'), qPrintable(a->text(QAccessible::Name)));
    }
  }
}

void EverydayUse::buttonsSayWhatTheyShow() {
  Window w;
  const auto name = [](Window& w, const QString& button) {
    return accessible(w, button)->text(QAccessible::Name);
  };
  const auto description = [](Window& w, const QString& button) {
    return accessible(w, button)->text(QAccessible::Description);
  };
  // The results come first; the Rechenweg follows them on lines of its own.
  const auto results = [&](Window& w, const QString& button) {
    // Takes the first line of the description, for example "Durchschnitt 3,375, Note 3".
    return description(w, button).section(QLatin1Char('\n'), 0, 0);
  };
  const auto rechenwegFollows = [&](Window& w, const QString& button) {
    // The second line must be exactly this heading; what follows it is not compared here.
    return description(w, button).section(QLatin1Char('\n'), 1, 1) == QStringLiteral("Rechenweg:");
  };
  // The lambdas capture by reference, which holds because runSteps() finishes before this function
  // returns. The class tests 3 and 2 average 2.5 and the grades 4, 3, 5, 3 average 3.75; 0.3 * 2.5
  // + 0.7 * 3.75 = 3.375. For the points, 09, 12, 10 and 08 average 9.75, and 0.4 * 12 + 0.6 *
  // 9.75 = 10.65, shown as 11.
  runSteps(w, {
                  click("KA2_Radio1"),
                  type("32"),
                  type("4353"),
                  click("Rechne_Button1"),
                  expect("name and description after the calculation",
                         [&](Window& w) {
                           QCOMPARE(name(w, "Rechne_Button1"), QString("Neue Eingabe"));
                           // The number alone goes through local(); the comma before "Note" is
                           // punctuation and stays the same in every locale.
                           QCOMPARE(results(w, "Rechne_Button1"),
                                    local("Durchschnitt 3,375") + ", Note 3");
                           QVERIFY(rechenwegFollows(w, "Rechne_Button1"));
                         }),
                  click("Rechne_Button1"),
                  expect("name and description after the clearing",
                         [&](Window& w) {
                           QCOMPARE(name(w, "Rechne_Button1"), QString("Berechne Note"));
                           QCOMPARE(description(w, "Rechne_Button1"), QString());
                         }),
                  click("Punkte_W"),
                  clickInto("KL1_Edit2", "12"),
                  type("09121008"),
                  click("Rechne_Button2"),
                  expect("the points page",
                         [&](Window& w) {
                           QCOMPARE(name(w, "Rechne_Button2"), QString("Neue Eingabe"));
                           QCOMPARE(results(w, "Rechne_Button2"),
                                    local("Durchschnitt 10,650") + ", Punkte 11");
                           QVERIFY(rechenwegFollows(w, "Rechne_Button2"));
                         }),
              });
}

void EverydayUse::displayFieldsRefuseWritesFromAssistiveTechnology() {
  Window w;
  runSteps(w, {click("Rechne_Button1"), expectText("NotenDurchschnitt_Edit1", kError)});
  QAccessibleInterface* field = accessible(w, "NotenDurchschnitt_Edit1");
  QVERIFY(field != nullptr);
  // No editing interface may be offered, while the plain text interface checked below must remain
  // so that the field can still be read.
  QCOMPARE(field->editableTextInterface(), nullptr);
  QVERIFY(field->state().readOnly);
  // A text shaped like a genuine result, written by the path assistive technology uses. Afterwards
  // both the widget and what it reports must still hold the error.
  field->setText(QAccessible::Value, "  1,000");
  QCOMPARE(w.text("NotenDurchschnitt_Edit1"), kError);
  QCOMPARE(field->text(QAccessible::Value), kError);
  QVERIFY(field->textInterface() != nullptr);
  // kError is seven characters long, two spaces and five letters, so the range 0 to 7 covers all
  // of it.
  QCOMPARE(field->textInterface()->text(0, 7), kError);
}

void EverydayUse::displayFieldMenuCopies() {
  Window w;
  runSteps(w, {click("Noten_D"), clickInto("N1_Edit3", "2"), type("5"), click("Rechne_Button3")});
  // Emptied first, so that the text compared below can come only from the menu action.
  QApplication::clipboard()->clear();
  QString entries;
  // Has to be queued before the event is sent: the menu runs its own event loop inside
  // sendEvent(), and this lambda fires there. Closing the menu is what lets sendEvent() return.
  QTimer::singleShot(0, [&entries] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu != nullptr, "no menu opened");
    for (QAction* action : menu->actions()) {
      entries += action->text() + ';';
    }
    // Relies on copying the result being the first action; the comparison of the gathered texts
    // below pins that order.
    menu->actions().front()->trigger();
    menu->close();
  });
  QWidget* field = w.widget("NotenDurchschnitt_Edit3");
  QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                          field->mapToGlobal(field->rect().center()));
  QApplication::sendEvent(field, &event);
  QCOMPARE(entries, QString("Kopieren;Rechenweg kopieren;"));
  // The average of 2 and 5, copied without the two leading spaces that the field displays.
  QCOMPARE(QApplication::clipboard()->text(), local("3,500"));
  QVERIFY(w.focus() != "NotenDurchschnitt_Edit3");  // the field still takes no focus
}

// A paste from an entry field's own menu is bound by the field's length limit and makes a page
// that shows results ready again, as a paste by Ctrl+V does.
void EverydayUse::entryFieldMenuEditsAreTheUsers() {
  Window w;
  runSteps(w, {click("Noten_D"), clickInto("N1_Edit3", "2"), click("Rechne_Button3"),
               expectText("NotenDurchschnitt_Edit3", local("  2,000"))});
  // Three digits for a field that takes one: only "3" may arrive in N2_Edit3.
  QApplication::clipboard()->setText("345");
  QString paste;
  QTimer::singleShot(0, [&paste] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu != nullptr, "no menu opened");
    for (QAction* action : menu->actions()) {
      // The ampersand can stand anywhere in the caption, so it is removed before comparing. The
      // start of the text is enough, because the shortcut may follow the name, and the name
      // depends on the language Qt runs in.
      const QString text = QString(action->text()).remove('&');
      // The empty check lets the first match alone be triggered, so the text is pasted once.
      if (paste.isEmpty() && (text.startsWith("Paste") || text.startsWith("Einfügen"))) {
        paste = text;
        action->trigger();
      }
    }
    menu->close();
  });
  QWidget* field = w.widget("N2_Edit3");
  QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                          field->mapToGlobal(field->rect().center()));
  QApplication::sendEvent(field, &event);
  // Tells a menu without a paste action apart from a paste that had no effect.
  QVERIFY2(!paste.isEmpty(), "the menu has no paste action");
  runSteps(w, {expectText("N2_Edit3", "3"), expectText("N1_Edit3", "2"),
               expectText("NotenDurchschnitt_Edit3", ""),
               expectText("Rechne_Button3", "Berechne Notendurchschnitt")});
}

void EverydayUse::ctrlCOnTheButtonCopiesTheResults() {
  Window w;
  QApplication::clipboard()->setText("before");
  // The first Ctrl+C must leave "before" in place, as there is no result yet. Clicking the button
  // leaves the focus on it, so the second Ctrl+C reaches the button without another Tab.
  runSteps(
      w,
      {
          key(Qt::Key_Tab, Qt::ShiftModifier),
          expectFocus("Rechne_Button1"),
          key(Qt::Key_C, Qt::ControlModifier),
          expect("nothing copied while the button offers a calculation",
                 [](Window&) { QCOMPARE(QApplication::clipboard()->text(), QString("before")); }),
          click("KA2_Radio1"),
          type("32"),
          type("4353"),
          click("Rechne_Button1"),
          key(Qt::Key_C, Qt::ControlModifier),
          expect("the results as one line",
                 [](Window&) {
                   QCOMPARE(QApplication::clipboard()->text(), local("Durchschnitt 3,375; Note 3"));
                 }),
      });
}

// Every label and radio button shows its whole caption, on every page and after every choice
// that changes a caption or what is shown.
void EverydayUse::labelsAreNeverCut() {
  Window w;
  // Builds a step that measures whatever is on screen when it runs; the state text tells in a
  // failure message which choice or page was showing.
  const auto check = [](const QString& state) {
    return expect("captions fit " + state, [](Window& w) {
      for (QWidget* control : w.form().findChildren<QWidget*>()) {
        // Controls on pages behind are skipped here, which is why the steps below bring each page
        // to the front before checking.
        if (!control->isVisible() || (qobject_cast<QLabel*>(control) == nullptr &&
                                      qobject_cast<QRadioButton*>(control) == nullptr)) {
          continue;
        }
        // The size hint follows the current caption and font, so it is asked for anew after each
        // choice.
        const QSize needed = control->sizeHint();
        QVERIFY2(needed.width() <= control->width() && needed.height() <= control->height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3 and has %4x%5")
                                .arg(control->objectName())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(control->width())
                                .arg(control->height())));
      }
    });
  };
  std::vector<Step> steps;
  // Gives KA0_Radio1 to KA4_Radio1. These clicks need no page change because a new Window opens
  // with Noten_W in front.
  for (const QString& count : names("KA", "_Radio1", 0, 4)) {
    steps.insert(steps.end(), {click(count), check("with " + count)});
  }
  steps.insert(steps.end(), {click("KA_andereW_Radio1"), check("with a typed weight")});
  for (const QString& page : kPages) {
    steps.insert(steps.end(), {click(page), check("on " + page)});
  }
  // The loop above ends on "Info", so Punkte_W has to be opened again before its radio button can
  // be clicked.
  steps.insert(steps.end(), {click("Punkte_W"), click("KL1_andereW_Radio2"),
                             check("with the exam's typed weight")});
  runSteps(w, steps);
}

// Stands outside the unnamed namespace, after the class is complete. The moc file included next is
// needed because a class with Q_OBJECT is defined in this source file and not in a header.
FEROLIM_WINDOW_TEST_MAIN(EverydayUse)
#include "test_everyday_use.moc"
