// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace ferolim {

// A binary floating-point number with a 64-bit significand, as the weighted values and the typed
// weight are formed: every operation rounds its exact result once to 64 significant bits, to
// nearest with ties to even. Built on integers alone, so that it gives the same bits with every
// compiler and on every processor (a `long double` is 64 bits on some platforms and 128 bits on
// others). The exponent is an ordinary 64-bit integer: nothing this program computes comes near
// overflow or underflow, so neither is modelled; only `toDouble` applies the range of a double.
class Extended {
 public:
  Extended() = default;  // +0

  // Exact: every double (finite) and every 64-bit whole number fits.
  static Extended fromDouble(double value);
  static Extended fromWholeNumber(std::uint64_t value);

  // The exact value (high * 2^64 + low + f) * 2^exponent, with 0 < f < 1 when `sticky` is set and
  // f = 0 otherwise, rounded to 64 significant bits. `sticky` may be set only when high >= 2^32,
  // so that at least 64 + 33 known bits decide the rounding.
  static Extended rounded(bool negative, std::uint64_t high, std::uint64_t low, bool sticky,
                          std::int64_t exponent);

  friend Extended operator+(const Extended& a, const Extended& b);
  friend Extended operator*(const Extended& a, const Extended& b);
  // The divisor must not be zero.
  friend Extended operator/(const Extended& a, const Extended& b);
  Extended operator-() const;

  // Rounded once to the nearest double (ties to even), subnormals included; a value beyond the
  // largest double gives an infinity.
  double toDouble() const;

  // a + b, exact, rounded once to the nearest double. (a + b).toDouble() rounds twice, first to
  // 64 bits, and so can turn a sum that lies just beside the half-way point of two doubles into
  // that half-way point and round it the wrong way.
  static double sumToDouble(const Extended& a, const Extended& b);
  // a / b, exact, rounded once to the nearest double. The divisor must not be zero.
  static double quotientToDouble(const Extended& a, const Extended& b);

  bool isZero() const { return significand_ == 0; }
  bool isNegative() const { return negative_; }
  // The value is significand() * 2^exponent(); the significand is 0 or has its top bit set.
  std::uint64_t significand() const { return significand_; }
  std::int64_t exponent() const { return exponent_; }

  friend bool operator==(const Extended&, const Extended&) = default;

 private:
  struct Window;  // an exact sum before its rounding
  static Window exactSum(const Extended& a, const Extended& b);
  static Window exactQuotient(const Extended& a, const Extended& b);
  static double windowToDouble(const Window& window);

  bool negative_ = false;
  std::uint64_t significand_ = 0;
  std::int64_t exponent_ = 0;
};

}  // namespace ferolim
