// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

class QAbstractButton;

#include <map>
#include <vector>

namespace ferolim {

class ClassOverview;

// The results of a pasted class: a read-only table with a column header per result and a row
// header per student (the name, or the line where the paste had none). Each row's first cell
// tells a reader the whole row ("Anna, Durchschnitt 3,375, Note 3"), each other cell its column's
// title with the value. A row whose mark is a tie ("2 oder 3") offers its two marks as buttons in
// the mark cell; on the keyboard a mark's last digit decides, Backspace or Delete opens it again.
// A click on a column title (the corner for the names) and the key S sort for reading. Ctrl+V,
// Ctrl+C, the context menu, deciding and sorting are handed on as requests; the window decides
// what they do.
class ResultsTable : public QTableWidget {
  Q_OBJECT
 public:
  // A new table; every table is made so, so that a reader finds its frame's parts right.
  static ResultsTable* make(QWidget* parent);

  // Shows the class's rows as the overview orders them and its columns (column 0, the name, as
  // the row headers), with the row `current` (-1: none) as the current one but nothing
  // selected: Ctrl+C then copies every result until the user selects cells.
  void fill(const ClassOverview& overview, int current);
  // The selected cells as the sheet's rows and columns, in order; the name column is among the
  // columns when whole rows are selected. Empty without a selection.
  std::vector<int> selectedSheetRows() const;
  std::vector<int> selectedSheetColumns() const;

 signals:
  void pasteRequested();
  void copyRequested();
  void copyRechenwegRequested();
  // The tie of the shown row decided by a click on one of its marks.
  void decideRequested(int row, bool higher);
  // A key typed on the shown row: a digit, or "Backspace" for Backspace and Delete.
  void keyTyped(int row, const QString& key);
  // A click on the title of the sheet's column (0 the name), and the key for the next order.
  void sortRequested(int column);
  void sortNextRequested();

 protected:
  void updateGeometries() override;
  void keyPressEvent(QKeyEvent* event) override;
  // A reader entering the table hears its current cell, not only the table's name.
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ResultsTable(QWidget* parent);
  void fitHeader();

  int layingOut_ = 0;           // updateGeometries() calls under way
  bool titlesResized_ = false;  // the titles' height changed since the viewport was placed
  QWidget* tieChoice(int row, const QString& name, const QString& shown, const QString& lower,
                     const QString& higher);

  // The ties of the rows shown, for the context menu.
  struct RowTie {
    QString lower, higher;
    int decided = -1;  // 0 the lower, 1 the higher; -1 open
  };
  std::map<int, RowTie> ties_;
  bool punkte_ = false;  // the marks are points
  QString giveMark(const QString& mark) const;
  QAbstractButton* corner_ = nullptr;
  int nameOrder_ = 0;  // the names' order in the corner: 0 none, 1 up, -1 down
};

}  // namespace ferolim
