// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/ResultsTable.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolButton>

#include "page/class_overview.h"
#include "window/toolkit/Accessibility.h"
#include "window/toolkit/Focus.h"

namespace ferolim {

namespace {

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Qt's accessible table knows only its cells and headers as its children, and warns when asked
// for the place of any other widget inside it: the corner button, the viewport that holds the
// cells' own widgets, the scroll bars' frames. A reader asks for it whenever one of them sends
// an event. The corner button is the table's corner, which the table's tree has as a pane; the
// others (the header widgets too, whose titles the tree has as header cells) are parts of the
// table's frame, none of its children.
class CornerAccessible : public QAccessibleWidget {
 public:
  explicit CornerAccessible(QAbstractButton* corner)
      : QAccessibleWidget(corner, QAccessible::Pane) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      static_cast<QAbstractButton*>(widget())->click();
    }
  }
};

class FrameAccessible : public QAccessibleWidget {
 public:
  FrameAccessible(QWidget* part, QTableView* table)
      : QAccessibleWidget(part, QAccessible::Client), table_(table) {}
  QAccessibleInterface* parent() const override {
    QWidget* outside = table_->parentWidget();
    return outside != nullptr ? QAccessible::queryAccessibleInterface(outside) : nullptr;
  }

 private:
  QTableView* table_;
};

// A widget shown in a cell (a tie's choice) belongs to its cell.
class CellWidgetAccessible : public QAccessibleWidget {
 public:
  CellWidgetAccessible(QWidget* shown, ResultsTable* table)
      : QAccessibleWidget(shown, QAccessible::Client), table_(table) {}
  QAccessibleInterface* parent() const override {
    const QModelIndex index = table_->indexAt(widget()->geometry().center());
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table_);
    if (!index.isValid() || access == nullptr || access->tableInterface() == nullptr) {
      return nullptr;
    }
    return access->tableInterface()->cellAt(index.row(), index.column());
  }

 private:
  ResultsTable* table_;
};

QAccessibleInterface* tablePartFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) {
    return nullptr;
  }
  auto* part = static_cast<QWidget*>(object);
  if (QWidget* host = part->parentWidget()) {
    auto* table = qobject_cast<ResultsTable*>(host->parentWidget());
    if (table != nullptr && host == table->viewport()) {
      return new CellWidgetAccessible(part, table);
    }
  }
  // The headers' own viewports are parts of the frame as well.
  if (auto* header = qobject_cast<QHeaderView*>(part->parentWidget())) {
    auto* table = qobject_cast<QTableView*>(header->parentWidget());
    return table != nullptr && part == header->viewport() ? new FrameAccessible(part, table)
                                                          : nullptr;
  }
  auto* table = qobject_cast<QTableView*>(part->parentWidget());
  if (table == nullptr) {
    return nullptr;
  }
  if (auto* corner = qobject_cast<QAbstractButton*>(part)) {
    return new CornerAccessible(corner);
  }
  return new FrameAccessible(part, table);
}

}  // namespace

// Qt asks the factory installed last first, and its own widgets' factory, installed with the
// application, answers for every plain widget: this one is installed after it, before the first
// table's parts are made inside Qt's constructor.
ResultsTable* ResultsTable::make(QWidget* parent) {
  static const bool installed = [] {
    QAccessible::installFactory(tablePartFactory);
    return true;
  }();
  Q_UNUSED(installed);
  return new ResultsTable(parent);
}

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
  // A click on a column title sorts; it selects no column.
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setSortIndicatorShown(true);
  horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, &QTableView::selectColumn);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { emit sortRequested(column + 1); });
  // The corner is the names' title: a click sorts by name (Ctrl+A still selects every cell).
  for (QAbstractButton* corner : findChildren<QAbstractButton*>()) {
    corner_ = corner;
    corner->disconnect(this);
    connect(corner, &QAbstractButton::clicked, this, [this] { emit sortRequested(0); });
    corner->setAccessibleName(tr("Name"));
    corner->setToolTip(tr("Nach Name sortieren"));
    corner->installEventFilter(this);
  }
}

