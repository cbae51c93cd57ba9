// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ClassPageView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QShortcut>

#include "page/layout.h"
#include "window/ClipboardTable.h"
#include "window/toolkit/Accessibility.h"
#include "window/toolkit/CalcButton.h"
#include "window/toolkit/EntryField.h"
#include "window/toolkit/LinesField.h"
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
      controls_(controls),
      apply_(std::move(apply)),
      tableRow_(rowOf("Klasse_Tabelle6")),
      rechenwegRow_(rowOf("Klasse_Rechenweg_Edit6")),
      copyButtonRow_(rowOf("Klasse_Kopieren_Button6")),
      spiegelCopyButtonRow_(rowOf("Klasse_Spiegel_Kopieren_Button6")),
      messageRow_(rowOf("Klasse_Meldung_Label6")) {}

ResultsTable* ClassPageView::table() const {
  return static_cast<ResultsTable*>(controls_[std::size_t(tableRow_)]);
}

void ClassPageView::connectRow(int row) {
  QWidget* control = controls_[std::size_t(row)];
  if (row == tableRow_) {
    // Ctrl+V anywhere on the page but in its typed weights, which paste as any field does.
    auto* paste = new QShortcut(QKeySequence::Paste, controls_[std::size_t(rowOf("Klasse"))]);
    paste->setContext(Qt::WidgetWithChildrenShortcut);
    connect(paste, &QShortcut::activated, this, &ClassPageView::pasteClass);
    auto* results = static_cast<ResultsTable*>(control);
    connect(results, &ResultsTable::pasteRequested, this, &ClassPageView::pasteClass);
    connect(results, &ResultsTable::copyRequested, this, [this] {
      const std::optional<std::string> text = tableCopyText();
      // Every result goes with its numbers as values; a selection of cells as text.
      toClipboard(text, text == model_.copy(tableRow_) ? model_.copyHtml(tableRow_) : std::nullopt);
    });
    connect(results, &ResultsTable::copyRechenwegRequested, this,
            [this] { toClipboard(model_.copy(rechenwegRow_)); });
    connect(results, &QTableWidget::currentCellChanged, this,
            [this](int student) { apply_(model_.selectStudent(student)); });
    connect(results, &ResultsTable::decideRequested, this,
            [this](int student, bool higher) { apply_(model_.decideStudent(student, higher)); });
    connect(results, &ResultsTable::keyTyped, this, [this](int student, const QString& key) {
      apply_(model_.typeOnStudent(student, key.toStdString()));
    });
    connect(results, &ResultsTable::sortRequested, this,
            [this](int column) { apply_(model_.sortStudents(column)); });
    connect(results, &ResultsTable::sortNextRequested, this,
            [this] { apply_(model_.sortStudentsNext()); });
  } else if (row == copyButtonRow_ || row == spiegelCopyButtonRow_) {
    auto* copy = static_cast<CalcButton*>(control);
    const auto copyResults = [this, row] { toClipboard(model_.copy(row), model_.copyHtml(row)); };
    connect(copy, &QPushButton::clicked, this, copyResults);
    connect(copy, &CalcButton::copyPressed, this, copyResults);
  } else if (row == messageRow_) {
    // A long refusal wraps rather than running under the buttons beside it.
    auto* message = static_cast<QLabel*>(control);
    message->setWordWrap(true);
    // From the top: a warning's first words stay in view when it runs longer than the label.
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  } else if (row == rechenwegRow_) {
    static_cast<LinesField*>(control)->setRechenwegSource(
        [this] { return fromUtf8(model_.copy(rechenwegRow_).value_or("")); });
  } else if (layoutRow(row).kind == ControlKind::Entry) {
    // A spreadsheet row pasted into a mark field fills the fields after it; the model says when.
    static_cast<EntryField*>(control)->setPasteHandler([this, row](const QString& text) {
      const std::optional<Changes> changes = model_.paste(row, text.toStdString());
      if (changes) {
        apply_(*changes);
      }
      return changes.has_value();
    });
  }
}

void ClassPageView::pasteClass() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  const Changes changes =
      model_.pasteClass(data != nullptr ? clipboardTableOf(*data) : ClipboardTable{});
  apply_(changes);
  // The same class pasted again changes no cell, so the table is not filled anew; its current
  // row and selection start anew all the same, on the student whose Rechenweg shows. A refused
  // paste moves no focus and changes nothing here.
  ResultsTable* results = table();
  const int student = model_.classPage().selectedStudent();
  if (changes.focus && student >= 0 && student < results->rowCount() &&
      (results->currentRow() != student || results->selectionModel()->hasSelection())) {
    const QSignalBlocker quiet(results);
    results->clearSelection();
    results->selectionModel()->setCurrentIndex(results->model()->index(student, 0),
                                               QItemSelectionModel::NoUpdate);
  }
}

std::optional<std::string> ClassPageView::tableCopyText() const {
  const ResultsTable* results = table();
  const std::vector<int> rows = results->selectedSheetRows();
  const std::vector<int> columns = results->selectedSheetColumns();
  const std::size_t cells = results->selectionModel()->selectedIndexes().size();
  if (rows.empty() || cells == std::size_t(results->rowCount()) * results->columnCount()) {
    return model_.copy(tableRow_);
  }
  return model_.classOverview().copyCells(rows, columns);
}

void ClassPageView::toClipboard(const std::optional<std::string>& text,
                                const std::optional<std::string>& html) {
  if (text) {
    QGuiApplication::clipboard()->setMimeData(mimeDataOf(*text, html.value_or("")));
    announce(table(), copiedAnnouncement());
  }
}

}  // namespace ferolim
