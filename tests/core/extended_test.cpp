// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "core/bit_cast.h"
#include "core/weighting.h"

namespace ferolim {
namespace {

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// significand * 2^exponent, exactly.
Extended exact(std::uint64_t significand, std::int64_t exponent) {
  return Extended::rounded(false, 0, significand, false, exponent);
}

double powerOfTwo(int exponent) {
  return std::ldexp(1.0, exponent);
}

TEST(Extended, RoundsTiesToEvenAtSixtyFourBits) {
  const Extended one = Extended::fromDouble(1.0);
  const Extended halfUlp = exact(1, -64);  // half a unit in the last of 64 bits of 1
  EXPECT_EQ(one + halfUlp, one);           // tie, 1 is even
  EXPECT_EQ(one + (halfUlp + halfUlp), exact(kTop + 1, -63));
  EXPECT_EQ(one + exact(3, -65), exact(kTop + 1, -63));  // above the tie
  const Extended oddOne = exact(kTop + 1, -63);
  EXPECT_EQ(oddOne + halfUlp, exact(kTop + 2, -63));  // tie, odd rounds up
}

TEST(Extended, SubtractsFarSmallerOperandsCorrectly) {
  const Extended one = Extended::fromDouble(1.0);
  // Below 1 the unit is 2^-64: 2^-65 is a tie (to 1, the even one), a little more goes down.
  EXPECT_EQ(one + -exact(1, -65), one);
  EXPECT_EQ(one + -exact(1, -200), one);
  // 2^-65 + 2^-128: its last bit falls below the 128-bit window of the subtraction.
  EXPECT_EQ(one + -exact(kTop + 1, -128), exact(~std::uint64_t{0}, -64));
  EXPECT_EQ(one + -exact(3, -66), exact(~std::uint64_t{0}, -64));
  EXPECT_TRUE((one + -one).isZero());
  EXPECT_FALSE((one + -one).isNegative());
}

TEST(Extended, ConvertsToDoubleWithOneRounding) {
  // 1 + 2^-53 is half-way between two doubles: to even.
  EXPECT_EQ(exact(kTop + (1u << 10), -63).toDouble(), 1.0);
  EXPECT_EQ(exact(kTop + (3u << 10), -63).toDouble(), 1.0 + powerOfTwo(-51));
  EXPECT_EQ(exact(kTop + (1u << 10) + 1, -63).toDouble(), 1.0 + powerOfTwo(-52));
  // Subnormals: 2^-1075 is half the smallest one (to even: zero), 3 * 2^-1076 rounds up to it.
  EXPECT_EQ(exact(1, -1075).toDouble(), 0.0);
  EXPECT_EQ(exact(3, -1076).toDouble(), powerOfTwo(-1074));
  EXPECT_EQ(exact(3, -1075).toDouble(), 2 * powerOfTwo(-1074));
  EXPECT_EQ(exact(1, -5000).toDouble(), 0.0);
  EXPECT_TRUE(std::signbit((-exact(1, -5000)).toDouble()));
  // The largest double, and just beyond where rounding reaches 2^1024.
  EXPECT_EQ(Extended::fromDouble(DBL_MAX).toDouble(), DBL_MAX);
  EXPECT_EQ(exact(~std::uint64_t{0} << 11, 1024 - 64).toDouble(), DBL_MAX);
  EXPECT_TRUE(std::isinf(exact((~std::uint64_t{0} << 10), 1024 - 64).toDouble()));
  EXPECT_TRUE(std::isinf(exact(1, 5000).toDouble()));
}

TEST(Extended, DoublesAndWholeNumbersConvertExactly) {
  for (const double value : {0.0, -0.0, 1.0, 0.3, -2.5, DBL_MAX, DBL_MIN, DBL_TRUE_MIN, -1e-310}) {
    const double back = Extended::fromDouble(value).toDouble();
    EXPECT_EQ(bitCast<std::uint64_t>(back), bitCast<std::uint64_t>(value)) << value;
  }
  EXPECT_EQ(Extended::fromWholeNumber(~std::uint64_t{0}).significand(), ~std::uint64_t{0});
  EXPECT_EQ(Extended::fromWholeNumber(100).toDouble(), 100.0);
}

TEST(Extended, Divides) {
  const Extended three = Extended::fromWholeNumber(3);
  // 1/3 = 0.0101...: 64 bits of 0xAAAA... rounded; the next bit is 1 with more after it.
  EXPECT_EQ(Extended::fromWholeNumber(1) / three, exact(0xAAAAAAAAAAAAAAABu, -65));
  EXPECT_EQ((Extended::fromWholeNumber(30) / Extended::fromWholeNumber(100)).toDouble(), 0.3);
  EXPECT_TRUE((Extended() / three).isZero());
  EXPECT_TRUE((-Extended::fromWholeNumber(1) / three).isNegative());
}

TEST(Extended, SumToDoubleRoundsOnlyOnce) {
  const Extended one = Extended::fromDouble(1.0);
  // 1 - (2^-54 + 2^-66) lies just below 1 - 2^-54, the half-way point between the doubles
  // 1 - 2^-53 and 1. Rounded once it goes down; rounded to 64 bits first it becomes the tie and
  // goes to 1, the even one.
  const Extended w = Extended::fromDouble(powerOfTwo(-54) + powerOfTwo(-66));
  EXPECT_EQ(Extended::sumToDouble(one, -w), 1.0 - powerOfTwo(-53));
  EXPECT_EQ((one + -w).toDouble(), 1.0);
  // Just above a tie, and a sum far below the window of the larger operand.
  EXPECT_EQ(Extended::sumToDouble(one, exact(kTop + 1, -116)), 1.0 + powerOfTwo(-52));
  EXPECT_EQ(Extended::sumToDouble(one, exact(1, -53)), 1.0);  // a tie: to even
  EXPECT_EQ(Extended::sumToDouble(exact(1, -1074), -exact(1, -1073)), -powerOfTwo(-1074));
  EXPECT_EQ(Extended::sumToDouble(-exact(1, -3000), exact(1, -3000)), 0.0);
  EXPECT_FALSE(std::signbit(Extended::sumToDouble(-one, one)));
  EXPECT_TRUE(std::signbit(Extended::sumToDouble(-Extended(), -Extended())));
  EXPECT_EQ(Extended::sumToDouble(Extended(), -one), -1.0);
  EXPECT_TRUE(std::isinf(
      Extended::sumToDouble(Extended::fromDouble(DBL_MAX), Extended::fromDouble(DBL_MAX))));
}

TEST(RestWichtung, OneMinusTheWeightRoundedOnce) {
  const struct {
    double w;
    double rest;
  } cases[] = {
      // The fixed choices give the doubles nearest to 0,8, 0,75, 0,7, 0,65 and 0,6.
      {0.2, 0.8},
      {0.25, 0.75},
      {0.3, 0.7},
      {0.35, 0.65},
      {0.4, 0.6},
      {0.5, 0.5},
      {0.0, 1.0},
      {-0.0, 1.0},
      {1.0, 0.0},
      {std::nextafter(1.0, 0.0), powerOfTwo(-53)},
      // Tiny weights: the exact difference lies beside the tie 1 - 2^-54, or on it.
      {powerOfTwo(-54) + powerOfTwo(-66), 1.0 - powerOfTwo(-53)},
      {powerOfTwo(-54) + powerOfTwo(-105), 1.0 - powerOfTwo(-53)},
      {powerOfTwo(-54), 1.0},
      {std::nextafter(powerOfTwo(-54), 0.0), 1.0},
      {powerOfTwo(-12) + powerOfTwo(-64), 1.0 - powerOfTwo(-12)},
      {powerOfTwo(-13) + powerOfTwo(-54) + powerOfTwo(-65),
       1.0 - powerOfTwo(-13) - powerOfTwo(-53)},
      {1e-300, 1.0},
      {DBL_TRUE_MIN, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RestWichtung(c.w), c.rest) << std::hexfloat << c.w;
  }
}

TEST(RestWichtung, AgreesWithCorrectlyRoundedDoubleArithmetic) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  // Without excess precision 1.0 - w is rounded once, as the rest weight must be.
  std::mt19937_64 random(1);
  std::uniform_int_distribution<int> exponent(-1080, 0);
  for (int i = 0; i < 1'000'000; ++i) {
    const double fraction = std::ldexp(static_cast<double>(random() >> 11), -53);  // [0, 1)
    const double w = std::min(1.0, std::ldexp(0.5 + fraction / 2, exponent(random)));
    volatile double one = 1.0;  // keeps the subtraction at run time
    ASSERT_EQ(RestWichtung(w), one - w) << std::hexfloat << w;
  }
#else
  GTEST_SKIP() << "double arithmetic here has excess precision";
#endif
}

TEST(Durchschnittswert, RoundsTheQuotientOnce) {
  EXPECT_EQ(Durchschnittswert(1, 3), 0x1.5555555555555p-2);
  EXPECT_EQ(Durchschnittswert(2, 3), 0x1.5555555555555p-1);
  EXPECT_EQ(Durchschnittswert(32, 3), 0x1.5555555555555p+3);
  EXPECT_EQ(Durchschnittswert(15, 4), 3.75);
  EXPECT_EQ(Durchschnittswert(0, 7), 0.0);
  EXPECT_EQ(Durchschnittswert(600, 40), 15.0);
  // Counts far beyond the pages' own, with long binary periods.
  EXPECT_EQ(Durchschnittswert(4294967291u, 3), 0x1.5555554eaaaabp+30);
  EXPECT_EQ(Durchschnittswert(1, 4294967291u), 0x1.00000005p-32);
}

TEST(Durchschnittswert, AgreesWithCorrectlyRoundedDoubleArithmetic) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  for (unsigned count = 1; count <= 40; ++count) {
    for (unsigned total = 0; total <= 15 * count; ++total) {
      volatile double numerator = total;  // keeps the division at run time
      ASSERT_EQ(Durchschnittswert(total, count), numerator / count) << total << " / " << count;
    }
  }
  std::mt19937 random(7);
  for (int i = 0; i < 200'000; ++i) {
    const unsigned total = random(), count = random() | 1;
    volatile double numerator = total;
    ASSERT_EQ(Durchschnittswert(total, count), numerator / count) << total << " / " << count;
  }
#else
  GTEST_SKIP() << "double arithmetic here has excess precision";
#endif
}