void ResultsTable::fill(const ClassOverview& overview, int current) {
  const QSignalBlocker quiet(this);
  const std::vector<std::string> titles = overview.columnTitles();
  const int columns = static_cast<int>(titles.size()) - 1;
  const int markColumn = overview.markColumn() - 1;
  clear();
  ties_.clear();
  punkte_ = markColumn >= 0 && titles[std::size_t(markColumn + 1)] == "Punkte";
  // Spans outlive clear(): a row refused in the last fill may have results in this one.
  clearSpans();
  setColumnCount(columns);
  setRowCount(overview.rowCount());
  QStringList headers;
  for (int column = 0; column < columns; ++column) {
    headers << fromUtf8(titles[std::size_t(column + 1)]);
  }
  setHorizontalHeaderLabels(headers);
  fitHeader();
  QStringList names;
  for (int row = 0; row < overview.rowCount(); ++row) {
    const int student = overview.studentAt(row);
    names << fromUtf8(overview.rowHeader(row));
    // The row's header names the student; the whole row in one sentence is its description, for
    // a reader that asks for the row.
    auto* header = new QTableWidgetItem(names.back());
    header->setData(Qt::AccessibleDescriptionRole, fromUtf8(overview.rowSummary(row)));
    setVerticalHeaderItem(row, header);
    const bool refused = overview.refused(row);
    const QString rechenweg = fromUtf8(overview.rechenweg(student));
    for (int column = 0; column < columns; ++column) {
      const QString text = fromUtf8(overview.cellText(row, column + 1));
      const bool reason = refused && column + 1 == kFirstResultColumn;
      auto* item = new QTableWidgetItem(text);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      // A result reads as its column's title and its value; a refusal, which takes the room of
      // all the row's results, as its reason.
      item->setData(Qt::AccessibleTextRole,
                    reason ? text : headers[column] + QLatin1Char(' ') + text);
      if (reason) {
        item->setForeground(QColor(192, 0, 0));
        item->setToolTip(text);
      } else {
        item->setToolTip(rechenweg);
      }
      setItem(row, column, item);
    }
    if (const std::optional<Tie> tie = overview.tieOf(student); tie && markColumn >= 0) {
      const std::optional<std::string> decided = overview.decidedMark(student);
      ties_[row] = {fromUtf8(tie->lower), fromUtf8(tie->higher),
                    !decided                  ? -1
                    : *decided == tie->higher ? 1
                                              : 0};
      // Decided, the cell needs its room for "3, entschieden": the menu changes it.
      if (!decided) {
        setCellWidget(row, markColumn,
                      tieChoice(row, names.back(), fromUtf8(overview.cellText(row, markColumn + 1)),
                                ties_[row].lower, ties_[row].higher));
      }
    }
  }
  if (current >= 0 && current < rowCount()) {
    selectionModel()->setCurrentIndex(model()->index(current, 0), QItemSelectionModel::NoUpdate);
  }
  // A reader hears how the last paste went (how many students, or why it was refused).
  setAccessibleDescription(fromUtf8(overview.status()));
  const int reasonColumn = kFirstResultColumn - 1;
  if (columns > reasonColumn + 1) {
    // The refusal of a row takes the room of all its result cells; its marks stay beside it.
    for (int row = 0; row < overview.rowCount(); ++row) {
      if (overview.refused(row)) {
        setSpan(row, reasonColumn, 1, columns - reasonColumn);
      }
    }
  }
  // The order shown: the column's arrow, or the corner's for the names.
  const ClassOrder& order = overview.order();
  const Qt::SortOrder direction = order.descending ? Qt::DescendingOrder : Qt::AscendingOrder;
  horizontalHeader()->setSortIndicator(order.column > 0 ? order.column - 1 : -1, direction);
  nameOrder_ = order.column == 0 ? (order.descending ? -1 : 1) : 0;
  if (corner_ != nullptr) {
    corner_->update();
  }
}

