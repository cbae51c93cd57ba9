// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/class_sheet.h"

#include <algorithm>
#include <utility>

#include "page/layout.h"

namespace ferolim {

namespace {

// Spreadsheets drop a leading zero: a points cell of one digit is the two-digit mark.
std::string asTyped(std::string cell, const Calculation& calculation) {
  // Only a lone digit is padded: "9" becomes "09", while "10", a word or an empty gap passes
  // through unchanged.
  if (calculation.punkte && cell.size() == 1 && cell[0] >= '0' && cell[0] <= '9') {
    cell.insert(cell.begin(), '0');
  }
  return cell;
}

// The column of a row's mark field: where the paste had the cell, else (an empty field after the
// last cell) counted on from the last one.
int columnOfMark(const StudentRow& row, int mark) {
  // With marks read from columns 3, 4 and 5, mark 1 is in column 4. Mark 4 lies past the last cell
  // and counts on from column 5: 5 + 4 - 3 + 1 = 7. A row without cells starts from
  // firstMarkColumn - 1, so its mark 0 lands on firstMarkColumn itself.
  const auto at = std::size_t(mark);
  if (at < row.markColumns.size()) {
    return row.markColumns[at];
  }
  const int last = row.markColumns.empty() ? row.firstMarkColumn - 1 : row.markColumns.back();
  return last + mark - static_cast<int>(row.markColumns.size()) + 1;
}

// The marks a row was read with, as the teacher can compare them with the sheet: "5 4 | 2 6 5
// 1", the class tests (or the Klausur) before the bar; gaps left out.
std::string marksText(const StudentRow& row, const ClassSetup& setup) {
  // The class tests or the Klausur: the families before the other marks.
  const Calculation& calculation = calculationOf(setup.seite);
  // Every family but the last is summed, so a calculation with a single family keeps 0 and gets no
  // bar.
  int before = 0;
  for (std::size_t family = 0; family + 1 < calculation.marks.size(); ++family) {
    before += calculation.marks[family].slotCount(setup);
  }
  std::string text;
  for (std::size_t n = 0; n < row.marks.size(); ++n) {
    // The bar depends on the slot index, not on the marks written so far: two empty class tests
    // followed by a 2 read "| 2". A row that ends before this slot gets no bar.
    if (before > 0 && static_cast<int>(n) == before) {
      text += text.empty() ? "|" : " |";
    }
    if (!row.marks[n].empty()) {
      text += (text.empty() ? "" : " ") + row.marks[n];
    }
  }
  return text;
}

// One pass over the characters, so the ampersand of an entity just written is not escaped again.
std::string escapedHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\n':
        escaped += ' ';  // Gnumeric drops a <br> without a blank: a name on one line
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

// The titles are the layout labels of the result fields. computeAll() also uses their number to
// give a refused row as many blank results as there are columns.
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

// Runs the calculation once and then sorts its refusals into two kinds: those of a typed weight,
// which concern the choices and go to choiceFault, and those of the row's own marks, which go to
// reason, markReason and refusedMark. computeAll() builds the row's error from the second kind
// only.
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
    // The page's reason is the starting value and stays where the page refuses without listing any
    // refusal.
    outcome.reason = page.reason;
    outcome.markReason = page.reason;
    // The row's own first refusal; a refused typed weight is the choices' fault, not the row's.
    const Fehlerstelle* own = nullptr;
    for (const Fehlerstelle& stelle : page.refusals) {
      if (stelle.rolle == FeldRolle::Wichtung) {
        if (outcome.choiceFault.empty()) {
          outcome.choiceFault = refusalReason(stelle);
        }
      } else if (own == nullptr) {
        own = &stelle;
      }
    }
    if (own != nullptr) {
      outcome.reason = refusalReason(*own);
      outcome.markReason = outcome.reason;
      // The mark of the refusal, the one the reason names.
      outcome.refusedMark = calculation.markSlotOf(setup, *own);
      // With a slot found, computeAll() can name the cell, so the label of the field is dropped
      // from the text. Without one, markReason stays the full reason.
      if (outcome.refusedMark >= 0) {
        outcome.markReason = FehlerGrund(*own);
      }
    } else if (!outcome.choiceFault.empty()) {
      // Only the choices are at fault here. The empty reason keeps computeAll() from giving the
      // row an error or counting it as one.
      outcome.reason.clear();
      outcome.markReason.clear();
    }
  }
  return outcome;
}

