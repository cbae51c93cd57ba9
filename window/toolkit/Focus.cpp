// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/Focus.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>

#include "window/toolkit/Accessibility.h"

namespace ferolim {

namespace {
constexpr const char* kTabStopProperty = "ferolimTabStop";
}

void setTabStop(QWidget* control, bool tabStop) {
  control->setProperty(kTabStopProperty, tabStop);
  if (qobject_cast<QRadioButton*>(control) != nullptr) {
    // A click on a radio button chooses, it does not take the focus: a click on the one already
    // checked changes nothing at all.
    control->setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
  } else {
    control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

bool isTabStop(const QWidget* control) {
  return control->property(kTabStopProperty).toBool();
}

void focusAndSelectIfShown(QWidget* control) {
  if (control == nullptr || !control->isVisibleTo(control->window()) || !control->isEnabled()) {
    return;
  }
  control->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->selectAll();
    reportCaret(edit, edit->cursorPosition());
  }
}

int characterCount(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!text.at(i).isLowSurrogate()) {
      ++count;
    }
  }
  return count;
}

}  // namespace ferolim
