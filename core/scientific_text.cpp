// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scientific_text.h"

#include <array>
#include <cstdint>
#include <system_error>
#include <version>

#include "core/bit_cast.h"

namespace ferolim {

namespace {

// A whole number in base 10^9, the lowest limb first. Large enough for the significand of a
// double times 5^1074 (below 10^767) and times 2^971 (below 10^309).
class DecimalWhole {
 public:
  // The do-while stores a limb even for 0, so `size_` is at least 1 and the top limb can be read
  // without a check.
  explicit DecimalWhole(std::uint64_t value) {
    do {
      limbs_[size_++] = static_cast<std::uint32_t>(value % kBase);
      value /= kBase;
    } while (value != 0);
  }

  // Splits the power into factors of at most 2^29, which keeps the bound `multiply` needs. The
  // largest finite double asks for 2^971: 33 rounds of 2^29 and a last factor of 2^14.
  void multiplyByPowerOfTwo(int exponent) {
    for (; exponent >= 29; exponent -= 29) {
      multiply(std::uint32_t{1} << 29);
    }
    if (exponent > 0) {
      multiply(std::uint32_t{1} << exponent);
    }
  }

  void multiplyByPowerOfFive(int exponent) {
    constexpr std::uint32_t fiveToThirteen = 1220703125;  // the largest power of five below 2^31
    for (; exponent >= 13; exponent -= 13) {
      multiply(fiveToThirteen);
    }
    // At most twelve fives are left here, so `rest` fits 32 bits; with none left it stays 1 and
    // the product is unchanged.
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) {
      rest *= 5;
    }
    multiply(rest);
  }

  // The decimal digits, the most significant (never a zero) first; returns their number.
  int writeDigits(char* digits) const {
    int count = 0;
    std::uint32_t top = limbs_[size_ - 1];
    char topDigits[9];
    int topCount = 0;
    do {
      topDigits[topCount++] = static_cast<char>('0' + top % 10);
      top /= 10;
    } while (top != 0);
    while (topCount > 0) {
      digits[count++] = topDigits[--topCount];
    }
    // Lower limbs are padded to nine digits, since their inner zeros count: 1000000005 is held as
    // limbs 5 and 1 and gives "1", then "000000005". Each limb is filled from its last place
    // backwards.
    for (int i = size_ - 2; i >= 0; --i) {
      std::uint32_t limb = limbs_[static_cast<std::size_t>(i)];
      for (int place = 8; place >= 0; --place) {
        digits[count + place] = static_cast<char>('0' + limb % 10);
        limb /= 10;
      }
      count += 9;
    }
    return count;
  }

  static constexpr int kMaxDigits = 96 * 9;

 private:
  static constexpr std::uint32_t kBase = 1'000'000'000;

  // factor < 2^31: a limb times the factor plus the carry stays below 2^62.
  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t product =
          std::uint64_t{limbs_[static_cast<std::size_t>(i)]} * factor + carry;
      limbs_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    // The carry can reach 10^9 and more, so one multiplication may add two limbs. Nothing checks
    // the array's end here; the bounds on the exponents keep `size_` within it.
    while (carry != 0) {
      limbs_[static_cast<std::size_t>(size_++)] = static_cast<std::uint32_t>(carry % kBase);
      carry /= kBase;
    }
  }

  std::array<std::uint32_t, 96> limbs_{};
  int size_ = 0;
};

// Writes characters into [first, last) and remembers whether everything fitted.
class Output {
 public:
  Output(char* first, char* last) : next_(first), last_(last) {}
  void put(char c) {
    // A full range sets the flag for good, while the characters that fitted stay written. Text
    // that ends exactly at `last_` still succeeds, because only a further character sets it.
    if (next_ == last_) {
      full_ = true;
      return;
    }
    *next_++ = c;
  }
  void put(const char* text) {
    for (; *text != '\0'; ++text) {
      put(*text);
    }
  }
  std::to_chars_result result() const {
    if (full_) {
      return {last_, std::errc::value_too_large};
    }
    return {next_, std::errc{}};
  }

 private:
  char* next_;
  char* last_;
  bool full_ = false;
};

}  // namespace

