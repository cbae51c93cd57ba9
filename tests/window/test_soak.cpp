// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random soak of the whole window: thousands of user actions picked at random (typing
// any character, pasting long texts, editing and navigation keys, clicks on everything a user
// can hit, page changes), with the window's invariants checked after every single action:
// - each calculate button's caption matches its page's state (ready or showing results);
// - a ready page shows no result; a page showing results never shows a result on red;
// - whatever clears a page leaves every cleared field empty and the main result field white;
// - the focus is never on a hidden control, a display field or the Info text;
// - a typed weight is never changed by the program (only typing into the field changes it);
// - no crash and no Qt warning (the strict message handler of support.h).
//
// The state of each page is modelled from what the user did: a click of its calculate button
// (seen through the button's clicked signal, whatever pressed it) flips it, a set-up radio
// button that becomes checked makes the page ready again after clearing it, and any other
// action that changes the text of one of the page's entry fields (its typed weight included)
// makes it ready again without clearing it.
//
// Environment of the test (not of the program):
//   FEROLIM_SOAK_SEED     first seed (default 1; "random" picks one and prints it)
//   FEROLIM_SOAK_SEEDS    number of seeds, each on a fresh window (default 2)
//   FEROLIM_SOAK_ACTIONS  actions per seed (default 2500)
// A failure names the seed and the action and lists the actions before it; rerun with that seed
// and at least that many actions to replay it.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>
#include <QtTest/QtTest>

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "support.h"
#include "window/TForm1.h"

using ferolim::test::calculatorPages;
using ferolim::test::kError;
using ferolim::test::names;
using ferolim::test::PageDescription;
using ferolim::test::Window;

namespace {

const QString kNewInput = QStringLiteral("Neue Eingabe");

using Page = PageDescription;

const QStringList kWeightFields{"KA_andereW_Edit1", "KL1_andereW_Edit2"};

// Characters a teacher's fingers (or a paste from a spreadsheet) can produce: digits above all,
// then ASCII, umlauts and other Latin-1, other scripts, a character outside the BMP, and
// control characters.
const QString kExoticCharacters =
    QString::fromUtf8("äöüÄÖÜß€°§²³µ½¼¾×÷«»¿¡çéèêñøåæœ\u066B\u060C\u00A0\u2009\u2212中文한😀");

int environmentNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

class Soak {
 public:
  Soak(Window& window, std::uint64_t seed) : window_(window), seed_(seed), random_(seed) {
    for (const Page* described : calculatorPages()) {
      const Page& page = *described;
      PageState state{&page};
      auto* button = qobject_cast<QAbstractButton*>(window.widget(page.button));
      QVERIFY(button != nullptr);
      QObject::connect(button, &QAbstractButton::clicked,
                       [this, index = states_.size()] { ++states_[index].clicksSeen; });
      QStringList watched = page.entries;
      if (!page.typedWeight.isEmpty())
        watched << page.typedWeight;
      for (const QString& name : watched) {
        auto* field = qobject_cast<QLineEdit*>(window.widget(name));
        if (field == nullptr)
          continue;
        // A text that differs from the one before, even if a later key of the same action puts
        // the old one back, is a change the page reacts to.
        QObject::connect(
            field, &QLineEdit::textChanged,
            [this, index = states_.size(), last = field->text()](const QString& text) mutable {
              if (text != last)
                states_[index].textChanged = true;
              last = text;
            });
      }
      states_.push_back(state);
      for (const QString& name : page.setUpRadios)
        radios_ << name;
      clickTargets_ << page.button << page.mainResult << page.otherResults << page.entries
                    << page.setUpRadios << page.name;
    }
    clickTargets_ << kWeightFields << "Info"
                  << "InfoText"
                  << "GroupBox1_1"
                  << "Label1"
                  << "Ergebnis_GroupBox2"
                  << "GroupBox1_3"
                  << "Durchschnitt_Label4";
    for (const QString& name : clickTargets_) {
      widgets_.insert(name, window.widget(name));
    }
    for (const Page* page : calculatorPages()) {
      displayFields_ << widgets_.value(page->mainResult);
      for (const QString& name : page->otherResults)
        displayFields_ << widgets_.value(name);
    }
    displayFields_ << widgets_.value("InfoText");
  }

