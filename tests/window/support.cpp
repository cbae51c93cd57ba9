// SPDX-License-Identifier: GPL-3.0-or-later
#include "support.h"

#include "page_facts.h"

#include <QAbstractButton>
#include <QAccessibleTableCellInterface>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

#include "window/TForm1.h"

namespace ferolim::test {

namespace {

// The handler that ran before ours: Qt's default at start, Qt Test's logger while tests run.
QtMessageHandler previousHandler = nullptr;
// Set by strictHandler when a warning arrives while no test function is running. No test can be
// failed at that moment, so runWindowTests counts it at the end.
bool messageOutsideTests = false;

// Platform messages that say nothing about the window and are tolerated, each named exactly:
// the offscreen platform cannot pass size hints to a window system it does not have, and Qt
// notes a missing runtime directory on machines without a login session (root in CI). A popup
// menu asks for a raise and a keyboard grab, which the offscreen platform cannot give either.
bool isToleratedPlatformMessage(const QString& message) {
  // The first three must match as a whole. The last one contains a path that differs between
  // machines, so only its start and its closing quote are compared.
  return message == QLatin1String("This plugin does not support propagateSizeHints()") ||
         message == QLatin1String("This plugin does not support raise()") ||
         message == QLatin1String("This plugin does not support grabbing the keyboard") ||
         (message.startsWith(
              QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '")) &&
          message.endsWith(QLatin1Char('\'')));
}

// Passes every message that is not tolerated to the previous handler, then turns warnings and
// critical messages into failures: of the running test if there is one, otherwise through
// messageOutsideTests. Debug and info messages are only passed on.
void strictHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (isToleratedPlatformMessage(message)) {
    return;
  }
  if (previousHandler != nullptr) {
    previousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
  if (type != QtWarningMsg && type != QtCriticalMsg) {
    return;
  }
  if (QTest::currentTestFunction() == nullptr) {
    messageOutsideTests = true;
    return;
  }
  const QByteArray failure =
      QByteArray(type == QtWarningMsg ? "Qt warning: " : "Qt critical message: ") +
      message.toUtf8();
  // A message can come without a source position. The failure then points to this place, so that
  // qFail gets no null file name.
  QTest::qFail(failure.constData(), context.file != nullptr ? context.file : __FILE__,
               context.file != nullptr ? context.line : __LINE__);
}

// The QTabWidget that holds the five pages.
QTabWidget* pageControl(const QWidget& form) {
  return form.findChild<QTabWidget*>("PageControl");
}

// The page (tab sheet) that holds the widget, or nullptr for a widget outside the pages.
QWidget* pageOf(const QWidget& form, QWidget* widget) {
  QTabWidget* pages = pageControl(form);
  if (pages == nullptr) {
    return nullptr;
  }
  // The climb starts at the widget itself, so a page is its own answer. indexOf() gives -1 for
  // anything that is not a page, such as the containers between a control and its page.
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (pages->indexOf(w) >= 0) {
      return w;
    }
  }
  return nullptr;
}

}  // namespace

void installStrictMessageHandler() {
  const QtMessageHandler old = qInstallMessageHandler(strictHandler);
  // On a second call Qt hands back strictHandler itself. Storing that would make the handler call
  // itself without end.
  if (old != strictHandler) {
    previousHandler = old;
  }
}

// Runs the test object in Qt Test's three stages, because the strict handler can only be put above
// the logger between qInit and qRun. Returns the number of failures, so zero means success.
int runWindowTests(QObject& tests, int argc, char** argv) {
  // Kept for the end of the run: after qCleanup, strictHandler must no longer pass messages to Qt
  // Test's logger.
  const QtMessageHandler defaultHandler = previousHandler;
  QTest::qInit(&tests, argc, argv);
  // Qt Test has put its logger in place; ours goes on top of it and passes every message on.
  const QtMessageHandler testLogger = qInstallMessageHandler(strictHandler);
  previousHandler = testLogger;
  int failures = QTest::qRun();
  // Qt Test removes its logger on cleanup and puts back what it found, so it must find its own.
  qInstallMessageHandler(testLogger);
  QTest::qCleanup();
  previousHandler = defaultHandler;
  // One failure is added however many such messages there were; each of them has already been
  // printed.
  if (messageOutsideTests) {
    std::fprintf(stderr, "FAIL: Qt printed a warning outside the test functions (see above)\n");
    failures += 1;
  }
  return failures;
}

// Both ends are included: the prefix "L", the suffix "_Edit1" and the numbers 1 to 3 give
// L1_Edit1, L2_Edit1 and L3_Edit1. If last is below first, the list is empty.
QStringList names(const QString& prefix, const QString& suffix, int first, int last) {
  QStringList result;
  for (int n = first; n <= last; ++n) {
    result << prefix + QString::number(n) + suffix;
  }
  return result;
}

// Decides by LC_ALL at each call. Unless it starts with "de", and also when it is unset, every
// comma becomes a point, so "2,5" gives "2.5". A text with commas between words would be changed
// there too.
QString local(const QString& germanText) {
  const QByteArray locale = qgetenv("LC_ALL");
  if (locale.startsWith("de")) {
    return germanText;
  }
  QString text = germanText;
  return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

// ---------------------------------------------------------------------------------------------

Window::Window() : form_(std::make_unique<TForm1>()) {
  form_->show();
  // On an X server without a window manager (Xvfb) nothing else hands the window the focus.
  form_->activateWindow();
  // type() and key() send to the widget that has the keyboard focus, and there is none until the
  // window is active, so the constructor waits for that.
  QVERIFY2(QTest::qWaitForWindowActive(form_.get()), "the main window never became active");
}

// Defined here, where TForm1 is a complete type, as unique_ptr needs in order to delete it.
Window::~Window() = default;

bool Window::isActive() const {
  return form_->isActiveWindow();
}

// Demands exactly one control of that name: a missing one and a duplicate both fail the test.
// qFail only records the failure and does not leave the caller, so callers have to handle the
// nullptr.
QWidget* Window::widget(const QString& name) const {
  const QList<QWidget*> found = form_->findChildren<QWidget*>(name);
  if (found.size() != 1) {
    const QByteArray message =
        QStringLiteral("%1 controls named \"%2\"").arg(found.size()).arg(name).toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    return nullptr;
  }
  return found.front();
}

void Window::click(const QString& name) {
  mouse(name, false);
}

void Window::doubleClick(const QString& name) {
  mouse(name, true);
}

// Finds the spot a user would aim at, checks that nothing covers it, and sends the event to the
// window instead of the control. Qt then finds the receiver itself, as it does for a real mouse.
void Window::mouse(const QString& name, bool twice) {
  QWidget* target = widget(name);
  if (target == nullptr) {
    return;
  }
  QWidget* hitTarget = target;
  QPoint spot = target->rect().center();
  // Naming a page means clicking its tab. The page's own rectangle is the area below, where a
  // click would not switch pages.
  if (QTabWidget* pages = pageControl(*form_); pages != nullptr && pages->indexOf(target) >= 0) {
    hitTarget = pages->tabBar();
    spot = pages->tabBar()->tabRect(pages->indexOf(target)).center();
  } else if (auto* radio = qobject_cast<QRadioButton*>(target)) {
    // A radio button reacts only over its indicator and its label, and the centre of a wide one
    // can lie beyond both, so the indicator is the target.
    QStyleOptionButton option;
    option.initFrom(radio);
    spot = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).center();
  }
  QVERIFY2(hitTarget->isVisible(),
           qPrintable(QStringLiteral("cannot click %1: it is not visible").arg(name)));
  const QPoint inWindow = hitTarget->mapTo(form_.get(), spot);
  // Gives the innermost visible child at that spot. A child of the target is accepted too, since
  // the click on a table, for instance, lands on its viewport; any other control there means that
  // the target is covered.
  QWidget* hit = form_->childAt(inWindow);
  QVERIFY2(
      hit == hitTarget || hitTarget->isAncestorOf(hit),
      qPrintable(QStringLiteral("a click on %1 lands on %2")
                     .arg(name, hit != nullptr ? hit->objectName() : QStringLiteral("nothing"))));
  if (twice) {
    QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
  } else {
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
  }
}

void Window::type(const QString& text) {
  // One key at a time, each to the control that has the focus at that moment: the focus moves on
  // by itself while marks are typed.
  for (const QChar character : text) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target != nullptr, "no control has the focus to type into");
    // toLatin1() gives 0 for a character outside Latin-1, so such texts have to go in through
    // paste().
    QTest::keyClick(target, character.toLatin1());
  }
}

