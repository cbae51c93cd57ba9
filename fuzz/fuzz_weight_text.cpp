// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the typed-weight reader, compared with the simple scanner of reference.h.
//
// Input layout: byte 0 chooses the decimal separator (bits 0-1); the rest is the weight text.
//
// What must hold for every text:
// - a text that is not of the accepted form gives nothing;
// - a text of at most two characters (all a weight field can hold) gives exactly the double
//   nearest to its number divided by 100;
// - every text of the accepted form gives exactly the double of the reader's rule, formed a second
//   time with MPFR (mpfr_reference.h), or nothing when that quotient is beyond the double range;
//   so an accepted text gives a finite weight.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/tokens.h"
#include "mpfr_reference.h"
#include "reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const std::string_view separator = ferolim::fuzz::kSeparators[(data[0] & 3) % 3];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::optional<double> weight = ferolim::WichtungAusText(text, separator);
  const std::string detail = "WichtungAusText on \"" + std::string(text) + "\" with separator \"" +
                             std::string(separator) + "\"";

  const auto scanned = ferolim::fuzz::scanWeightText(text, separator);
  if (!scanned) {
    FEROLIM_CHECK(!weight, detail + ": a text of no accepted form");
    return 0;
  }
  if (weight) {
    FEROLIM_CHECK(std::isfinite(*weight), detail + ": accepted but not finite");
  }

  if (ferolim::fuzz::characterCount(text) <= 2) {
    const double nearest = ferolim::fuzz::nearestWeight(*scanned);
    FEROLIM_CHECK(weight && *weight == nearest, detail + ": not the nearest double");
  }
  const double expected = ferolim::fuzz::mpfrWeight(*scanned);
  if (std::isinf(expected)) {
    FEROLIM_CHECK(!weight, detail + ": the quotient does not fit a double");
  } else {
    FEROLIM_CHECK(weight && std::signbit(*weight) == std::signbit(expected) && *weight == expected,
                  detail + ": not the double of the rule");
  }
  return 0;
}
