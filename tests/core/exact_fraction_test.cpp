// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exact_fraction.h"

#include <gtest/gtest.h>

namespace ferolim {
namespace {

TEST(ExactFraction, WholeNumbersOfAnySize) {
  EXPECT_EQ(Natural::powerOfTen(0).decimalText(), "1");
  EXPECT_EQ(Natural::powerOfTen(20).decimalText(), "100000000000000000000");
  // 2^64 is the smallest whole number that no longer fits in 64 bits.
  EXPECT_EQ(Natural::powerOfTwo(64).decimalText(), "18446744073709551616");
  const Natural big = Natural::powerOfTen(30);
  // Subtracting 1 from 10^30 borrows through all thirty zeros.
  EXPECT_EQ((big - Natural(1)).decimalText(), std::string(30, '9'));
  EXPECT_EQ((big + big).decimalText(), "2" + std::string(30, '0'));
  EXPECT_LT(big - Natural(1), big);
  Natural rest = Natural(1234567);
  // The division returns the remainder and leaves the quotient in `rest`: 1234567 = 1234 * 1000 +
  // 567, so the next check depends on this call.
  EXPECT_EQ(rest.divideInPlace(1000), 567u);
  EXPECT_EQ(rest.decimalText(), "1234");
}

TEST(ExactFraction, DoublesAndDecimalsExactly) {
  // 0.1 is not a tenth: the double lies just above it.
  const ExactFraction tenth{1, 10};
  EXPECT_GT(ExactFraction::ofDouble(0.1), tenth);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(ExactFraction::ofDouble(0.25), (ExactFraction{1, 4}));
  EXPECT_EQ(ExactFraction::ofDouble(0.0), ExactFraction::whole(0));
  EXPECT_EQ(ExactFraction::ofDouble(12.375), (ExactFraction{99, 8}));
  // "2,5e1" and "0,025e3" are 25; "1e-9999" is taken exactly, "1e-30000" is beyond the range.
  EXPECT_EQ(*ExactFraction::ofDecimal({false, "25", 0}), ExactFraction::whole(25));
  EXPECT_EQ(*ExactFraction::ofDecimal({false, "25", 0}),
            *ExactFraction::ofDecimal({false, "025", 0}));
  const auto tiny = ExactFraction::ofDecimal({false, "1", -9999});
  // ASSERT ends the test here if there is no value, before the next line dereferences it.
  ASSERT_TRUE(tiny);
  EXPECT_GT(*tiny, ExactFraction::whole(0));
  EXPECT_FALSE(ExactFraction::ofDecimal({false, "1", -30000}));
  // 3,2925 cut to three decimals: 3292, something cut off.
  const ExactFraction::Scaled cut = ExactFraction{32925, 10000}.scaledDown(3);
  EXPECT_EQ(cut.units.decimalText(), "3292");
  EXPECT_TRUE(cut.cut);
  // With four decimals 3.2925 becomes exactly 32925, so nothing is lost.
  EXPECT_FALSE((ExactFraction{32925, 10000}.scaledDown(4).cut));
  // The difference is 124/34, which equals 62/17 once both parts are halved.
  EXPECT_EQ((ExactFraction{125, 34} - ExactFraction{1, 34}), (ExactFraction{62, 17}));
}

}  // namespace
}  // namespace ferolim
