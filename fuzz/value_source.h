// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns fuzz bytes into doubles of the kinds the calculations produce, so that the result-text
// target spends its time near the interesting places: averages of small integers, exact and
// nearly exact half-way values, values a few units in the last place from a rounding boundary
// of the third decimal, and anything at all.

#include <cmath>
#include <cstdint>

#include <fuzzer/FuzzedDataProvider.h>

namespace ferolim::fuzz {

inline double nudged(double value, int ulps) {
  const double direction = ulps < 0 ? -INFINITY : INFINITY;
  for (int i = 0; i < (ulps < 0 ? -ulps : ulps); ++i)
    value = std::nextafter(value, direction);
  return value;
}

inline double consumeInterestingDouble(FuzzedDataProvider& input) {
  const int ulps = input.ConsumeIntegralInRange(-3, 3);
  double value = 0.0;
  switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:  // an average: a sum of marks over their count
      value = static_cast<double>(input.ConsumeIntegralInRange(0, 600)) /
              static_cast<double>(input.ConsumeIntegralInRange(1, 40));
      break;
    case 1:  // a half-way value between two whole marks
      value = input.ConsumeIntegralInRange(-2, 20) + 0.5;
      break;
    case 2:  // a boundary of the third (or fourth) decimal
      value = static_cast<double>(input.ConsumeIntegralInRange(-20000, 200000)) /
              (input.ConsumeBool() ? 10000.0 : 1000.0);
      break;
    case 3:
      value = input.ConsumeFloatingPointInRange(-2.0, 100.0);
      break;
    default:
      value = input.ConsumeFloatingPoint<double>();
      break;
  }
  return nudged(value, ulps);
}

}  // namespace ferolim::fuzz
