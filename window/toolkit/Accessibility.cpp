// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/Accessibility.h"

#include <QAccessible>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace ferolim {

namespace {

constexpr const char* kAnnouncementName = "ferolimAnnouncement";
constexpr const char* kPageProperty = "ferolimPage";

// The notification a window announces through: hidden, so that it takes no room and no focus;
// its name is the last announcement.
class AnnouncementAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncementAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Notification) {}
  QString text(QAccessible::Text which) const override {
    return which == QAccessible::Name ? widget()->accessibleName() : QString();
  }
};

QAccessibleInterface* announcementFactory(const QString&, QObject* object) {
  if (object != nullptr && object->isWidgetType() &&
      object->objectName() == QLatin1String(kAnnouncementName)) {
    return new AnnouncementAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

QAccessibleInterface* pageFactory(const QString&, QObject* object) {
  if (object != nullptr && object->isWidgetType() && object->property(kPageProperty).toBool()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
  }
  return nullptr;
}

QWidget* announcementOf(QWidget* window) {
  auto* area =
      window->findChild<QWidget*>(QLatin1String(kAnnouncementName), Qt::FindDirectChildrenOnly);
  if (area == nullptr) {
    static const bool installed = [] {
      QAccessible::installFactory(announcementFactory);
      return true;
    }();
    Q_UNUSED(installed);
    area = new QWidget;
    area->setObjectName(QLatin1String(kAnnouncementName));  // before a reader asks for it
    area->setParent(window);
    area->setFocusPolicy(Qt::NoFocus);
    area->resize(0, 0);
    area->hide();
  }
  return area;
}

}  // namespace

void announce(QWidget* anyControl, const QString& text) {
  if (anyControl == nullptr || text.isEmpty() || !QAccessible::isActive()) {
    return;
  }
  QWidget* area = announcementOf(anyControl->window());
  area->setAccessibleName(text);
  QAccessibleEvent shown(area, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void reportCaret(QWidget* field, int position) {
  if (QAccessible::isActive() && field->hasFocus()) {
    QAccessibleTextCursorEvent caret(field, position);
    QAccessible::updateAccessibility(&caret);
  }
}

void markAsPage(QWidget* page) {
  static const bool installed = [] {
    QAccessible::installFactory(pageFactory);
    return true;
  }();
  Q_UNUSED(installed);
  page->setProperty(kPageProperty, true);
}

QString copiedAnnouncement() {
  return QStringLiteral("kopiert");
}

namespace {

// The control whose focus was reported early, until Qt reports it too: that late report is held
// back, since a reader takes a second focus event queued behind the first for a repetition,
// skips the first, and by the time of the second has already followed the caret silently.
QObject* reportedEarly = nullptr;
QAccessible::UpdateHandler passedOn = nullptr;

void holdBackLateFocus(QAccessibleEvent* event);

void stopHoldingBack() {
  if (reportedEarly != nullptr) {
    reportedEarly = nullptr;
    QAccessible::installUpdateHandler(passedOn);
  }
}

void holdBackLateFocus(QAccessibleEvent* event) {
  if (event->type() == QAccessible::Focus && event->object() == reportedEarly &&
      event->child() < 0) {
    stopHoldingBack();
    return;
  }
  // Every other event goes on as it came: to the handler there was before, else to the bridge,
  // by giving it again with this handler out of the way. A table's model change has updated the
  // table's accessible object before any handler sees it and is nothing for a bridge to pass on:
  // given again, it would update the table twice.
  if (passedOn != nullptr) {
    passedOn(event);
    return;
  }
  if (event->type() == QAccessible::TableModelChanged) {
    return;
  }
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  if (reportedEarly != nullptr) {
    QAccessible::installUpdateHandler(holdBackLateFocus);
  }
}

}  // namespace

void reportFocus(QWidget* control, QAccessibleInterface* part) {
  if (!QAccessible::isActive() || !control->hasFocus()) {
    return;
  }
  stopHoldingBack();
  QAccessibleEvent focus(control, QAccessible::Focus);
  if (part != nullptr) {
    if (QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(control)) {
      focus.setChild(whole->indexOfChild(part));
    }
  }
  QAccessible::updateAccessibility(&focus);
  reportedEarly = control;
  passedOn = QAccessible::installUpdateHandler(holdBackLateFocus);
  // Qt's own report follows within the same focus change; should it not come, nothing is held
  // back past this turn of the event loop.
  QTimer::singleShot(0, [] { stopHoldingBack(); });
}

ReadOnlyTextAccessible::ReadOnlyTextAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

void* ReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString ReadOnlyTextAccessible::text(QAccessible::Text which) const {
  if (which == QAccessible::Value) {
    return shownText();
  }
  return QAccessibleWidget::text(which);
}

QAccessible::State ReadOnlyTextAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.editable = false;
  s.focusable = false;
  return s;
}

void ReadOnlyTextAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QString ReadOnlyTextAccessible::text(int startOffset, int endOffset) const {
  return shownText().mid(startOffset, endOffset - startOffset);
}

int ReadOnlyTextAccessible::characterCount() const {
  return int(shownText().size());
}

QString ReadOnlyTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return QString();
}

}  // namespace ferolim
