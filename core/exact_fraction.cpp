// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exact_fraction.h"

#include <algorithm>
#include <cmath>

namespace ferolim {

// Whole numbers of any size are kept as 32-bit limbs, least significant first, and unreduced
// fractions are built on them, so that a double and a typed decimal can be compared without
// rounding. Zero is the empty limb list and the top limb is never zero; the arithmetic trims its
// results to keep this, because comparison looks at the lengths first. Values enter through
// ofDouble and ofDecimal, meet over a common denominator, and leave through scaledDown as a whole
// quotient.
Natural::Natural(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= 32;
  }
}

void Natural::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) {
    limbs_.pop_back();
  }
}

Natural Natural::powerOfTen(std::uint32_t exponent) {
  Natural result = 1;
  // 10^9 fits a limb: nine decimal places a step.
  for (; exponent >= 9; exponent -= 9) {
    result = result * Natural(1'000'000'000);
  }
  // Fewer than nine places are left, so this stays below 10^9.
  std::uint64_t rest = 1;
  for (; exponent > 0; --exponent) {
    rest *= 10;
  }
  return result * Natural(rest);
}

Natural Natural::powerOfTwo(std::uint32_t exponent) {
  Natural result;
  // Exponent 35 gives two limbs with 1 << 3 on top: 8 * 2^32 = 2^35.
  result.limbs_.assign(exponent / 32 + 1, 0);
  result.limbs_.back() = std::uint32_t{1} << (exponent % 32);
  return result;
}

Natural operator+(const Natural& a, const Natural& b) {
  Natural sum;
  const std::size_t length = std::max(a.limbs_.size(), b.limbs_.size());
  // One limb more than the longer number takes the last carry; trim drops it when it stays zero.
  sum.limbs_.resize(length + 1);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < length; ++i) {
    carry += i < a.limbs_.size() ? a.limbs_[i] : 0;
    carry += i < b.limbs_.size() ? b.limbs_[i] : 0;
    sum.limbs_[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  sum.limbs_[length] = static_cast<std::uint32_t>(carry);
  sum.trim();
  return sum;
}

// Needs a >= b: there is no sign, and a borrow left after the top limb would be lost.
Natural operator-(const Natural& a, const Natural& b) {
  Natural difference = a;
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < difference.limbs_.size(); ++i) {
    std::int64_t limb = static_cast<std::int64_t>(difference.limbs_[i]) - borrow -
                        (i < b.limbs_.size() ? static_cast<std::int64_t>(b.limbs_[i]) : 0);
    borrow = limb < 0 ? 1 : 0;
    // A negative limb takes 2^32 from the next one: 0 - 1 becomes 2^32 - 1 with borrow 1.
    difference.limbs_[i] = static_cast<std::uint32_t>(limb + (borrow << 32));
  }
  difference.trim();
  return difference;
}

Natural operator*(const Natural& a, const Natural& b) {
  if (a.isZero() || b.isZero()) {
    return {};
  }
  Natural product;
  product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      // Cannot overflow: (2^32 - 1)^2 plus two limbs of at most 2^32 - 1 is exactly 2^64 - 1.
      carry += std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j];
      product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    // Earlier rows ended one limb lower, so this place is still zero and can be assigned.
    product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  product.trim();
  return product;
}

std::uint32_t Natural::divideInPlace(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
    // The remainder is below the divisor, so the quotient of this step fits one limb.
    const std::uint64_t current = (remainder << 32) | *limb;
    *limb = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  trim();
  return static_cast<std::uint32_t>(remainder);
}

std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
  if (a.limbs_.size() != b.limbs_.size()) {
    return a.limbs_.size() <=> b.limbs_.size();
  }
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) {
      return a.limbs_[i] <=> b.limbs_[i];
    }
  }
  return std::strong_ordering::equal;
}

