#pragma once
// The control kinds the pages are built from, with the behaviours the page code relies on:
// edit fields whose length limit binds only the user, display fields the user cannot reach,
// radio buttons whose click handler fires only when they become checked, and calculate buttons
// that Enter presses. The Tab key order itself lives in TabOrder.h.

#include <QColor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include <functional>

namespace ferolim {

// Whether the Tab key stops at the control. The flag is ours (Qt has none); the focus policy is
// kept in step with it so that Qt's own focus moves agree: a control that is no tab stop can
// still be clicked into.
void SetTabStop(QWidget* control, bool tabStop);
bool TabStop(const QWidget* control);

// Moves the input focus to the control, as the page code asks for it. An edit field then has its
// whole text selected, so that the next key typed replaces it. A hidden or disabled control
// keeps things as they are.
void SetFocus(QWidget* control);

// Number of characters as the user sees them (a character outside the basic plane is one).
int CharacterCount(const QString& text);

// Bounds what the user types or pastes into an edit field, and only that: Qt runs a validator
// on every change, the program's own setText included, so the limit binds only while the field
// handles the user's input. A paste that does not fit is cut to fit by dropping the overshoot
// just before the cursor, as a native edit control does.
class LengthLimit : public QValidator {
  Q_OBJECT
 public:
  LengthLimit(int maxLength, QObject* parent);
  State validate(QString& input, int& position) const override;
  int MaxLength() const { return maxLength_; }
  void SetBinding(bool binding) { binding_ = binding; }

 private:
  int maxLength_;
  bool binding_ = false;
};

// A mark or weight entry field. maxLength 0 means no limit.
class EntryField : public QLineEdit {
  Q_OBJECT
 public:
  EntryField(QWidget* parent, int maxLength);
  int MaxLength() const { return maxLength_; }
  bool event(QEvent* event) override;

 signals:
  // After every change of the text, typed, pasted, deleted or written by the program; never
  // when the text is what it was (a character refused by the length limit changes nothing).
  void Changed(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int maxLength_;
  LengthLimit* limit_ = nullptr;
  QString lastText_;
};

// A field only the program writes: no focus by mouse or Tab key, an arrow cursor, mouse presses
// pass it by (nothing can be selected or changed). Its background colour is what the error
// display and the clearing set.
class DisplayField : public QLineEdit {
  Q_OBJECT
 public:
  explicit DisplayField(QWidget* parent);
  void SetColor(const QColor& colour);
  QColor Color() const;
  void SetTextColor(const QColor& colour);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

// A radio button of an exclusive group (the radio buttons of one container). The checked one of
// the group is a tab stop, the others are not. The click handler fires only when the button
// becomes checked, whether by mouse, keyboard or program.
class RadioButton : public QRadioButton {
  Q_OBJECT
 public:
  RadioButton(const QString& caption, QWidget* parent);
  void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

 protected:
  // The whole control answers a click, not only the indicator and the caption.
  bool hitButton(const QPoint& position) const override;
  // The arrow keys choose the next or previous visible button of the group, wrapping around.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> onClick_;
};

// A calculate button: no default button; Enter (and Space) press it while it has the focus.
class CalcButton : public QPushButton {
  Q_OBJECT
 public:
  CalcButton(const QString& caption, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The read-only Info text: scrolled with its scroll bar or the wheel only, never focused, no
// text cursor, no selection.
class InfoMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit InfoMemo(QWidget* parent);

 protected:
  bool viewportEvent(QEvent* event) override;
};

}  // namespace ferolim
