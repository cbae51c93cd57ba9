// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ferolim {

// A typed number exactly as the text spells it, before any rounding: sign * digits *
// 10^power, `digits` without leading zeros (empty for zero).
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  std::int64_t power = 0;
};

// The accepted forms of a typed weight: blanks, a sign, digits, the separator and more digits
// (at least one digit or the separator), an exponent whose digits may be missing, blanks, and
// nothing else. Nothing for any other text.
std::optional<DecimalNumber> readDecimalNumber(std::string_view text,
                                               std::string_view decimalSeparator);

// The separator of typed weights and result texts: the full stop where the regional settings
// give none.
inline std::string_view separatorOrPoint(std::string_view decimalSeparator) {
  return decimalSeparator.empty() ? std::string_view(".") : decimalSeparator;
}

}  // namespace ferolim
