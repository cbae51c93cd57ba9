// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_support.h"

#include <algorithm>

namespace ferolim::test {

std::string focusOf(const Changes& changes) {
  if (!changes.focus) {
    return "";
  }
  return std::string(layoutRow(changes.focus->row).name);
}

Names changedNames(const Changes& changes) {
  Names result;
  for (const int row : changes.rows) {
    result.emplace_back(layoutRow(row).name);
  }
  // Sorting lets a test compare against a fixed list whatever order the event reported the rows
  // in.
  std::sort(result.begin(), result.end());
  return result;
}

const std::string& text(const Form& form, const std::string& name) {
  return form.state(name).text;
}

const std::string& caption(const Form& form, const std::string& name) {
  return form.state(name).caption;
}

bool visible(const Form& form, const std::string& name) {
  // A control's own flag is not enough, since a hidden container hides what it holds. The walk
  // starts at the control and ends at the top, where parentRow gives -1.
  for (int row = rowOf(name); row >= 0; row = parentRow(row)) {
    if (!form.state(row).shown) {
      return false;
    }
  }
  return true;
}

void fill(Form& form, const std::vector<std::pair<std::string, std::string>>& texts) {
  // The order of the pairs counts, as these are real edit events, one after another.
  for (const auto& [name, fieldText] : texts) {
    form.edit(name, fieldText);
  }
}

}  // namespace ferolim::test
