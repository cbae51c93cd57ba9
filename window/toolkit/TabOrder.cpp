// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/TabOrder.h"

#include <QTabWidget>

#include <algorithm>

#include "window/toolkit/Focus.h"

namespace ferolim {

namespace {

// Derives the Tab order from a position kept as a dynamic property on the widgets. walkInto()
// flattens the tree into a list, built afresh on each call, so a changed position, page or
// visibility counts at once. tabStops() filters that list; nextTabStop() searches it from a given
// control.
constexpr const char* kTabPositionProperty = "ferolimTabPosition";

void walkInto(QWidget* container, QList<QWidget*>& walk) {
  if (auto* pages = qobject_cast<QTabWidget*>(container)) {
    if (QWidget* page = pages->currentWidget()) {
      walkInto(page, walk);
    }
    return;
  }
  QList<QWidget*> children;
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // A child without a position drops out with everything below it, so a plain container needs
    // one too.
    if (widget != nullptr && !widget->isWindow() && tabPosition(widget) >= 0) {
      children.append(widget);
    }
  }
  // Stable, so that siblings with equal positions keep their order in children().
  std::stable_sort(children.begin(), children.end(),
                   [](QWidget* a, QWidget* b) { return tabPosition(a) < tabPosition(b); });
  for (QWidget* child : children) {
    walk.append(child);
    walkInto(child, walk);
  }
}

bool isStop(QWidget* root, QWidget* control) {
  return isTabStop(control) && control->isVisibleTo(root) && control->isEnabled();
}

}  // namespace

void setTabPosition(QWidget* control, int position) {
  control->setProperty(kTabPositionProperty, position);
}

int tabPosition(const QWidget* control) {
  const QVariant position = control->property(kTabPositionProperty);
  return position.isValid() ? position.toInt() : -1;
}

QList<QWidget*> tabWalk(QWidget* root) {
  QList<QWidget*> walk;
  walkInto(root, walk);
  return walk;
}

QList<QWidget*> tabStops(QWidget* root) {
  QList<QWidget*> stops;
  for (QWidget* control : tabWalk(root)) {
    if (isStop(root, control)) {
      stops.append(control);
    }
  }
  return stops;
}

QWidget* nextTabStop(QWidget* root, QWidget* from, bool forward) {
  const QList<QWidget*> walk = tabWalk(root);
  const qsizetype count = walk.size();
  if (count == 0) {
    return nullptr;
  }
  qsizetype start = walk.indexOf(from);
  if (start < 0) {
    start = forward ? -1 : count;  // from outside the walk: its first or last stop
  }
  for (qsizetype step = 1; step <= count; ++step) {
    // Adding count keeps the index from going negative: with 5 controls, one step back from 0
    // gives -1, then 4. From a control in the walk, the last step returns to it, so a lone stop is
    // its own successor.
    const qsizetype index = ((forward ? start + step : start - step) % count + count) % count;
    if (isStop(root, walk.at(index))) {
      return walk.at(index);
    }
  }
  return nullptr;
}

}  // namespace ferolim
