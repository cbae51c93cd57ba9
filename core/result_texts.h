// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ferolim {

// The significant digits of an average's text: 4 for grades and for the weighted points, 5 for
// the points averages.
inline constexpr int kNotenStellen = 4;
inline constexpr int kPunkteStellen = 5;

// An average rounded as its text is: `einheiten` (decimal digits, leading zeros possible) in units
// of 10^-dezimalen, with the sign. The text shows the same number.
struct GerundeterDurchschnitt {
  bool negativ = false;
  std::string einheiten;
  int dezimalen = 0;
};
// Only for a finite value.
GerundeterDurchschnitt DurchschnittGerundet(double value, int precision);

// An average with exactly three decimals and no prefix ("3,375", "12,380" for 12.375 with
// precision 4, "-1,350"). `precision` is the number of significant digits (4 or 5).
std::string DurchschnittText(double value, int precision, std::string_view decimalSeparator);

// Nine characters: eight blanks and the whole grade, or a tie text such as " 2 oder 3".
std::string GanzeNoteText(double value);

// Eleven characters: nine blanks and two digits, or a tie text such as " 09 oder 10".
std::string GanzePunkteText(double value);

}  // namespace ferolim
