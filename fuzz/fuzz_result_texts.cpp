// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "mpfr_reference.h"
#include "reference.h"
#include "value_source.h"

namespace {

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
  // Read back and compared with 200 bits: exact for these short decimals up to a hair.
  ferolim::fuzz::widenMpfrExponents();
  ferolim::fuzz::Mpfr readBack(200), distance(200), halfUnit(200);
  mpfr_set_str(readBack.get(), (integerPart + "." + decimals).c_str(), 10, MPFR_RNDN);
  if (negative)
    mpfr_neg(readBack.get(), readBack.get(), MPFR_RNDN);
  if (negative && (mpfr_zero_p(readBack.get()) || value >= 0))
    return false;
  const int integerDigits = integerPart == "0" ? 0 : static_cast<int>(integerPart.size());
  const int kept = std::min(precision - integerDigits, 3);
  mpfr_ui_pow_ui(halfUnit.get(), 10, static_cast<unsigned long>(kept), MPFR_RNDN);
  mpfr_ui_div(halfUnit.get(), 1, halfUnit.get(), MPFR_RNDN);
  mpfr_div_ui(halfUnit.get(), halfUnit.get(), 2, MPFR_RNDN);
  mpfr_add_d(halfUnit.get(), halfUnit.get(), 1e-12, MPFR_RNDN);
  mpfr_sub_d(distance.get(), readBack.get(), value, MPFR_RNDN);
  mpfr_abs(distance.get(), distance.get(), MPFR_RNDN);
  return mpfr_lessequal_p(distance.get(), halfUnit.get()) != 0;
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
  const std::string expected = ferolim::fuzz::referenceWholeGradeText(value);
  FEROLIM_CHECK(text == expected, detail + "; expected \"" + expected + "\"");
}

void checkWholePointsText(double value) {
  if (!(value > -1.5 && value < 99.5))
    return;
  const std::string text = ferolim::GanzePunkteText(value);
  const std::string detail = describe("GanzePunkteText", value, text);
  FEROLIM_CHECK(text.size() == 11, detail);
  const std::string expected = ferolim::fuzz::referenceWholePointsText(value);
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