void Window::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  QVERIFY2(target != nullptr, "no control has the focus to press a key in");
  QTest::keyClick(target, key, modifiers);
}

// Replaces whatever the application's clipboard held, and goes through the shortcut so that the
// focused control handles the paste itself.
void Window::paste(const QString& text) {
  QApplication::clipboard()->setText(text);
  key(Qt::Key_V, Qt::ControlModifier);
}

QString Window::text(const QString& name) const {
  QWidget* w = widget(name);
  if (w == nullptr) {
    return {};
  }
  // A page has no caption of its own; the text belongs to its tab. This is asked first, before the
  // type of the widget is looked at.
  if (QTabWidget* pages = pageControl(*form_); pages != nullptr && pages->indexOf(w) >= 0) {
    return pages->tabText(pages->indexOf(w));
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    return edit->text();
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    // A caption as the user reads it: the "&" before a mnemonic letter only underlines it.
    return QString(button->text()).remove(QLatin1Char('&'));
  }
  if (auto* label = qobject_cast<QLabel*>(w)) {
    return label->text();
  }
  if (auto* box = qobject_cast<QGroupBox*>(w)) {
    return box->title();
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
    return memo->toPlainText();
  }
  if (auto* memo = qobject_cast<QTextEdit*>(w)) {
    return memo->toPlainText();
  }
  // findChildren() does not return the form itself, so this reads the title of another window that
  // belongs to it.
  if (w->isWindow()) {
    return w->windowTitle();
  }
  QTest::qFail(qPrintable(QStringLiteral("%1 has no text to read").arg(name)), __FILE__, __LINE__);
  return {};
}

