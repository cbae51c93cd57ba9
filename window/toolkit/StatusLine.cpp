// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/StatusLine.h"

#include <QAccessible>

#include "window/toolkit/Accessibility.h"

namespace ferolim {

namespace {

// Gives the status label a read-only text interface for screen readers and reports its changes to
// them. The first line constructed installs the factory that hands Qt this interface; after that,
// setStatus() changes the label, sends the text update and announces the new text.
class StatusLineAccessible : public ReadOnlyTextAccessible {
 public:
  explicit StatusLineAccessible(StatusLine* line)
      : ReadOnlyTextAccessible(line, QAccessible::StatusBar) {}
  QString shownText() const override { return static_cast<QLabel*>(widget())->text(); }
};

QAccessibleInterface* statusLineFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("ferolim::StatusLine") && object->isWidgetType()) {
    return new StatusLineAccessible(static_cast<StatusLine*>(object));
  }
  return nullptr;
}

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(statusLineFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
}

void StatusLine::setStatus(const QString& status) {
  // Taken before setText() replaces it: the update event needs the old text beside the new.
  const QString before = text();
  if (status == before) {
    return;
  }
  setText(status);
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent changed(this, 0, before, status);
    QAccessible::updateAccessibility(&changed);
  }
  announce(this, status);
}

}  // namespace ferolim
