/*
 * Runs a pasted class through the single page's own Form, one student after another, and keeps the
 * texts it shows as table rows. paste() and setSetup() lead to computeAll(), which rebuilds the
 * rows from the kept pasted students, so a change of choice needs no new paste. For each row that
 * fits, outcomeOnPage() sets the choices, types the marks, presses the button, reads the fields
 * and presses again. The table and copy functions only read these rows but take their columns from
 * the current setup, so rows and setup have to change together.
 */
#include "page/class_sheet.h"

#include <algorithm>
#include <array>
#include <utility>

#include "page/form.h"
#include "page/layout.h"
#include "page/refusal.h"

namespace ferolim {

namespace {

// The single page's controls for one calculation, by layout name.
struct PageControls {
  // Both members view string literals from controlsOf(), so a copy of the struct may outlive the
  // call.
  std::string_view button;
  std::vector<std::string_view> results;  // in column order
};

// The order of the result names is the table's column order: titles, column count and cell texts
// all follow from it, so a name added here becomes a column in each of them.
PageControls controlsOf(Seite seite) {
  switch (seite) {
    case Seite::Noten_W:
      return {
          "Rechne_Button1",
          {"KDurchschnitt_Edit1", "LDurchschnitt_Edit1", "NotenDurchschnitt_Edit1", "Note_Edit1"}};
    case Seite::Punkte_W:
      return {"Rechne_Button2",
              {"PDurchschnitt_Edit2", "PunkteDurchschnitt_Edit2", "Punkte_Edit2"}};
    case Seite::Noten_D:
      return {"Rechne_Button3", {"NotenDurchschnitt_Edit3"}};
    case Seite::Punkte_D:
      return {"Rechne_Button4", {"PunkteDurchschnitt_Edit4"}};
  }
  failLoudly("a class sheet was given no calculation, number",
             std::to_string(static_cast<int>(seite)));
}

// The mark fields the marks go into, in order: class tests or the Klausur first.
std::vector<int> markFields(const ClassSetup& setup) {
  switch (setup.seite) {
    case Seite::Noten_W: {
      std::vector<int> fields;
      // With no class tests the list begins with the L fields and the first mark goes there; with
      // two, the third mark is the first to land in an L field.
      if (setup.anzahlKlassenarbeiten > 0) {
        fields = rowsOf("KA", "_Edit1", 1, setup.anzahlKlassenarbeiten);
      }
      const std::vector<int> sonstige = rowsOf("L", "_Edit1", 1, kSonstigeNotenFelder);
      fields.insert(fields.end(), sonstige.begin(), sonstige.end());
      return fields;
    }
    case Seite::Punkte_W: {
      // The Klausur field is part of the list whatever the weighting, so the first mark of a row
      // is the Klausur mark.
      std::vector<int> fields{rowOf("KL1_Edit2")};
      const std::vector<int> sonstige = rowsOf("P", "_Edit2", 1, kSonstigePunkteFelder);
      fields.insert(fields.end(), sonstige.begin(), sonstige.end());
      return fields;
    }
    case Seite::Noten_D:
      return rowsOf("N", "_Edit3", 1, kDurchschnittFelder);
    case Seite::Punkte_D:
      return rowsOf("P", "_Edit4", 1, kDurchschnittFelder);
  }
  return {};
}

// The radio buttons and typed weight that set the page to the choices.
void chooseOnPage(Form& page, const ClassSetup& setup) {
  if (setup.seite == Seite::Noten_W) {
    // Indexed by the enum's value, so the names must stand in the order of KlassenarbeitWichtung.
    static constexpr std::array<std::string_view, 6> kWeights = {
        "KA_W20_Radio1", "KA_W25_Radio1", "KA_W30_Radio1",
        "KA_W35_Radio1", "KA_W40_Radio1", "KA_andereW_Radio1"};
    // Bounds the number that is built into the radio button's name: 2 gives "KA2_Radio1".
    const int count =
        std::clamp(setup.anzahlKlassenarbeiten, 0, static_cast<int>(kKlassenarbeitFelder));
    page.choose("KA" + std::to_string(count) + "_Radio1");
    page.choose(kWeights[std::size_t(setup.klassenarbeitWichtung)]);
    if (setup.klassenarbeitWichtung == KlassenarbeitWichtung::Andere) {
      page.edit("KA_andereW_Edit1", setup.klassenarbeitWichtungText);
    }
  } else if (setup.seite == Seite::Punkte_W) {
    // Indexed by the value of KlausurWichtung, so the order must match that enum.
    static constexpr std::array<std::string_view, 3> kWeights = {"KL1_W40_Radio2", "KL1_W50_Radio2",
                                                                 "KL1_andereW_Radio2"};
    page.choose(kWeights[std::size_t(setup.klausurWichtung)]);
    if (setup.klausurWichtung == KlausurWichtung::Andere) {
      page.edit("KL1_andereW_Edit2", setup.klausurWichtungText);
    }
  }
}

std::string_view withoutLeadingBlanks(std::string_view text) {
  // The result views the caller's text and must not outlive it. Text that is empty or all blanks
  // gives an empty view.
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

bool isPoints(Seite seite) {
  return seite == Seite::Punkte_W || seite == Seite::Punkte_D;
}

// Spreadsheets drop a leading zero: a points cell of one digit is the two-digit mark.
std::string asTyped(std::string cell, Seite seite) {
  // On a points calculation "7" becomes "07"; "12", an empty cell and a single letter stay as they
  // are, and so does "7" on the Noten calculations.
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

// The page's reason without the field's label, which the row names by its cell instead.
std::string reasonForCell(const std::string& reason, int field) {
  const std::string prefix = "„" + std::string(labelOf(field)) + "“: ";
  // compare() looks at no more than the prefix's length, so a shorter reason simply differs and is
  // returned whole. „sonstige Leistung 5“: „7“ ist keine Note becomes „7“ ist keine Note.
  if (reason.compare(0, prefix.size(), prefix) == 0) {
    return reason.substr(prefix.size());
  }
  return reason;
}

}  // namespace

std::vector<std::string> resultColumnTitles(Seite seite) {
  std::vector<std::string> titles;
  for (const std::string_view name : controlsOf(seite).results) {
    titles.emplace_back(labelOf(rowOf(name)));
  }
  return titles;
}

int markFieldCount(const ClassSetup& setup) {
  // Counts the same list that outcomeOnPage() fills, so the limit and the fields cannot drift
  // apart.
  return static_cast<int>(markFields(setup).size());
}

StudentOutcome outcomeOnPage(Form& page, const ClassSetup& setup,
                             std::span<const std::string> marks) {
  const PageControls controls = controlsOf(setup.seite);
  const std::vector<int> fields = markFields(setup);
  chooseOnPage(page, setup);
  // Marks beyond the last field would be dropped without a word here; computeAll() turns such rows
  // away before calling.
  const std::size_t count = std::min(marks.size(), fields.size());
  for (std::size_t n = 0; n < count; ++n) {
    page.edit(fields[n], marks[n]);
  }
  const int button = rowOf(controls.button);
  page.press(button);
  // A reference into the live page, not a copy: everything needed from it must be read before the
  // second press below.
  const CalculatorPage& shown = *page.pageOf(button);

  StudentOutcome outcome;
  outcome.refused = shown.showsError();
  outcome.summary = shown.resultsText(", ");
  outcome.rechenweg = shown.rechenweg();
  for (const std::string_view name : controls.results) {
    outcome.results.emplace_back(withoutLeadingBlanks(page.state(name).text));
  }
  if (outcome.refused) {
    outcome.reason = shown.errorReason();
    // The mark of the first refusal, the one the reason names; none for the typed weight.
    if (const std::optional<int> field = fieldOfRefusal(shown.outcome().refusals.front())) {
      // Fields and marks share one order, so the position of the refused field is the index of its
      // mark. The typed weight's field is not in the list, which leaves refusedMark at -1.
      const auto at = std::find(fields.begin(), fields.end(), *field);
      if (at != fields.end()) {
        outcome.refusedMark = static_cast<int>(at - fields.begin());
      }
    }
  }
  page.press(button);  // "Neue Eingabe": the page empty for the next student
  return outcome;
}

ClassSheet::ClassSheet(std::string decimalSeparator)
    : decimalSeparator_(std::move(decimalSeparator)) {}

ClassSheet::~ClassSheet() = default;

bool ClassSheet::paste(std::string_view text) {
  // The paste is read into a local and moved into the members only after both checks, so a refused
  // one replaces the message but keeps the students and rows already there.
  PastedClass pasted = readPastedClass(text);
  if (pasted.refusal.empty() && pasted.students.empty()) {
    pasted.refusal = "Der eingefügte Text enthält keine Zeile mit Noten; nichts übernommen";
  }
  if (!pasted.refusal.empty()) {
    message_ = std::move(pasted.refusal);
    return false;
  }
  pasted_ = std::move(pasted.students);
  hasNames_ = pasted.hasNames;
  computeAll();
  return true;
}

void ClassSheet::setSetup(const ClassSetup& setup) {
  if (setup == setup_) {
    return;
  }
  setup_ = setup;
  // Without a class the message stays as it is; computeAll() would overwrite it with "0 Schüler
  // eingefügt".
  if (!pasted_.empty()) {
    computeAll();
  }
}

// The choices in setup_ survive, so the next paste is computed with them.
void ClassSheet::clear() {
  pasted_.clear();
  rows_.clear();
  hasNames_ = false;
  message_.clear();
}

void ClassSheet::computeAll() {
  rows_.clear();
  rows_.reserve(pasted_.size());
  // One Form serves the whole class, which works because outcomeOnPage() presses the button a
  // second time before the next student's marks are typed.
  Form page(decimalSeparator_);
  const int fieldCount = markFieldCount(setup_);
  int errors = 0;
  for (const PastedStudent& pasted : pasted_) {
    StudentRow row;
    row.line = pasted.line;
    row.name = pasted.name;
    row.firstMarkColumn = pasted.firstMarkColumn;
    for (const std::string& cell : pasted.marks) {
      // The padded mark goes into the row only; pasted_ keeps the cell as pasted, so a switch from
      // points to Noten starts from "9" again and not from "09".
      row.marks.push_back(asTyped(cell, setup_.seite));
    }
    const std::string zeile = "Zeile " + std::to_string(row.line);
    // Too many marks are refused without using the page. With 2 class tests and 39 other fields
    // the limit is 41, so a row of 42 marks ends here.
    if (static_cast<int>(row.marks.size()) > fieldCount) {
      row.outcome.refused = true;
      // One empty text per result column, so that the row has as many results as a computed one.
      row.outcome.results.assign(resultColumnTitles(setup_.seite).size(), std::string());
      row.error = zeile + ": " + std::to_string(row.marks.size()) +
                  (isPoints(setup_.seite) ? " Punktzahlen" : " Noten") + " für nur " +
                  std::to_string(fieldCount) + " Felder (" + fieldsDescription(setup_) + ")";
    } else {
      row.outcome = outcomeOnPage(page, setup_, row.marks);
      if (row.outcome.refused) {
        // The mark's index serves twice: it finds the field whose label is cut from the reason,
        // and added to the first mark column it gives the cell. First column 2 and index 5 name
        // "Spalte 7".
        const std::vector<int> fields = markFields(setup_);
        const int mark = row.outcome.refusedMark;
        row.error = mark < 0
                        ? zeile + ": " + row.outcome.reason
                        : zeile + ", Spalte " + std::to_string(row.firstMarkColumn + mark) + ": " +
                              reasonForCell(row.outcome.reason, fields[std::size_t(mark)]);
      }
    }
    errors += row.error.empty() ? 0 : 1;
    rows_.push_back(std::move(row));
  }
  // Replaces the message of an earlier paste. Three students with one refused row give "3 Schüler
  // eingefügt, 1 davon mit Fehler".
  message_ = std::to_string(rows_.size()) + " Schüler eingefügt";
  if (errors > 0) {
    message_ +=
        ", " + std::to_string(errors) + (errors == 1 ? " davon mit Fehler" : " davon mit Fehlern");
  }
}

std::vector<std::string> ClassSheet::columnTitles() const {
  std::vector<std::string> titles{"Name"};
  const std::vector<std::string> results = resultColumnTitles(setup_.seite);
  titles.insert(titles.end(), results.begin(), results.end());
  return titles;
}

int ClassSheet::columnCount() const {
  // The name column comes on top of the results: five columns for Noten_W, two for Noten_D.
  return 1 + static_cast<int>(controlsOf(setup_.seite).results.size());
}

std::string ClassSheet::cellText(int row, int column) const {
  // The row is not checked; callers must pass 0 to rowCount() - 1.
  const StudentRow& student = rows_[std::size_t(row)];
  if (column == 0) {
    return student.name;
  }
  // The reason takes the place of the first result, and the page's own texts for a refused row,
  // such as "Error", are not shown.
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
  // The error is used instead of the outcome's summary because it names line and cell, and because
  // a row with too many marks has no summary.
  return rowHeader(row) + ", " + (student.error.empty() ? student.outcome.summary : student.error);
}

std::string ClassSheet::copyResults() const {
  std::vector<int> rows(rows_.size());
  for (std::size_t n = 0; n < rows.size(); ++n) {
    rows[n] = static_cast<int>(n);
  }
  std::vector<int> columns;
  // Without names column 0 would be empty and each line would begin with a stray tab.
  for (int column = hasNames_ ? 0 : 1; column < columnCount(); ++column) {
    columns.push_back(column);
  }
  std::string text = copyCells(rows, columns);
  // copyCells() puts line ends only between rows, so the last one is added here; with no rows the
  // text stays empty.
  if (!text.empty()) {
    text += '\n';
  }
  return text;
}

std::string ClassSheet::copyCells(std::span<const int> rows, std::span<const int> columns) const {
  std::string text;
  for (const int& row : rows) {
    // The first element is recognised by its address, not its value, so a list that repeats a row
    // or column still gets its separators. The loops must therefore iterate by reference.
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
