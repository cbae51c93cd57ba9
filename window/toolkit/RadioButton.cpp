#include "window/toolkit/RadioButton.h"

#include <QButtonGroup>
#include <QKeyEvent>

#include "window/toolkit/Focus.h"

namespace ferolim {

namespace {

// The exclusive group of the radio buttons of one container. Qt's autoExclusive would also count
// the radio buttons of nested containers as one group, so each container gets a button group.
QButtonGroup* exclusiveGroupOf(QWidget* container) {
  auto* group = container->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
  if (group == nullptr) {
    group = new QButtonGroup(container);
    group->setExclusive(true);
  }
  return group;
}

}  // namespace

RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  exclusiveGroupOf(parent)->addButton(this);
  setTabStop(this, false);
  // Qt unchecks the others of the group before it announces the newly checked one, so the
  // handler runs with the group's tab stops already in order.
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    setTabStop(this, checked);
    if (checked) {
      emit chosen();
    }
  });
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
