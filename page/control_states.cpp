// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/control_states.h"

#include "page/info_text.h"
#include "page/layout.h"

namespace ferolim {

namespace {

// The state of a control before any event. Text stays empty except for the memo, and a kind that
// sets nothing in the switch has only its shown and checked flags from the layout.
ControlState startState(const LayoutRow& row) {
  ControlState state;
  state.shown = !row.has(kHidden);
  state.checked = row.has(kChecked);
  switch (row.kind) {
    case ControlKind::Entry:
      state.tabStop = !row.has(kNoTabStop);
      break;
    case ControlKind::Button:
      state.tabStop = true;
      state.caption = std::string(row.caption);
      break;
    case ControlKind::Radio:
      // The chosen radio button of a group is its tab stop, unless the layout says otherwise.
      state.tabStop = state.checked && !row.has(kNoTabStop);
      state.caption = std::string(row.caption);
      break;
    case ControlKind::Memo:
      state.text = infoText();
      break;
    case ControlKind::Pages:
    case ControlKind::Page:
    case ControlKind::Box:
    case ControlKind::Label:
      state.caption = std::string(row.caption);
      break;
    case ControlKind::Display:
      break;
    case ControlKind::Table:
    case ControlKind::Grid:
      state.tabStop = true;
      break;
    case ControlKind::Chart:
      break;
  }
  return state;
}

}  // namespace

// The layout's row number is the index into states_ and noted_. The flags start at 0, so the start
// state does not count as a change.
ControlStates::ControlStates() {
  const auto rows = layoutRows();
  states_.reserve(rows.size());
  for (const LayoutRow& row : rows) {
    states_.push_back(startState(row));
  }
  noted_.assign(rows.size(), 0);
}

// Each write that must reach the view goes through here. The flag keeps a row from being listed
// twice: a new caption and a new visibility give one entry.
ControlState& ControlStates::touch(int row) {
  if (noted_[std::size_t(row)] == 0) {
    noted_[std::size_t(row)] = 1;
    changedRows_.push_back(row);
  }
  return states_[std::size_t(row)];
}

void ControlStates::setText(int row, std::string_view text) {
  // Comparing before touch() matters, since touch() lists the row even if the value written is the
  // same. The other setters follow this pattern.
  if ((*this)[row].text != text) {
    touch(row).text = std::string(text);
  }
}

void ControlStates::takeTypedText(int row, std::string_view text) {
  // Bypasses touch() on purpose: the view already shows the typed text, so the row is not reported
  // for it.
  states_[std::size_t(row)].text = std::string(text);
}

// Reports a row without changing its state, for content that ControlState does not hold.
void ControlStates::noteChanged(int row) {
  touch(row);
}

void ControlStates::setCaption(int row, std::string_view caption) {
  if ((*this)[row].caption != caption) {
    touch(row).caption = std::string(caption);
  }
}

void ControlStates::setShown(int row, bool shown) {
  if ((*this)[row].shown != shown) {
    touch(row).shown = shown;
  }
}

void ControlStates::setTabStop(int row, bool tabStop) {
  if ((*this)[row].tabStop != tabStop) {
    touch(row).tabStop = tabStop;
  }
}

void ControlStates::setChecked(int row, bool checked) {
  if ((*this)[row].checked != checked) {
    touch(row).checked = checked;
  }
}

void ControlStates::setError(int row, bool error) {
  if ((*this)[row].error != error) {
    touch(row).error = error;
  }
}

void ControlStates::setRefused(int row, bool refused) {
  if ((*this)[row].refused != refused) {
    touch(row).refused = refused;
  }
}

void ControlStates::setDescription(int row, std::string_view description) {
  if ((*this)[row].description != description) {
    touch(row).description = std::string(description);
  }
}

bool ControlStates::isVisible(int row) const {
  // Climbs from the row through its containers until parentRow() is negative; one hidden container
  // is enough to hide the row.
  for (int at = row; at >= 0; at = parentRow(at)) {
    if (!(*this)[at].shown) {
      return false;
    }
  }
  return true;
}

std::vector<int> ControlStates::takeChangedRows() {
  // The flags must be cleared along with the list, or touch() would never list these rows again.
  for (const int row : changedRows_) {
    noted_[std::size_t(row)] = 0;
  }
  std::vector<int> rows;
  rows.swap(changedRows_);
  return rows;
}

}  // namespace ferolim
