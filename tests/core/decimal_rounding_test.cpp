// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_rounding.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace ferolim {
namespace {

// A decimal digit string times two, as the digits of a whole number.
std::string doubled(const std::string& digits) {
  std::string result(digits.size(), '0');
  int carry = 0;
  for (std::size_t i = digits.size(); i-- > 0;) {
    const int d = (digits[i] - '0') * 2 + carry;
    result[i] = static_cast<char>('0' + d % 10);
    carry = d / 10;
  }
  return carry != 0 ? "1" + result : result;
}

std::string plusOne(std::string digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return "1" + digits;
}

std::string minusOne(std::string digits) {  // digits of a number above zero
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '0') {
      --digits[i];
      return digits;
    }
    digits[i] = '9';
  }
  return digits;
}

TEST(DecimalRounding, LongDigitStringsRoundAsTheExactNumber) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(1, 3000);
  for (int i = 0; i < 300; ++i) {
    std::string digits(static_cast<std::size_t>(length(random)), '0');
    for (char& c : digits) {
      c = static_cast<char>('0' + digit(random));
    }
    if (i % 3 == 0) {  // a few digits, then zeros: an exact power-of-ten multiple or nearly one
      std::fill(digits.begin() + std::min<std::size_t>(digits.size(), 5), digits.end(), '0');
      if (i % 2 == 0) {
        digits.back() = '1';
      }
    }
    ASSERT_EQ(roundedWholeNumber(digits), exactlyRoundedWholeNumber(digits)) << digits;
  }
}

TEST(DecimalRounding, HalfWayPointsAndTheirNeighbours) {
  // (2^64 + 1) * 2^k lies half-way between two 64-bit significands, and so does 3 * 2^k ... with
  // its 65th bit set; one more or one less decides the rounding only through the last digit.
  for (const char* odd : {"18446744073709551617", "36893488147419103231"}) {
    std::string digits = odd;
    for (int k = 1; k <= 400; ++k) {
      digits = doubled(digits);
      if (k % 40 != 0 && k < 380) {
        continue;
      }
      for (const std::string& text : {digits, plusOne(digits), minusOne(digits)}) {
        ASSERT_EQ(roundedWholeNumber(text), exactlyRoundedWholeNumber(text)) << text;
      }
    }
  }
}

TEST(DecimalRounding, PowersOfTenAsTheExactNumber) {
  for (std::uint64_t exponent = 0; exponent <= 2000; ++exponent) {
    ASSERT_EQ(roundedPowerOfTen(exponent), exactlyRoundedPowerOfTen(exponent)) << exponent;
  }
  // Zeros in front change nothing.
  EXPECT_EQ(roundedWholeNumber("000123"), exactlyRoundedWholeNumber("123"));
  EXPECT_TRUE(roundedWholeNumber("").isZero());
  EXPECT_TRUE(roundedWholeNumber(std::string(100, '0')).isZero());
}

}  // namespace
}  // namespace ferolim
