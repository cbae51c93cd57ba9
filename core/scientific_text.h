// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>

namespace ferolim {

// `value` in scientific form with `precision` digits after the point, written into [first, last)
// exactly as std::to_chars(first, last, value, std::chars_format::scientific, precision) writes
// it: the exact decimal value of the double rounded once to precision + 1 significant digits,
// ties to even ("3.37500000000000000e+00", "-1.00000000000000006e-01", "5e+00", "inf", "-nan").
// When the text does not fit, it gives {last, std::errc::value_too_large}.
//
// std::to_chars where the standard library has it for doubles, the portable conversion below
// elsewhere (emscripten's library lacks it). FEROLIM_USE_PORTABLE_FALLBACKS forces the portable
// one, so that the core's tests run on it natively too.
std::to_chars_result scientificText(char* first, char* last, double value, int precision);

// The portable conversion, always built: exact arithmetic on whole numbers in base 10^9 (at most
// 767 significant digits, for the smallest subnormal), no floating-point operation.
std::to_chars_result portableScientificText(char* first, char* last, double value, int precision);

}  // namespace ferolim
