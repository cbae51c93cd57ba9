// SPDX-License-Identifier: GPL-3.0-or-later
// The portable code that stands in for std::bit_cast and std::to_chars where a standard library
// lacks them (emscripten's): the same bits and the same texts as the standard library, on every
// value the pages can produce and on random doubles across the whole range. Where the standard
// library has no std::to_chars for doubles (the WebAssembly build) the comparisons skip
// themselves, and the fixed texts and the digest of every page value check the build instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>
#include <version>

#include "core/bit_cast.h"
#include "core/result_texts.h"
#include "core/scientific_text.h"
#include "core/weighting.h"

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

namespace ferolim {
namespace {

using Conversion = std::to_chars_result (*)(char*, char*, double, int);

std::string textOf(Conversion conversion, double value, int precision) {
  char buffer[1200];
  const auto written = conversion(buffer, buffer + sizeof buffer, value, precision);
  EXPECT_EQ(written.ec, std::errc{}) << std::hexfloat << value;
  return std::string(buffer, written.ptr);
}

#if defined(__cpp_lib_to_chars)
constexpr bool kHasToChars = true;
std::to_chars_result standardScientificText(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}
#else
constexpr bool kHasToChars = false;
std::to_chars_result standardScientificText(char*, char* last, double, int) {
  return {last, std::errc::not_supported};
}
#endif

// Every distinct value (each once, in ascending order) that a result text of the four pages is
// made from: every plain average of up to 40 marks from 0 to 15 (the partial averages among
// them), and every weighted value of both weighted pages with the weights their radio buttons
// offer.
std::vector<double> everyPageValue() {
  std::vector<double> values;
  const auto averages = [](unsigned maxCount, unsigned minMark, unsigned maxMark) {
    std::vector<double> distinct;
    for (unsigned count = 1; count <= maxCount; ++count) {
      for (unsigned total = minMark * count; total <= maxMark * count; ++total) {
        distinct.push_back(Durchschnittswert(total, count));
      }
    }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct;
  };
  values = averages(40, 0, 15);
  const std::vector<double> classTests = averages(4, 1, 6);
  const std::vector<double> grades = averages(39, 1, 6);
  for (const double w : {0.2, 0.25, 0.3, 0.35, 0.4}) {
    const double rest = RestWichtung(w);
    for (const double classTest : classTests) {
      for (const double grade : grades) {
        values.push_back(GewichteterWert(classTest, w, grade, rest));
      }
    }
  }
  const std::vector<double> points = averages(16, 0, 15);
  for (const double w : {0.4, 0.5}) {
    const double rest = RestWichtung(w);
    for (int exam = 0; exam <= 15; ++exam) {
      for (const double average : points) {
        values.push_back(GewichteterWert(exam, w, average, rest));
      }
    }
  }
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

TEST(ScientificText, ExactDigitsRoundedOnceTiesToEven) {
  struct Case {
    double value;
    int precision;
    const char* text;
  };
  const Case cases[] = {
      {3.375, 17, "3.37500000000000000e+00"},
      {0.0, 17, "0.00000000000000000e+00"},
      {-0.0, 3, "-0.000e+00"},
      {0.1, 17, "1.00000000000000006e-01"},  // 0.1000000000000000055511...
      {-0.1, 17, "-1.00000000000000006e-01"},
      {2.7375, 17, "2.73749999999999982e+00"},
      {0.0195, 17, "1.95000000000000000e-02"},  // just below 0.0195, but 18 digits say 0.0195
      // Exactly half-way at the 18th digit: to the even neighbour, up and down.
      {1.000011444091796875, 17, "1.00001144409179688e+00"},
      {1.000003814697265625, 17, "1.00000381469726562e+00"},
      {1234567890123.453125, 17, "1.23456789012345312e+12"},
      {12.375, 3, "1.238e+01"},
      {9.5, 0, "1e+01"},  // the carry makes a new leading digit
      {8.5, 0, "8e+00"},
      {1e23, 17, "9.99999999999999916e+22"},
      {5e-324, 17, "4.94065645841246544e-324"},  // the smallest subnormal
      {5e-324, 0, "5e-324"},
      {2.2250738585072014e-308, 17, "2.22507385850720138e-308"},  // the smallest normal
      {std::numeric_limits<double>::max(), 17, "1.79769313486231571e+308"},
      {std::numeric_limits<double>::max(), 0, "2e+308"},
      {-std::numeric_limits<double>::infinity(), 17, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), 17, "nan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(textOf(portableScientificText, c.value, c.precision), c.text);
    EXPECT_EQ(textOf(scientificText, c.value, c.precision), c.text);
  }
  // More digits than the double has: the exact value, then zeros.
  EXPECT_EQ(textOf(portableScientificText, 0.5, 40),
            "5.0000000000000000000000000000000000000000e-01");
}

TEST(ScientificText, TooSmallABufferIsReported) {
  for (const Conversion conversion : {portableScientificText, scientificText}) {
    char buffer[23];  // one short of "3.37500000000000000e+00"
    const auto tooShort = conversion(buffer, buffer + 22, 3.375, 17);
    EXPECT_EQ(tooShort.ec, std::errc::value_too_large);
    EXPECT_EQ(tooShort.ptr, buffer + 22);
    const auto fits = conversion(buffer, buffer + 23, 3.375, 17);
    EXPECT_EQ(fits.ec, std::errc{});
    EXPECT_EQ(std::string_view(buffer, static_cast<std::size_t>(fits.ptr - buffer)),
              "3.37500000000000000e+00");
  }
}

// FNV-1a, 64 bits: one number for millions of texts.
std::uint64_t digest(std::uint64_t hash, std::string_view text) {
  for (const char c : text) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  }
  return (hash ^ 0xFF) * 0x100000001b3u;  // a separator, so that "ab","c" differs from "a","bc"
}

// The same 18-digit forms and result texts as the native build with its standard library gives,
// on every page value: the digest below was taken there. A fault in the conversion in use, or a
// compiler that computes another double anywhere in the pages' arithmetic, changes it.
TEST(ScientificText, EveryPageValueGivesTheNativeTexts) {
  const std::vector<double> values = everyPageValue();
  std::uint64_t hash = 0xcbf29ce484222325u;
  char buffer[32];
  for (const double value : values) {
    const auto written = scientificText(buffer, buffer + sizeof buffer, value, 17);
    hash = digest(hash, std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
    hash = digest(hash, DurchschnittText(value, 4, ","));
  }
  EXPECT_EQ(values.size(), 143'351u);
  EXPECT_EQ(hash, 0xc7fc60648620a78au) << std::hex << hash;
}

// The same for doubles of any bits, every exponent among them.
TEST(ScientificText, RandomDoublesGiveTheNativeTexts) {
  std::mt19937_64 random(1);  // the standard fixes its sequence
  std::uint64_t hash = 0xcbf29ce484222325u;
  char buffer[32];
  for (int i = 0; i < 100'000; ++i) {
    const auto written =
        scientificText(buffer, buffer + sizeof buffer, copyBits<double>(random()), 17);
    hash = digest(hash, std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
  }
  EXPECT_EQ(hash, 0x491f0823df83e382u) << std::hex << hash;
}

TEST(ScientificText, PortableAgreesWithToCharsOnEveryPageValue) {
  if (!kHasToChars) {
    GTEST_SKIP() << "this standard library has no std::to_chars for doubles to compare with";
  }
  char portable[32], standard[32];
  for (const double value : everyPageValue()) {
    const auto portableEnd =
        portableScientificText(portable, portable + sizeof portable, value, 17);
    const auto standardEnd =
        standardScientificText(standard, standard + sizeof standard, value, 17);
    ASSERT_EQ(std::string_view(portable, static_cast<std::size_t>(portableEnd.ptr - portable)),
              std::string_view(standard, static_cast<std::size_t>(standardEnd.ptr - standard)))
        << std::hexfloat << value;
  }
}

TEST(ScientificText, PortableAgreesWithToCharsOnRandomDoubles) {
  if (!kHasToChars) {
    GTEST_SKIP() << "this standard library has no std::to_chars for doubles to compare with";
  }
  std::mt19937_64 random(2026);
  const auto compare = [](double value, int precision) {
    ASSERT_EQ(textOf(portableScientificText, value, precision),
              textOf(standardScientificText, value, precision))
        << std::hexfloat << value << " precision " << precision;
  };
  // Any bits: every exponent, subnormals, infinities and NaNs.
  for (int i = 0; i < 200'000; ++i) {
    compare(copyBits<double>(random()), 17);
  }
  std::uniform_int_distribution<int> anyPrecision(0, 60);
  for (int i = 0; i < 20'000; ++i) {
    compare(copyBits<double>(random()), anyPrecision(random));
  }
  // The range of marks and weights, with full significands.
  std::uniform_int_distribution<int> markExponent(-12, 6);
  for (int i = 0; i < 1'000'000; ++i) {
    const double fraction = std::ldexp(static_cast<double>(random() >> 11), -53);  // [0, 1)
    compare(std::ldexp(1.0 + fraction, markExponent(random)), 17);
  }
  // Short significands have short exact expansions, and among them half-way cases at the 18th
  // digit (and at other precisions), which must go to the even neighbour.
  int ties = 0;
  for (std::uint64_t odd = 1; odd < (1u << 14); odd += 2) {
    for (int exponent = -64; exponent <= 10; ++exponent) {
      const double value = std::ldexp(static_cast<double>(odd), exponent);
      for (const int precision : {17, 15, 12}) {
        compare(value, precision);
      }
      // Exact with 81 digits; a tie has a 5 and then only zeros after the 18th.
      const std::string exact = textOf(standardScientificText, value, 80);
      ties += exact.compare(19, 63, "5" + std::string(62, '0')) == 0 ? 1 : 0;
    }
  }
  EXPECT_GT(ties, 100);  // the half-way cases above really occurred
}

TEST(BitCast, CopyGivesTheBitsOfTheValue) {
  EXPECT_EQ(copyBits<std::uint64_t>(1.0), 0x3FF0000000000000u);
  EXPECT_EQ(copyBits<std::uint64_t>(-0.0), 0x8000000000000000u);
  EXPECT_EQ(copyBits<double>(std::uint64_t{0x400B000000000000u}), 3.375);
  EXPECT_EQ(bitCast<std::uint64_t>(5e-324), 1u);
#if defined(__cpp_lib_bit_cast)
  std::mt19937_64 random(7);
  for (int i = 0; i < 1'000'000; ++i) {
    const std::uint64_t bits = random();
    const double value = std::bit_cast<double>(bits);
    ASSERT_EQ(copyBits<std::uint64_t>(value), bits);
    ASSERT_EQ(copyBits<std::uint64_t>(copyBits<double>(bits)), bits);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(copyBits<double>(bits)), bits);
  }
#endif
}

}  // namespace
}  // namespace ferolim
