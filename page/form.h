// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages' behaviour without a toolkit: the model that every view of Ferolim (the Qt window, the
// browser page) shares. Start here.
//
// How it works
// - Every control is a row of the layout table (page/layout.h): its index in layoutRows(), or its
//   layout name ("L5_Edit1", rowOf() turns one into the other). A view builds its controls from
//   those rows and keeps, per row, the one control it made.
// - The model keeps one ControlState per row (page/control_state.h): text, caption, shown, tab
//   stop, checked, error display, refused, description. At start it holds what the view shows at
//   start; the view applies every row once after building.
// - A view forwards each user event to the Form: edit() when the user changed an entry field's
//   text, choose() when a radio button became the chosen one, press() for a calculate button,
//   copy() for a copy request, paste() for a paste into a mark field. The Form hands the event
//   to the page that holds the control (NotenWPage, PunkteWPage, DurchschnittPage, ClassPage),
//   which changes the states it must.
// - The page "Klasse" (a whole class pasted from a spreadsheet) takes its paste through
//   pasteClass() and a selected student through selectStudent(); its table is drawn from
//   classSheet(). page/class_sheet.h says how.
// - Each event returns Changes: the rows whose state changed (the view applies just those rows,
//   so a keystroke that changes nothing costs nothing) and the focus move, if any. Per page,
//   pageOf(row) tells whether it shows the error display, the reason and the one-line results.
//
// A control name the table does not have, or an event on a control of the wrong kind, is a fault
// of the program: it ends with the name on the error stream, in every build.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "page/calculator_page.h"
#include "page/class_page.h"
#include "page/class_sheet.h"
#include "page/control_state.h"
#include "page/durchschnitt_page.h"
#include "page/layout.h"
#include "page/noten_w_page.h"
#include "page/punkte_w_page.h"

namespace ferolim {

// The whole window's state: the four calculator pages, the page "Klasse" and the Info page.
class Form {
 public:
  // `decimalSeparator` is the user's locale's (UTF-8), for every result text and typed weight.
  explicit Form(std::string decimalSeparator);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const ControlState& state(int row) const { return context_.controls[row]; }
  const ControlState& state(std::string_view name) const { return state(rowOf(name)); }
  std::span<const ControlState> states() const { return context_.controls.all(); }

  // --- events
  // The user changed an entry field's text, or typed a character over the same selected one.
  Changes edit(int row, std::string_view text);
  Changes edit(std::string_view name, std::string_view text) { return edit(rowOf(name), text); }
  // A radio button became the chosen one of its group (by mouse, key or mnemonic). Choosing the
  // one already chosen changes nothing.
  Changes choose(int row);
  Changes choose(std::string_view name) { return choose(rowOf(name)); }
  // A press of a calculate button.
  Changes press(int row);
  Changes press(std::string_view name) { return press(rowOf(name)); }
  // A copy request on a control of a page (its button): the page's results while it shows them.
  // On the page "Klasse": every student's results (its copy button, its table), or the selected
  // student's Rechenweg (its Rechenweg field).
  std::optional<std::string> copy(int row) const;
  // Beside copy() on the page "Klasse"'s copy button and table: the results as an HTML table
  // whose numbers carry their values; nothing elsewhere.
  std::optional<std::string> copyHtml(int row) const;
  // A paste into a mark field of a calculator page. Several cells (tabs, blanks, ";" or line ends
  // between marks, as a spreadsheet row copies) go into that field and the following shown fields
  // of its family (L5_Edit1, L6_Edit1, ...), each as if typed and cut to the field's length limit;
  // cells beyond the family's last field are dropped. Nothing, and no change, for a text without
  // a separator or a field that is no mark field: the view pastes it as always.
  std::optional<Changes> paste(int row, std::string_view text);
  std::optional<Changes> paste(std::string_view name, std::string_view text) {
    return paste(rowOf(name), text);
  }
  // A paste on the page "Klasse": the class in the text, or in what the clipboard holds (its HTML
  // table read by the view, its text, its link), computed.
  Changes pasteClass(std::string_view text);
  Changes pasteClass(const ClipboardTable& clipboard);
  // The student of the table's row `index` is selected (-1: none): its Rechenweg is shown.
  Changes selectStudent(int index);
  // The tie of the table's row `index` decided: by a click on one of its two marks (`higher` for
  // the higher), or by a key typed on the row (the last digit of a mark; "Backspace" or "Delete"
  // opens it again). The row becomes the selected one.
  Changes decideStudent(int index, bool higher);
  Changes typeOnStudent(int index, std::string_view key);
  // A click on the table's column title (0 the name): sorts by it, again the other way round, a
  // third time back to the pasted order; the table's key goes through name, average, mark.
  Changes sortStudents(int column);
  Changes sortStudentsNext();
  const ClassSheet& classSheet() const { return klasse_.sheet(); }
  // The table as shown (sorted, decided marks), its rows by shown index; page/class_overview.h.
  const ClassOverview& classOverview() const { return klasse_.overview(); }
  const ClassPage& classPage() const { return klasse_; }
  // Where the focus is when the window opens: the first class-test field of the page in front.
  int startFocus() const { return rowOf("KA1_Edit1"); }

  // --- the pages
  // The calculator page that holds the control; nullptr for the pages "Klasse" and Info and the
  // frame.
  const CalculatorPage* pageOf(int row) const;
  const NotenWPage& notenW() const { return notenW_; }
  const PunkteWPage& punkteW() const { return punkteW_; }
  const DurchschnittPage& notenD() const { return notenD_; }
  const DurchschnittPage& punkteD() const { return punkteD_; }
  std::array<const CalculatorPage*, 4> calculatorPages() const {
    return {&notenW_, &punkteW_, &notenD_, &punkteD_};
  }

 private:
  CalculatorPage& pageFor(int row, ControlKind kind, std::string_view event);
  bool onClassPage(int row) const { return onClassPage_[std::size_t(row)] != 0; }
  Changes changes();

  PageContext context_;
  NotenWPage notenW_;
  PunkteWPage punkteW_;
  DurchschnittPage notenD_;
  DurchschnittPage punkteD_;
  ClassPage klasse_;
  std::vector<CalculatorPage*> pageByRow_;
  std::vector<unsigned char> onClassPage_;
};

}  // namespace ferolim
