/*
 * Orders widgets for the Tab key by a position stored on each as a dynamic property. The tree is
 * flattened depth first into a walk, which is rebuilt on every call and so follows page changes;
 * stops are then filtered from it.
 */
#include "window/TabOrder.h"

#include <QTabWidget>

#include <algorithm>

#include "window/Controls.h"

namespace ferolim {

namespace {

constexpr const char* kTabPositionProperty = "ferolimTabPosition";

void Walk(QWidget* container, QList<QWidget*>& walk) {
  if (auto* pages = qobject_cast<QTabWidget*>(container)) {
    if (QWidget* page = pages->currentWidget()) {
      Walk(page, walk);
    }
    // Only the page in front is walked; the page itself is not added.
    return;
  }
  QList<QWidget*> children;
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // A widget without a position is skipped together with everything inside it.
    if (widget != nullptr && !widget->isWindow() && TabPosition(widget) >= 0) {
      children.append(widget);
    }
  }
  // Stable, so equal positions keep their child order.
  std::stable_sort(children.begin(), children.end(),
                   [](QWidget* a, QWidget* b) { return TabPosition(a) < TabPosition(b); });
  for (QWidget* child : children) {
    walk.append(child);
    Walk(child, walk);
  }
}

bool IsStop(QWidget* root, QWidget* control) {
  // Visibility is judged relative to root, so it also works before the window is shown.
  return TabStop(control) && control->isVisibleTo(root) && control->isEnabled();
}

}  // namespace

void SetTabPosition(QWidget* control, int position) {
  control->setProperty(kTabPositionProperty, position);
}

int TabPosition(const QWidget* control) {
  const QVariant position = control->property(kTabPositionProperty);
  return position.isValid() ? position.toInt() : -1;
}

QList<QWidget*> TabWalk(QWidget* root) {
  QList<QWidget*> walk;
  Walk(root, walk);
  return walk;
}

QList<QWidget*> TabStops(QWidget* root) {
  QList<QWidget*> stops;
  for (QWidget* control : TabWalk(root)) {
    if (IsStop(root, control)) {
      stops.append(control);
    }
  }
  return stops;
}

QWidget* NextTabStop(QWidget* root, QWidget* from, bool forward) {
  const QList<QWidget*> walk = TabWalk(root);
  const qsizetype count = walk.size();
  if (count == 0) {
    return nullptr;
  }
  qsizetype start = walk.indexOf(from);
  if (start < 0) {
    start = forward ? -1 : count;  // from outside the walk: its first or last stop
  }
  for (qsizetype step = 1; step <= count; ++step) {
    // Wraps at both ends: with 5 entries, backwards from 0 gives (-1 % 5 + 5) % 5 = 4. The last
    // step returns to the start, so a lone stop finds itself.
    const qsizetype index = ((forward ? start + step : start - step) % count + count) % count;
    if (IsStop(root, walk.at(index))) {
      return walk.at(index);
    }
  }
  return nullptr;
}

}  // namespace ferolim
