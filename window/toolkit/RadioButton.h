#pragma once

#include <QRadioButton>

namespace ferolim {

// A radio button of an exclusive group (the radio buttons of one container). The checked one of
// the group is a tab stop, the others are not. `chosen` fires only when the button becomes
// checked, whether by mouse, keyboard, mnemonic or program; a click on the checked one fires
// nothing.
class RadioButton : public QRadioButton {
  Q_OBJECT
 public:
  RadioButton(const QString& caption, QWidget* parent);

  // The field that belongs to this choice ("andere Wichtung" and its typed weight): the
  // button's mnemonic, pressed while the button is already checked, moves the focus there.
  void setCompanionField(QWidget* field) { companion_ = field; }

  bool event(QEvent* event) override;

 signals:
  void chosen();

 protected:
  // The whole control answers a click, not only the indicator and the caption.
  bool hitButton(const QPoint& position) const override;
  // The arrow keys choose the next or previous visible button of the group, wrapping around.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* companion_ = nullptr;
};

}  // namespace ferolim
