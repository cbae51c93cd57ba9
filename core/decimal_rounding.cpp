// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_rounding.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

#include "core/wide.h"

namespace ferolim {

namespace {

// --- exact: a natural number of any size

// 32 bits per limb, least significant limb first, with no zero limb on top.
class Natural {
 public:
  void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
  }

  static Natural fromDigits(std::string_view digits) {
    Natural result;
    while (!digits.empty()) {
      const std::size_t length = std::min<std::size_t>(digits.size(), 9);
      std::uint32_t chunk = 0;
      for (const char digit : digits.substr(0, length)) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(digit - '0');
      }
      result.multiplyAdd(powerOfTen(length), chunk);
      digits.remove_prefix(length);
    }
    return result;
  }

  static Natural tenToThe(std::uint64_t exponent) {
    Natural result;
    result.limbs_.push_back(1);
    for (; exponent >= 9; exponent -= 9) {
      result.multiplyAdd(powerOfTen(9), 0);
    }
    result.multiplyAdd(powerOfTen(exponent), 0);
    return result;
  }

  // Rounded once to a 64-bit significand: the top 128 bits decide, the rest is a sticky bit.
  Extended toExtended() const {
    if (limbs_.empty()) {
      return Extended();
    }
    const auto limb = [this](std::ptrdiff_t index) -> std::uint64_t {
      return index >= 0 ? limbs_[static_cast<std::size_t>(index)] : 0;
    };
    const auto top = static_cast<std::ptrdiff_t>(limbs_.size()) - 1;
    const std::uint64_t high = (limb(top) << 32) | limb(top - 1);
    const std::uint64_t low = (limb(top - 2) << 32) | limb(top - 3);
    const bool sticky = top > 3 && std::any_of(limbs_.begin(), limbs_.begin() + (top - 3),
                                               [](std::uint32_t l) { return l != 0; });
    return Extended::rounded(false, high, low, sticky, 32 * (top - 3));
  }

 private:
  static std::uint32_t powerOfTen(std::uint64_t exponent) {
    std::uint32_t power = 1;
    while (exponent-- > 0) {
      power *= 10;
    }
    return power;
  }

  std::vector<std::uint32_t> limbs_;
};

// --- bounds: 128-bit numbers rounded down or up

// value * factor + addend; the result must fit 128 bits.
Wide multiplyAdd(Wide value, std::uint64_t factor, std::uint64_t addend) {
  const Wide low = multiplyWide(value.low, factor);
  Wide result{low.high + value.high * factor, low.low + addend};
  if (result.low < addend) {
    ++result.high;
  }
  return result;
}

// A positive number significand * 2^exponent with a 128-bit significand whose top bit is set.
struct Bound {
  Wide significand;
  std::int64_t exponent = 0;
};

Bound normalized(Wide value, std::int64_t exponent) {  // value not zero
  if (value.high == 0) {
    value = {value.low, 0};
    exponent -= 64;
  }
  const int shift = std::countl_zero(value.high);
  if (shift > 0) {
    value = {(value.high << shift) | (value.low >> (64 - shift)), value.low << shift};
    exponent -= shift;
  }
  return {value, exponent};
}

// The product rounded down (up = false) or up to 128 significant bits.
Bound multiplied(const Bound& a, const Bound& b, bool up) {
  const Wide ll = multiplyWide(a.significand.low, b.significand.low);
  const Wide lh = multiplyWide(a.significand.low, b.significand.high);
  const Wide hl = multiplyWide(a.significand.high, b.significand.low);
  const Wide hh = multiplyWide(a.significand.high, b.significand.high);
  // The 256-bit product in four words, w0 lowest.
  std::uint64_t w0 = ll.low;
  std::uint64_t w1 = ll.high;
  std::uint64_t w2 = hh.low;
  std::uint64_t w3 = hh.high;
  const auto addAt1 = [&](const Wide& term) {
    w1 += term.low;
    std::uint64_t carry = w1 < term.low ? 1 : 0;
    w2 += carry;
    carry = w2 < carry ? 1 : 0;
    w2 += term.high;
    carry += w2 < term.high ? 1 : 0;
    w3 += carry;
  };
  addAt1(lh);
  addAt1(hl);
  // Both factors lie in [2^127, 2^128), so the product lies in [2^254, 2^256).
  std::int64_t exponent = a.exponent + b.exponent + 128;
  Wide top{w3, w2};
  bool dropped = w1 != 0 || w0 != 0;
  if ((w3 >> 63) == 0) {
    dropped = (w1 << 1) != 0 || w0 != 0;
    top = {(w3 << 1) | (w2 >> 63), (w2 << 1) | (w1 >> 63)};
    --exponent;
  }
  if (up && dropped) {
    ++top.low;
    if (top.low == 0 && ++top.high == 0) {
      top = {std::uint64_t{1} << 63, 0};  // carried into 2^128
      ++exponent;
    }
  }
  return {top, exponent};
}

