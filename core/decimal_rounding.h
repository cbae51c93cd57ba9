// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "core/extended.h"

namespace ferolim {

// The two numbers a typed weight is formed from, each rounded once to a 64-bit significand.
// Both take time linear in the length of the number: 128-bit bounds below and above the exact
// value decide the rounding unless the value lies extremely close to a half-way point of two
// 64-bit significands, and only then is the number formed exactly (time quadratic in its length).

// The whole number that a string of decimal digits spells (digits only, possibly empty).
Extended roundedWholeNumber(std::string_view digits);

// 10^exponent.
Extended roundedPowerOfTen(std::uint64_t exponent);

// The same, always through the exact whole number: for the tests, and for the rare values the
// bounds leave open.
Extended exactlyRoundedWholeNumber(std::string_view digits);
Extended exactlyRoundedPowerOfTen(std::uint64_t exponent);

}  // namespace ferolim
