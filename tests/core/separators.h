// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ferolim::test {

// Every table runs with the German comma, the full stop and a separator of two bytes in UTF-8
// (U+066B, ARABIC DECIMAL SEPARATOR), as some locales give it.
inline constexpr std::string_view kSeparators[] = {",", ".", "\u066B"};

// A text written with the comma, as the tables show it, for another separator.
inline std::string withSeparator(std::string_view text, std::string_view separator) {
  std::string result;
  for (const char c : text) {
    if (c == ',') {
      result += separator;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace ferolim::test
