// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/bit_cast.h"
#include "separators.h"

namespace ferolim {
namespace {

using test::kSeparators;
using test::withSeparator;

struct ReaderCase {
  std::string text;
  std::optional<std::int32_t> value;  // empty: the text is refused
};

void expectReader(std::optional<std::int32_t> (*reader)(std::string_view),
                  const ReaderCase& testCase) {
  EXPECT_EQ(reader(testCase.text), testCase.value) << "text \"" << testCase.text << "\"";
}

TEST(NoteAusText, AcceptsExactlyTheSixGrades) {
  for (int grade = 1; grade <= 6; ++grade) {
    expectReader(NoteAusText, {std::to_string(grade), grade});
  }
  const char* rejected[] = {
      "0",   "7",   "03", " 3", "3 ",  "+3",  "-3",
      "3,0", "3.0", "a",  "33", "\t3", "3\n", "\xEF\xBC\x93" /* fullwidth 3 */,
      "\xFF"};
  for (const char* text : rejected) {
    expectReader(NoteAusText, {text, std::nullopt});
  }
  // The explicit length keeps the zero byte in the text; without it the string would be the valid
  // "3".
  expectReader(NoteAusText, {std::string("3\0", 2), std::nullopt});
}

// An empty field holds no mark: no value, and the calculations do not count it as refused.
TEST(NoteAusText, EmptyTextGivesNoValue) {
  // The result is the same as for a refused text, so a caller that treats the two differently must
  // look at the text itself.
  EXPECT_EQ(NoteAusText(""), std::nullopt);
}

TEST(PunkteAusText, AcceptsExactlyTheSixteenTwoDigitTexts) {
  for (int points = 0; points <= 15; ++points) {
    // Builds the text with its leading zero: 7 gives "07" and 12 gives "12". A plain
    // std::to_string would give "7", which is refused.
    const char text[] = {static_cast<char>('0' + points / 10), static_cast<char>('0' + points % 10),
                         '\0'};
    expectReader(PunkteAusText, {text, points});
  }
  const char* rejected[] = {"0",   "5",  "16", "99",
                            "+5",  "-5", " 5", "5 ",
                            "005", "1a", "5,", "\xEF\xBC\x90\xEF\xBC\x95" /* fullwidth 05 */};
  for (const char* text : rejected) {
    expectReader(PunkteAusText, {text, std::nullopt});
  }
}

TEST(PunkteAusText, EmptyTextGivesNoValue) {
  EXPECT_EQ(PunkteAusText(""), std::nullopt);
}

// --- typed weights -------------------------------------------------------------------------------

class WichtungAusTextTest : public testing::TestWithParam<std::string_view> {
 protected:
  // The text is written with ',' for the separator and '#' for the character that is not it.
  std::string text(std::string_view pattern) const {
    // The separator has to be put in before '#' is replaced. When the separator is not the comma,
    // '#' becomes one, and the other order would turn that comma into the separator too.
    std::string result = withSeparator(pattern, GetParam());
    for (char& c : result) {
      if (c == '#') {
        c = GetParam() == "," ? '.' : ',';
      }
    }
    return result;
  }
};

struct WeightCase {
  const char* pattern;
  std::optional<double> weight;  // empty: the text is refused
};

void expectWeight(const std::string& text, std::string_view separator,
                  std::optional<double> expected) {
  SCOPED_TRACE("text \"" + text.substr(0, 40) + "\"");
  const std::optional<double> weight = WichtungAusText(text, separator);
  // ASSERT leaves this helper on a mismatch, so an empty optional is not dereferenced below; the
  // calling test goes on with its next text.
  ASSERT_EQ(weight.has_value(), expected.has_value());
  if (expected) {
    // Bits are compared because == holds 0.0 and -0.0 equal, while "-0" must keep its sign.
    EXPECT_EQ(bitCast<std::uint64_t>(*weight), bitCast<std::uint64_t>(*expected))
        << *weight << " instead of " << *expected;
  }
}

TEST_P(WichtungAusTextTest, AcceptedFormsAndRejectedTexts) {
  // The reader divides by 100 but does not limit the range to 0 to 100 %: -5 gives -0.05 and 1e307
  // gives 1e305, so such bounds are up to the caller. An exponent letter without digits counts as
  // exponent 0, so "1E" is 1 / 100. A lone separator reads as zero, but a lone sign or blank is
  // refused.
  const WeightCase cases[] = {
      {"30", 0.3},
      {"20", 0.2},
      {"25", 0.25},
      {"35", 0.35},
      {"40", 0.4},
      {"5", 0.05},
      {" 5", 0.05},
      {"5 ", 0.05},
      {"5,", 0.05},
      {"  5,  ", 0.05},
      {",5", 0.005},
      {",", 0.0},
      {"-,", -0.0},
      {"-5", -0.05},
      {"-9", -0.09},
      {"+5", 0.05},
      {"00", 0.0},
      {"-0", -0.0},
      {"99", 0.99},
      {"12,5", 0.125},
      {"1E", 0.01},
      {"1e2", 1.0},
      {"1e+2", 1.0},
      {"1E-2", 1e-4},
      {",E5", 0.0},
      {"1e-", 0.01},
      {"0e999", 0.0},
      {"1e307", 1e305},
      // Rejected: nothing that counts as a number, other characters, other white space.
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"E5", std::nullopt},
      {"5#", std::nullopt},
      {"#5", std::nullopt},
      {"5%", std::nullopt},
      {"5 5", std::nullopt},
      {"\t5", std::nullopt},
      {"5\n", std::nullopt},
      {"--5", std::nullopt},
      {"5,,", std::nullopt},
      {"1e2e3", std::nullopt},
      {"1 e2", std::nullopt},
      {"1e 2", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"5\xFF", std::nullopt},
      {"1.000,5#", std::nullopt},
      // A quotient beyond the largest double is an error.
      {"1e999", std::nullopt},
      {"1e311", std::nullopt},
      {"-1e400", std::nullopt},
  };
  for (const WeightCase& testCase : cases) {
    expectWeight(text(testCase.pattern), GetParam(), testCase.weight);
  }
}

TEST_P(WichtungAusTextTest, EveryTwoCharacterTextGivesTheNearestDouble) {
  // All texts of up to two characters over the characters that matter, each either rejected or
  // read as the double nearest to its exact decimal value / 100.
  std::vector<std::string> characters;
  for (const char c : std::string_view("0123456789+- eEx")) {
    characters.emplace_back(1, c);
  }
  // Added as one element, though it may have two bytes. With the 16 characters above and the other
  // mark below that makes 18, so 18 + 18 · 18 = 342 texts are tried.
  characters.emplace_back(GetParam());
  characters.emplace_back(GetParam() == "," ? "." : ",");
  std::vector<std::string> texts = characters;
  for (const std::string& first : characters) {
    for (const std::string& second : characters) {
      texts.push_back(first + second);
    }
  }
  int accepted = 0;
  for (const std::string& typed : texts) {
    const std::optional<double> read = WichtungAusText(typed, GetParam());
    SCOPED_TRACE("text \"" + typed + "\"");
    if (!read) {
      continue;
    }
    const double weight = *read;
    ++accepted;
    // An independent reading: sign, digits, point, digits and exponent - 2 through strtod, which
    // rounds correctly. The separator becomes '\x01' first, as it may be more than one byte.
    std::string canonical = typed;
    const auto separatorAt = canonical.find(GetParam());
    if (separatorAt != std::string::npos) {
      canonical.replace(separatorAt, GetParam().size(), "\x01");
    }
    std::string digitsBefore, digitsAfter, sign;
    // Only accepted texts get here, and blanks alone are expected to be refused; for them this
    // would be npos and the next access out of range.
    std::size_t i = canonical.find_first_not_of(' ');
    if (canonical[i] == '+' || canonical[i] == '-') {
      sign = canonical[i++];
    }
    while (i < canonical.size() && std::isdigit(static_cast<unsigned char>(canonical[i]))) {
      digitsBefore += canonical[i++];
    }
    if (i < canonical.size() && canonical[i] == '\x01') {
      ++i;
      while (i < canonical.size() && std::isdigit(static_cast<unsigned char>(canonical[i]))) {
        digitsAfter += canonical[i++];
      }
    }
    int exponent = 0;
    if (i < canonical.size() && (canonical[i] == 'e' || canonical[i] == 'E')) {
      exponent = std::atoi(canonical.c_str() + i + 1);
    }
    // The division by 100 is put into the exponent, so that strtod rounds only once. For ",5" this
    // gives "0.50e-2", that is 0.005; the added zero keeps a digit after the point when none was
    // typed.
    const std::string decimal = sign + (digitsBefore.empty() ? "0" : digitsBefore) + "." +
                                digitsAfter + "0e" + std::to_string(exponent - 2);
    const double nearest = std::strtod(decimal.c_str(), nullptr);
    EXPECT_EQ(bitCast<std::uint64_t>(weight), bitCast<std::uint64_t>(nearest))
        << weight << " instead of " << nearest << " (" << decimal << ")";
  }
  // Refused texts are skipped above, so without this count a reader that refused everything would
  // pass.
  EXPECT_GT(accepted, 150);  // the forms above really are accepted
}

TEST_P(WichtungAusTextTest, LongAndStrangeTextsGiveAValueOrAnError) {
  expectWeight(std::string(10000, '5'), GetParam(), std::nullopt);  // far beyond a double
  expectWeight(std::string(10000, ' '), GetParam(), std::nullopt);
  expectWeight("1e" + std::string(300, '9'), GetParam(), std::nullopt);
  expectWeight("1e-" + std::string(300, '9'), GetParam(), 0.0);
  expectWeight("-1e-" + std::string(300, '9'), GetParam(), -0.0);
  expectWeight("0e" + std::string(300, '9'), GetParam(), 0.0);
  expectWeight(std::string(9995, '0') + "30", GetParam(), 0.3);
  // The number is 1 before the division, yet 1 followed by 400 zeros exceeds a double and 1e-400
  // is too small for one, so digits and exponent have to be taken together.
  expectWeight("1" + std::string(400, '0') + "e-400", GetParam(), 0.01);
  expectWeight(std::string("3\0", 2), GetParam(), std::nullopt);
  std::string controls;
  for (int c = 1; c < 32; ++c) {
    controls += static_cast<char>(c);
  }
  expectWeight(controls, GetParam(), std::nullopt);
  expectWeight("\xC3\x28\xA0\xA1", GetParam(), std::nullopt);  // invalid UTF-8

  // Many digits with a matching negative exponent: one third, /100.
  std::string third = "," + std::string(5000, '3');
  const std::optional<double> oneThird =
      WichtungAusText(withSeparator(third, GetParam()), GetParam());
  ASSERT_TRUE(oneThird.has_value());
  // Doubles near 1/300 are about 4.3e-19 apart, so the tolerance allows about two steps.
  EXPECT_NEAR(*oneThird, 1.0 / 300.0, 1e-18);

  // Tiny but representable: a subnormal quotient.
  const std::optional<double> tiny = WichtungAusText("1e-320", GetParam());
  ASSERT_TRUE(tiny.has_value());
  // Subnormal doubles are about 4.9e-324 apart, so here too roughly two steps are allowed.
  EXPECT_NEAR(*tiny, 1e-322, 1e-323);
}

INSTANTIATE_TEST_SUITE_P(Separators, WichtungAusTextTest, testing::ValuesIn(kSeparators));

TEST(WichtungAusText, EmptySeparatorMeansFullStop) {
  expectWeight("2.5", "", 0.025);
  expectWeight("2,5", "", std::nullopt);
}

// A reader keeps nothing from one text to the next.
TEST(WichtungAusText, ARefusedTextLeavesNothingBehind) {
  // The order matters: the refused text is read first, so that a digit 3 left over from it would
  // spoil the 0.3 read next.
  EXPECT_EQ(WichtungAusText("3x", ","), std::nullopt);
  EXPECT_EQ(WichtungAusText("30", ","), 0.3);
}

}  // namespace
}  // namespace ferolim
