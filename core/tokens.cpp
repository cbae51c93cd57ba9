// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/decimal_number.h"
#include "core/decimal_rounding.h"
#include "core/extended.h"

namespace ferolim {

std::optional<std::int32_t> NoteAusText(std::string_view text) {
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '6') {
    return text[0] - '0';
  }
  return std::nullopt;
}

std::optional<std::int32_t> PunkteAusText(std::string_view text) {
  const bool twoDigits =
      text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
  const int points = twoDigits ? (text[0] - '0') * 10 + (text[1] - '0') : -1;
  if (points >= 0 && points <= 15) {
    return points;
  }
  return std::nullopt;
}

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<DecimalNumber> readDecimalNumber(std::string_view text,
                                               std::string_view decimalSeparator) {
  DecimalNumber number;
  std::size_t at = 0;
  const auto skipBlanks = [&] {
    while (at < text.size() && text[at] == ' ') {
      ++at;
    }
  };
  const auto readDigits = [&] {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) {
      if (!number.digits.empty() || text[at] != '0') {
        number.digits += text[at];
      }
      ++at;
    }
    return at - start;
  };

  skipBlanks();
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    number.negative = text[at] == '-';
    ++at;
  }
  const std::size_t integerDigits = readDigits();
  bool hasSeparator = false;
  std::size_t fractionDigits = 0;
  if (text.substr(at).starts_with(decimalSeparator)) {
    hasSeparator = true;
    at += decimalSeparator.size();
    fractionDigits = readDigits();
  }
  if (integerDigits == 0 && !hasSeparator) {
    return std::nullopt;
  }

  std::int64_t exponent = 0;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      negativeExponent = text[at] == '-';
      ++at;
    }
    // Exponents of any length are read; beyond this bound the result no longer changes.
    constexpr std::int64_t exponentBound = 1'000'000'000'000'000;
    for (; at < text.size() && isDigit(text[at]); ++at) {
      exponent = std::min(exponent * 10 + (text[at] - '0'), exponentBound);
    }
    if (negativeExponent) {
      exponent = -exponent;
    }
  }
  skipBlanks();
  if (at != text.size()) {
    return std::nullopt;
  }
  number.power = exponent - static_cast<std::int64_t>(fractionDigits);
  return number;
}

namespace {

// number / 100 as a double, or nothing when the quotient does not fit a double. The digits form
// one whole number, scaled once by the power of ten; that number and the quotient are each
// rounded to a 64-bit significand, the quotient then once more to a double.
std::optional<double> fractionOfHundred(const DecimalNumber& number) {
  const double sign = number.negative ? -1.0 : 1.0;
  if (number.digits.empty()) {
    return sign * 0.0;
  }
  // The quotient lies between 10^(length + power - 3) and 10^(length + power - 2).
  const auto length = static_cast<std::int64_t>(number.digits.size());
  if (length + number.power - 3 > 308) {
    return std::nullopt;  // above the largest double (about 1.8 * 10^308)
  }
  if (length + number.power - 2 < -325) {
    return sign * 0.0;  // below half the smallest subnormal double (about 4.9 * 10^-324)
  }
  const Extended whole = roundedWholeNumber(number.digits);
  const Extended scale = roundedPowerOfTen(static_cast<std::uint64_t>(std::abs(number.power)));
  Extended value = number.power >= 0 ? whole * scale : whole / scale;
  if (number.negative) {
    value = -value;
  }
  const double quotient = (value / Extended::fromWholeNumber(100)).toDouble();
  if (std::isinf(quotient)) {
    return std::nullopt;
  }
  return quotient;
}

}  // namespace

std::optional<double> WichtungAusText(std::string_view text, std::string_view decimalSeparator) {
  const auto number = readDecimalNumber(text, separatorOrPoint(decimalSeparator));
  return number ? fractionOfHundred(*number) : std::nullopt;
}

}  // namespace ferolim