Extended roundedBound(const Bound& bound) {  // exact: the bound is a 128-bit number
  return Extended::rounded(false, bound.significand.high, bound.significand.low, false,
                           bound.exponent);
}

// 10^exponent between two bounds, by squaring and multiplying.
std::pair<Bound, Bound> powerOfTenBounds(std::uint64_t exponent) {
  const Bound ten = normalized({0, 10}, 0);
  Bound low = normalized({0, 1}, 0);
  Bound high = low;
  for (int bit = 63; bit >= 0; --bit) {
    low = multiplied(low, low, false);
    high = multiplied(high, high, true);
    if (((exponent >> bit) & 1) != 0) {
      low = multiplied(low, ten, false);
      high = multiplied(high, ten, true);
    }
  }
  return {low, high};
}

// The rounding both bounds agree on, or nothing.
std::optional<Extended> agreed(const Bound& low, const Bound& high) {
  const Extended fromLow = roundedBound(low);
  if (fromLow == roundedBound(high)) {
    return fromLow;
  }
  return std::nullopt;
}

// The first 38 digits fit 128 bits exactly (10^38 < 2^127).
constexpr std::size_t kExactDigits = 38;

Wide wholeNumberOf(std::string_view digits) {
  Wide value;
  for (const char digit : digits) {
    value = multiplyAdd(value, 10, static_cast<std::uint64_t>(digit - '0'));
  }
  return value;
}

}  // namespace

Extended exactlyRoundedWholeNumber(std::string_view digits) {
  return Natural::fromDigits(digits).toExtended();
}

Extended exactlyRoundedPowerOfTen(std::uint64_t exponent) {
  return Natural::tenToThe(exponent).toExtended();
}

Extended roundedWholeNumber(std::string_view digits) {
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() <= kExactDigits) {
    const Wide value = wholeNumberOf(digits);
    return Extended::rounded(false, value.high, value.low, false, 0);
  }
  // digits = leading * 10^rest + tail with 0 <= tail < 10^rest.
  const Wide leading = wholeNumberOf(digits.substr(0, kExactDigits));
  const std::uint64_t rest = digits.size() - kExactDigits;
  const bool tail = digits.find_first_not_of('0', kExactDigits) != std::string_view::npos;
  const auto [scaleLow, scaleHigh] = powerOfTenBounds(rest);
  const Bound low = multiplied(normalized(leading, 0), scaleLow, false);
  Wide above = leading;
  if (tail && ++above.low == 0) {
    ++above.high;
  }
  const Bound high = multiplied(normalized(above, 0), scaleHigh, true);
  if (const auto result = agreed(low, high)) {
    return *result;
  }
  return exactlyRoundedWholeNumber(digits);
}

Extended roundedPowerOfTen(std::uint64_t exponent) {
  if (exponent <= kExactDigits) {
    Wide value{0, 1};
    for (std::uint64_t i = 0; i < exponent; ++i) {
      value = multiplyAdd(value, 10, 0);
    }
    return Extended::rounded(false, value.high, value.low, false, 0);
  }
  const auto [low, high] = powerOfTenBounds(exponent);
  if (const auto result = agreed(low, high)) {
    return *result;
  }
  return exactlyRoundedPowerOfTen(exponent);
}

}  // namespace ferolim
