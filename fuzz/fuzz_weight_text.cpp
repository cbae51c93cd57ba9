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
// - a text of moderate size (up to 40 significant digits, powers of ten within +-290, a value
//   well inside the double range) is accepted and lands within one unit in the last place of that
//   nearest double;
// - an accepted text gives a finite weight; a quotient beyond the double range sets the flag.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/tokens.h"
#include "reference.h"

namespace {

bool isPositiveZero(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits == 0;
}

bool withinOneUlp(double actual, double expected) {
  if (actual == expected)
    return true;
  return std::nextafter(expected, actual) == actual;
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

  const double nearest = ferolim::fuzz::nearestWeight(*scanned);
  const bool moderate =
      scanned->significantDigits <= 40 && std::llabs(scanned->scale) <= 290 &&
      (nearest == 0.0 || (std::fabs(nearest) >= 1e-280 && std::fabs(nearest) <= 1e280));
  if (ferolim::fuzz::characterCount(text) <= 2) {
    FEROLIM_CHECK(!failed && weight == nearest, detail + ": not the nearest double");
  } else if (moderate) {
    FEROLIM_CHECK(!failed && withinOneUlp(weight, nearest), detail + ": too far from the number");
  } else if (std::isinf(nearest)) {
    FEROLIM_CHECK(fehler, detail + ": the quotient does not fit a double");
  } else if (!failed && std::fabs(nearest) >= std::numeric_limits<double>::min() &&
             std::fabs(nearest) < 1e300) {
    // Huge digit runs or far powers of ten: the reader may give up, but what it gives is near.
    FEROLIM_CHECK(std::fabs(weight - nearest) <= std::fabs(nearest) * 1e-12,
                  detail + ": accepted with a wrong value");
  }
  return 0;
}