std::to_chars_result portableScientificText(char* first, char* last, double value, int precision) {
  Output out(first, last);
  const auto bits = copyBits<std::uint64_t>(value);
  // Taken from the bit and not from a comparison with zero, so that -0.0 and a negative NaN keep
  // their minus sign.
  const bool negative = (bits >> 63) != 0;
  const int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  if (negative) {
    out.put('-');
  }
  if (biasedExponent == 0x7FF) {
    out.put(significand == 0 ? "inf" : "nan");
    return out.result();
  }
  if (precision < 0) {
    precision = 6;  // as printf takes a negative precision
  }

  // The exact value as digits * 10^(decimalExponent - digitCount + 1), digits[0] not zero.
  char digits[DecimalWhole::kMaxDigits];
  int digitCount = 1;
  int decimalExponent = 0;
  if (biasedExponent == 0 && significand == 0) {
    digits[0] = '0';
  } else {
    int binaryExponent = -1074;  // subnormal: significand * 2^-1074
    if (biasedExponent != 0) {
      significand |= std::uint64_t{1} << 52;
      // 1075 is the exponent bias 1023 plus the 52 fraction bits, as the significand is taken as a
      // whole number: 1.0 is 2^52 * 2^-52.
      binaryExponent = biasedExponent - 1075;
    }
    // significand * 2^-n is significand * 5^n / 10^n.
    DecimalWhole whole(significand);
    int powerOfTen = 0;
    if (binaryExponent > 0) {
      whole.multiplyByPowerOfTwo(binaryExponent);
    } else if (binaryExponent < 0) {
      // For 0.5 this is 2^52 * 5^53, a 5 with 52 zeros: 53 digits and a power of -53 give the
      // decimal exponent -1.
      whole.multiplyByPowerOfFive(-binaryExponent);
      powerOfTen = binaryExponent;
    }
    digitCount = whole.writeDigits(digits);
    decimalExponent = digitCount - 1 + powerOfTen;
  }

  // Rounded once to `kept` significant digits, ties to even.
  const int kept = precision + 1;
  if (digitCount > kept) {
    const char next = digits[kept];
    // A 5 is a tie only if zeros alone follow it. With precision 1, 0.125 stays at 1.2e-01 as the
    // 2 is even, and 0.375 becomes 3.8e-01 as the 7 is odd.
    bool belowNext = false;
    for (int i = kept + 1; i < digitCount && !belowNext; ++i) {
      belowNext = digits[i] != '0';
    }
    const bool lastKeptOdd = ((digits[kept - 1] - '0') & 1) != 0;
    digitCount = kept;
    if (next > '5' || (next == '5' && (belowNext || lastKeptOdd))) {
      int i = kept - 1;
      // Carries through trailing nines; with precision 1, 9.96 keeps "99", which becomes "10" with
      // the exponent raised from 0 to 1.
      while (i >= 0 && digits[i] == '9') {
        digits[i--] = '0';
      }
      if (i >= 0) {
        ++digits[i];
      } else {  // 99...9 became 100...0: one more integer digit, the last zero dropped
        digits[0] = '1';
        ++decimalExponent;
      }
    }
  }

  out.put(digits[0]);
  if (precision > 0) {
    out.put('.');
    for (int i = 1; i < kept; ++i) {
      // The digits are exact, so once they run out only zeros can follow: 5 with precision 2 gives
      // "5.00e+00".
      out.put(i < digitCount ? digits[i] : '0');
    }
  }
  out.put('e');
  out.put(decimalExponent < 0 ? '-' : '+');
  const int magnitude = decimalExponent < 0 ? -decimalExponent : decimalExponent;
  // The exponent has at least two digits, and a third only from 100 on.
  if (magnitude >= 100) {
    out.put(static_cast<char>('0' + magnitude / 100));
  }
  out.put(static_cast<char>('0' + magnitude / 10 % 10));
  out.put(static_cast<char>('0' + magnitude % 10));
  return out.result();
}

std::to_chars_result scientificText(char* first, char* last, double value, int precision) {
#if defined(__cpp_lib_to_chars) && !defined(FEROLIM_USE_PORTABLE_FALLBACKS)
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
#else
  return portableScientificText(first, last, value, precision);
#endif
}

}  // namespace ferolim