  // What the actions made the window do, so that a passing run shows what it went through.
  struct Statistics {
    long long results = 0;    // calculations that showed a result
    long long errors = 0;     // calculations that showed the error display
    long long clearings = 0;  // by a calculate button or a set-up radio button
    long long pageChanges = 0;
    long long weightEdits = 0;  // changes of a typed weight

    Statistics& operator+=(const Statistics& other) {
      results += other.results;
      errors += other.errors;
      clearings += other.clearings;
      pageChanges += other.pageChanges;
      weightEdits += other.weightEdits;
      return *this;
    }
    QString describe() const {
      return QStringLiteral(
                 "%1 results, %2 error displays, %3 clearings, %4 page changes, "
                 "%5 weight edits")
          .arg(results)
          .arg(errors)
          .arg(clearings)
          .arg(pageChanges)
          .arg(weightEdits);
    }
  };

  // Runs `actions` random actions; returns false (after a failed check) at the first fault.
  bool run(int actions) {
    if (!checkInvariants(QStringLiteral("at start")))
      return false;
    for (int i = 1; i <= actions; ++i) {
      actionNumber_ = i;
      const Before before = snapshot();
      const QString what = act();
      remember(what);
      if (QTest::currentTestFailed())
        return report(QStringLiteral("the action itself failed"));
      updateModel(before);
      if (!checkInvariants(what) || !checkWeightFields(before))
        return false;
      count(before);
    }
    return true;
  }

  const Statistics& statistics() const { return statistics_; }

 private:
  struct PageState {
    const Page* page;
    bool ready = true;
    int clicksSeen = 0;
    int clicksModelled = 0;
    bool textChanged = false;  // by the action that runs now
  };
  struct Before {
    QWidget* focus;
    QStringList weightTexts;
    QList<bool> radiosChecked;
    QList<bool> ready;
    QString page;
  };

  void count(const Before& before) {
    for (std::size_t p = 0; p < states_.size(); ++p) {
      if (justCleared_[p])
        ++statistics_.clearings;
      if (before.ready.at(int(p)) && !states_[p].ready) {
        if (text(states_[p].page->mainResult) == kError)
          ++statistics_.errors;
        else
          ++statistics_.results;
      }
    }
    if (before.page != window_.currentPage())
      ++statistics_.pageChanges;
    for (int i = 0; i < kWeightFields.size(); ++i)
      if (text(kWeightFields.at(i)) != before.weightTexts.at(i))
        ++statistics_.weightEdits;
  }

  QLineEdit* edit(const QString& name) const {
    return qobject_cast<QLineEdit*>(widgets_.value(name));
  }
  QString text(const QString& name) const {
    QLineEdit* field = edit(name);
    return field != nullptr ? field->text() : QString();
  }
  QColor base(const QString& name) const {
    return widgets_.value(name)->palette().color(QPalette::Base);
  }
  bool isChecked(const QString& name) const {
    auto* radio = qobject_cast<QAbstractButton*>(widgets_.value(name));
    return radio != nullptr && radio->isChecked();
  }

  Before snapshot() const {
    Before before{QApplication::focusWidget(), {}, {}, {}, window_.currentPage()};
    for (const QString& name : kWeightFields)
      before.weightTexts << text(name);
    for (const QString& name : radios_)
      before.radiosChecked << isChecked(name);
    for (const PageState& state : states_) {
      before.ready << state.ready;
    }
    return before;
  }

  std::uint64_t pick(std::uint64_t count) { return random_() % count; }

  QString randomText(int length) {
    QString result;
    for (int i = 0; i < length; ++i) {
      const auto kind = pick(10);
      if (kind < 5) {
        result += QChar('0' + int(pick(10)));
      } else if (kind < 7) {
        result += QChar(0x20 + int(pick(0x5f)));
      } else if (kind < 8) {
        result += QStringList{"\n", "\t", "\r\n", ";", ","}[int(pick(5))];
      } else {
        result += randomExoticCharacter();
      }
    }
    return result;
  }

