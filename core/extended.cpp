// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended.h"

#include <bit>
#include <cmath>

#include "core/bit_cast.h"
#include "core/wide.h"

namespace ferolim {

namespace {

// Shifts right by 0 to 127 places; `lost` tells whether a one bit fell out.
Wide shiftRight(Wide value, int places, bool& lost) {
  if (places == 0) {
    lost = false;
    return value;
  }
  if (places < 64) {
    lost = (value.low << (64 - places)) != 0;
    return {value.high >> places, (value.low >> places) | (value.high << (64 - places))};
  }
  lost = value.low != 0 || (places > 64 && (value.high << (128 - places)) != 0);
  return {0, places == 64 ? value.high : value.high >> (places - 64)};
}

// Shifts (high, low) left until the top bit of high is set; the value (high * 2^64 + low) *
// 2^exponent stays the same. Not for zero.
void normalize(std::uint64_t& high, std::uint64_t& low, std::int64_t& exponent) {
  if (high == 0) {
    high = low;
    low = 0;
    exponent -= 64;
  }
  const int shift = std::countl_zero(high);
  if (shift > 0) {
    high = (high << shift) | (low >> (64 - shift));
    low <<= shift;
    exponent -= shift;
  }
}

// (significand + f) * 2^exponent rounded once to the nearest double, where 0 < f < 1 when
// `belowSignificand` is set and f = 0 otherwise; the significand is normalized (top bit set).
double doubleFrom(bool negative, std::uint64_t significand, bool belowSignificand,
                  std::int64_t exponent) {
  const double signValue = negative ? -1.0 : 1.0;
  // A double keeps 53 bits, in units of at least 2^-1074.
  const std::int64_t unitExponent = exponent + 11 > -1074 ? exponent + 11 : -1074;
  const std::int64_t dropped = unitExponent - exponent;  // 11 or more
  std::uint64_t kept = 0;
  bool roundBit = false;
  bool belowRoundBit = belowSignificand;
  if (dropped < 64) {
    kept = significand >> dropped;
    roundBit = ((significand >> (dropped - 1)) & 1) != 0;
    belowRoundBit = belowRoundBit || (significand & ((std::uint64_t{1} << (dropped - 1)) - 1)) != 0;
  } else if (dropped == 64) {
    roundBit = true;  // the top bit of the significand
    belowRoundBit = belowRoundBit || (significand << 1) != 0;
  }  // farther down the value is below half the smallest subnormal and rounds to zero
  if (roundBit && (belowRoundBit || (kept & 1) != 0)) {
    ++kept;
  }
  // Now kept * 2^unitExponent with kept <= 2^53; put it into the bits of a double.
  constexpr std::uint64_t hidden = std::uint64_t{1} << 52;
  std::int64_t biasedExponent = 0;  // subnormal (or zero) while kept stays below 2^52
  if (kept >= hidden) {
    if (kept == 2 * hidden) {  // the rounding carried into a new power of two
      kept = hidden;
      ++biasedExponent;
    }
    biasedExponent += unitExponent + 1075;
    if (biasedExponent >= 2047) {
      return signValue * HUGE_VAL;
    }
    kept -= hidden;
  }
  const std::uint64_t sign = negative ? std::uint64_t{1} << 63 : 0;
  return bitCast<double>(sign | (static_cast<std::uint64_t>(biasedExponent) << 52) | kept);
}

}  // namespace

Extended Extended::fromWholeNumber(std::uint64_t value) {
  return rounded(false, 0, value, false, 0);
}

Extended Extended::fromDouble(double value) {
  const auto bits = bitCast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biasedExponent == 0) {  // zero or subnormal: fraction * 2^-1074
    return rounded(negative, 0, fraction, false, -1074);
  }
  return rounded(negative, 0, fraction | (std::uint64_t{1} << 52), false, biasedExponent - 1075);
}

