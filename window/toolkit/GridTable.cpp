// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/GridTable.h"

#include <QAbstractButton>
#include <QHeaderView>

#include "window/toolkit/Focus.h"

namespace ferolim {

// Turns one tab-separated text into centred cells that can be selected but not edited, in columns
// sharing the width. The constructor sets look and keys once; setGrid rebuilds titles, headers and
// cells from the text it is given. It remembers that text, so giving the same one again leaves the
// cells and the selection alone.
GridTable::GridTable(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setTabKeyNavigation(false);  // Tab leaves the table for the next control
  setWordWrap(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setFixedHeight(fontMetrics().height() + 6);
  setTabStop(this, true);
  // The corner button selects every cell; a reader says so.
  for (QAbstractButton* corner : findChildren<QAbstractButton*>()) {
    corner->setAccessibleName(tr("Alle Zahlen des Notenspiegels markieren"));
  }
}

void GridTable::setGrid(const QString& text) {
  if (text == text_) {
    return;
  }
  text_ = text;
  clear();
  QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // clear() drops items and titles but keeps the dimensions, so a text without lines must set both
  // counts to zero.
  if (lines.isEmpty()) {
    setRowCount(0);
    setColumnCount(0);
    return;
  }
  const QStringList titles = lines.takeFirst().split(QLatin1Char('\t'));
  const QString corner = titles.value(0);
  // The corner is split off here: from "Note", "1", "2" the columns are "1" and "2", so table
  // column 0 is cell 1 of each line, hence the column + 1 below.
  const QStringList columns = titles.mid(1);
  setColumnCount(int(columns.size()));
  setHorizontalHeaderLabels(columns);
  setRowCount(int(lines.size()));
  QStringList headers;
  for (int row = 0; row < lines.size(); ++row) {
    const QStringList cells = lines[row].split(QLatin1Char('\t'));
    headers << cells.value(0);
    for (int column = 0; column < columns.size(); ++column) {
      // value() yields an empty string past the end, so a short line gets empty cells; cells
      // beyond the titles are dropped.
      auto* item = new QTableWidgetItem(cells.value(column + 1));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      item->setTextAlignment(Qt::AlignCenter);
      // A mark's column is heard with what it counts ("Note 2: 5"), the others by themselves.
      const QString title = columns[column];
      const bool number = !title.isEmpty() && title.front().isDigit();
      item->setData(Qt::AccessibleTextRole, (number ? corner + QLatin1Char(' ') : QString()) +
                                                title + QLatin1String(": ") +
                                                cells.value(column + 1));
      setItem(row, column, item);
    }
  }
  setVerticalHeaderLabels(headers);
}

}  // namespace ferolim
