// Fuzz target for the typed-weight reader, compared with the simple scanner of reference.h.
//
// Input layout: byte 0 chooses the decimal separator (bits 0-1) and the error flag's start value
// (bit 2); the rest is the weight text.
//
// What must hold for every text:
// - a text that is not of the accepted form sets the flag and gives +0.0, all bits zero;
// - a set flag always comes with +0.0, and a flag that was set stays set;
// - a text of at most two characters (all a weight field can hold) gives exactly the double
//   nearest to its number divided by 100;
// - every text of the accepted form gives exactly the double of the reader's rule, formed a second
//   time with MPFR (mpfr_reference.h), or sets the flag when that quotient is beyond the double
//   range; so an accepted text gives a finite weight.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/tokens.h"
#include "mpfr_reference.h"
#include "reference.h"

namespace {

bool isPositiveZero(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const std::string_view separator = ferolim::fuzz::kSeparators[(data[0] & 3) % 3];
  const bool fehlerBefore = data[0] & 4;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  double weight = 12.5;  // anything but zero, to see that a failure writes +0.0
  bool fehler = fehlerBefore;
  ferolim::WichtungAusText(text, weight, fehler, separator);
  const std::string detail = "WichtungAusText on \"" + std::string(text) + "\" with separator \"" +
                             std::string(separator) + "\"";

  FEROLIM_CHECK(!fehlerBefore || fehler, detail);
  const bool failed = fehler && !fehlerBefore;
  const auto scanned = ferolim::fuzz::scanWeightText(text, separator);
  if (!scanned) {
    FEROLIM_CHECK(fehler && isPositiveZero(weight), detail + ": a text of no accepted form");
    return 0;
  }
  if (failed) {
    FEROLIM_CHECK(isPositiveZero(weight), detail + ": failure without +0.0");
  } else {
    FEROLIM_CHECK(std::isfinite(weight), detail + ": accepted but not finite");
  }

  if (ferolim::fuzz::characterCount(text) <= 2) {
    const double nearest = ferolim::fuzz::nearestWeight(*scanned);
    FEROLIM_CHECK(!failed && weight == nearest, detail + ": not the nearest double");
  }
  const double expected = ferolim::fuzz::mpfrWeight(*scanned);
  if (std::isinf(expected)) {
    FEROLIM_CHECK(fehler && isPositiveZero(weight),
                  detail + ": the quotient does not fit a double");
  } else {
    FEROLIM_CHECK(!failed && std::signbit(weight) == std::signbit(expected) && weight == expected,
                  detail + ": not the double of the rule");
  }
  return 0;
}
