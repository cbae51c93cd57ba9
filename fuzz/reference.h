// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Deliberately simple second opinions for the fuzz targets: the token sets written out as lists,
// a weight-text scanner that walks the text character by character, and an average text made by
// rounding the decimal digit string by hand. They favour obviousness over speed so that a
// disagreement with the core points at the core.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace ferolim::fuzz {

// Prints what went wrong and the input that caused it, then aborts so that libFuzzer keeps the
// input as a crash file.
[[noreturn]] inline void fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "\nPROPERTY VIOLATED: %s\n  ", what);
  for (unsigned char c : detail) {
    if (c >= 0x20 && c < 0x7f && c != '\\')
      std::fputc(c, stderr);
    else
      std::fprintf(stderr, "\\x%02x", c);
  }
  std::fputc('\n', stderr);
  std::abort();
}

#define FEROLIM_CHECK(condition, detail)           \
  do {                                             \
    if (!(condition))                              \
      ::ferolim::fuzz::fail(#condition, (detail)); \
  } while (false)

inline constexpr std::string_view kGradeTokens[] = {"1", "2", "3", "4", "5", "6"};
inline constexpr std::string_view kPointTokens[] = {"00", "01", "02", "03", "04", "05", "06", "07",
                                                    "08", "09", "10", "11", "12", "13", "14", "15"};

// The value of a grade token, or nothing for any other text.
inline std::optional<int> referenceGrade(std::string_view text) {
  for (int i = 0; i < 6; ++i)
    if (text == kGradeTokens[i])
      return i + 1;
  return std::nullopt;
}

// The value of a points token, or nothing for any other text.
inline std::optional<int> referencePoints(std::string_view text) {
  for (int i = 0; i < 16; ++i)
    if (text == kPointTokens[i])
      return i;
  return std::nullopt;
}

// The total and the number of the non-empty texts of a row of mark fields, as a calculation
// sums them, and whether any of those texts is not a mark.
struct MarkSum {
  int total = 0;
  int count = 0;
  bool invalid = false;
};

template <typename Texts, typename Reader>
MarkSum sumMarks(const Texts& texts, Reader reader) {
  MarkSum sum;
  for (const auto& text : texts) {
    if (text.empty())
      continue;
    const std::optional<int> mark = reader(text);
    if (mark)
      sum.total += *mark;
    else
      sum.invalid = true;
    ++sum.count;
  }
  return sum;
}

// The filled fields of a row for a failure report: " L3=\"7\"" for a 7 in the third field.
template <typename Texts>
std::string describeFilled(const Texts& texts, std::string_view prefix) {
  std::string text;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (!texts[i].empty())
      text += " " + std::string(prefix) + std::to_string(i + 1) + "=\"" + texts[i] + "\"";
  return text;
}

// The reasons of an error display for a failure report: "[role 2 3 "7" rule 0]" (role number,
// running number).
template <typename Reasons>
std::string describeReasons(const Reasons& reasons) {
  std::string text;
  for (const auto& reason : reasons)
    text += "[role " + std::to_string(static_cast<int>(reason.rolle)) + " " +
            std::to_string(reason.nummer) + " \"" + reason.text + "\" rule " +
            std::to_string(static_cast<int>(reason.regel)) + "]";
  return text.empty() ? "none" : text;
}

// Decimal separators the fuzz targets try: the German comma, the full stop, and a separator of
// more than one UTF-8 byte (ARABIC DECIMAL SEPARATOR) to catch byte/character mix-ups.
inline constexpr std::string_view kSeparators[] = {",", ".", "\xD9\xAB"};

// A weight text that has the accepted form: the sign, every digit (integer and fraction digits
// as one run) and the power of ten that scales that run.
struct ScannedNumber {
  bool negative = false;
  std::string digits;                 // may be empty ("," alone is zero)
  long long scale = 0;                // exponent minus the number of fraction digits, saturated
  std::size_t significantDigits = 0;  // digits without leading zeros
};

inline bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Accepted form of a typed number: blanks, a sign, digits, the separator and more digits (at
// least one of these two parts present), an exponent whose digits may be missing, blanks.
inline std::optional<ScannedNumber> scanWeightText(std::string_view text,
                                                   std::string_view separator) {
  constexpr long long kSaturation = 1'000'000'000;
  ScannedNumber number;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    number.negative = text[i] == '-';
    ++i;
  }
  bool sawMantissa = false;
  while (i < text.size() && isDigit(text[i])) {
    number.digits += text[i++];
    sawMantissa = true;
  }
  long long fractionDigits = 0;
  if (text.substr(i).starts_with(separator)) {
    i += separator.size();
    sawMantissa = true;
    while (i < text.size() && isDigit(text[i])) {
      number.digits += text[i++];
      ++fractionDigits;
    }
  }
  if (!sawMantissa)
    return std::nullopt;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    while (i < text.size() && isDigit(text[i])) {
      exponent = std::min(exponent * 10 + (text[i++] - '0'), kSaturation);
    }
    if (negativeExponent)
      exponent = -exponent;
  }
  while (i < text.size() && text[i] == ' ')
    ++i;
  if (i != text.size())
    return std::nullopt;
  number.scale = std::max(-kSaturation, exponent - fractionDigits);
  const auto firstNonZero = number.digits.find_first_not_of('0');
  number.significantDigits =
      firstNonZero == std::string::npos ? 0 : number.digits.size() - firstNonZero;
  return number;
}

