// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of the pages' rules done a second time, with GNU MPFR: exact operations rounded
// once to the precision each rule names. Independent of the core's own integer arithmetic and of
// the processor's floating point (no long double), so the fuzz targets check the same on every
// platform MPFR runs on.

#include <mpfr.h>

#include <cstdint>
#include <limits>
#include <string>

#include "mpfr_arithmetic.h"
#include "reference.h"

namespace ferolim::fuzz {

using reference::Mpfr;
using reference::mpfrAverage;
using reference::mpfrRest;
using reference::widenMpfrExponents;

// A typed weight by the reader's rule: the digits as one whole number rounded to 64 bits, the
// power of ten rounded to 64 bits, their product or quotient rounded to 64 bits, that divided by
// 100 and rounded to 64 bits, and that rounded to a double. +-infinity when it does not fit.
inline double mpfrWeight(const ScannedNumber& number) {
  widenMpfrExponents();
  const auto first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return number.negative ? -0.0 : 0.0;
  }
  const std::string digits = number.digits.substr(first);
  const long long length = static_cast<long long>(digits.size());
  const double sign = number.negative ? -1.0 : 1.0;
  // Far outside the double range either way (the quotient lies between 10^(length + scale - 3)
  // and 10^(length + scale - 2)); this also keeps the power of ten small enough to form.
  if (length + number.scale - 3 > 308) {
    return sign * std::numeric_limits<double>::infinity();
  }
  if (length + number.scale - 2 < -325) {
    return sign * 0.0;
  }
  Mpfr whole(64), scale(64), hundred(64);
  mpfr_set_str(whole.get(), digits.c_str(), 10, MPFR_RNDN);
  const unsigned long power =
      static_cast<unsigned long>(number.scale < 0 ? -number.scale : number.scale);
  mpfr_ui_pow_ui(scale.get(), 10, power, MPFR_RNDN);
  if (number.scale >= 0) {
    mpfr_mul(whole.get(), whole.get(), scale.get(), MPFR_RNDN);
  } else {
    mpfr_div(whole.get(), whole.get(), scale.get(), MPFR_RNDN);
  }
  mpfr_set_ui(hundred.get(), 100, MPFR_RNDN);
  mpfr_div(whole.get(), whole.get(), hundred.get(), MPFR_RNDN);
  return sign * mpfr_get_d(whole.get(), MPFR_RNDN);
}

// a * w + b * r: both products and the sum rounded to 64 bits, the sum then to a double.
inline double mpfrWeighted(double a, double w, double b, double r) {
  widenMpfrExponents();
  Mpfr first(64), second(64);
  mpfr_set_d(first.get(), a, MPFR_RNDN);
  mpfr_mul_d(first.get(), first.get(), w, MPFR_RNDN);
  mpfr_set_d(second.get(), b, MPFR_RNDN);
  mpfr_mul_d(second.get(), second.get(), r, MPFR_RNDN);
  mpfr_add(first.get(), first.get(), second.get(), MPFR_RNDN);
  return mpfr_get_d(first.get(), MPFR_RNDN);
}

// The whole number of a whole-mark text: value + 1/2, exact, cut toward zero. For the values the
// calculations produce (well inside the range of a long).
inline long mpfrWholeNumber(double value) {
  widenMpfrExponents();
  Mpfr shifted(2200);  // wide enough for any double plus 1/2
  mpfr_set_d(shifted.get(), value, MPFR_RNDN);
  mpfr_add_d(shifted.get(), shifted.get(), 0.5, MPFR_RNDN);
  return mpfr_get_si(shifted.get(), MPFR_RNDZ);
}

// The whole-mark texts, made from the whole number and the exact tie test.
inline std::string referenceWholeGradeText(double value) {
  for (int lower = 1; lower <= 5; ++lower) {
    if (value == lower + 0.5) {
      return " " + std::to_string(lower) + " oder " + std::to_string(lower + 1);
    }
  }
  return "        " + std::to_string(mpfrWholeNumber(value));
}

inline std::string referenceWholePointsText(double value) {
  const auto twoDigits = [](long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  for (int lower = 1; lower <= 14; ++lower) {
    if (value == lower + 0.5) {
      return " " + twoDigits(lower) + " oder " + twoDigits(lower + 1);
    }
  }
  return "         " + twoDigits(mpfrWholeNumber(value));
}

}  // namespace ferolim::fuzz
