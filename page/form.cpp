// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/form.h"

#include <algorithm>
#include <utility>

#include "page/pasted_class.h"

namespace ferolim {

// Routes each user event to the page object that holds the control, then hands the view the
// changed rows and a focus move. The constructor climbs parentRow() once for every row to find its
// page, so an event needs only a table lookup. Events on the page "Klasse" go to klasse_, the
// others through pageFor(), which ends the program when the kind is wrong or no calculator page
// holds the row. The pages share context_, declared before them because they are built with it,
// and changes() empties it at the end of an event.
Form::Form(std::string decimalSeparator)
    : context_(std::move(decimalSeparator)),
      notenW_(context_),
      punkteW_(context_),
      notenD_(context_, Seite::Noten_D),
      punkteD_(context_, Seite::Punkte_D),
      klasse_(context_, context_.decimalSeparator) {
  const std::size_t rows = layoutRows().size();
  pageByRow_.assign(rows, nullptr);
  onClassPage_.assign(rows, 0);
  for (int row = 0; row < static_cast<int>(rows); ++row) {
    // The climb starts at the row itself and ends at -1, the parent of what stands directly in the
    // window, so a page's own row counts as being on that page.
    for (int at = row; at >= 0; at = parentRow(at)) {
      if (at == klasse_.pageRow()) {
        onClassPage_[std::size_t(row)] = 1;
      }
    }
  }
  // The casts give the braced list one element type; pointers to different page classes would not
  // deduce one.
  for (CalculatorPage* page :
       {static_cast<CalculatorPage*>(&notenW_), static_cast<CalculatorPage*>(&punkteW_),
        static_cast<CalculatorPage*>(&notenD_), static_cast<CalculatorPage*>(&punkteD_)}) {
    for (int row = 0; row < static_cast<int>(rows); ++row) {
      for (int at = row; at >= 0; at = parentRow(at)) {
        if (at == page->pageRow()) {
          pageByRow_[std::size_t(row)] = page;
        }
      }
    }
  }
  // Drops any rows noted while the pages were built, so that the first event reports only its own
  // changes.
  context_.controls.takeChangedRows();
}

const CalculatorPage* Form::pageOf(int row) const {
  layoutRow(row);
  return pageByRow_[std::size_t(row)];
}

CalculatorPage& Form::pageFor(int row, ControlKind kind, std::string_view event) {
  const LayoutRow& control = layoutRow(row);
  CalculatorPage* page = pageByRow_[std::size_t(row)];
  if (control.kind != kind || page == nullptr) {
    failLoudly(event, control.name);
  }
  return *page;
}

Changes Form::changes() {
  Changes result{context_.controls.takeChangedRows(), context_.focus};
  // A focus move is handed out once; left in place it could be reported again by the next event.
  context_.focus.reset();
  return result;
}

Changes Form::edit(int row, std::string_view text) {
  if (onClassPage(row) && layoutRow(row).kind == ControlKind::Entry) {
    klasse_.edit(row, text);
    return changes();
  }
  pageFor(row, ControlKind::Entry, "an edit reached a control that is no entry field:")
      .edit(row, text);
  return changes();
}

// The chosen radio button becomes the tab stop of its group, the others stop being tab stops.
Changes Form::choose(int row) {
  // Stays null on the page "Klasse", whose choices go to klasse_ and not to a calculator page.
  CalculatorPage* page = nullptr;
  if (!onClassPage(row) || layoutRow(row).kind != ControlKind::Radio) {
    page = &pageFor(row, ControlKind::Radio, "a choice reached a control that is no radio button:");
  }
  if (context_.controls[row].checked) {
    return changes();
  }
  // Radio buttons with the same direct parent are one group: choosing KA2_Radio1 unchecks
  // KA1_Radio1 but leaves the weight buttons in KA_GroupBox1 alone.
  const int group = parentRow(row);
  const auto rows = layoutRows();
  for (int other = 0; other < static_cast<int>(rows.size()); ++other) {
    if (rows[std::size_t(other)].kind == ControlKind::Radio && parentRow(other) == group) {
      context_.controls.setChecked(other, other == row);
      context_.controls.setTabStop(other, other == row);
    }
  }
  if (page != nullptr) {
    page->choose(row);
  } else {
    klasse_.choose(row);
  }
  return changes();
}

Changes Form::press(int row) {
  if (onClassPage(row) && layoutRow(row).kind == ControlKind::Button) {
    klasse_.press(row);
    return changes();
  }
  pageFor(row, ControlKind::Button, "a press reached a control that is no button:").press();
  return changes();
}

std::optional<std::string> Form::copyHtml(int row) const {
  return onClassPage(row) ? klasse_.copyHtml(row) : std::nullopt;
}

std::optional<std::string> Form::copy(int row) const {
  if (onClassPage(row)) {
    return klasse_.copy(row);
  }
  const CalculatorPage* page = pageOf(row);
  if (page == nullptr) {
    return std::nullopt;
  }
  return page->copyText();
}

namespace {

// The text cut to `limit` characters (UTF-8), as a field with that length limit takes it.
std::string_view cutTo(std::string_view text, int limit) {
  if (limit <= 0) {
    return text;
  }
  int count = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so a cut falls between whole
    // characters: "äb" with limit 1 stops at byte 2, where the b starts, and keeps "ä".
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && ++count > limit) {
      return text.substr(0, at);
    }
  }
  return text;
}

}  // namespace

std::optional<Changes> Form::paste(int row, std::string_view text) {
  const LayoutRow& control = layoutRow(row);
  if (control.kind != ControlKind::Entry || pageByRow_[std::size_t(row)] == nullptr) {
    return std::nullopt;
  }
  const std::span<const int> family = pageByRow_[std::size_t(row)]->markFamilyOf(row);
  const std::vector<std::string> cells = splitPastedCells(text);
  // Both refusals come before the first edit(), so an empty result also means that no state has
  // changed.
  if (family.empty() || cells.size() < 2) {
    return std::nullopt;
  }
  auto field = std::find(family.begin(), family.end(), row);
  std::optional<FocusRequest> focus;
  std::vector<int> filled;
  for (const std::string& cell : cells) {
    if (field == family.end() || !context_.controls.isVisible(*field)) {
      break;
    }
    pageByRow_[std::size_t(*field)]->edit(*field, cutTo(cell, layoutRow(*field).maxLength));
    filled.push_back(*field);
    // Kept apart from context_.focus, so that a request would outlive a later edit() that clears
    // it.
    if (context_.focus) {
      focus = context_.focus;
    }
    ++field;
  }
  // The view shows none of the pasted texts yet.
  for (const int at : filled) {
    context_.controls.noteChanged(at);
  }
  context_.focus = focus;
  return changes();
}

Changes Form::pasteClass(std::string_view text) {
  klasse_.paste(ClipboardTable{std::string(text), {}, {}});
  return changes();
}

Changes Form::pasteClass(const ClipboardTable& clipboard) {
  klasse_.paste(clipboard);
  return changes();
}

Changes Form::selectStudent(int index) {
  klasse_.selectStudent(index);
  return changes();
}

Changes Form::decideStudent(int index, bool higher) {
  klasse_.decideStudent(index, higher);
  return changes();
}

Changes Form::typeOnStudent(int index, std::string_view key) {
  klasse_.typeOnStudent(index, key);
  return changes();
}

Changes Form::sortStudents(int column) {
  klasse_.sortStudents(column);
  return changes();
}

Changes Form::sortStudentsNext() {
  klasse_.sortStudentsNext();
  return changes();
}

}  // namespace ferolim
