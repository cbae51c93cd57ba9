// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabWidget>

namespace ferolim {

// The page control. Its six tabs must all show with their whole captions in the layout's width
// in every style and font rendering: each tab is as wide as its caption and a margin of one
// average character on either side, narrower than the styles' own margins, so that the tab bar
// never needs scroll arrows.
class PageTabs : public QTabWidget {
  Q_OBJECT
 public:
  explicit PageTabs(QWidget* parent);
};

}  // namespace ferolim