// What a button or menu entry that decides for the mark says: "Note 3 geben", "09 Punkte geben".
QString ResultsTable::giveMark(const QString& mark) const {
  return punkte_ ? tr("%1 Punkte geben").arg(mark) : tr("Note %1 geben").arg(mark);
}

// The mark cell of an open tie: its text and a button for each of its two marks; the buttons
// take no focus, the keys decide on the row.
QWidget* ResultsTable::tieChoice(int row, const QString& name, const QString& shown,
                                 const QString& lower, const QString& higher) {
  auto* choice = new QWidget;
  choice->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(choice);
  layout->setContentsMargins(4, 0, 2, 0);
  layout->setSpacing(2);
  auto* label = new QLabel(shown, choice);
  layout->addWidget(label, 1);
  for (const bool isHigher : {false, true}) {
    auto* button = new QToolButton(choice);
    button->setText(isHigher ? higher : lower);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    button->setAccessibleName(name + QLatin1String(": ") + giveMark(button->text()));
    button->setToolTip(tr("%1 geben (Taste %2)").arg(button->text(), button->text().right(1)));
    connect(button, &QToolButton::clicked, this, [this, row, isHigher] {
      setCurrentCell(row, 0);
      emit decideRequested(row, isHigher);
    });
    layout->addWidget(button);
  }
  return choice;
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
  // The set drops repeats and sorts: cells in rows 2, 0 and 2 give 0, 2.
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
  // With three table columns, a selection touching all of them gives 1, 2, 3 and so gains the name
  // column 0. In a table of one column a single cell already touches all, hence the demand for
  // more than one.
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
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (modifiers == Qt::NoModifier && currentRow() >= 0) {
    // By the key, not its text: the keypad's digits carry none on some desktops.
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9) {
      emit keyTyped(currentRow(), QString(QChar('0' + (event->key() - Qt::Key_0))));
      return;
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
      emit keyTyped(currentRow(), QStringLiteral("Backspace"));
      return;
    }
  }
  if (modifiers == Qt::NoModifier && event->key() == Qt::Key_S) {
    emit sortNextRequested();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void ResultsTable::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  if (!QAccessible::isActive() || !currentIndex().isValid()) {
    return;
  }
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(this);
  QAccessibleTableInterface* grid = access != nullptr ? access->tableInterface() : nullptr;
  if (grid != nullptr) {
    reportFocus(this, grid->cellAt(currentRow(), currentColumn()));
  }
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
  // A tie's row: either mark, and a decision opened again.
  const int row = currentRow();
  if (const auto tie = ties_.find(row); tie != ties_.end()) {
    menu->addSeparator();
    for (const bool isHigher : {false, true}) {
      QAction* mark =
          menu->addAction(giveMark(isHigher ? tie->second.higher : tie->second.lower), this,
                          [this, row, isHigher] { emit decideRequested(row, isHigher); });
      mark->setEnabled(tie->second.decided != (isHigher ? 1 : 0));
    }
    QAction* reopen = menu->addAction(tr("Entscheidung aufheben"), this, [this, row] {
      emit keyTyped(row, QStringLiteral("Backspace"));
    });
    reopen->setEnabled(tie->second.decided >= 0);
  }
  menu->exec(event->globalPos());
}

// The corner drawn as the names' column title, with the order's arrow.
bool ResultsTable::eventFilter(QObject* watched, QEvent* event) {
  if (watched == corner_ && event->type() == QEvent::Paint) {
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.text = tr("Name");
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.sortIndicator = nameOrder_ == 0  ? QStyleOptionHeader::None
                           : nameOrder_ > 0 ? QStyleOptionHeader::SortDown
                                            : QStyleOptionHeader::SortUp;
    option.rect = corner_->rect();
    QPainter painter(corner_);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
    return true;
  }
  return QTableWidget::eventFilter(watched, event);
}

}  // namespace ferolim
