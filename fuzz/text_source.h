// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns fuzz bytes into entry-field texts: mostly empty fields and valid marks, as on a real
// page, with a share of arbitrary short texts so that every error path is reached.

#include <cstdint>
#include <iterator>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "reference.h"

namespace ferolim::fuzz {

enum class MarkKind { Grade, Points };

// A page holds dozens of fields and one bad text spoils the calculation, so only a "noisy" input
// mixes arbitrary texts in; the others hold empty fields and valid marks alone and reach the
// result texts.
inline std::string consumeFieldText(FuzzedDataProvider& input, MarkKind kind, bool noisy) {
  const int choice = input.ConsumeIntegralInRange(0, 9);
  if (choice < 4)
    return "";
  if (choice < 8 || !noisy) {
    if (kind == MarkKind::Grade)
      return std::string(kGradeTokens[input.ConsumeIntegralInRange(0, 5)]);
    return std::string(kPointTokens[input.ConsumeIntegralInRange(0, 15)]);
  }
  return input.ConsumeRandomLengthString(6);
}

// A weight text: a two-digit percentage; one at the edges of 0 % and 100 % or of any size, from
// far below 0 % to far above 100 %; a short arbitrary text, or a longer one.
inline std::string consumeWeightText(FuzzedDataProvider& input) {
  static constexpr const char* kEdges[] = {"-0",         "+0",     "100",     "1e2",     "9999e-2",
                                           "1000001e-4", "1e-400", "-1e-400", "-1e-300", "-0e5"};
  switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return std::to_string(input.ConsumeIntegralInRange(-9, 99));
    case 1:
      return kEdges[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kEdges) - 1)];
    case 2:
      return (input.ConsumeBool() ? "-" : "") +
             std::to_string(input.ConsumeIntegral<std::uint64_t>()) + "e" +
             std::to_string(input.ConsumeIntegralInRange(-345, 310));
    case 3:
      return input.ConsumeRandomLengthString(2);
    default:
      return input.ConsumeRandomLengthString(40);
  }
}

}  // namespace ferolim::fuzz