QColor Window::base(const QString& name) const {
  QWidget* w = widget(name);
  // An invalid colour stands for a missing control, for which widget() has already failed the
  // test.
  return w != nullptr ? w->palette().color(QPalette::Base) : QColor();
}

bool Window::shown(const QString& name) const {
  QWidget* w = widget(name);
  if (w == nullptr) {
    return false;
  }
  QWidget* page = pageOf(*form_, w);
  // isVisible() is false for everything on a page that is not in front. Asking relative to the
  // page tells whether the control would show if its page were in front, so a test need not switch
  // to it.
  return page != nullptr ? w->isVisibleTo(page) : w->isVisible();
}

bool Window::checked(const QString& name) const {
  // The cast gives nullptr both for a missing control and for one that is no button, and the
  // answer is then false.
  auto* button = qobject_cast<QAbstractButton*>(widget(name));
  return button != nullptr && button->isChecked();
}

QString Window::focus() const {
  QWidget* w = QApplication::focusWidget();
  return w != nullptr ? w->objectName() : QString();
}

QString Window::currentPage() const {
  QTabWidget* pages = pageControl(*form_);
  return pages != nullptr && pages->currentWidget() != nullptr
             ? pages->currentWidget()->objectName()
             : QString();
}

// Presses Tab until the focus is back where it began and lists the names on the way, the start
// once: with A, B and C in a ring, starting at B, the result is B, C, A. It moves the real focus.
QStringList Window::tabSequence() {
  const QString start = focus();
  QStringList sequence{start};
  // The limit ends the loop when the focus is caught in a ring without the start. The sentence
  // added below then makes the comparison fail with a readable cause.
  for (int presses = 0; presses < 300; ++presses) {
    key(Qt::Key_Tab);
    const QString now = focus();
    if (now == start) {
      return sequence;
    }
    sequence << now;
  }
  sequence << QStringLiteral("... (the Tab key never came back to %1)").arg(start);
  return sequence;
}

// ---------------------------------------------------------------------------------------------

void runSteps(Window& window, const std::vector<Step>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].run(window);
    // A failed check inside a step only leaves that step's own function, so the state of the test
    // is asked after each one. Later steps would act on a window that is not in the expected
    // state.
    if (QTest::currentTestFailed()) {
      qInfo("failed at step %d of %d: %s", int(i + 1), int(steps.size()),
            qPrintable(steps[i].what));
      return;
    }
  }
}

Step click(const QString& name) {
  // The name is captured by value, here and in the steps below, because a step runs only later,
  // when the caller's string may be gone.
  return {QStringLiteral("click %1").arg(name), [name](Window& w) { w.click(name); }};
}

Step type(const QString& text) {
  return {QStringLiteral("type \"%1\"").arg(text), [text](Window& w) { w.type(text); }};
}

Step key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  return {QStringLiteral("press %1").arg(QKeySequence(key | modifiers).toString()),
          [key, modifiers](Window& w) { w.key(key, modifiers); }};
}

Step clickInto(const QString& field, const QString& text) {
  return {QStringLiteral("click %1 and type \"%2\"").arg(field, text), [field, text](Window& w) {
            // The click has to come first, since type() writes to whatever has the focus.
            w.click(field);
            w.type(text);
          }};
}

Step expectText(const QString& name, const QString& text) {
  return {QStringLiteral("%1 reads \"%2\"").arg(name, text),
          [name, text](Window& w) { QCOMPARE(w.text(name), text); }};
}

// The list must not be empty, because the description uses its first and last name.
Step expectTexts(const QStringList& names, const QString& text) {
  return {QStringLiteral("%1 ... %2 read \"%3\"").arg(names.front(), names.back(), text),
          [names, text](Window& w) {
            for (const QString& name : names) {
              // The name is put before both sides so that a failure tells which control differs.
              QCOMPARE(name + ": " + w.text(name), name + ": " + text);
            }
          }};
}