std::string Natural::decimalText() const {
  if (isZero()) {
    return "0";
  }
  // The division consumes its number, so it works on a copy; digits come out lowest first.
  Natural rest = *this;
  std::string text;
  while (!rest.isZero()) {
    text += static_cast<char>('0' + rest.divideInPlace(10));
  }
  std::reverse(text.begin(), text.end());
  return text;
}

// Needs a finite value that is not negative. 0.25 is 0.5 * 2^-1, which gives 2^52 / 2^54.
ExactFraction ExactFraction::ofDouble(double value) {
  int exponent = 0;
  const double mantissa = std::frexp(value, &exponent);  // value = mantissa * 2^exponent
  // A double has 53 significant bits, so scaling by 2^53 leaves a whole number and the cast cuts
  // nothing off.
  const auto significand = static_cast<std::uint64_t>(std::ldexp(mantissa, 64 - 11));
  exponent -= 64 - 11;
  if (exponent >= 0) {
    return {Natural(significand) * Natural::powerOfTwo(static_cast<std::uint32_t>(exponent)), 1};
  }
  return {significand, Natural::powerOfTwo(static_cast<std::uint32_t>(-exponent))};
}

// The sign is not applied here, so callers must check `negative` themselves.
std::optional<ExactFraction> ExactFraction::ofDecimal(const DecimalNumber& number) {
  // Bounds the size of the numbers formed below, whose cost grows faster than their length.
  constexpr std::int64_t kWidestPower = 20000;
  if (number.digits.empty()) {
    return whole(0);
  }
  if (number.power > kWidestPower || number.power < -kWidestPower ||
      number.digits.size() > static_cast<std::size_t>(kWidestPower)) {
    return std::nullopt;
  }
  Natural digits;
  for (const char digit : number.digits) {
    digits = digits * Natural(10) + Natural(static_cast<std::uint64_t>(digit - '0'));
  }
  if (number.power >= 0) {
    return ExactFraction{digits * Natural::powerOfTen(static_cast<std::uint32_t>(number.power)), 1};
  }
  return ExactFraction{digits, Natural::powerOfTen(static_cast<std::uint32_t>(-number.power))};
}

ExactFraction operator+(const ExactFraction& a, const ExactFraction& b) {
  if (a.denominator == b.denominator) {
    return {a.numerator + b.numerator, a.denominator};
  }
  return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

ExactFraction operator-(const ExactFraction& a, const ExactFraction& b) {
  if (a.denominator == b.denominator) {
    return {a.numerator - b.numerator, a.denominator};
  }
  return {a.numerator * b.denominator - b.numerator * a.denominator, a.denominator * b.denominator};
}

ExactFraction operator*(const ExactFraction& a, const ExactFraction& b) {
  return {a.numerator * b.numerator, a.denominator * b.denominator};
}

std::strong_ordering operator<=>(const ExactFraction& a, const ExactFraction& b) {
  if (a.denominator == b.denominator) {
    return a.numerator <=> b.numerator;
  }
  // Cross-multiplying keeps the order because denominators are positive.
  return a.numerator * b.denominator <=> b.numerator * a.denominator;
}

ExactFraction::Scaled ExactFraction::scaledDown(int decimals) const {
  const Natural scaled = numerator * Natural::powerOfTen(static_cast<std::uint32_t>(decimals));
  // Long division by the denominator, one decimal digit of the quotient a step.
  const std::string digits = scaled.decimalText();
  Natural quotient;
  Natural remainder;
  for (const char digit : digits) {
    remainder = remainder * Natural(10) + Natural(static_cast<std::uint64_t>(digit - '0'));
    std::uint64_t next = 0;
    // The remainder starts each step below the denominator, so at most nine subtractions follow
    // and `next` is one digit. A zero denominator would never leave this loop.
    while (remainder >= denominator) {
      remainder = remainder - denominator;
      ++next;
    }
    quotient = quotient * Natural(10) + Natural(next);
  }
  // The flag tells whether anything was cut off: 99/8 with two decimals gives 1237 and true, from
  // 9900 = 1237 * 8 + 4.
  return {quotient, !remainder.isZero()};
}

}  // namespace ferolim