  QString randomExoticCharacter() {
    // Keep a surrogate pair whole.
    const auto start = pick(kExoticCharacters.size());
    if (kExoticCharacters.at(start).isLowSurrogate())
      return kExoticCharacters.mid(start - 1, 2);
    if (kExoticCharacters.at(start).isHighSurrogate())
      return kExoticCharacters.mid(start, 2);
    return kExoticCharacters.mid(start, 1);
  }

  // The receiver of a key: the focused control, or the window when nothing has the focus.
  QWidget* keyTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : &window_.form();
  }

  void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyTarget(), key, modifiers);
  }

  void typeCharacter(const QString& character) {
    // ASCII keys carry their Qt key code (the upper-case letter); others come as text only, as
    // from a compose key or an input method.
    Qt::Key key = Qt::Key_unknown;
    const char16_t c = character.at(0).unicode();
    if (character.size() == 1 && c >= 0x20 && c < 0x7f)
      key = Qt::Key(QChar(c).toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, keyTarget(), key, character, Qt::NoModifier);
  }

  QString describeCharacter(const QString& character) const {
    QString codes;
    for (const QChar c : character)
      codes += QStringLiteral(" U+%1").arg(c.unicode(), 4, 16, QChar('0'));
    return codes.trimmed();
  }

  // One random action; returns its description.
  QString act() {
    const auto roll = pick(100);
    if (roll < 18) {
      // A whole valid mark of the page in front, so that calculations also reach results.
      const bool points = window_.currentPage().startsWith(QLatin1String("Punkte"));
      const QString mark = points ? QStringLiteral("%1").arg(pick(16), 2, 10, QChar('0'))
                                  : QString::number(1 + pick(6));
      for (const QChar c : mark)
        typeCharacter(QString(c));
      return "type mark " + mark;
    }
    if (roll < 30) {
      const QString digit(QChar('0' + int(pick(10))));
      typeCharacter(digit);
      return "type " + digit;
    }
    if (roll < 34) {
      const QString c(QChar(0x20 + int(pick(0x5f))));
      typeCharacter(c);
      return "type " + describeCharacter(c);
    }
    if (roll < 37) {
      const QString c = randomExoticCharacter();
      typeCharacter(c);
      return "type " + describeCharacter(c);
    }
    if (roll < 39) {
      const int code = int(pick(33));  // C0 controls and DEL
      const QString c(QChar(code == 32 ? 0x7f : code));
      typeCharacter(c);
      return "type control " + describeCharacter(c);
    }
    if (roll < 41) {
      if (QApplication::focusWidget() == nullptr)
        return "paste skipped (no focus)";
      const int length = pick(4) == 0 ? int(pick(400)) : int(pick(6));
      const QString pasted = randomText(length);
      window_.paste(pasted);
      return QStringLiteral("paste %1 characters \"%2\"").arg(length).arg(pasted.left(40));
    }
    if (roll < 48) {
      pressKey(Qt::Key_Backspace);
      return "Backspace";
    }
    if (roll < 51) {
      pressKey(Qt::Key_Delete);
      return "Delete";
    }
    if (roll < 56) {
      pressKey(Qt::Key_Tab);
      return "Tab";
    }
    if (roll < 59) {
      pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
      return "Shift+Tab";
    }
    if (roll < 63) {
      const bool keypad = pick(4) == 0;
      pressKey(keypad ? Qt::Key_Enter : Qt::Key_Return);
      return keypad ? "Enter (keypad)" : "Enter";
    }
    if (roll < 64) {
      pressKey(Qt::Key_Space);
      return "Space";
    }
    if (roll < 67) {
      static const Qt::Key kKeys[] = {Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Up,
                                      Qt::Key_Down,   Qt::Key_Home,    Qt::Key_End,
                                      Qt::Key_Escape, Qt::Key_PageDown};
      const Qt::Key key = kKeys[pick(std::size(kKeys))];
      const bool shift = pick(4) == 0;
      pressKey(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
      return QStringLiteral("key %1").arg(
          QKeySequence(key | (shift ? Qt::ShiftModifier : Qt::NoModifier)).toString());
    }
    if (roll < 69) {
      const bool backwards = pick(3) == 0;
      pressKey(Qt::Key_Tab,
               backwards ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
      return backwards ? "Ctrl+Shift+Tab" : "Ctrl+Tab";
    }
    if (roll < 70) {
      static const Qt::Key kKeys[] = {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_Z, Qt::Key_Y};
      const Qt::Key key = kKeys[pick(std::size(kKeys))];
      pressKey(key, Qt::ControlModifier);
      return QStringLiteral("Ctrl+%1").arg(QKeySequence(key).toString());
    }
    return clickSomething();
  }

  QString clickSomething() {
    // Only what the user can see can be clicked; radio buttons and calculate buttons get extra
    // weight because they drive the page states.
    QStringList candidates;
    for (const QString& name : clickTargets_) {
      QWidget* w = widgets_.value(name);
      const bool isPage = calculatorPageNames().contains(name) || name == QLatin1String("Info");
      if (isPage || w->isVisible())
        candidates << name;
    }
    QStringList favoured;
    for (const QString& name : candidates)
      if (name.contains("Radio") || name.startsWith("Rechne_Button"))
        favoured << name;
    const QStringList& from = !favoured.isEmpty() && pick(2) == 0 ? favoured : candidates;
    const QString target = from.at(int(pick(from.size())));
    window_.click(target);
    return "click " + target;
  }

  static const QStringList& calculatorPageNames() {
    static const QStringList pages{"Noten_W", "Punkte_W", "Noten_D", "Punkte_D"};
    return pages;
  }

  void updateModel(const Before& before) {
    justCleared_.assign(states_.size(), false);
    for (std::size_t p = 0; p < states_.size(); ++p) {
      PageState& state = states_[p];
      if (state.clicksModelled == state.clicksSeen && state.textChanged)
        state.ready = true;  // typed, pasted or deleted by the user
      state.textChanged = false;
      while (state.clicksModelled < state.clicksSeen) {
        ++state.clicksModelled;
        state.ready = !state.ready;
        justCleared_[p] = state.ready;
      }
    }
    for (int r = 0; r < radios_.size(); ++r) {
      if (before.radiosChecked.at(r) || !isChecked(radios_.at(r)))
        continue;
      for (std::size_t p = 0; p < states_.size(); ++p) {
        if (states_[p].page->setUpRadios.contains(radios_.at(r))) {
          states_[p].ready = true;
          justCleared_[p] = true;
        }
      }
    }
  }

  bool checkInvariants(const QString& what) {
    for (std::size_t p = 0; p < states_.size(); ++p) {
      const PageState& state = states_[p];
      const Page& page = *state.page;
      const QString caption = qobject_cast<QAbstractButton*>(widgets_.value(page.button))->text();
      const QString expectedCaption = state.ready ? page.caption : kNewInput;
      if (caption != expectedCaption)
        return report(QStringLiteral("%1 reads \"%2\", expected \"%3\" after %4")
                          .arg(page.button, caption, expectedCaption, what));
      const bool red = base(page.mainResult) == QColor(255, 0, 0);
      const QString mainText = text(page.mainResult);
      QStringList otherTexts;
      for (const QString& name : page.otherResults)
        if (!text(name).isEmpty())
          otherTexts << name + "=\"" + text(name) + "\"";
      if (red && (mainText != kError || !otherTexts.isEmpty()))
        return report(QStringLiteral("%1 shows results on red: \"%2\" %3")
                          .arg(page.name, mainText, otherTexts.join(' ')));
      if (state.ready && (red || !mainText.isEmpty() || !otherTexts.isEmpty()))
        return report(QStringLiteral("%1 is ready but shows a result: \"%2\" %3%4")
                          .arg(page.name, mainText, otherTexts.join(' '), red ? " on red" : ""));
      if (!state.ready && mainText.isEmpty())
        return report(
            QStringLiteral("%1 shows results but its main result field is empty").arg(page.name));
      if (!justCleared_.empty() && justCleared_[p]) {
        QStringList filled;
        for (const QString& name : page.entries)
          if (!text(name).isEmpty())
            filled << name + "=\"" + text(name) + "\"";
        if (!filled.isEmpty())
          return report(
              QStringLiteral("%1 was cleared but holds %2").arg(page.name, filled.join(' ')));
        if (base(page.mainResult) != QColor(255, 255, 255))
          return report(QStringLiteral("%1 was cleared but %2 is %3, not white")
                            .arg(page.name, page.mainResult, base(page.mainResult).name()));
      }
    }
    if (QWidget* focus = QApplication::focusWidget()) {
      if (!focus->isVisible())
        return report(
            QStringLiteral("the focus is on the hidden control %1").arg(focus->objectName()));
      if (displayFields_.contains(focus))
        return report(
            QStringLiteral("the focus is on the display field %1").arg(focus->objectName()));
    }
    return true;
  }

  bool checkWeightFields(const Before& before) {
    for (int i = 0; i < kWeightFields.size(); ++i) {
      const QString now = text(kWeightFields.at(i));
      if (now != before.weightTexts.at(i) && before.focus != widgets_.value(kWeightFields.at(i)))
        return report(QStringLiteral("%1 changed from \"%2\" to \"%3\" without being typed in")
                          .arg(kWeightFields.at(i), before.weightTexts.at(i), now));
    }
    return true;
  }

  void remember(const QString& what) {
    recent_.push_back(QStringLiteral("%1: %2 (focus now %3, page %4)")
                          .arg(actionNumber_)
                          .arg(what, window_.focus(), window_.currentPage()));
    if (recent_.size() > 25)
      recent_.pop_front();
  }

  bool report(const QString& problem) {
    QString message = QStringLiteral("seed %1, action %2: %3\nthe last actions:\n")
                          .arg(seed_)
                          .arg(actionNumber_)
                          .arg(problem);
    for (const QString& line : recent_)
      message += "  " + line + "\n";
    message += QStringLiteral(
                   "replay: FEROLIM_SOAK_SEED=%1 FEROLIM_SOAK_SEEDS=1 "
                   "FEROLIM_SOAK_ACTIONS=%2")
                   .arg(seed_)
                   .arg(actionNumber_);
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return false;
  }

  Window& window_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  std::vector<PageState> states_;
  std::vector<bool> justCleared_;
  QStringList radios_;
  QStringList clickTargets_;
  QHash<QString, QWidget*> widgets_;
  QList<QWidget*> displayFields_;
  std::deque<QString> recent_;
  int actionNumber_ = 0;
  Statistics statistics_;
};

}  // namespace

