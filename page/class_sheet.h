// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page "Klasse" without a toolkit: a whole class pasted from a spreadsheet, every student's
// result by the single pages' own rules, the results copied back. Nothing is stored anywhere:
// the class lives in this object only.
//
// How a view uses it
// - Through the Form (page/form.h), like every page: the radio buttons, typed weights and
//   buttons of the page are layout rows ("Klasse_..._Radio6", "Klasse_Kopieren_Button6") and go
//   to Form::choose, Form::edit and Form::press. A paste anywhere on the page goes to
//   Form::pasteClass(text); a selected table row to Form::selectStudent(index). Each returns
//   Changes as the other events do.
// - The table's row is "Klasse_Tabelle6" (ControlKind::Table). When it is among the changed rows,
//   the view rebuilds its table from Form::classSheet(): columnTitles() heads the columns
//   (column 0 the name), rowCount() rows, cellText(row, column) each cell, rowHeader(row) each
//   row's header and rowSummary(row) what a reader says for the row ("Anna, Durchschnitt 3,375,
//   Note 3"). A student whose marks the page refuses has the reason in column 1
//   (student(row).error, "Zeile 4, Spalte 7: „7“ ist keine Note (1 bis 6)") and the other result
//   columns empty.
// - Copying: Form::copy on the page's copy button or on the table gives every result
//   (copyResults()); a view's own selection copies copyCells(rows, columns); a single cell copies
//   as itself. The selected student's Rechenweg is the text and description of the row
//   "Klasse_Rechenweg_Edit6"; the page's message (a refused paste, the count of students) is the
//   caption of "Klasse_Meldung_Label6".

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculations.h"
#include "core/fehler.h"
#include "page/calculation.h"
#include "page/pasted_class.h"

namespace ferolim {

// The calculation a class uses and its choices, as on that calculation's page.
using ClassSetup = CalculationSetup;

// What the single page shows for one student's marks.
struct StudentOutcome {
  // The page's result fields in column order, each trimmed of its leading blanks (after a refusal
  // the main result's "Error" among them).
  std::vector<std::string> results;
  // The page's averages and mark with their labels ("Durchschnitt 3,375, Note 3"); after a
  // refusal, the page's reason.
  std::string summary;
  std::string rechenweg;  // lines joined by "\n"; "" after a refusal
  bool refused = false;
  // The page's first reason as its result field says it ("„sonstige Leistung 5“: „7“ ist keine
  // Note (1 bis 6)"), and the index into the marks of the field it names; -1 for a reason that
  // names no mark (no mark at all, the typed weight).
  std::string reason;
  int refusedMark = -1;
  // The reason a choice of the page refuses every row, whatever its marks (a typed weight
  // missing or out of range): "„Wichtung der Klassenarbeiten“: keine Zahl eingetragen"; "" when
  // the choices are sound. The other fields above then go by the row's own first refusal.
  std::string choiceFault;
  // The same reason without the field's label, for a cell that names the mark itself ("„7“ ist
  // keine Note (1 bis 6)"); the whole reason where it names no mark.
  std::string markReason;
};

// The field labels of the calculation's result columns, in the single page's order
// ("Durchschnitt der Klassenarbeiten", ..., "Note").
std::vector<std::string> resultColumnTitles(Seite seite);

// How many marks a row may hold with these choices: the page's shown mark fields.
int markFieldCount(const ClassSetup& setup);

// One student's marks by the single page's own calculation (page/calculation.h): the marks go
// into the page's mark fields in order (class tests or the Klausur first on the weighted pages).
// At most markFieldCount(setup) marks.
StudentOutcome outcomeOf(const ClassSetup& setup, std::span<const std::string> marks,
                         std::string_view decimalSeparator);

// One pasted student and the result.
struct StudentRow {
  int line = 0;                    // the line of the pasted text, from 1
  std::string name;                // "" where the paste had no names
  std::vector<std::string> marks;  // as read: on the points calculations "9" becomes "09"
  std::vector<int> markColumns;    // the column of each mark
  int firstMarkColumn = 1;
  StudentOutcome outcome;
  // The reason the row has no result, naming its line and cell ("Zeile 4, Spalte 7: „7“ ist
  // keine Note (1 bis 6)"); "" when it has one, or when only the page's choices refuse it.
  std::string error;
};

// The table's columns: the name, the marks read, then the calculation's results.
inline constexpr int kNameColumn = 0;
inline constexpr int kMarksColumn = 1;
inline constexpr int kFirstResultColumn = 2;

class ClassSheet {
 public:
  // `decimalSeparator` as for the Form: the locale's, for every result text and typed weight.
  explicit ClassSheet(std::string decimalSeparator);
  ~ClassSheet();
  ClassSheet(const ClassSheet&) = delete;
  ClassSheet& operator=(const ClassSheet&) = delete;

