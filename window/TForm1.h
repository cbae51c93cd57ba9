// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: a view of the pages' model (page/form.h). It builds a widget for every row of
// the layout table (Layout.cpp), forwards each user event to the model and applies the states of
// the rows the model reports changed, and the focus move. What stays here is the toolkit's: the
// Tab walk, the focus on a page change and at first activation, the clipboard.

#include <QWidget>

#include <vector>

#include "page/form.h"

class QTabWidget;

namespace ferolim {
class ClassPageView;
}

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

 protected:
  // The Tab key walks the layout's Tab order, not Qt's creation order.
  bool focusNextPrevChild(bool next) override;
  void changeEvent(QEvent* event) override;
  // A taller window gives the results table its extra height.
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Start-up: every control shows the model's state at start (hidden fields, tab stops, captions,
  // the Info text).
  void FormCreate();
  void connectEvents();
  void connectRow(int row);
  void connectCompanionFields();
  // The pages behind the front one are built once the window is up: at its first activation,
  // when the user turns to one of them first, or after the first paint, whichever comes first.
  void buildOtherPages();
  // Applies what an event changed: the changed rows' states, then the focus move.
  void apply(const ferolim::Changes& changes);
  void applyRow(int row);
  void pageChanged();

  ferolim::Form model_;
  std::vector<QWidget*> controls_;  // by layout row; nullptr until its page is built
  QTabWidget* PageControl = nullptr;
  ferolim::ClassPageView* classPage_ = nullptr;  // pasting and copying; a child of the window
  bool applying_ = false;                        // the window's own writes are no user events
  bool activatedOnce_ = false;
  bool otherPagesBuilt_ = false;
};
