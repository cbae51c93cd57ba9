// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page "Klasse" shows of a computed class beyond each student's results: the ties the
// teacher decided, the order the table is read in, and whether the Notenspiegel is open. All of
// it lives in memory with the pasted class, as values over the class sheet's rows
// (page/class_sheet.h), which stay in pasted order.
//
// How a view uses it
// - The table's rows are shown rows: shown row n is the sheet's row studentAt(n). cellText,
//   rowHeader, rowSummary, refused, tieOf and decidedMark answer by shown row, with a decided
//   mark in the mark cell ("3, entschieden").
// - A tie ("2 oder 3") is decided by Form::decideStudent (a click on one of the two marks) or by
//   Form::typeOnStudent (the last digit of either mark; Backspace or Delete open it again).
// - A click on a column title sorts by that column (Form::sortStudents); the table's key for
//   sorting goes through the columns in turn (Form::sortStudentsNext).
// - Every copy is in pasted order, whatever the order shown, with decided marks as the number.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "page/class_sheet.h"

namespace ferolim {

// The two marks a tie offers, as the page writes them ("2" and "3", "09" and "10").
struct Tie {
  std::string lower;
  std::string higher;

  friend bool operator==(const Tie&, const Tie&) = default;
};
// The tie in a mark text ("2 oder 3", blanks around it allowed); nothing for a whole mark.
std::optional<Tie> tieIn(std::string_view mark);

// An average as the table writes it ("3,375", "12,380", whatever the separator) in thousandths
// (3375); nothing for any other text.
std::optional<long long> thousandthsOf(std::string_view average);

// The order the table is read in: pasted, or by one column, up or down.
struct ClassOrder {
  int column = -1;  // the sheet's column (0 the name); -1: pasted order
  bool descending = false;

  friend bool operator==(const ClassOrder&, const ClassOrder&) = default;
};

class ClassOverview {
 public:
  explicit ClassOverview(const ClassSheet& sheet);

  // --- after the sheet changed
  // A new class (a paste) or none ("Neue Eingabe"): every decision is gone.
  void newClass();
  // The same class computed with other choices: a decision stays only where its row still
  // shows the same tie; the order stays where its column is still there.
  void recomputed();

  // --- deciding, by the sheet's row (pasted order)
  // `higher` false for the lower mark of the tie. False, and no change, where the row has no tie.
  bool decide(int student, bool higher);
  // Opens the tie again; false where none was decided.
  bool reopen(int student);
  // Which mark a typed key chooses: the one whose last digit it is ("3" for "2 oder 3", "0" for
  // "09 oder 10"); nothing for any other key or a row without a tie.
  std::optional<bool> choiceOfKey(int student, std::string_view key) const;
  // The row's tie as the page computed it, decided or not; nothing for a whole mark or an error.
  std::optional<Tie> tieOf(int student) const;
  // The decided mark ("3"), or nothing while the tie is open or there is none.
  std::optional<std::string> decidedMark(int student) const;
  int tieCount() const;
  int openDecisions() const;

  // --- the order the table shows
  // A click on a column title: sorts by it; the same title again sorts the other way round, a
  // third time gives the pasted order again.
  void sortBy(int column);
  // The table's key: name, average, mark in turn (each up), then the pasted order.
  void sortNext();
  const ClassOrder& order() const { return order_; }
  int studentAt(int shownRow) const { return shownOrder_[std::size_t(shownRow)]; }
  int shownRowOf(int student) const;

  // --- the table as shown, by shown row
  int rowCount() const { return sheet_.rowCount(); }
  std::vector<std::string> columnTitles() const { return sheet_.columnTitles(); }
  int columnCount() const { return sheet_.columnCount(); }
  std::string cellText(int shownRow, int column) const;
  std::string rowHeader(int shownRow) const { return sheet_.rowHeader(studentAt(shownRow)); }
  std::string rowSummary(int shownRow) const;
  bool refused(int shownRow) const { return !sheet_.student(studentAt(shownRow)).error.empty(); }
  // The student's Rechenweg, with a last line for a decided tie; "" for a refused row.
  std::string rechenweg(int student) const;
  // The sheet's column of the whole mark ("Note", "Punkte"), of the main average
  // ("Durchschnitt"); -1 where the calculation has none.
  int markColumn() const;
  int averageColumn() const;
  // A student's mark as the copy gives it: the decided mark, else the page's text.
  std::string markOf(int student) const;

  // --- copies, always in pasted order
  std::string copyResults() const;
  // The same as an HTML table whose numbers carry their values (page/class_sheet.h).
  std::string copyResultsHtml() const;
  // The table's cells of the shown rows and sheet columns, put back in pasted order.
  std::string copyCells(std::span<const int> shownRows, std::span<const int> columns) const;

  // --- the status line: the sheet's message, and with ties in the class how many are open
  // ("28 Schüler, 2 Entscheidungen offen").
  std::string status() const;

  const ClassSheet& sheet() const { return sheet_; }

 private:
  struct Decision {
    Tie tie;      // the tie decided, as the row showed it
    bool higher;  // which of its marks
  };
  std::string copiedCell(int student, int column) const;
  void sortRows();

  const ClassSheet& sheet_;
  std::vector<std::optional<Decision>> decisions_;  // by the sheet's row
  ClassOrder order_;
  std::string orderTitle_;  // the sorted column's title, to find it again after other choices
  std::vector<int> shownOrder_;
};

}  // namespace ferolim