// --- against the hardware's 80-bit long double
// ----------------------------------------------------

// x86-64 and i386 (x87) alike: long double operations round once to 64 bits.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && LDBL_MANT_DIG == 64
#define FEROLIM_HARDWARE_EXTENDED 1
using Hardware = long double;

Extended fromHardware(Hardware value) {
  if (value == 0) {
    return Extended::fromDouble(std::signbit(value) ? -0.0 : 0.0);
  }
  int exponent = 0;
  const Hardware fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const Extended magnitude = exact(significand, exponent - 64);
  return value < 0 ? -magnitude : magnitude;
}
#else
#define FEROLIM_HARDWARE_EXTENDED 0
#endif

TEST(ExtendedAgainstHardware, AMillionRandomOperandPairs) {
#if !FEROLIM_HARDWARE_EXTENDED
  GTEST_SKIP() << "needs x86 with g++ and its 80-bit long double";
#else
  std::mt19937_64 random(20120626);
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_int_distribution<int> smallExponent(-40, 40);
  std::uniform_int_distribution<int> mark(0, 15 * 39);
  std::uniform_int_distribution<int> count(1, 40);
  std::uniform_int_distribution<int> percent(-99, 199);
  const auto operand = [&]() -> double {
    switch (kind(random)) {
      case 0:  // an average of marks
        return static_cast<double>(mark(random)) / count(random);
      case 1:  // a weight or rest weight
        return percent(random) / 100.0;
      case 2: {  // any double of moderate size
        const double fraction = std::ldexp(static_cast<double>(random() >> 11), -53);
        return std::ldexp(0.5 + fraction / 2, smallExponent(random)) *
               ((random() & 1) != 0 ? -1 : 1);
      }
      default:  // any finite double bit pattern
        double value;
        do {
          value = bitCast<double>(random());
        } while (!std::isfinite(value));
        return value;
    }
  };
  int mismatches = 0;
  for (int pair = 0; pair < 1'000'000 && mismatches < 10; ++pair) {
    const double a = operand(), b = operand(), c = operand(), d = operand();
    const Hardware productAB = static_cast<Hardware>(a) * b;
    const Hardware productCD = static_cast<Hardware>(c) * d;
    const Hardware sum = productAB + productCD;
    const Extended extendedAB = Extended::fromDouble(a) * Extended::fromDouble(b);
    const Extended extendedCD = Extended::fromDouble(c) * Extended::fromDouble(d);
    const Extended extendedSum = extendedAB + extendedCD;
    bool same = extendedAB == fromHardware(productAB) && extendedSum == fromHardware(sum);
    same = same && bitCast<std::uint64_t>(extendedSum.toDouble()) ==
                       bitCast<std::uint64_t>(static_cast<double>(sum));
    same = same && GewichteterWert(a, b, c, d) == static_cast<double>(sum);
    if (b != 0) {
      const Hardware quotient = static_cast<Hardware>(a) / b;
      same = same && (Extended::fromDouble(a) / Extended::fromDouble(b)) == fromHardware(quotient);
    }
    if (!same) {
      ++mismatches;
      ADD_FAILURE() << std::hexfloat << "a " << a << " b " << b << " c " << c << " d " << d;
    }
  }
  EXPECT_EQ(mismatches, 0);
#endif
}

TEST(ExtendedAgainstHardware, RoundsToDoubleLikeTheHardwareAcrossTheWholeRange) {
#if !FEROLIM_HARDWARE_EXTENDED
  GTEST_SKIP() << "needs x86 with g++ and its 80-bit long double";
#else
  std::mt19937_64 random(42);
  std::uniform_int_distribution<int> exponent(-1160, 1040);  // subnormals to overflow
  for (int i = 0; i < 1'000'000; ++i) {
    std::uint64_t significand = random() | kTop;
    if ((i & 3) == 0) {
      significand &= ~std::uint64_t{0} << 10;  // many ties and near-ties
    }
    const int e = exponent(random);
    const Hardware value = std::ldexp(static_cast<Hardware>(significand), e);
    const double expected = static_cast<double>(value);
    const double actual = exact(significand, e).toDouble();
    ASSERT_EQ(bitCast<std::uint64_t>(actual), bitCast<std::uint64_t>(expected))
        << std::hex << significand << " * 2^" << std::dec << e;
  }
#endif
}

}  // namespace
}  // namespace ferolim
