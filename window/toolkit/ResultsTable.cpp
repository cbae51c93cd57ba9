#include "window/toolkit/ResultsTable.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>

#include "page/class_sheet.h"
#include "window/toolkit/Focus.h"

namespace ferolim {

namespace {

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

ResultsTable::ResultsTable(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);  // Tab leaves the table for the next control
  setWordWrap(false);
  // The columns share the width; their long titles wrap.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setTabStop(this, true);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &ResultsTable::fitHeader);
  // The corner button selects every cell; a reader says so.
  for (QAbstractButton* corner : findChildren<QAbstractButton*>()) {
    corner->setAccessibleName(tr("Alle Ergebnisse markieren"));
  }
}

void ResultsTable::fill(const ClassSheet& sheet, int current) {
  const QSignalBlocker quiet(this);
  const std::vector<std::string> titles = sheet.columnTitles();
  const int columns = static_cast<int>(titles.size()) - 1;
  clear();
  // Spans outlive clear(): a row refused in the last fill may have results in this one.
  clearSpans();
  setColumnCount(columns);
  setRowCount(sheet.rowCount());
  QStringList headers;
  for (int column = 0; column < columns; ++column) {
    headers << fromUtf8(titles[std::size_t(column + 1)]);
  }
  setHorizontalHeaderLabels(headers);
  fitHeader();
  QStringList names;
  for (int row = 0; row < sheet.rowCount(); ++row) {
    names << fromUtf8(sheet.rowHeader(row));
    const bool refused = !sheet.student(row).error.empty();
    for (int column = 0; column < columns; ++column) {
      const QString text = fromUtf8(sheet.cellText(row, column + 1));
      auto* item = new QTableWidgetItem(text);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      const QString reading =
          column == 0 ? fromUtf8(sheet.rowSummary(row)) : headers[column] + QLatin1Char(' ') + text;
      item->setData(Qt::AccessibleTextRole, reading);
      if (refused && column == 0) {
        item->setForeground(QColor(192, 0, 0));
        item->setToolTip(text);
      } else {
        item->setToolTip(fromUtf8(sheet.student(row).outcome.rechenweg));
      }
      setItem(row, column, item);
    }
  }
  setVerticalHeaderLabels(names);
  if (current >= 0 && current < rowCount()) {
    selectionModel()->setCurrentIndex(model()->index(current, 0), QItemSelectionModel::NoUpdate);
  }
  // A reader hears how the last paste went (how many students, or why it was refused).
  setAccessibleDescription(fromUtf8(sheet.message()));
  if (columns > 1) {
    // The refusal of a row takes the room of all its result cells.
    for (int row = 0; row < sheet.rowCount(); ++row) {
      if (!sheet.student(row).error.empty()) {
        setSpan(row, 0, 1, columns);
      }
    }
  }
}

// As high as the longest title needs at its column's width. The columns get their widths while
// the table lays out its headers and viewport, where a new height of the titles does not move the
// viewport yet: the layout that is under way, or a new one, takes it up (updateGeometries).
void ResultsTable::fitHeader() {
  QHeaderView* header = horizontalHeader();
  const QFontMetrics metrics(header->font());
  int height = metrics.height();
  for (int column = 0; column < columnCount(); ++column) {
    const QString title = model()->headerData(column, Qt::Horizontal).toString();
    const QRect room(0, 0, std::max(header->sectionSize(column) - 12, metrics.height()), 10000);
    height = std::max(height, metrics.boundingRect(room, Qt::TextWordWrap, title).height());
  }
  if (header->height() != height + 10 || header->minimumHeight() != height + 10) {
    header->setFixedHeight(height + 10);
    titlesResized_ = true;
    updateGeometries();
  }
}

// The first row starts right under the titles: the viewport is placed again, as often as the
// titles' height changes while the headers are laid out (a scroll bar that comes or goes changes
// the columns' width, and that the titles' height).
void ResultsTable::updateGeometries() {
  ++layingOut_;
  QTableWidget::updateGeometries();
  --layingOut_;
  if (layingOut_ > 0) {
    return;
  }
  for (int round = 0; round < 3 && std::exchange(titlesResized_, false); ++round) {
    ++layingOut_;
    QTableWidget::updateGeometries();
    --layingOut_;
  }
}

std::vector<int> ResultsTable::selectedSheetRows() const {
  std::set<int> rows;
  for (const QModelIndex& index : selectedIndexes()) {
    rows.insert(index.row());
  }
  return {rows.begin(), rows.end()};
}

std::vector<int> ResultsTable::selectedSheetColumns() const {
  std::set<int> columns;
  for (const QModelIndex& index : selectedIndexes()) {
    columns.insert(index.column() + 1);
  }
  if (!columns.empty() && static_cast<int>(columns.size()) == columnCount() &&
      selectedIndexes().size() > 1) {
    columns.insert(0);
  }
  return {columns.begin(), columns.end()};
}

void ResultsTable::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    emit pasteRequested();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    emit copyRequested();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void ResultsTable::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(new QMenu(this));
  menu->addAction(tr("Einfügen"), QKeySequence::Paste, this, &ResultsTable::pasteRequested);
  QAction* copy =
      menu->addAction(tr("Kopieren"), QKeySequence::Copy, this, &ResultsTable::copyRequested);
  QAction* rechenweg =
      menu->addAction(tr("Rechenweg kopieren"), this, &ResultsTable::copyRechenwegRequested);
  copy->setEnabled(rowCount() > 0);
  rechenweg->setEnabled(currentRow() >= 0);
  menu->exec(event->globalPos());
}

}  // namespace ferolim
