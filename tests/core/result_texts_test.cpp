// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/result_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "separators.h"

namespace ferolim {
namespace {

using test::kSeparators;
using test::withSeparator;

struct AverageCase {
  double value;
  int precision;
  const char* text;  // with the comma
};

class DurchschnittTextTest : public testing::TestWithParam<std::string_view> {};

TEST_P(DurchschnittTextTest, ThreeDecimalsRoundedHalfUpOnTheEighteenDigitForm) {
  const AverageCase cases[] = {
      {3.375, 4, "3,375"},
      {2.5, 4, "2,500"},
      {12.375, 4, "12,380"},  // exact, two decimals kept, the tie goes up
      {12.375, 5, "12,375"},
      {1.5625, 4, "1,563"},  // exact: a tie rounds away from zero, not to even
      {2.7375, 4, "2,737"},  // "2.73749999999999982" decides
      {1.0005, 4, "1,000"},  // "1.00049999999999994"
      {32.0 / 3, 4, "10,670"},
      {32.0 / 3, 5, "10,667"},
      {2.0 / 3, 4, "0,667"},
      {0.05, 4, "0,050"},
      {0.0, 5, "0,000"},
      {-1.35, 4, "-1,350"},
      {-0.0004, 4, "0,000"},  // rounded to zero: no sign
      {-0.0, 4, "0,000"},
      {-0.0005, 4, "-0,001"},
      {9.9996, 4, "10,000"},   // the carry makes a new leading digit
      {9.9995, 5, "9,999"},    // "9.99949999999999939"
      {99.995, 4, "100,000"},  // beyond the calculations' range: still well formed
      {15.0, 5, "15,000"},
      {0.0004, 4, "0,000"},
      {5e-324, 4, "0,000"},
      {6.45, 4, "6,450"},
      {17.0 / 11, 5, "1,545"},  // one rounding only: not 1,5455 first
      // 1.0005 + 1 ulp has "1.00050000000000017" as its 18-digit form and rounds up.
      {std::nextafter(1.0005, 2.0), 4, "1,001"},
  };
  for (const AverageCase& c : cases) {
    EXPECT_EQ(DurchschnittText(c.value, c.precision, GetParam()), withSeparator(c.text, GetParam()))
        << "value " << c.value << " precision " << c.precision;
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, DurchschnittTextTest, testing::ValuesIn(kSeparators));

TEST(DurchschnittText, EighteenDigitsDecideNotTheBinaryValue) {
  // These doubles lie just below the half-way decimals 0,0195 and 0,1245, but their 18-digit forms
  // are exactly "1.95000000000000000e-02" and "1.24500000000000000e-01": they round up.
  EXPECT_EQ(DurchschnittText(0.0195, 4, ","), "0,020");
  EXPECT_EQ(DurchschnittText(0.1245, 4, ","), "0,125");
}

TEST(DurchschnittText, ValuesNoCalculationProducesStayWellFormed) {
  EXPECT_EQ(DurchschnittText(std::numeric_limits<double>::quiet_NaN(), 4, ","), "nan");
  EXPECT_EQ(DurchschnittText(-std::numeric_limits<double>::infinity(), 4, ","), "-inf");
  EXPECT_EQ(DurchschnittText(12345.678, 4, ","), "12346,000");
  EXPECT_EQ(DurchschnittText(1e300, 4, ",").size(), 301u + 4u);
  EXPECT_EQ(DurchschnittText(3.375, -2147483647 - 1, ","), "3,000");
  EXPECT_EQ(DurchschnittText(3.375, 2147483647, ","), "3,375");
  EXPECT_EQ(DurchschnittText(3.375, 4, ""), "3.375");  // no separator set: the full stop
}

TEST(GanzeNoteText, WholeGradeOrTieText) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {3.375, "        3"},
      {2.5, " 2 oder 3"},
      {std::nextafter(2.5, 0.0), "        2"},
      {std::nextafter(2.5, 3.0), "        3"},
      {6.0, "        6"},
      {1.5, " 1 oder 2"},
      {3.5, " 3 oder 4"},
      {4.5, " 4 oder 5"},
      {5.5, " 5 oder 6"},
      {0.5, "        1"},  // no tie text below 1,5 or above 5,5
      {6.5, "        7"},
      {0.55, "        1"},
      {6.45, "        6"},
      {std::nextafter(1.5, 0.0), "        1"},
  };
  for (const auto& c : cases) {
    const std::string text = GanzeNoteText(c.value);
    EXPECT_EQ(text, c.text) << c.value;
    EXPECT_EQ(text.size(), 9u);
  }
}

TEST(GanzePunkteText, TwoDigitsOrTieText) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {10.65, "         11"},
      {9.5, " 09 oder 10"},
      {14.5, " 14 oder 15"},
      {1.5, " 01 oder 02"},
      {12.375, "         12"},
      {0.5, "         01"},
      {0.0, "         00"},
      {-0.0, "         00"},
      {-1.35, "         00"},
      {-0.5, "         00"},
      {std::nextafter(-1.5, 0.0), "         00"},
      {15.0, "         15"},
      {15.5, "         16"},  // no tie text above 14,5
      {16.35, "         16"},
      {std::nextafter(6.5, 0.0), "         06"},
      {7.0, "         07"},
  };
  for (const auto& c : cases) {
    const std::string text = GanzePunkteText(c.value);
    EXPECT_EQ(text, c.text) << c.value;
    EXPECT_EQ(text.size(), 11u);
  }
}

TEST(GanzePunkteText, NegativeWholePointsKeepTheWidth) {
  // Only reachable with typed weights longer than the weight field admits.
  EXPECT_EQ(GanzePunkteText(-1.5), "        -01");
  EXPECT_EQ(GanzePunkteText(-7.5), "        -07");
  EXPECT_EQ(GanzePunkteText(-7.6), "        -07");  // trunc(-7.1)
  EXPECT_EQ(GanzePunkteText(-8.5), "        -08");  // trunc(-8.0)
}

TEST(WholeMarkTexts, StrangeValuesGiveDefinedTexts) {
  // No calculation produces these (it refuses weights outside 0 to 100 %); the texts are still
  // defined: NaN counts as 0, and magnitudes from 4e18 on are cut to 4e18.
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* grade;
    const char* points;
  } cases[] = {
      {kNan, "        0", "         00"},
      {kInf, "        4000000000000000000", "         4000000000000000000"},
      {1e300, "        4000000000000000000", "         4000000000000000000"},
      {-kInf, "        -4000000000000000000", "        -4000000000000000000"},
      {-1e300, "        -4000000000000000000", "        -4000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GanzeNoteText(c.value), c.grade) << c.value;
    EXPECT_EQ(GanzePunkteText(c.value), c.points) << c.value;
  }
}

}  // namespace
}  // namespace ferolim
