#pragma once

#include <QTableWidget>

#include <vector>

namespace ferolim {

class ClassSheet;

// The results of a pasted class: a read-only table with a column header per result and a row
// header per student (the name, or the line where the paste had none). Each row's first cell
// tells a reader the whole row ("Anna, Durchschnitt 3,375, Note 3"), each other cell its column's
// title with the value. Ctrl+V, Ctrl+C and the context menu are handed on as requests; the
// window decides what they do.
class ResultsTable : public QTableWidget {
  Q_OBJECT
 public:
  explicit ResultsTable(QWidget* parent);

  // Shows the sheet's rows and columns (its column 0, the name, as the row headers), with the
  // row `current` (-1: none) as the current one but nothing selected: Ctrl+C then copies every
  // result until the user selects cells.
  void fill(const ClassSheet& sheet, int current);
  // The selected cells as the sheet's rows and columns, in order; the name column is among the
  // columns when whole rows are selected. Empty without a selection.
  std::vector<int> selectedSheetRows() const;
  std::vector<int> selectedSheetColumns() const;

 signals:
  void pasteRequested();
  void copyRequested();
  void copyRechenwegRequested();

 protected:
  void updateGeometries() override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void fitHeader();

  int layingOut_ = 0;           // updateGeometries() calls under way
  bool titlesResized_ = false;  // the titles' height changed since the viewport was placed
};

}  // namespace ferolim
