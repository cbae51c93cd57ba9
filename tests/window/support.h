// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window test needs: a strict Qt message handler, one shown and active TForm1, and
// helpers that drive it as a user would (mouse clicks, key presses into the focused control) and
// read back what the user sees.

#include <QAccessible>
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest/QtTest>

#include <functional>
#include <memory>
#include <vector>

class TForm1;

namespace ferolim::test {

// Every Qt warning or critical message fails the running test function; one that comes before
// the first test function (while the application starts) fails the whole run. Nothing is
// tolerated silently.
void installStrictMessageHandler();

// Runs the test object with the strict handler on top of Qt Test's own logger.
int runWindowTests(QObject& tests, int argc, char** argv);

// The five pages in their tab order.
inline const QStringList kPages{"Noten_W", "Punkte_W", "Noten_D", "Punkte_D", "Klasse", "Info"};

// Field names of a numbered family: names("L", "_Edit1", 1, 39) gives L1_Edit1 ... L39_Edit1.
QStringList names(const QString& prefix, const QString& suffix, int first, int last);

// The one main window, shown and active, with Noten_W in front.
class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  TForm1& form() { return *form_; }
  bool isActive() const;

  // The control with this objectName; fails the test (and returns nullptr) when there is none
  // or more than one.
  QWidget* widget(const QString& name) const;

  // --- acting as a user
  // A left click at a spot of the control that a user would hit: the centre of a button or
  // field, the indicator of a radio button, the tab of a page (click("Punkte_D")).
  void click(const QString& name);
  void doubleClick(const QString& name);  // at the same spot as click()
  void type(const QString& text);         // key clicks into the focused control
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void paste(const QString& text);  // through the clipboard and Ctrl+V into the focused control

  // --- reading what the user sees
  QString text(const QString& name) const;  // field text, caption, group box title
  QColor base(const QString& name) const;   // background colour of a field (palette Base)
  // Visible on its page (a control of a page that is not in front still counts as shown).
  bool shown(const QString& name) const;
  bool checked(const QString& name) const;
  QString focus() const;        // objectName of the focused control, "" when none
  QString currentPage() const;  // objectName of the page in front
  // Presses Tab until the focus comes back to where it started; the list starts with that
  // control. Stops after 300 presses (a Tab chain that never wraps).
  QStringList tabSequence();

 private:
  void mouse(const QString& name, bool twice);

  std::unique_ptr<TForm1> form_;
};

// --- table-driven scenarios
// A step acts on the window or checks it; `what` names the step in failure messages.
struct Step {
  QString what;
  std::function<void(Window&)> run;
};

// Runs the steps in order and stops at the first that fails, naming it.
void runSteps(Window& window, const std::vector<Step>& steps);

// Step makers. Checks use QCOMPARE inside, so a failure shows expected and actual values.
Step click(const QString& name);
Step type(const QString& text);
Step key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
Step clickInto(const QString& field, const QString& text);  // click the field, then type
Step expectText(const QString& name, const QString& text);
Step expectTexts(const QStringList& names, const QString& text);  // all of them
Step expectBase(const QString& name, const QColor& colour);
Step expectShown(const QString& name, bool shown);
Step expectChecked(const QString& name, bool checked);
Step expectFocus(const QString& name);
Step expectPage(const QString& name);
Step expectTabSequence(const QStringList& sequence);
Step expect(const QString& what, std::function<void(Window&)> check);  // anything else

// A result text written with the German comma, turned into the decimal separator of the locale
// that the test runs in (LC_ALL): "  3,375" stays as it is in de_DE and reads "  3.375" in en_US.
QString local(const QString& germanText);

// What the error display writes into a page's main result field.
inline const QString kError = QStringLiteral("  Error");

// One calculator page as the tests see it.
struct PageDescription {
  QString name;
  QString button;
  QString caption;  // the button's caption while the page is ready
  QString mainResult;
  QStringList otherResults;
  QStringList entries;      // the entry fields every clearing empties, in number order
  QString typedWeight;      // "" on the average pages; no clearing empties it
  QStringList setUpRadios;  // radio buttons whose choice clears the page
  int threshold;            // 1: grades; 2: points (and typed weights)
};
const PageDescription& notenW();
const PageDescription& punkteW();
const PageDescription& notenD();
const PageDescription& punkteD();
const std::vector<const PageDescription*>& calculatorPages();

// A list of field texts with `text` in field number `field` and the ones before it empty.
QStringList onlyIn(int field, const QString& text);

// Puts a text into an empty field as a user would: a mark is typed, a text longer than the
// threshold (which typing would have split across fields) is pasted.
void enter(Window& w, const QString& field, const QString& text, int threshold);

// A weight text written as in the German locale, turned into the test's locale: the comma
// stands for the locale's decimal separator, the full stop for the separator it is not.
QString localWeight(const QString& germanText);

// What a reader hears of the row header beside a table cell, "" when the row has none. Qt's
// table cell makes its header cells afresh on every call and leaves them to the caller, as a
// platform bridge gets them: like the bridge, this hands each to Qt's accessibility cache, which
// then owns it.
QString rowHeaderText(QAccessibleInterface* cell, QAccessible::Text which);

// The two colours the program sets on a main result field.
inline const QColor kRed{255, 0, 0};
inline const QColor kWhite{255, 255, 255};

}  // namespace ferolim::test

// main() for a window test: the strict handler is in place before the QApplication exists.
#define FEROLIM_WINDOW_TEST_MAIN(TestClass)                  \
  int main(int argc, char** argv) {                          \
    ferolim::test::installStrictMessageHandler();            \
    QApplication application(argc, argv);                    \
    TestClass tests;                                         \
    return ferolim::test::runWindowTests(tests, argc, argv); \
  }