ClassSheet::ClassSheet(std::string decimalSeparator)
    : decimalSeparator_(std::move(decimalSeparator)) {}

ClassSheet::~ClassSheet() = default;

// Plain text takes the same path as a clipboard table whose other parts are empty.
bool ClassSheet::paste(std::string_view text) {
  return paste(ClipboardTable{std::string(text), {}, {}});
}

// The text is read into a local first. A refusal replaces message_ alone, so the class pasted
// before, its rows and its warning stay as they were.
bool ClassSheet::paste(const ClipboardTable& clipboard) {
  PastedClass pasted = readPastedClass(clipboard);
  // A readable text without students becomes a refusal too, so an empty list never replaces the
  // class already there.
  if (pasted.refusal.empty() && pasted.students.empty()) {
    pasted.refusal = "Der eingefügte Text enthält keine Zeile mit Noten; nichts übernommen";
  }
  if (!pasted.refusal.empty()) {
    message_ = std::move(pasted.refusal);
    return false;
  }
  // All of this must be stored before computeAll(), which reads the students and sheetPlaces_ and
  // puts notice_ into the message.
  pasted_ = std::move(pasted.students);
  hasNames_ = pasted.hasNames;
  sheetPlaces_ = pasted.sheetPlaces;
  pastedSeparator_ = std::move(pasted.decimalSeparator);
  warning_ = std::move(pasted.warning);
  notice_ = std::move(pasted.notice);
  computeAll();
  return true;
}

void ClassSheet::setSetup(const ClassSetup& setup) {
  // An equal setup keeps the rows and also message_, which may still hold the refusal of the last
  // paste.
  if (setup == setup_) {
    return;
  }
  setup_ = setup;
  // Without a class the setup is only stored for the next paste; computing would put a count of 0
  // students into the message.
  if (!pasted_.empty()) {
    computeAll();
  }
}

// setup_ stays, so the next paste is computed with the choices made before.
void ClassSheet::clear() {
  pasted_.clear();
  rows_.clear();
  hasNames_ = false;
  sheetPlaces_ = false;
  pastedSeparator_.clear();
  warning_.clear();
  notice_.clear();
  message_.clear();
}

// Builds every row anew from pasted_, in the same order, so a row index means the same student
// before and after a change of setup. It starts from the raw cells because asTyped() depends on
// the calculation: a "9" is "09" for points but must be "9" again for Noten.
void ClassSheet::computeAll() {
  rows_.clear();
  choiceFault_.clear();
  rows_.reserve(pasted_.size());
  const Calculation& calculation = calculationOf(setup_.seite);
  const int fieldCount = calculation.markSlotCount(setup_);
  int errors = 0;
  for (const PastedStudent& pasted : pasted_) {
    StudentRow row;
    row.line = pasted.line;
    row.name = pasted.name;
    row.firstMarkColumn = pasted.firstMarkColumn;
    row.markColumns = pasted.markColumns;
    for (const std::string& cell : pasted.marks) {
      row.marks.push_back(asTyped(cell, calculation));
    }
    const std::string zeile =
        "Zeile " + std::to_string(row.line) + (sheetPlaces_ ? "" : " der eingefügten Auswahl");
    // A fault found while reading comes first, and the marks are then not calculated. The blank
    // results keep one entry for each result column.
    if (!pasted.fault.empty()) {
      row.outcome.refused = true;
      row.outcome.results.assign(resultColumnTitles(setup_.seite).size(), std::string());
      row.error = placeOf(sheetPlaces_, row.line, pasted.faultColumn) + ": " + pasted.fault;
    } else if (static_cast<int>(row.marks.size()) > fieldCount) {
      row.outcome.refused = true;
      row.outcome.results.assign(resultColumnTitles(setup_.seite).size(), std::string());
      row.error = zeile + ": " + std::to_string(row.marks.size()) +
                  (calculation.punkte ? " Punktzahlen" : " Noten") + " für nur " +
                  std::to_string(fieldCount) + " Felder (" + calculation.markSlotsInWords(setup_) +
                  ")";
    } else {
      row.outcome = outcomeOf(setup_, row.marks, decimalSeparator_);
      // The first fault found is enough, as the choices are the same for the whole class.
      if (choiceFault_.empty()) {
        choiceFault_ = row.outcome.choiceFault;
      }
      // A row refused only by the choices has an empty reason and so keeps an empty error;
      // messageWith() states that fault once for all.
      if (row.outcome.refused && !row.outcome.reason.empty()) {
        const int mark = row.outcome.refusedMark;
        row.error = mark < 0 ? zeile + ": " + row.outcome.reason
                             : placeOf(sheetPlaces_, row.line, columnOfMark(row, mark)) + ": " +
                                   row.outcome.markReason;
      }
    }
    // Rows are counted, not refusals: a row with three bad marks adds 1.
    errors += row.error.empty() ? 0 : 1;
    rows_.push_back(std::move(row));
  }
  errors_ = errors;
  // Comes last, because messageWith() reads rows_, errors_ and choiceFault_.
  message_ = messageWith({});
}

