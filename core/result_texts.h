#pragma once

#include <string>
#include <string_view>

namespace ferolim {

// An average with exactly three decimals and no prefix ("3,375", "12,380" for 12.375 with
// precision 4, "-1,350"). `precision` is the number of significant digits (4 or 5).
std::string DurchschnittText(double value, int precision, std::string_view decimalSeparator);

// Nine characters: eight blanks and the whole grade, or a tie text such as " 2 oder 3".
std::string GanzeNoteText(double value);

// Eleven characters: nine blanks and two digits, or a tie text such as " 09 oder 10".
std::string GanzePunkteText(double value);

}  // namespace ferolim