  // Reads a pasted class and computes every student. A paste refused as a whole (too long, more
  // than kMaxStudents students, no text) leaves the sheet as it was and returns false; message()
  // says why.
  bool paste(std::string_view text);
  bool paste(const ClipboardTable& clipboard);
  // The decimal separator the pasted table writes numbers with, "" where it could not be told.
  const std::string& pastedDecimalSeparator() const { return pastedSeparator_; }
  // Rows and columns in errors are the sheet's own.
  bool sheetPlaces() const { return sheetPlaces_; }
  // Other choices: every student computed again with them.
  void setSetup(const ClassSetup& setup);
  const ClassSetup& setup() const { return setup_; }
  // "Neue Eingabe": the class is gone.
  void clear();

  // The last paste's outcome for the user: its refusal, or how many students it took and how
  // many of them have an error, and what the teacher must know before trusting the results or
  // pasting them back (filtered rows, hidden columns); "" after clear().
  const std::string& message() const { return message_; }
  // The message of the class computed with a count of the teacher's decisions after the students
  // ("28 Schüler, 2 Entscheidungen offen"), the choices' fault before and the warnings after it.
  std::string messageWith(std::string_view decisions) const;
  // The last paste's warning in full ("Achtung: 3 der 29 kopierten Zeilen sind gefiltert ..."),
  // of which message() holds a few words; "" when there is none.
  const std::string& warning() const { return warning_; }

  int rowCount() const { return static_cast<int>(rows_.size()); }
  const StudentRow& student(int row) const { return rows_[std::size_t(row)]; }
  bool hasNames() const { return hasNames_; }

  // Why the page's choices refuse every row ("„Wichtung der Klassenarbeiten“: keine Zahl
  // eingetragen"), said once in message(); "" when they are sound.
  const std::string& choiceFault() const { return choiceFault_; }

  // The table: the name ("Name"), the marks read ("Noten" or "Punktzahlen": "5 4 | 2 6 5 1", class
  // tests or the Klausur before the bar), then the calculation's result columns.
  std::vector<std::string> columnTitles() const;
  int columnCount() const;
  std::string cellText(int row, int column) const;
  // A row's header: the name (a line break in it as a blank), or "Zeile 4" where the paste had no
  // names.
  std::string rowHeader(int row) const;
  // What a reader says for the row: "Anna, Durchschnitt 3,375, Note 3".
  std::string rowSummary(int row) const;

  // Every row in pasted order, tab-separated, one line each: the name (where the paste had names),
  // the averages and the mark. Numbers are written with the pasted table's decimal separator
  // where it is known, else with the locale's; a name's line break as a blank.
  std::string copyResults() const;
  // The same as an HTML table whose number cells carry their values (Excel's x:num), their texts
  // with the same separator, so that a spreadsheet takes them as numbers; "2 oder 3" and the
  // reasons stay text.
  std::string copyResultsHtml() const;
  // The same of `cellOf(row, column)` (a decided tie's mark in place of "2 oder 3").
  // A template rather than a std::function, whose machinery would cost the browser's module more
  // than the loop.
  template <typename CellOf>
  std::string resultsHtml(CellOf cellOf) const {
    std::vector<std::vector<std::string>> cells;
    for (int row = 0; row < rowCount(); ++row) {
      std::vector<std::string>& line = cells.emplace_back();
      for (const int column : copiedColumns()) {
        line.push_back(cellOf(row, column));
      }
    }
    return htmlTable(cells, hasNames_ ? 1 : 0);
  }
  // Rows of cells (numbers with the locale's separator) as such an HTML table: the cells from
  // the `firstNumber`th of each row on that are numbers carry their values.
  std::string htmlTable(const std::vector<std::vector<std::string>>& rows,
                        std::size_t firstNumber) const;
  // The columns a copy of every result holds: the name (where the paste had names), the averages
  // and the mark; not the marks read.
  std::vector<int> copiedColumns() const;
  // A cell's text as a copy writes it: a number with the copy's decimal separator, a line break
  // as a blank (a line is a student).
  std::string copiedText(const std::string& cell) const;
  // The given rows and columns, tab-separated; a single cell as itself, without a line end.
  std::string copyCells(std::span<const int> rows, std::span<const int> columns) const;

 private:
  void computeAll();
  // The decimal separator of copied numbers.
  std::string copySeparator() const;
  // A result text's number with a point ("3.617"), none for a text that is no number.
  std::optional<std::string> valueOf(const std::string& text) const;
  std::string withSeparator(const std::string& text, const std::string& separator) const;

  std::string decimalSeparator_;
  ClassSetup setup_;
  std::vector<PastedStudent> pasted_;
  std::vector<StudentRow> rows_;
  bool hasNames_ = false;
  bool sheetPlaces_ = false;
  std::string pastedSeparator_;
  std::string choiceFault_;
  std::string warning_;
  int errors_ = 0;
  std::string notice_;
  std::string message_;
};

}  // namespace ferolim
