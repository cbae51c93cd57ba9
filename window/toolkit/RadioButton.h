// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

class QButtonGroup;

namespace ferolim {

// The exclusive group of the radio buttons of one container. Qt's autoExclusive would also count
// the radio buttons of nested containers as one group, so each container gets a button group.
// Its idToggled(id, true) tells which button became checked, whether by mouse, keyboard, mnemonic
// or program; a click on the checked one tells nothing.
QButtonGroup* radioGroupOf(QWidget* container);

// A radio button of the exclusive group of its container, known there by `id`. It is no tab stop
// until the page says so.
class RadioButton : public QRadioButton {
  Q_OBJECT
 public:
  RadioButton(const QString& caption, QWidget* parent, int id);

  // The field that belongs to this choice ("andere Wichtung" and its typed weight): the
  // button's mnemonic, pressed while the button is already checked, moves the focus there.
  void setCompanionField(QWidget* field) { companion_ = field; }

  bool event(QEvent* event) override;

 protected:
  // The whole control answers a click, not only the indicator and the caption.
  bool hitButton(const QPoint& position) const override;
  // The arrow keys choose the next or previous visible button of the group, wrapping around.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* companion_ = nullptr;
};

}  // namespace ferolim
