// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/decimal_number.h"

namespace ferolim {

// A whole number of any size, not negative: enough arithmetic to compare the decimal meaning of
// a page's numbers with the doubles it computes, exactly. Nothing here is fast; every number the
// pages form has a few dozen digits, a typed weight such as "1e-9999" some ten thousand.
class Natural {
 public:
  Natural() = default;
  Natural(std::uint64_t value);  // NOLINT: a whole number is a Natural

  static Natural powerOfTen(std::uint32_t exponent);
  static Natural powerOfTwo(std::uint32_t exponent);

  bool isZero() const { return limbs_.empty(); }
  friend Natural operator+(const Natural& a, const Natural& b);
  // a - b for a >= b.
  friend Natural operator-(const Natural& a, const Natural& b);
  friend Natural operator*(const Natural& a, const Natural& b);
  // The quotient and the remainder of a division by a whole number that is not zero.
  std::uint32_t divideInPlace(std::uint32_t divisor);
  friend std::strong_ordering operator<=>(const Natural& a, const Natural& b);
  friend bool operator==(const Natural& a, const Natural& b) = default;

  std::string decimalText() const;

 private:
  void trim();
  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

// A fraction of two whole numbers, not negative, denominator not zero; not reduced.
struct ExactFraction {
  Natural numerator = 0;
  Natural denominator = 1;

  static ExactFraction whole(std::uint64_t value) { return {value, 1}; }
  // The exact value of a finite double that is not negative.
  static ExactFraction ofDouble(double value);
  // The exact value of a decimal number that is not negative, or nothing when it lies beyond the
  // range this arithmetic takes on (more than 20000 decimal places either way).
  static std::optional<ExactFraction> ofDecimal(const DecimalNumber& number);

  friend ExactFraction operator+(const ExactFraction& a, const ExactFraction& b);
  // a - b for a >= b.
  friend ExactFraction operator-(const ExactFraction& a, const ExactFraction& b);
  friend ExactFraction operator*(const ExactFraction& a, const ExactFraction& b);
  friend std::strong_ordering operator<=>(const ExactFraction& a, const ExactFraction& b);
  friend bool operator==(const ExactFraction& a, const ExactFraction& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }

  // The value times 10^decimals, rounded down, and whether anything was cut off.
  struct Scaled {
    Natural units;
    bool cut = false;
  };
  Scaled scaledDown(int decimals) const;
};

}  // namespace ferolim
