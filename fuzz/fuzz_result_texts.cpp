// Fuzz target for the three makers of result texts. Each text must have its fixed shape and, read
// back, say the same as the value:
// - an average text is an optional minus, the integer digits, the separator and three decimals;
//   it equals the hand-rounded reference of reference.h, so it lies within half a unit of its last
//   kept decimal from the value and rounds ties away from zero;
// - a whole-grade text is 9 characters, a whole-points text 11; the whole number in it is the
//   value plus one half cut toward zero, and a tie text appears exactly for the half-way values.
// Values are drawn from the range the calculations can produce (about -1,35 to 16,35) and a
// margin around it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/result_texts.h"
#include "reference.h"
#include "value_source.h"

namespace {

using ferolim::fuzz::wholeNumber;

std::string describe(const char* maker, double value, const std::string& text) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.17g = %a)", value, value);
  return std::string(maker) + buffer + " gave \"" + text + "\"";
}

bool isAverageShape(const std::string& text, std::string_view separator) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t integerStart = i;
  while (i < text.size() && ferolim::fuzz::isDigit(text[i]))
    ++i;
  const std::size_t integerDigits = i - integerStart;
  if (integerDigits == 0 || (integerDigits > 1 && text[integerStart] == '0'))
    return false;
  if (text.compare(i, separator.size(), separator) != 0)
    return false;
  i += separator.size();
  if (text.size() != i + 3)
    return false;
  for (; i < text.size(); ++i)
    if (!ferolim::fuzz::isDigit(text[i]))
      return false;
  return true;
}

// The text read back as a number lies within half a unit of its last kept decimal from the value
// (plus a hair for the 18-digit step), and carries a minus sign only for a negative value.
bool readBackIsClose(const std::string& text, double value, int precision,
                     std::string_view separator) {
  const bool negative = text.starts_with('-');
  const std::size_t point = text.find(separator);
  const std::string integerPart = text.substr(negative ? 1 : 0, point - (negative ? 1 : 0));
  const std::string decimals = text.substr(point + separator.size());
  long double readBack = std::stold(integerPart) + std::stold(decimals) / 1000.0L;
  if (negative)
    readBack = -readBack;
  if (negative && (readBack == 0 || value >= 0))
    return false;
  const int integerDigits = integerPart == "0" ? 0 : static_cast<int>(integerPart.size());
  const int kept = std::min(precision - integerDigits, 3);
  const long double halfUnit = 0.5L * std::pow(10.0L, -kept);
  return std::fabs(readBack - value) <= halfUnit + 1e-12L;
}

void checkAverageText(double value, int precision, std::string_view separator) {
  if (!std::isfinite(value) || std::fabs(value) >= 99.0)
    return;
  const std::string text = ferolim::DurchschnittText(value, precision, separator);
  const std::string detail = describe("DurchschnittText", value, text) + " with precision " +
                             std::to_string(precision) + ", separator \"" + std::string(separator) +
                             "\"";
  FEROLIM_CHECK(isAverageShape(text, separator), detail);
  FEROLIM_CHECK(readBackIsClose(text, value, precision, separator), detail);
  FEROLIM_CHECK(text == ferolim::fuzz::referenceAverageText(value, precision, separator),
                detail + "; expected \"" +
                    ferolim::fuzz::referenceAverageText(value, precision, separator) + "\"");
}

void checkWholeGradeText(double value) {
  if (!(value > -1.5 && value < 9.5))
    return;
  const std::string text = ferolim::GanzeNoteText(value);
  const std::string detail = describe("GanzeNoteText", value, text);
  FEROLIM_CHECK(text.size() == 9, detail);
  const long long n = wholeNumber(value);
  std::string expected = "        " + std::to_string(n);
  for (int lower = 1; lower <= 5; ++lower)
    if (value == lower + 0.5)
      expected = " " + std::to_string(lower) + " oder " + std::to_string(lower + 1);
  FEROLIM_CHECK(text == expected, detail + "; expected \"" + expected + "\"");
}

std::string twoDigits(long long n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

void checkWholePointsText(double value) {
  if (!(value > -1.5 && value < 99.5))
    return;
  const std::string text = ferolim::GanzePunkteText(value);
  const std::string detail = describe("GanzePunkteText", value, text);
  FEROLIM_CHECK(text.size() == 11, detail);
  std::string expected = "         " + twoDigits(wholeNumber(value));
  for (int lower = 1; lower <= 14; ++lower)
    if (value == lower + 0.5)
      expected = " " + twoDigits(lower) + " oder " + twoDigits(lower + 1);
  FEROLIM_CHECK(text == expected, detail + "; expected \"" + expected + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string_view separator = ferolim::fuzz::kSeparators[input.ConsumeIntegralInRange(0, 2)];
  const double value = ferolim::fuzz::consumeInterestingDouble(input);
  checkAverageText(value, 4, separator);
  checkAverageText(value, 5, separator);
  checkWholeGradeText(value);
  checkWholePointsText(value);
  return 0;
}
