#include "window/ClassPageView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QShortcut>

#include "page/layout.h"
#include "window/toolkit/CalcButton.h"
#include "window/toolkit/DisplayField.h"
#include "window/toolkit/EntryField.h"
#include "window/toolkit/ResultsTable.h"

namespace ferolim {

namespace {

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

ClassPageView::ClassPageView(Form& model, const std::vector<QWidget*>& controls,
                             std::function<void(const Changes&)> apply, QObject* parent)
    : QObject(parent),
      model_(model),
      apply_(std::move(apply)),
      table_(static_cast<ResultsTable*>(controls[std::size_t(rowOf("Klasse_Tabelle6"))])),
      tableRow_(rowOf("Klasse_Tabelle6")),
      rechenwegRow_(rowOf("Klasse_Rechenweg_Edit6")) {
  // Ctrl+V anywhere on the page but in its typed weights, which paste as any field does.
  auto* paste = new QShortcut(QKeySequence::Paste, controls[std::size_t(rowOf("Klasse"))]);
  paste->setContext(Qt::WidgetWithChildrenShortcut);
  connect(paste, &QShortcut::activated, this, &ClassPageView::pasteClass);
  connect(table_, &ResultsTable::pasteRequested, this, &ClassPageView::pasteClass);
  connect(table_, &ResultsTable::copyRequested, this, [this] { toClipboard(tableCopyText()); });
  connect(table_, &ResultsTable::copyRechenwegRequested, this,
          [this] { toClipboard(model_.copy(rechenwegRow_)); });
  connect(table_, &QTableWidget::currentCellChanged, this,
          [this](int row) { apply_(model_.selectStudent(row)); });

  const int copyButton = rowOf("Klasse_Kopieren_Button6");
  auto* copy = static_cast<CalcButton*>(controls[std::size_t(copyButton)]);
  connect(copy, &QPushButton::clicked, this,
          [this, copyButton] { toClipboard(model_.copy(copyButton)); });
  connect(copy, &CalcButton::copyPressed, this,
          [this, copyButton] { toClipboard(model_.copy(copyButton)); });
  static_cast<DisplayField*>(controls[std::size_t(rechenwegRow_)])->setRechenwegSource([this] {
    return fromUtf8(model_.copy(rechenwegRow_).value_or(""));
  });

  // A spreadsheet row pasted into a mark field fills the fields after it; the model says when.
  for (int row = 0; row < static_cast<int>(controls.size()); ++row) {
    if (layoutRow(row).kind != ControlKind::Entry) {
      continue;
    }
    static_cast<EntryField*>(controls[std::size_t(row)])
        ->setPasteHandler([this, row](const QString& text) {
          const std::optional<Changes> changes = model_.paste(row, text.toStdString());
          if (changes) {
            apply_(*changes);
          }
          return changes.has_value();
        });
  }
}

void ClassPageView::pasteClass() {
  const QString text = QGuiApplication::clipboard()->text();
  apply_(model_.pasteClass(text.toStdString()));
  if (model_.classSheet().rowCount() > 0 && table_->currentRow() < 0) {
    const QSignalBlocker quiet(table_);
    table_->setCurrentCell(model_.classPage().selectedStudent(), 0);
  }
}

std::optional<std::string> ClassPageView::tableCopyText() const {
  const std::vector<int> rows = table_->selectedSheetRows();
  const std::vector<int> columns = table_->selectedSheetColumns();
  const std::size_t cells = table_->selectionModel()->selectedIndexes().size();
  if (rows.empty() || cells == std::size_t(table_->rowCount()) * table_->columnCount()) {
    return model_.copy(tableRow_);
  }
  return model_.classSheet().copyCells(rows, columns);
}

void ClassPageView::toClipboard(const std::optional<std::string>& text) {
  if (text) {
    QGuiApplication::clipboard()->setText(fromUtf8(*text));
  }
}

}  // namespace ferolim
