// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "page/control_state.h"

namespace ferolim {

// The state of every control of the layout, by row, and the rows an event has changed. Every
// setter notes the row only when the value really changes.
class ControlStates {
 public:
  // The state at start, from the layout's columns.
  ControlStates();

  const ControlState& operator[](int row) const { return states_[std::size_t(row)]; }
  std::span<const ControlState> all() const { return states_; }

  void setText(int row, std::string_view text);
  // The text the user typed: the view shows it already, so the row is not noted for it.
  void takeTypedText(int row, std::string_view text);
  // Notes the row for the view though its state is the same: text the view does not show yet.
  void noteChanged(int row);
  void setCaption(int row, std::string_view caption);
  void setShown(int row, bool shown);
  void setTabStop(int row, bool tabStop);
  void setChecked(int row, bool checked);
  void setError(int row, bool error);
  void setRefused(int row, bool refused);
  void setDescription(int row, std::string_view description);

  // Shown with every container around it (a control of a page that is not in front counts).
  bool isVisible(int row) const;

  // The rows changed since the last call.
  std::vector<int> takeChangedRows();

 private:
  ControlState& touch(int row);

  std::vector<ControlState> states_;
  std::vector<unsigned char> noted_;
  std::vector<int> changedRows_;
};

}  // namespace ferolim