// The double nearest to the scanned number divided by 100 (the C library's conversion rounds
// correctly); +-infinity when it does not fit.
inline double nearestWeight(const ScannedNumber& number) {
  std::string text = number.negative ? "-" : "";
  text += number.digits.empty() ? "0" : number.digits;
  text += "e" + std::to_string(number.scale - 2);
  errno = 0;
  return std::strtod(text.c_str(), nullptr);
}

// The number of characters (not bytes) of a UTF-8 text.
inline std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80)
      ++count;
  return count;
}

// An average text with three decimals: the magnitude written with 18 significant digits, then
// rounded half-up on the digit string to min(precision - integer digits, 3) decimals.
inline std::string referenceAverageText(double value, int precision, std::string_view separator) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
  // buffer: d.ddddddddddddddddde[+-]xx
  std::string digits;
  digits += buffer[0];
  digits.append(buffer + 2, 17);
  const int exponent = std::atoi(buffer + 20);
  // Place the 18 digits around the decimal point: integerPart and fraction as digit strings.
  std::string integerPart, fraction;
  if (exponent >= 0) {
    integerPart = digits.substr(0, exponent + 1);
    fraction = digits.substr(exponent + 1);
  } else {
    integerPart = "0";
    fraction = std::string(-exponent - 1, '0') + digits;
  }
  const int integerDigits = value == 0.0 || exponent < 0 ? 0 : exponent + 1;
  const int kept = std::min(precision - integerDigits, 3);
  fraction.resize(std::max<std::size_t>(fraction.size(), kept + 1), '0');
  bool roundUp = fraction[kept] >= '5';
  std::string number = integerPart + fraction.substr(0, kept);  // all kept digits, no point
  if (roundUp) {
    int position = static_cast<int>(number.size()) - 1;
    while (position >= 0 && number[position] == '9')
      number[position--] = '0';
    if (position < 0)
      number.insert(number.begin(), '1');
    else
      ++number[position];
  }
  std::string integerText = number.substr(0, number.size() - kept);
  std::string decimals = number.substr(number.size() - kept);
  integerText.erase(0, std::min(integerText.find_first_not_of('0'), integerText.size() - 1));
  decimals.resize(3, '0');
  const bool isZero = integerText == "0" && decimals == "000";
  return (value < 0 && !isZero ? "-" : "") + integerText + std::string(separator) + decimals;
}

}  // namespace ferolim::fuzz
