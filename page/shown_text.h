// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace ferolim {

// A result or table text as a reader takes it: without the blanks that align it in its field.
inline std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace ferolim
