// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An unsigned 128-bit number and the full product of two 64-bit numbers, in portable C++ (no
// compiler's 128-bit type), for the core's exact arithmetic.

#include <cstdint>

namespace ferolim {

struct Wide {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

inline Wide multiplyWide(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t highHigh = aHigh * bHigh;
  // The middle column cannot overflow: three numbers below 2^32 sum to less than 2^34.
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

}  // namespace ferolim