// Composes the text from the stored state and leaves message_ alone, so it can be asked again
// after each decision. With 28 rows, 2 errors and no decisions it gives "28 Schüler eingefügt, 2
// davon mit Fehlern".
std::string ClassSheet::messageWith(std::string_view decisions) const {
  std::string message;
  if (!choiceFault_.empty()) {
    message = "Keine Ergebnisse: " + choiceFault_ + ". ";
  }
  message += std::to_string(rows_.size()) + (decisions.empty() ? " Schüler eingefügt" : " Schüler");
  if (errors_ > 0) {
    message += ", " + std::to_string(errors_) +
               (errors_ == 1 ? " davon mit Fehler" : " davon mit Fehlern");
  }
  if (!decisions.empty()) {
    message += ", ";
    message += decisions;
  }
  // A warning comes first, where a narrow status line shows it; a note after the count.
  if (notice_.rfind("Achtung", 0) == 0) {
    // This puts the warning even before the fault of the choices.
    message = notice_ + ". " + message;
  } else if (!notice_.empty()) {
    message += "; " + notice_;
  }
  return message;
}

std::vector<std::string> ClassSheet::columnTitles() const {
  std::vector<std::string> titles{"Name",
                                  calculationOf(setup_.seite).punkte ? "Punktzahlen" : "Noten"};
  const std::vector<std::string> results = resultColumnTitles(setup_.seite);
  titles.insert(titles.end(), results.begin(), results.end());
  return titles;
}

// Counts the same column list that columnTitles() takes its titles from, so the two agree.
int ClassSheet::columnCount() const {
  return kFirstResultColumn + static_cast<int>(calculationOf(setup_.seite).columns.size());
}

// Name and marks show in every case. For the results the row's own error goes before the fault of
// the choices, and it stands in the first result column only, so that a copied line holds it once.
std::string ClassSheet::cellText(int row, int column) const {
  const StudentRow& student = rows_[std::size_t(row)];
  if (column == kNameColumn) {
    return student.name;
  }
  if (column == kMarksColumn) {
    return marksText(student, setup_);
  }
  if (!student.error.empty()) {
    return column == kFirstResultColumn ? student.error : std::string();
  }
  if (!choiceFault_.empty()) {
    return std::string();
  }
  // Column 2 is results[0]; an index past the results gives an empty cell.
  const std::size_t at = std::size_t(column - kFirstResultColumn);
  return at < student.outcome.results.size() ? student.outcome.results[at] : std::string();
}

std::string ClassSheet::rowHeader(int row) const {
  const StudentRow& student = rows_[std::size_t(row)];
  if (!student.name.empty()) {
    // A name the sheet breaks into two lines reads on one in a row as high as the others.
    std::string header = student.name;
    std::replace(header.begin(), header.end(), '\n', ' ');
    return header;
  }
  return "Zeile " + std::to_string(student.line);
}

std::string ClassSheet::rowSummary(int row) const {
  const StudentRow& student = rows_[std::size_t(row)];
  // The same precedence as in cellText(): the row's error, then the choices' fault, then the
  // result.
  const std::string& said = !student.error.empty()  ? student.error
                            : !choiceFault_.empty() ? choiceFault_
                                                    : student.outcome.summary;
  return rowHeader(row) + ", " + said;
}

