#include "page/class_sheet.h"

#include <utility>

#include "page/layout.h"

namespace ferolim {

namespace {

bool isPoints(Seite seite) {
  return seite == Seite::Punkte_W || seite == Seite::Punkte_D;
}

// Spreadsheets drop a leading zero: a points cell of one digit is the two-digit mark.
std::string asTyped(std::string cell, Seite seite) {
  if (isPoints(seite) && cell.size() == 1 && cell[0] >= '0' && cell[0] <= '9') {
    cell.insert(cell.begin(), '0');
  }
  return cell;
}

// "(2 Klassenarbeiten und 39 sonstige Leistungen)": what a row's marks go into.
std::string fieldsDescription(const ClassSetup& setup) {
  switch (setup.seite) {
    case Seite::Noten_W: {
      const int count = setup.anzahlKlassenarbeiten;
      const std::string sonstige = std::to_string(kSonstigeNotenFelder) + " sonstige Leistungen";
      if (count == 0) {
        return sonstige;
      }
      return std::to_string(count) + (count == 1 ? " Klassenarbeit" : " Klassenarbeiten") +
             " und " + sonstige;
    }
    case Seite::Punkte_W:
      return "Klausur und " + std::to_string(kSonstigePunkteFelder) + " sonstige Leistungen";
    case Seite::Noten_D:
      return std::to_string(kDurchschnittFelder) + " Noten";
    case Seite::Punkte_D:
      return std::to_string(kDurchschnittFelder) + " Punktzahlen";
  }
  return {};
}

// The column of a row's mark field: where the paste had the cell, else (an empty field after the
// last cell) counted on from the last one.
int columnOfMark(const StudentRow& row, int mark) {
  const auto at = std::size_t(mark);
  if (at < row.markColumns.size()) {
    return row.markColumns[at];
  }
  const int last = row.markColumns.empty() ? row.firstMarkColumn - 1 : row.markColumns.back();
  return last + mark - static_cast<int>(row.markColumns.size()) + 1;
}

}  // namespace

std::vector<std::string> resultColumnTitles(Seite seite) {
  std::vector<std::string> titles;
  for (const ResultColumn& column : calculationOf(seite).columns) {
    titles.emplace_back(labelOf(rowOf(column.field)));
  }
  return titles;
}

int markFieldCount(const ClassSetup& setup) {
  return calculationOf(setup.seite).markSlotCount(setup);
}

StudentOutcome outcomeOf(const ClassSetup& setup, std::span<const std::string> marks,
                         std::string_view decimalSeparator) {
  const Calculation& calculation = calculationOf(setup.seite);
  const PageOutcome page = calculation.run(calculation.inputFor(setup, marks), decimalSeparator);
  StudentOutcome outcome;
  outcome.refused = page.refused();
  outcome.results = calculation.shownResults(page);
  outcome.summary = page.summaryText(", ");
  outcome.rechenweg = page.rechenwegText;
  if (outcome.refused) {
    outcome.reason = page.reason;
    outcome.markReason = page.reason;
    // The mark of the first refusal, the one the reason names; none for the typed weight.
    if (!page.refusals.empty()) {
      const Fehlerstelle& first = page.refusals.front();
      outcome.refusedMark = calculation.markSlotOf(setup, first);
      if (outcome.refusedMark >= 0) {
        outcome.markReason = FehlerGrund(first);
      }
    }
  }
  return outcome;
}

ClassSheet::ClassSheet(std::string decimalSeparator)
    : decimalSeparator_(std::move(decimalSeparator)) {}

ClassSheet::~ClassSheet() = default;

bool ClassSheet::paste(std::string_view text) {
  return paste(ClipboardTable{std::string(text), {}, {}});
}

bool ClassSheet::paste(const ClipboardTable& clipboard) {
  PastedClass pasted = readPastedClass(clipboard);
  if (pasted.refusal.empty() && pasted.students.empty()) {
    pasted.refusal = "Der eingefügte Text enthält keine Zeile mit Noten; nichts übernommen";
  }
  if (!pasted.refusal.empty()) {
    message_ = std::move(pasted.refusal);
    return false;
  }
  pasted_ = std::move(pasted.students);
  hasNames_ = pasted.hasNames;
  sheetPlaces_ = pasted.sheetPlaces;
  pastedSeparator_ = std::move(pasted.decimalSeparator);
  warning_ = std::move(pasted.warning);
  computeAll();
  return true;
}

void ClassSheet::setSetup(const ClassSetup& setup) {
  if (setup == setup_) {
    return;
  }
  setup_ = setup;
  if (!pasted_.empty()) {
    computeAll();
  }
}

void ClassSheet::clear() {
  pasted_.clear();
  rows_.clear();
  hasNames_ = false;
  sheetPlaces_ = false;
  pastedSeparator_.clear();
  warning_.clear();
  message_.clear();
}

void ClassSheet::computeAll() {
  rows_.clear();
  rows_.reserve(pasted_.size());
  const int fieldCount = markFieldCount(setup_);
  int errors = 0;
  for (const PastedStudent& pasted : pasted_) {
    StudentRow row;
    row.line = pasted.line;
    row.name = pasted.name;
    row.firstMarkColumn = pasted.firstMarkColumn;
    row.markColumns = pasted.markColumns;
    for (const std::string& cell : pasted.marks) {
      row.marks.push_back(asTyped(cell, setup_.seite));
    }
    const std::string zeile =
        "Zeile " + std::to_string(row.line) + (sheetPlaces_ ? "" : " der eingefügten Auswahl");
    if (!pasted.fault.empty()) {
      row.outcome.refused = true;
      row.outcome.results.assign(resultColumnTitles(setup_.seite).size(), std::string());
      row.error = placeOf(sheetPlaces_, row.line, pasted.faultColumn) + ": " + pasted.fault;
    } else if (static_cast<int>(row.marks.size()) > fieldCount) {
      row.outcome.refused = true;
      row.outcome.results.assign(resultColumnTitles(setup_.seite).size(), std::string());
      row.error = zeile + ": " + std::to_string(row.marks.size()) +
                  (isPoints(setup_.seite) ? " Punktzahlen" : " Noten") + " für nur " +
                  std::to_string(fieldCount) + " Felder (" + fieldsDescription(setup_) + ")";
    } else {
      row.outcome = outcomeOf(setup_, row.marks, decimalSeparator_);
      if (row.outcome.refused) {
        const int mark = row.outcome.refusedMark;
        row.error = mark < 0 ? zeile + ": " + row.outcome.reason
                             : placeOf(sheetPlaces_, row.line, columnOfMark(row, mark)) + ": " +
                                   row.outcome.markReason;
      }
    }
    errors += row.error.empty() ? 0 : 1;
    rows_.push_back(std::move(row));
  }
  message_ = std::to_string(rows_.size()) + " Schüler eingefügt";
  if (errors > 0) {
    message_ +=
        ", " + std::to_string(errors) + (errors == 1 ? " davon mit Fehler" : " davon mit Fehlern");
  }
  if (!warning_.empty()) {
    message_ += ". " + warning_;
  }
}

std::vector<std::string> ClassSheet::columnTitles() const {
  std::vector<std::string> titles{"Name"};
  const std::vector<std::string> results = resultColumnTitles(setup_.seite);
  titles.insert(titles.end(), results.begin(), results.end());
  return titles;
}

int ClassSheet::columnCount() const {
  return 1 + static_cast<int>(calculationOf(setup_.seite).columns.size());
}

std::string ClassSheet::cellText(int row, int column) const {
  const StudentRow& student = rows_[std::size_t(row)];
  if (column == 0) {
    return student.name;
  }
  if (!student.error.empty()) {
    return column == 1 ? student.error : std::string();
  }
  const std::size_t at = std::size_t(column - 1);
  return at < student.outcome.results.size() ? student.outcome.results[at] : std::string();
}

std::string ClassSheet::rowHeader(int row) const {
  const StudentRow& student = rows_[std::size_t(row)];
  if (!student.name.empty()) {
    return student.name;
  }
  return "Zeile " + std::to_string(student.line);
}

std::string ClassSheet::rowSummary(int row) const {
  const StudentRow& student = rows_[std::size_t(row)];
  return rowHeader(row) + ", " + (student.error.empty() ? student.outcome.summary : student.error);
}

std::string ClassSheet::copyResults() const {
  std::vector<int> rows(rows_.size());
  for (std::size_t n = 0; n < rows.size(); ++n) {
    rows[n] = static_cast<int>(n);
  }
  std::vector<int> columns;
  for (int column = hasNames_ ? 0 : 1; column < columnCount(); ++column) {
    columns.push_back(column);
  }
  std::string text = copyCells(rows, columns);
  if (!text.empty()) {
    text += '\n';
  }
  return text;
}

std::string ClassSheet::copyCells(std::span<const int> rows, std::span<const int> columns) const {
  std::string text;
  for (const int& row : rows) {
    if (&row != rows.data()) {
      text += '\n';
    }
    for (const int& column : columns) {
      if (&column != columns.data()) {
        text += '\t';
      }
      text += cellText(row, column);
    }
  }
  return text;
}

}  // namespace ferolim
