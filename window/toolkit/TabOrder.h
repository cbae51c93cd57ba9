// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Tab key order: the containers are walked depth first, the children of each by their Tab
// position, and only visible, enabled tab stops are stops. Controls without a Tab position
// (labels) are never reached; of a page control only the page in front is walked.

#include <QList>
#include <QWidget>

namespace ferolim {

void setTabPosition(QWidget* control, int position);
// -1 for a control without a Tab position.
int tabPosition(const QWidget* control);

// Every control with a Tab position under root, depth first, tab stop or not.
QList<QWidget*> tabWalk(QWidget* root);

// The stops of the walk: visible (to root), enabled tab stops.
QList<QWidget*> tabStops(QWidget* root);

// The next (or previous) stop after `from` in the walk under root, wrapping around; `from` need
// not be a stop itself. nullptr when root holds no stop.
QWidget* nextTabStop(QWidget* root, QWidget* from, bool forward);

}  // namespace ferolim
