// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/result_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/decimal_number.h"
#include "core/scientific_text.h"

namespace ferolim {

namespace {

// Adds one to a string of decimal digits, carrying as far as needed.
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The whole part of value + 0.5, cut toward zero, without rounding the sum: so 0.5 gives 1, the
// largest double below 2.5 gives 2, and everything from -1.5 (excluded) to 0.5 gives 0.
std::int64_t wholeNumber(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  constexpr double limit = 4.0e18;  // beyond it a value is whole already; keep within int64
  if (std::fabs(value) >= limit) {
    return value > 0 ? static_cast<std::int64_t>(limit) : -static_cast<std::int64_t>(limit);
  }
  const double whole = std::trunc(value);
  const double fraction = value - whole;  // exact
  const auto n = static_cast<std::int64_t>(whole);
  if (value >= 0) {
    return fraction >= 0.5 ? n + 1 : n;
  }
  // whole + fraction + 0.5 with fraction in (-1, 0]: toward zero that is whole + 1 when the
  // fraction lies above -0.5, unless whole is 0 (then the sum is below 0.5 and cuts to 0).
  return (n < 0 && fraction > -0.5) ? n + 1 : n;
}

}  // namespace

GerundeterDurchschnitt DurchschnittGerundet(double value, int precision) {
  // The magnitude with 18 significant digits, correctly rounded: "d.ddddddddddddddddde+XX".
  char buffer[40];
  const auto written = scientificText(buffer, buffer + sizeof buffer, std::fabs(value), 17);
  const std::string_view form(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t exponentAt = form.find('e');
  std::string digits;
  digits += form[0];
  digits += form.substr(2, exponentAt - 2);
  int exponent = 0;  // the power of ten of the first digit
  const std::string_view exponentText = form.substr(exponentAt + 1);
  std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);

  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  const int integerDigits = (isZero || exponent < 0) ? 0 : exponent + 1;
  // Three decimals, fewer when the integer digits use up the precision (never fewer than none).
  const int decimals =
      static_cast<int>(std::clamp(static_cast<long long>(precision) - integerDigits, 0LL, 3LL));

  // `units`: the magnitude in units of 10^-decimals, rounded half-up on the digit string.
  std::string units;
  const int keptDigits = exponent + decimals + 1;
  const int digitCount = static_cast<int>(digits.size());
  if (keptDigits >= digitCount) {
    units = digits + std::string(static_cast<std::size_t>(keptDigits - digitCount), '0');
  } else if (keptDigits < 0) {
    units = "0";  // the first dropped digit is a leading zero
  } else {
    units = keptDigits == 0 ? "0" : digits.substr(0, static_cast<std::size_t>(keptDigits));
    if (digits[static_cast<std::size_t>(keptDigits)] >= '5') {
      incrementDigits(units);
    }
  }
  const bool roundedToZero = units.find_first_not_of('0') == std::string::npos;
  return {value < 0 && !roundedToZero, std::move(units), decimals};
}

std::string DurchschnittText(double value, int precision, std::string_view decimalSeparator) {
  if (!std::isfinite(value)) {  // no calculation produces one; say what it is
    return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  }
  GerundeterDurchschnitt gerundet = DurchschnittGerundet(value, precision);
  std::string& units = gerundet.einheiten;
  const auto decimals = static_cast<std::size_t>(gerundet.dezimalen);
  if (units.size() < decimals + 1) {
    units.insert(0, decimals + 1 - units.size(), '0');
  }

  std::string text;
  if (gerundet.negativ) {
    text += '-';
  }
  const std::size_t integerEnd = units.size() - decimals;
  text.append(units, 0, integerEnd);
  text += separatorOrPoint(decimalSeparator);
  text.append(units, integerEnd);
  text.append(3 - decimals, '0');
  return text;
}

std::string GanzeNoteText(double value) {
  for (int lower = 1; lower <= 5; ++lower) {
    if (value == lower + 0.5) {
      std::string text = " 1 oder 2";
      text[1] = static_cast<char>('0' + lower);
      text[8] = static_cast<char>('0' + lower + 1);
      return text;
    }
  }
  const std::int64_t n = wholeNumber(value);
  std::string text(8, ' ');
  if (n >= 0 && n <= 9) {  // every grade; spares the general conversion in long sweeps
    text += static_cast<char>('0' + n);
  } else {
    text += std::to_string(n);
  }
  return text;
}

std::string GanzePunkteText(double value) {
  const auto appendTwoDigits = [](std::string& text, std::int64_t n) {
    if (n < 10) {
      text += '0';
    }
    text += std::to_string(n);
  };
  for (int lower = 1; lower <= 14; ++lower) {
    if (value == lower + 0.5) {
      std::string text = " ";
      appendTwoDigits(text, lower);
      text += " oder ";
      appendTwoDigits(text, lower + 1);
      return text;
    }
  }
  const std::int64_t n = wholeNumber(value);
  if (n < 0) {
    // Only a typed weight longer than the weight field admits gets here (-1.5 or below): keep the
    // width and the two digits, with the sign in front.
    std::string text(8, ' ');
    text += '-';
    appendTwoDigits(text, -n);
    return text;
  }
  std::string text(9, ' ');
  appendTwoDigits(text, n);
  return text;
}

}  // namespace ferolim