Extended Extended::rounded(bool negative, std::uint64_t high, std::uint64_t low, bool sticky,
                           std::int64_t exponent) {
  Extended result;
  if (high == 0 && low == 0) {
    result.negative_ = negative;
    return result;
  }
  normalize(high, low, exponent);  // exact: with a sticky bit high has its top bits already
  const bool roundBit = (low >> 63) != 0;
  const bool belowRoundBit = (low << 1) != 0 || sticky;
  if (roundBit && (belowRoundBit || (high & 1) != 0)) {
    ++high;
    if (high == 0) {  // carried out of the top: the significand becomes 2^63
      high = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  result.negative_ = negative;
  result.significand_ = high;
  result.exponent_ = exponent + 64;
  return result;
}

Extended Extended::operator-() const {
  Extended result = *this;
  result.negative_ = !negative_;
  return result;
}

Extended operator*(const Extended& a, const Extended& b) {
  const Wide product = multiplyWide(a.significand_, b.significand_);
  return Extended::rounded(a.negative_ != b.negative_, product.high, product.low, false,
                           a.exponent_ + b.exponent_);
}

struct Extended::Window {
  bool negative = false;
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  bool sticky = false;
  std::int64_t exponent = 0;
};

// The sum in a 128-bit window and a sticky bit: (high * 2^64 + low + f) * 2^exponent, as
// `rounded` takes it.
Extended::Window Extended::exactSum(const Extended& a, const Extended& b) {
  if (b.isZero()) {
    // -0 + -0 is -0; every other sum with a zero is the other operand.
    return {a.isZero() ? a.negative_ && b.negative_ : a.negative_, 0, a.significand_, false,
            a.exponent_};
  }
  if (a.isZero()) {
    return {b.negative_, 0, b.significand_, false, b.exponent_};
  }
  const bool aIsLarger =
      a.exponent_ > b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ >= b.significand_);
  const Extended& larger = aIsLarger ? a : b;
  const Extended& smaller = aIsLarger ? b : a;

  // Both significands in a 128-bit window, the larger one in the upper half.
  const Wide top{larger.significand_, 0};
  const std::int64_t distance = larger.exponent_ - smaller.exponent_;
  bool sticky = false;
  Wide aligned;
  if (distance >= 128) {
    sticky = true;  // the smaller operand lies entirely below the window
  } else {
    aligned = shiftRight({smaller.significand_, 0}, static_cast<int>(distance), sticky);
  }
  const std::int64_t exponent = larger.exponent_ - 64;

  if (larger.negative_ == smaller.negative_) {
    // The lower half of `top` is zero, so only the upper halves can carry.
    Wide sum{top.high + aligned.high, aligned.low};
    if (sum.high < top.high) {  // carry out of 128 bits: make room for it
      bool lost = false;
      sum = shiftRight(sum, 1, lost);
      sum.high |= std::uint64_t{1} << 63;
      return {larger.negative_, sum.high, sum.low, sticky || lost, exponent + 1};
    }
    return {larger.negative_, sum.high, sum.low, sticky, exponent};
  }

  // A difference. With a sticky part (only when the operands lie more than 64 places apart) the
  // true difference is the window's difference minus one unit plus a fraction of a unit; it then
  // keeps at least 126 bits, so the rounding still sees every bit that matters.
  Wide difference{top.high - aligned.high, top.low - aligned.low};
  if (top.low < aligned.low) {
    --difference.high;
  }
  if (sticky) {
    if (difference.low == 0) {
      --difference.high;
    }
    --difference.low;
  }
  // An exact cancellation gives +0, as rounding to nearest does.
  return {difference.high == 0 && difference.low == 0 ? false : larger.negative_, difference.high,
          difference.low, sticky, exponent};
}

Extended operator+(const Extended& a, const Extended& b) {
  const Extended::Window sum = Extended::exactSum(a, b);
  return Extended::rounded(sum.negative, sum.high, sum.low, sum.sticky, sum.exponent);
}

double Extended::windowToDouble(const Window& window) {
  if (window.high == 0 && window.low == 0) {
    return window.negative ? -0.0 : 0.0;
  }
  std::uint64_t high = window.high;
  std::uint64_t low = window.low;
  std::int64_t exponent = window.exponent;
  normalize(high, low, exponent);
  return doubleFrom(window.negative, high, low != 0 || window.sticky, exponent + 64);
}

double Extended::sumToDouble(const Extended& a, const Extended& b) {
  return windowToDouble(exactSum(a, b));
}

// The quotient in a 128-bit window and a sticky bit, as `rounded` takes it. The divisor must not
// be zero.
Extended::Window Extended::exactQuotient(const Extended& a, const Extended& b) {
  const bool negative = a.negative_ != b.negative_;
  if (a.isZero()) {
    return {negative, 0, 0, false, 0};
  }
  // Long division, one quotient bit at a time: quotient = floor(a.significand * 2^126 /
  // b.significand), which lies between 2^125 and 2^127. The partial remainder needs 65 bits.
  Wide quotient;
  std::uint64_t remainder = a.significand_;
  bool remainderTopBit = false;
  for (int step = 0; step < 127; ++step) {
    const bool bit = remainderTopBit || remainder >= b.significand_;
    if (bit) {
      remainder -= b.significand_;
    }
    quotient.high = (quotient.high << 1) | (quotient.low >> 63);
    quotient.low = (quotient.low << 1) | (bit ? 1 : 0);
    remainderTopBit = (remainder >> 63) != 0;
    remainder <<= 1;
  }
  const bool sticky = remainder != 0 || remainderTopBit;
  return {negative, quotient.high, quotient.low, sticky, a.exponent_ - b.exponent_ - 126};
}

Extended operator/(const Extended& a, const Extended& b) {
  const Extended::Window quotient = Extended::exactQuotient(a, b);
  return Extended::rounded(quotient.negative, quotient.high, quotient.low, quotient.sticky,
                           quotient.exponent);
}

double Extended::quotientToDouble(const Extended& a, const Extended& b) {
  return windowToDouble(exactQuotient(a, b));
}

double Extended::toDouble() const {
  if (isZero()) {
    return negative_ ? -0.0 : 0.0;
  }
  return doubleFrom(negative_, significand_, false, exponent_);
}

}  // namespace ferolim
