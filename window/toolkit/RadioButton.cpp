// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/RadioButton.h"

#include <QButtonGroup>
#include <QKeyEvent>

#include "window/toolkit/Accessibility.h"
#include "window/toolkit/Focus.h"

namespace ferolim {

QButtonGroup* radioGroupOf(QWidget* container) {
  auto* group = container->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
  if (group == nullptr) {
    group = new QButtonGroup(container);
    group->setExclusive(true);
  }
  return group;
}

RadioButton::RadioButton(const QString& caption, QWidget* parent, int id)
    : QRadioButton(caption, parent) {
  radioGroupOf(parent)->addButton(this, id);
  setTabStop(this, false);
}

// Qt answers a mnemonic with a click that comes a tenth of a second later; the choice is made at
// once instead, so that the keys typed next already go where the choice sends the focus.
bool RadioButton::event(QEvent* event) {
  if (event->type() != QEvent::Shortcut) {
    return QRadioButton::event(event);
  }
  if (!isEnabled() || !isVisibleTo(window())) {
    return true;
  }
  if (isChecked() && companion_ != nullptr && companion_->isVisibleTo(window())) {
    focusAndSelectIfShown(companion_);
    return true;
  }
  setFocus(Qt::ShortcutFocusReason);
  setChecked(true);
  if (!hasFocus()) {
    // The choice sent the focus on (to the first mark field) before a reader could name the
    // button: it hears the choice all the same.
    announce(this, accessibleName() + QStringLiteral(", ausgewählt"));
  }
  return true;
}

bool RadioButton::hitButton(const QPoint& position) const {
  return rect().contains(position);
}

void RadioButton::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down) {
    step = 1;
  } else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up) {
    step = -1;
  }
  if (step == 0 || group() == nullptr) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  const QList<QAbstractButton*> buttons = group()->buttons();
  const qsizetype count = buttons.size();
  const qsizetype self = buttons.indexOf(this);
  for (qsizetype k = 1; k < count; ++k) {
    QAbstractButton* candidate = buttons.at(((self + step * k) % count + count) % count);
    if (candidate->isVisibleTo(window()) && candidate->isEnabled()) {
      candidate->setFocus(Qt::TabFocusReason);
      candidate->setChecked(true);
      break;
    }
  }
  event->accept();
}

}  // namespace ferolim