std::string ClassSheet::copyResults() const {
  std::vector<int> rows(rows_.size());
  for (std::size_t n = 0; n < rows.size(); ++n) {
    rows[n] = static_cast<int>(n);
  }
  // copyCells() puts line ends between rows only; the one after the last row is added below, and
  // an empty class copies as "".
  std::string text = copyCells(rows, copiedColumns());
  if (!text.empty()) {
    text += '\n';
  }
  return text;
}

std::string ClassSheet::copyResultsHtml() const {
  return resultsHtml([this](int row, int column) { return cellText(row, column); });
}

std::string ClassSheet::copiedText(const std::string& cell) const {
  // A "3,375" goes out as "3.375" when the pasted table used a point. The line break is replaced
  // because copyCells() ends a row with one.
  std::string text = withSeparator(cell, copySeparator());
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string ClassSheet::htmlTable(const std::vector<std::vector<std::string>>& rows,
                                  std::size_t firstNumber) const {
  const std::string separator = copySeparator();
  // LibreOffice reads sdval in the language sdnum names: a German "1031" takes "2.584" for 2584
  // (found with LibreOffice Calc 7.4 in a German locale). The value is always written with a
  // point, so its language is always English; the cell shows in the sheet's own format.
  const std::string language = "1033";
  std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
  for (const std::vector<std::string>& row : rows) {
    html += "<tr>";
    for (std::size_t at = 0; at < row.size(); ++at) {
      const std::string& text = row[at];
      // Cells before firstNumber are text whatever they hold, so a name made of digits is not
      // turned into a number.
      if (const std::optional<std::string> value =
              at >= firstNumber ? valueOf(text) : std::nullopt) {
        // The attributes take the value with a point, the visible text the separator of the copy:
        // "3,375" carries 3.375.
        html += "<td sdval=\"" + *value + "\" sdnum=\"" + language + ";\" x:num=\"" + *value +
                "\">" + withSeparator(text, separator) + "</td>";
      } else {
        html += "<td>" + escapedHtml(text) + "</td>";
      }
    }
    html += "</tr>\n";
  }
  return html + "</table></body></html>\n";
}

std::vector<int> ClassSheet::copiedColumns() const {
  std::vector<int> columns;
  if (hasNames_) {
    columns.push_back(kNameColumn);
  }
  for (int column = kFirstResultColumn; column < columnCount(); ++column) {
    columns.push_back(column);
  }
  return columns;
}

std::string ClassSheet::copySeparator() const {
  return pastedSeparator_.empty() ? decimalSeparator_ : pastedSeparator_;
}

// Accepts digits, optionally followed by one separator and more digits. "3,375" gives "3.375"; "2
// oder 3", "3,", ",5", a signed number and an empty text give none.
std::optional<std::string> ClassSheet::valueOf(const std::string& text) const {
  const std::size_t point = text.find(decimalSeparator_);
  const std::string whole = text.substr(0, point);
  const std::string decimals =
      point == std::string::npos ? "" : text.substr(point + decimalSeparator_.size());
  const auto digits = [](const std::string& part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(whole) || (point != std::string::npos && !digits(decimals))) {
    return std::nullopt;
  }
  std::string value = whole;
  // "09" becomes "9"; the last digit stays, so "0,5" gives "0.5" and "00" gives "0".
  while (value.size() > 1 && value.front() == '0') {
    value.erase(value.begin());
  }
  return decimals.empty() ? value : value + "." + decimals;
}

std::string ClassSheet::withSeparator(const std::string& text, const std::string& separator) const {
  // Text that is no number is returned as it is, so a comma inside a reason survives.
  if (!valueOf(text) || separator == decimalSeparator_) {
    return text;
  }
  const std::size_t point = text.find(decimalSeparator_);
  if (point == std::string::npos) {
    return text;
  }
  return text.substr(0, point) + separator + text.substr(point + decimalSeparator_.size());
}

std::string ClassSheet::copyCells(std::span<const int> rows, std::span<const int> columns) const {
  std::string text;
  for (const int& row : rows) {
    // The address is compared, not the value, so a row or column number listed twice still gets
    // its separator.
    if (&row != rows.data()) {
      text += '\n';
    }
    for (const int& column : columns) {
      if (&column != columns.data()) {
        text += '\t';
      }
      text += copiedText(cellText(row, column));
    }
  }
  return text;
}

}  // namespace ferolim