// One test row per seed, each on a fresh window, so that Qt Test's time limit applies to one
// seed at a time and a long run can go on for hours.
class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QByteArray seedSetting = qgetenv("FEROLIM_SOAK_SEED");
    if (seedSetting == "random") {
      firstSeed_ = std::random_device{}();
    } else if (!seedSetting.isEmpty()) {
      firstSeed_ = seedSetting.toULongLong();
    }
    seeds_ = environmentNumber("FEROLIM_SOAK_SEEDS", 2);
    actions_ = environmentNumber("FEROLIM_SOAK_ACTIONS", 2500);
    timer_.start();
  }

  void randomUserActions_data() {
    QTest::addColumn<quint64>("seed");
    for (int i = 0; i < seeds_; ++i) {
      const quint64 seed = firstSeed_ + i;
      QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
    }
  }

  void randomUserActions() {
    QFETCH(quint64, seed);
    qInfo("soak: seed %llu, %d actions", static_cast<unsigned long long>(seed), actions_);
    Window window;
    if (QTest::currentTestFailed())
      return;
    Soak soak(window, seed);
    if (QTest::currentTestFailed())
      return;
    if (!soak.run(actions_)) {
      failed_ = true;
      return;
    }
    statistics_ += soak.statistics();
  }

  void cleanupTestCase() {
    qInfo("soak: %d seeds from %llu, %lld actions in all, %.1f s, %s; %s", seeds_,
          static_cast<unsigned long long>(firstSeed_), static_cast<long long>(seeds_) * actions_,
          timer_.elapsed() / 1000.0, failed_ ? "FAULTS FOUND" : "no fault",
          qPrintable(statistics_.describe()));
  }

 private:
  std::uint64_t firstSeed_ = 1;
  int seeds_ = 2;
  int actions_ = 2500;
  QElapsedTimer timer_;
  Soak::Statistics statistics_;
  bool failed_ = false;
};

FEROLIM_WINDOW_TEST_MAIN(SoakTest)
#include "test_soak.moc"