Step expectBase(const QString& name, const QColor& colour) {
  // Comparing the names shows a failure as #rrggbb and leaves the alpha value out.
  return {QStringLiteral("%1 has the background %2").arg(name, colour.name()),
          [name, colour](Window& w) { QCOMPARE(w.base(name).name(), colour.name()); }};
}

Step expectShown(const QString& name, bool shown) {
  return {QStringLiteral("%1 is %2").arg(name, shown ? "shown" : "hidden"),
          [name, shown](Window& w) { QCOMPARE(w.shown(name), shown); }};
}

Step expectChecked(const QString& name, bool checked) {
  return {QStringLiteral("%1 is %2").arg(name, checked ? "checked" : "not checked"),
          [name, checked](Window& w) { QCOMPARE(w.checked(name), checked); }};
}

Step expectFocus(const QString& name) {
  return {QStringLiteral("the focus is in %1").arg(name),
          [name](Window& w) { QCOMPARE(w.focus(), name); }};
}

Step expectPage(const QString& name) {
  return {QStringLiteral("%1 is in front").arg(name),
          [name](Window& w) { QCOMPARE(w.currentPage(), name); }};
}

Step expectTabSequence(const QStringList& sequence) {
  return {QStringLiteral("the Tab key runs %1 ... %2").arg(sequence.front(), sequence.back()),
          [sequence](Window& w) { QCOMPARE(w.tabSequence(), sequence); }};
}

// The check has to report through Qt Test's macros, because runSteps notices a failure only by the
// state of the test.
Step expect(const QString& what, std::function<void(Window&)> check) {
  return {what, std::move(check)};
}

namespace {

QStringList qtNames(const facts::Names& names) {
  QStringList result;
  for (const std::string& name : names) {
    result << QString::fromStdString(name);
  }
  return result;
}

PageDescription describe(const facts::PageFacts& page) {
  // The values are passed by position, so their order must follow that of PageDescription.
  return {QString::fromStdString(page.name),
          QString::fromStdString(page.button),
          QString::fromStdString(page.caption),
          QString::fromStdString(page.mainResult),
          qtNames(page.otherResults),
          qtNames(page.entries),
          QString::fromStdString(page.typedWeight),
          qtNames(page.setUpRadios),
          page.threshold};
}

}  // namespace

const PageDescription& notenW() {
  // Built on the first call and kept until the program ends, so the reference stays valid;
  // calculatorPages() relies on this for its pointers.
  static const PageDescription page = describe(facts::notenW());
  return page;
}

const PageDescription& punkteW() {
  static const PageDescription page = describe(facts::punkteW());
  return page;
}

const PageDescription& notenD() {
  static const PageDescription page = describe(facts::notenD());
  return page;
}

const PageDescription& punkteD() {
  static const PageDescription page = describe(facts::punkteD());
  return page;
}

const std::vector<const PageDescription*>& calculatorPages() {
  static const std::vector<const PageDescription*> pages{&notenW(), &punkteW(), &notenD(),
                                                         &punkteD()};
  return pages;
}

// Counts fields from 1: field 3 with "x" gives "", "", "x". The field must be at least 1, as an
// empty list has no last entry to set.
QStringList onlyIn(int field, const QString& text) {
  QStringList list(field, QString());
  list.back() = text;
  return list;
}

// Types a text of up to threshold characters and pastes a longer one: with a threshold of 1, "2"
// is typed and "2x" pasted. Typed key by key, the rest of a long text could land in the next
// field, as the focus moves on by itself.
void enter(Window& w, const QString& field, const QString& text, int threshold) {
  w.click(field);
  if (text.size() <= threshold) {
    w.type(text);
  } else {
    w.paste(text);
  }
}

// The cell must offer the table cell interface. With several row headers the first is read, and
// without one the result is empty.
QString rowHeaderText(QAccessibleInterface* cell, QAccessible::Text which) {
  const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->rowHeaderCells();
  for (QAccessibleInterface* header : headers) {
    QAccessible::uniqueId(header);  // registers it, unless it is already the cache's
  }
  return headers.isEmpty() ? QString() : headers.front()->text(which);
}

QString localWeight(const QString& germanText) {
  if (local(",") == ",") {
    return germanText;
  }
  QString text = germanText;
  // Comma and point change places in a single pass, so "1.000,5" becomes "1,000.5". Two
  // replacements one after the other would turn both signs into the same one.
  for (QChar& c : text) {
    c = c == ',' ? QChar('.') : c == '.' ? QChar(',') : c;
  }
  return text;
}

}  // namespace ferolim::test
