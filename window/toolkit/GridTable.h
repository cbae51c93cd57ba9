// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

namespace ferolim {

// A small read-only table from its text: tab-separated lines, the first the column titles, the
// first cell of every other line its row's header. A reader hears each cell with its column's
// title, a number's with the corner's title before it ("Note 2: 5", "offen: 1").
class GridTable : public QTableWidget {
  Q_OBJECT
 public:
  explicit GridTable(QWidget* parent);

  void setGrid(const QString& text);

 private:
  QString text_;
};

}  // namespace ferolim
