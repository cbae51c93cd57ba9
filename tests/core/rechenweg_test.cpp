#include "core/rechenweg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "separators.h"

namespace ferolim {
namespace {

using test::kSeparators;
using test::withSeparator;

using Texts = std::vector<std::string>;
using Lines = std::vector<std::string>;
using KW = KlassenarbeitWichtung;
using PW = KlausurWichtung;

template <std::size_t N>
std::array<std::string, N> fields(const Texts& texts) {
  std::array<std::string, N> result;
  std::copy(texts.begin(), texts.end(), result.begin());
  return result;
}

// The expected lines are written with the comma.
Lines withSeparator(const Lines& lines, std::string_view separator) {
  Lines result;
  for (const std::string& line : lines) {
    result.push_back(test::withSeparator(line, separator));
  }
  return result;
}

NotenWEingabe notenW(int anzahl, KW wichtung, const std::string& wichtungText,
                     const Texts& klassenarbeiten, const Texts& noten) {
  NotenWEingabe eingabe;
  eingabe.anzahlKlassenarbeiten = anzahl;
  eingabe.wichtung = wichtung;
  eingabe.wichtungText = wichtungText;
  eingabe.klassenarbeiten = fields<4>(klassenarbeiten);
  eingabe.sonstigeNoten = fields<39>(noten);
  return eingabe;
}

PunkteWEingabe punkteW(const std::string& klausur, PW wichtung, const std::string& wichtungText,
                       const Texts& punkte) {
  PunkteWEingabe eingabe;
  eingabe.klausur = klausur;
  eingabe.wichtung = wichtung;
  eingabe.wichtungText = wichtungText;
  eingabe.sonstigePunkte = fields<16>(punkte);
  return eingabe;
}

class Rechenweg : public testing::TestWithParam<std::string_view> {};

// --- tables --------------------------------------------------------------------------------------

struct NotenWCase {
  int anzahl;
  KW wichtung;
  const char* wichtungText;
  Texts klassenarbeiten;
  Texts noten;
  Lines zeilen;  // empty: no Rechenweg
};

TEST_P(Rechenweg, NotenW) {
  const std::string_view separator = GetParam();
  const Texts info = {"4", "3", "5", "3"};
  const NotenWCase cases[] = {
      // The Info page's example.
      {2,
       KW::W30,
       "",
       {"3", "2"},
       info,
       {"Klassenarbeiten: (3 + 2) : 2 = 2,500", "sonstige Leistungen: (4 + 3 + 5 + 3) : 4 = 3,750",
        "Durchschnitt: 2,500 · 30 % + 3,750 · 70 % = 3,375", "Note: 3,375 wird zu 3"}},
      // A tie says so.
      {2,
       KW::W20,
       "",
       {"1", "2"},
       {"1", "2"},
       {"Klassenarbeiten: (1 + 2) : 2 = 1,500", "sonstige Leistungen: (1 + 2) : 2 = 1,500",
        "Durchschnitt: 1,500 · 20 % + 1,500 · 80 % = 1,500",
        "Note: 1,500 liegt genau zwischen 1 und 2: 1 oder 2"}},
      // 12/7 is rounded, and the value lies just below 1,5: no tie, the lower grade, and why.
      {1,
       KW::W30,
       "",
       {"1"},
       {"1", "1", "2", "2", "2", "2", "2"},
       {"Klassenarbeiten: 1 : 1 = 1,000",
        "sonstige Leistungen: (1 + 1 + 2 + 2 + 2 + 2 + 2) : 7 ≈ 1,714",
        "Durchschnitt: 1,000 · 30 % + 1,714 · 70 % ≈ 1,500",
        "Note: 1,500 wird zu 1 (der berechnete Wert liegt knapp unter 1,5)"}},
      // 2,7375 in decimal, "2,737" in the field: no false equation.
      {4,
       KW::W35,
       "",
       {"2", "2", "2", "3"},
       {"3"},
       {"Klassenarbeiten: (2 + 2 + 2 + 3) : 4 = 2,250", "sonstige Leistungen: 3 : 1 = 3,000",
        "Durchschnitt: 2,250 · 35 % + 3,000 · 65 % ≈ 2,737", "Note: 2,737 wird zu 3"}},
      {3,
       KW::W25,
       "",
       {"1", "2", "2"},
       {"3", "4"},
       {"Klassenarbeiten: (1 + 2 + 2) : 3 ≈ 1,667", "sonstige Leistungen: (3 + 4) : 2 = 3,500",
        "Durchschnitt: 1,667 · 25 % + 3,500 · 75 % ≈ 3,042", "Note: 3,042 wird zu 3"}},
      // "keine": the other grades count alone, also with a tie; the weight is not looked at.
      {0,
       KW::W30,
       "",
       {},
       {"2", "3", "3", "2"},
       {"Klassenarbeiten: keine – die sonstigen Leistungen zählen allein",
        "sonstige Leistungen: (2 + 3 + 3 + 2) : 4 = 2,500",
        "Note: 2,500 liegt genau zwischen 2 und 3: 2 oder 3"}},
      {0,
       KW::Andere,
       "x",
       {"x"},
       {"", "", "5"},
       {"Klassenarbeiten: keine – die sonstigen Leistungen zählen allein",
        "sonstige Leistungen: 5 : 1 = 5,000", "Note: 5,000 wird zu 5"}},
      // A typed weight: as typed, and as the percentage used.
      {2,
       KW::Andere,
       "33",
       {"3", "2"},
       info,
       {"Wichtung der Klassenarbeiten: eingegeben „33“ – gerechnet mit 33 %",
        "Klassenarbeiten: (3 + 2) : 2 = 2,500", "sonstige Leistungen: (4 + 3 + 5 + 3) : 4 = 3,750",
        "Durchschnitt: 2,500 · 33 % + 3,750 · 67 % ≈ 3,337", "Note: 3,337 wird zu 3"}},
      {2,
       KW::Andere,
       ",5",
       {"3", "2"},
       info,
       {"Wichtung der Klassenarbeiten: eingegeben „,5“ – gerechnet mit 0,5 %",
        "Klassenarbeiten: (3 + 2) : 2 = 2,500", "sonstige Leistungen: (4 + 3 + 5 + 3) : 4 = 3,750",
        "Durchschnitt: 2,500 · 0,5 % + 3,750 · 99,5 % ≈ 3,744", "Note: 3,744 wird zu 4"}},
      {2,
       KW::Andere,
       "-0",
       {"3", "2"},
       info,
       {"Wichtung der Klassenarbeiten: eingegeben „-0“ – gerechnet mit 0 %",
        "Klassenarbeiten: (3 + 2) : 2 = 2,500", "sonstige Leistungen: (4 + 3 + 5 + 3) : 4 = 3,750",
        "Durchschnitt: 2,500 · 0 % + 3,750 · 100 % = 3,750", "Note: 3,750 wird zu 4"}},
      {2,
       KW::Andere,
       " 2e1 ",
       {"3", "2"},
       info,
       {"Wichtung der Klassenarbeiten: eingegeben „ 2e1 “ – gerechnet mit 20 %",
        "Klassenarbeiten: (3 + 2) : 2 = 2,500", "sonstige Leistungen: (4 + 3 + 5 + 3) : 4 = 3,750",
        "Durchschnitt: 2,500 · 20 % + 3,750 · 80 % = 3,500",
        "Note: 3,500 liegt genau zwischen 3 und 4: 3 oder 4"}},
      // More decimals than are written out: rounded, and every line that uses it says "≈".
      {1,
       KW::Andere,
       "1,666666666665927651336e-02",
       {"1"},
       {"4"},
       {"Wichtung der Klassenarbeiten: eingegeben „1,666666666665927651336e-02“ – gerechnet mit ≈ "
        "0,016666666667 %",
        "Klassenarbeiten: 1 : 1 = 1,000", "sonstige Leistungen: 4 : 1 = 4,000",
        "Durchschnitt: 1,000 · 0,016666666667 % + 4,000 · 99,983333333333 % ≈ 4,000",
        "Note: 4,000 wird zu 4"}},
      {1,
       KW::Andere,
       "1e-1000000000",
       {"1"},
       {"4"},
       {"Wichtung der Klassenarbeiten: eingegeben „1e-1000000000“ – gerechnet mit ≈ 0 %",
        "Klassenarbeiten: 1 : 1 = 1,000", "sonstige Leistungen: 4 : 1 = 4,000",
        "Durchschnitt: 1,000 · 0 % + 4,000 · 100 % ≈ 4,000", "Note: 4,000 wird zu 4"}},
      // After an error there is no Rechenweg.
      {2, KW::W30, "", {"3", ""}, info, {}},
      {1, KW::Andere, "", {"3"}, info, {}},
      {1, KW::Andere, "100", {"3"}, info, {}},
      {0, KW::W30, "", {}, {"2", "7"}, {}},
      {0, KW::W30, "", {}, {}, {}},
  };
  for (const NotenWCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.anzahl << ", weight \"" << c.wichtungText
                                    << "\", grades " << testing::PrintToString(c.noten));
    const NotenWEingabe eingabe = notenW(
        c.anzahl, c.wichtung, withSeparator(c.wichtungText, separator), c.klassenarbeiten, c.noten);
    EXPECT_EQ(Rechenweg_Noten_W(eingabe, separator), withSeparator(c.zeilen, separator));
  }
}

struct PunkteWCase {
  const char* klausur;
  PW wichtung;
  const char* wichtungText;
  Texts punkte;
  Lines zeilen;
};

TEST_P(Rechenweg, PunkteW) {
  const std::string_view separator = GetParam();
  const PunkteWCase cases[] = {
      // The Info page's example.
      {"12",
       PW::W40,
       "",
       {"09", "12", "10", "08"},
       {"Klausur: 12 Punkte", "sonstige Leistungen: (9 + 12 + 10 + 8) : 4 = 9,750",
        "Durchschnitt: 12 · 40 % + 9,750 · 60 % = 10,650", "Punkte: 10,650 wird zu 11"}},
      // Ties.
      {"07",
       PW::W50,
       "",
       {"08", "08"},
       {"Klausur: 7 Punkte", "sonstige Leistungen: (8 + 8) : 2 = 8,000",
        "Durchschnitt: 7 · 50 % + 8,000 · 50 % = 7,500",
        "Punkte: 7,500 liegt genau zwischen 07 und 08: 07 oder 08"}},
      {"14",
       PW::W50,
       "",
       {"15"},
       {"Klausur: 14 Punkte", "sonstige Leistungen: 15 : 1 = 15,000",
        "Durchschnitt: 14 · 50 % + 15,000 · 50 % = 14,500",
        "Punkte: 14,500 liegt genau zwischen 14 und 15: 14 oder 15"}},
      // The field shows two real decimals from 10 on; the Rechenweg gives three and says so.
      {"12",
       PW::W50,
       "",
       {"12", "13", "13", "13"},
       {"Klausur: 12 Punkte", "sonstige Leistungen: (12 + 13 + 13 + 13) : 4 = 12,750",
        "Durchschnitt: 12 · 50 % + 12,750 · 50 % = 12,375 (angezeigt: 12,380)",
        "Punkte: 12,375 wird zu 12"}},
      // Half-way in decimal, just below in binary.
      {"00",
       PW::W40,
       "",
       {"05", "06", "06", "06", "06", "06"},
       {"Klausur: 0 Punkte", "sonstige Leistungen: (5 + 6 + 6 + 6 + 6 + 6) : 6 ≈ 5,833",
        "Durchschnitt: 0 · 40 % + 5,833 · 60 % ≈ 3,500",
        "Punkte: 3,500 wird zu 03 (der berechnete Wert liegt knapp unter 3,5)"}},
      {"01",
       PW::W40,
       "",
       {"10", "10", "10", "10", "10", "11"},
       {"Klausur: 1 Punkt", "sonstige Leistungen: (10 + 10 + 10 + 10 + 10 + 11) : 6 ≈ 10,167",
        "Durchschnitt: 1 · 40 % + 10,167 · 60 % ≈ 6,500",
        "Punkte: 6,500 wird zu 06 (der berechnete Wert liegt knapp unter 6,5)"}},
      // Typed weights; 100 % lets the exam count alone.
      {"15",
       PW::Andere,
       "99",
       {"10"},
       {"Wichtung der Klausur: eingegeben „99“ – gerechnet mit 99 %", "Klausur: 15 Punkte",
        "sonstige Leistungen: 10 : 1 = 10,000", "Durchschnitt: 15 · 99 % + 10,000 · 1 % = 14,950",
        "Punkte: 14,950 wird zu 15"}},
      {"07",
       PW::Andere,
       "100,0",
       {"15"},
       {"Wichtung der Klausur: eingegeben „100,0“ – gerechnet mit 100 %", "Klausur: 7 Punkte",
        "sonstige Leistungen: 15 : 1 = 15,000", "Durchschnitt: 7 · 100 % + 15,000 · 0 % = 7,000",
        "Punkte: 7,000 wird zu 07"}},
      // After an error there is no Rechenweg.
      {"", PW::W40, "", {"09"}, {}},
      {"12", PW::W40, "", {}, {}},
      {"12", PW::Andere, "-8", {"09"}, {}},
      {"12", PW::W40, "", {"09", "5"}, {}},
  };
  for (const PunkteWCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Klausur " << c.klausur << ", weight \"" << c.wichtungText
                                    << "\", marks " << testing::PrintToString(c.punkte));
    const PunkteWEingabe eingabe =
        punkteW(c.klausur, c.wichtung, withSeparator(c.wichtungText, separator), c.punkte);
    EXPECT_EQ(Rechenweg_Punkte_W(eingabe, separator), withSeparator(c.zeilen, separator));
  }
}

TEST_P(Rechenweg, PlainAverages) {
  const std::string_view separator = GetParam();
  struct Case {
    bool punkte;
    Texts texts;
    Lines zeilen;
  };
  Texts lastAlone(40);
  lastAlone[39] = "3";
  const Case cases[] = {
      {false, {"2", "3", "", "1", "2", "4"}, {"Durchschnitt: (2 + 3 + 1 + 2 + 4) : 5 = 2,400"}},
      {false, {"1", "2", "2"}, {"Durchschnitt: (1 + 2 + 2) : 3 ≈ 1,667"}},
      {false, lastAlone, {"Durchschnitt: 3 : 1 = 3,000"}},
      {false, {"2", "7"}, {}},
      {false, {}, {}},
      {true, {"13", "11", "12"}, {"Durchschnitt: (13 + 11 + 12) : 3 = 12,000"}},
      {true, {"10", "11", "11"}, {"Durchschnitt: (10 + 11 + 11) : 3 ≈ 10,667"}},
      {true, {"00"}, {"Durchschnitt: 0 : 1 = 0,000"}},
      {true, {"12", "7"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.texts));
    const auto texts = fields<40>(c.texts);
    EXPECT_EQ(c.punkte ? Rechenweg_Punkte_D(texts, separator) : Rechenweg_Noten_D(texts, separator),
              withSeparator(c.zeilen, separator));
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, Rechenweg, testing::ValuesIn(kSeparators));

TEST(RechenwegText, OneLineEach) {
  EXPECT_EQ(RechenwegText({"a: 1 : 1 = 1,000", "b"}), "a: 1 : 1 = 1,000\nb");
  EXPECT_EQ(RechenwegText({}), "");
}

// --- every line's arithmetic holds, on many random pages --------------------------------------

// An exact fraction, small enough for 64 bits with the pages' marks and weights.
struct Fraction {
  std::int64_t numerator;
  std::int64_t denominator;  // positive
};

// A number as a line shows it ("3,375", "12", "0,5"), read back exactly.
Fraction shownNumber(const std::string& text) {
  Fraction value{0, 1};
  bool afterComma = false;
  for (const char c : text) {
    if (c == ',') {
      afterComma = true;
    } else {
      value.numerator = value.numerator * 10 + (c - '0');
      if (afterComma) {
        value.denominator *= 10;
      }
    }
  }
  return value;
}

bool operator==(const Fraction& a, const Fraction& b) {
  return a.numerator * b.denominator == b.numerator * a.denominator;
}

// |shown - exact| <= half a unit of the shown number's last digit.
bool withinHalfAUnit(const Fraction& shown, const Fraction& exact) {
  const std::int64_t difference =
      std::abs(shown.numerator * exact.denominator - exact.numerator * shown.denominator);
  return 2 * difference <= exact.denominator;  // shown.denominator is the unit's inverse
}

Fraction plus(const Fraction& a, const Fraction& b) {
  return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

Fraction times(const Fraction& a, const Fraction& b) {
  return {a.numerator * b.numerator, a.denominator * b.denominator};
}

Fraction percent(const Fraction& p) {
  return {p.numerator, p.denominator * 100};
}

// The lines written back with the comma, so that one pattern reads every separator.
std::string withComma(const std::string& line, std::string_view separator) {
  std::string result;
  for (std::size_t at = 0; at < line.size();) {
    if (line.compare(at, separator.size(), separator) == 0) {
      result += ',';
      at += separator.size();
    } else {
      result += line[at++];
    }
  }
  return result;
}

const std::string kNumber = "([0-9]+(?:,[0-9]+)?)";

// "label: (a + b + c) : n = x": the marks, the count and the average.
struct AverageLine {
  std::vector<int> marks;
  int count = 0;
  bool exact = false;
  std::string shown;
};

AverageLine readAverageLine(const std::string& line, const std::string& label) {
  static const std::regex pattern("^(.*): \\(?([0-9 +]+)\\)? : ([0-9]+) (=|≈) " + kNumber + "$");
  std::smatch match;
  AverageLine read;
  if (!std::regex_match(line, match, pattern) || match[1] != label) {
    ADD_FAILURE() << "not an average line of " << label << ": " << line;
    return read;
  }
  std::string sum = match[2];
  for (std::size_t at = 0; at < sum.size();) {
    std::size_t end = sum.find(" + ", at);
    if (end == std::string::npos) {
      end = sum.size();
    }
    read.marks.push_back(std::stoi(sum.substr(at, end - at)));
    at = end == sum.size() ? end : end + 3;
  }
  read.count = std::stoi(match[3]);
  read.exact = match[4] == "=";
  read.shown = match[5];
  return read;
}

// Checks an average line against the marks of the page: the stated sum and count are the page's,
// and the quotient holds exactly ("=") or to half a unit of the last digit ("≈", and then not
// exactly).
void expectAverageLine(const std::string& line, const std::string& label,
                       const std::vector<int>& marks, const std::string& field) {
  SCOPED_TRACE(line);
  const AverageLine read = readAverageLine(line, label);
  EXPECT_EQ(read.marks, marks);
  EXPECT_EQ(read.count, static_cast<int>(marks.size()));
  EXPECT_EQ(read.shown, field);
  std::int64_t sum = 0;
  for (const int mark : read.marks) {
    sum += mark;
  }
  const Fraction exact{sum, read.count};
  const Fraction shown = shownNumber(read.shown);
  EXPECT_EQ(read.exact, shown == exact);
  EXPECT_TRUE(withinHalfAUnit(shown, exact));
}

// "Durchschnitt: a · p % + b · q % = x": the weighted sum of the shown numbers holds exactly
// ("="), or the shown result lies within half a unit of the exact value from the marks ("≈").
void expectWeightedLine(const std::string& line, const std::string& first,
                        const Fraction& firstExact, const std::string& second,
                        const Fraction& secondExact, const Fraction& weight,
                        const std::string& result) {
  SCOPED_TRACE(line);
  static const std::regex pattern("^Durchschnitt: " + kNumber + " · " + kNumber + " % \\+ " +
                                  kNumber + " · " + kNumber + " % (=|≈) " + kNumber +
                                  "(?: \\(angezeigt: " + kNumber + "\\))?$");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(line, match, pattern));
  EXPECT_EQ(match[1], first);
  EXPECT_EQ(match[3], second);
  EXPECT_EQ(match[6], result);
  const Fraction p = shownNumber(match[2]);
  const Fraction q = shownNumber(match[4]);
  EXPECT_EQ(p, weight);
  EXPECT_EQ(plus(p, q), (Fraction{100, 1}));
  const Fraction stated =
      plus(times(shownNumber(match[1]), percent(p)), times(shownNumber(match[3]), percent(q)));
  const Fraction shown = shownNumber(match[6]);
  EXPECT_EQ(match[5] == "=", stated == shown);
  const Fraction exact =
      plus(times(firstExact, percent(weight)),
           times(secondExact, percent(plus({100, 1}, {-weight.numerator, weight.denominator}))));
  EXPECT_TRUE(withinHalfAUnit(shown, exact));
}

// "Note: x wird zu 3" or the tie; the whole mark is the field's and agrees with x.
void expectWholeMarkLine(const std::string& line, const std::string& label,
                         const std::string& value, const std::string& field) {
  SCOPED_TRACE(line);
  static const std::regex tie("^(.*): " + kNumber +
                              " liegt genau zwischen ([0-9]+) und ([0-9]+): (.*)$");
  static const std::regex whole(
      "^(.*): " + kNumber +
      " wird zu ([0-9]+)(?: \\(der berechnete Wert liegt knapp (unter|über) "
      "([0-9]+),5\\))?$");
  std::smatch match;
  std::string fieldText = field.substr(field.find_first_not_of(' '));
  if (fieldText.find(" oder ") != std::string::npos) {
    ASSERT_TRUE(std::regex_match(line, match, tie));
    EXPECT_EQ(match[1], label);
    EXPECT_EQ(match[2], value);
    EXPECT_EQ(match[5], fieldText);
    EXPECT_EQ(std::string(match[3]) + " oder " + std::string(match[4]), fieldText);
    const Fraction shown = shownNumber(value);
    EXPECT_EQ(shown, (Fraction{2 * std::stoi(match[3]) + 1, 2}));
    return;
  }
  ASSERT_TRUE(std::regex_match(line, match, whole));
  EXPECT_EQ(match[1], label);
  EXPECT_EQ(match[2], value);
  EXPECT_EQ(match[3], fieldText);
  const Fraction shown = shownNumber(value);
  const int mark = std::stoi(match[3]);
  const std::int64_t twice = 2 * shown.numerator / shown.denominator;  // floor(2x)
  const bool halfWay = shown == Fraction{twice, 2} && twice % 2 == 1;
  if (halfWay) {
    // The shown number is half-way only after its rounding: the side decides, and the line says it.
    ASSERT_TRUE(match[4].matched);
    EXPECT_EQ(std::stoi(match[5]), twice / 2);
    EXPECT_EQ(mark, match[4] == "unter" ? twice / 2 : twice / 2 + 1);
  } else {
    EXPECT_FALSE(match[4].matched);
    EXPECT_EQ(mark, (twice + 1) / 2);  // the nearest whole number
  }
}

// "Wichtung der Klausur: eingegeben „45“ – gerechnet mit 45 %".
void expectTypedWeightLine(const std::string& line, const std::string& typed,
                           const Fraction& weight) {
  SCOPED_TRACE(line);
  static const std::regex pattern(
      "^Wichtung der (?:Klassenarbeiten|Klausur): eingegeben „(.*)“ "
      "– gerechnet mit " +
      kNumber + " %$");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(line, match, pattern));
  EXPECT_EQ(match[1], typed);
  EXPECT_EQ(shownNumber(match[2]), weight);
}

// A typed weight as a teacher types it, and its percentage.
struct TypedWeight {
  std::string text;
  Fraction prozent;
};

TypedWeight randomTypedWeight(std::mt19937& random, int below) {
  const int whole = std::uniform_int_distribution<int>(0, below - 1)(random);
  const int tenth = std::uniform_int_distribution<int>(0, 9)(random);
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
      return {std::to_string(whole), {whole, 1}};
    case 1:
      return {(whole < 10 ? "0" : "") + std::to_string(whole), {whole, 1}};
    case 2:
      return {"," + std::to_string(tenth), {tenth, 10}};
    default:
      return {std::to_string(whole % 10) + "," + std::to_string(tenth),
              {(whole % 10) * 10 + tenth, 10}};
  }
}

// Marks in random fields, at least one.
std::vector<int> randomMarks(std::mt19937& random, std::size_t fieldCount, int lowest, int highest,
                             std::vector<std::string>& texts, bool twoDigits) {
  std::vector<int> marks;
  const double filled = std::uniform_real_distribution<double>(0.02, 1.0)(random);
  texts.assign(fieldCount, "");
  while (marks.empty()) {
    for (std::size_t i = 0; i < fieldCount; ++i) {
      if (std::uniform_real_distribution<double>(0.0, 1.0)(random) < filled) {
        const int mark = std::uniform_int_distribution<int>(lowest, highest)(random);
        texts[i] = (twoDigits && mark < 10 ? "0" : "") + std::to_string(mark);
      }
    }
    marks.clear();
    for (const std::string& text : texts) {
      if (!text.empty()) {
        marks.push_back(std::stoi(text));
      }
    }
  }
  return marks;
}

std::string trimmed(const std::optional<std::string>& text) {
  return text ? text->substr(text->find_first_not_of(' ')) : "<not written>";
}

constexpr int kPages = 4000;

TEST_P(Rechenweg, EveryLineHoldsOnRandomGradePages) {
  const std::string_view separator = GetParam();
  std::mt19937 random(20261214);
  const KW fixed[] = {KW::W20, KW::W25, KW::W30, KW::W35, KW::W40};
  const int fixedPercent[] = {20, 25, 30, 35, 40};
  for (int page = 0; page < kPages; ++page) {
    NotenWEingabe eingabe;
    eingabe.anzahlKlassenarbeiten = std::uniform_int_distribution<int>(0, 4)(random);
    const int n = eingabe.anzahlKlassenarbeiten;
    Fraction weight{0, 1};
    const int choice = std::uniform_int_distribution<int>(0, 5)(random);
    if (choice < 5) {
      eingabe.wichtung = fixed[choice];
      weight = {fixedPercent[choice], 1};
    } else {
      const TypedWeight typed = randomTypedWeight(random, 100);
      eingabe.wichtung = KW::Andere;
      eingabe.wichtungText = withSeparator(typed.text, separator);
      weight = typed.prozent;
    }
    std::vector<int> klassenarbeiten;
    for (int i = 0; i < n; ++i) {
      klassenarbeiten.push_back(std::uniform_int_distribution<int>(1, 6)(random));
      eingabe.klassenarbeiten[std::size_t(i)] = std::to_string(klassenarbeiten.back());
    }
    Texts noten;
    const std::vector<int> sonstige = randomMarks(random, 39, 1, 6, noten, false);
    eingabe.sonstigeNoten = fields<39>(noten);

    const NotenWErgebnis ergebnis = Rechne_Noten_W(eingabe, separator);
    ASSERT_FALSE(ergebnis.hatFehler());
    Lines zeilen;
    for (const std::string& line : Rechenweg_Noten_W(eingabe, ergebnis, separator)) {
      zeilen.push_back(withComma(line, separator));
    }
    SCOPED_TRACE(testing::Message() << "page " << page << ":\n" << RechenwegText(zeilen));
    const auto field = [&](const std::optional<std::string>& text) {
      return withComma(trimmed(text), separator);
    };
    const Fraction sonstigeExact{std::accumulate(sonstige.begin(), sonstige.end(), 0),
                                 static_cast<std::int64_t>(sonstige.size())};
    if (n == 0) {
      ASSERT_EQ(zeilen.size(), 3u);
      EXPECT_EQ(zeilen[0], "Klassenarbeiten: keine – die sonstigen Leistungen zählen allein");
      expectAverageLine(zeilen[1], "sonstige Leistungen", sonstige, field(ergebnis.lDurchschnitt));
      expectWholeMarkLine(zeilen[2], "Note", field(ergebnis.lDurchschnitt), *ergebnis.note);
      continue;
    }
    const std::size_t first = eingabe.wichtung == KW::Andere ? 1 : 0;
    ASSERT_EQ(zeilen.size(), first + 4);
    if (first == 1) {
      expectTypedWeightLine(zeilen[0], withComma(eingabe.wichtungText, separator), weight);
    }
    expectAverageLine(zeilen[first], "Klassenarbeiten", klassenarbeiten,
                      field(ergebnis.kDurchschnitt));
    expectAverageLine(zeilen[first + 1], "sonstige Leistungen", sonstige,
                      field(ergebnis.lDurchschnitt));
    const Fraction klassenarbeitenExact{
        std::accumulate(klassenarbeiten.begin(), klassenarbeiten.end(), 0), n};
    expectWeightedLine(zeilen[first + 2], field(ergebnis.kDurchschnitt), klassenarbeitenExact,
                       field(ergebnis.lDurchschnitt), sonstigeExact, weight,
                       field(ergebnis.notenDurchschnitt));
    expectWholeMarkLine(zeilen[first + 3], "Note", field(ergebnis.notenDurchschnitt),
                        *ergebnis.note);
  }
}

TEST_P(Rechenweg, EveryLineHoldsOnRandomPointsPages) {
  const std::string_view separator = GetParam();
  std::mt19937 random(1412);
  for (int page = 0; page < kPages; ++page) {
    PunkteWEingabe eingabe;
    const int klausur = std::uniform_int_distribution<int>(0, 15)(random);
    eingabe.klausur = (klausur < 10 ? "0" : "") + std::to_string(klausur);
    Fraction weight{0, 1};
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
      case 0:
        eingabe.wichtung = PW::W40;
        weight = {40, 1};
        break;
      case 1:
        eingabe.wichtung = PW::W50;
        weight = {50, 1};
        break;
      default: {
        const TypedWeight typed = randomTypedWeight(random, 101);
        eingabe.wichtung = PW::Andere;
        eingabe.wichtungText = withSeparator(typed.text, separator);
        weight = typed.prozent;
      }
    }
    Texts punkte;
    const std::vector<int> sonstige = randomMarks(random, 16, 0, 15, punkte, true);
    eingabe.sonstigePunkte = fields<16>(punkte);

    const PunkteWErgebnis ergebnis = Rechne_Punkte_W(eingabe, separator);
    ASSERT_FALSE(ergebnis.hatFehler());
    Lines zeilen;
    for (const std::string& line : Rechenweg_Punkte_W(eingabe, ergebnis, separator)) {
      zeilen.push_back(withComma(line, separator));
    }
    SCOPED_TRACE(testing::Message() << "page " << page << ":\n" << RechenwegText(zeilen));
    const auto field = [&](const std::optional<std::string>& text) {
      return withComma(trimmed(text), separator);
    };
    const std::size_t first = eingabe.wichtung == PW::Andere ? 1 : 0;
    ASSERT_EQ(zeilen.size(), first + 4);
    if (first == 1) {
      expectTypedWeightLine(zeilen[0], withComma(eingabe.wichtungText, separator), weight);
    }
    EXPECT_EQ(zeilen[first],
              "Klausur: " + std::to_string(klausur) + (klausur == 1 ? " Punkt" : " Punkte"));
    expectAverageLine(zeilen[first + 1], "sonstige Leistungen", sonstige,
                      field(ergebnis.pDurchschnitt));
    // The weighted value with three decimals; its field may show fewer real ones.
    static const std::regex value(" (?:=|≈) ([0-9]+,[0-9]{3})(?: \\(angezeigt: (.*)\\))?$");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(zeilen[first + 2], match, value));
    const std::string wert = match[1];
    EXPECT_EQ(match[2].matched ? std::string(match[2]) : wert, field(ergebnis.punkteDurchschnitt));
    const Fraction sonstigeExact{std::accumulate(sonstige.begin(), sonstige.end(), 0),
                                 static_cast<std::int64_t>(sonstige.size())};
    expectWeightedLine(zeilen[first + 2], std::to_string(klausur), {klausur, 1},
                       field(ergebnis.pDurchschnitt), sonstigeExact, weight, wert);
    expectWholeMarkLine(zeilen[first + 3], "Punkte", wert, *ergebnis.punkte);
  }
}

TEST_P(Rechenweg, EveryLineHoldsOnRandomAveragePages) {
  const std::string_view separator = GetParam();
  std::mt19937 random(40);
  for (int page = 0; page < kPages; ++page) {
    const bool punkte = page % 2 == 1;
    Texts texts;
    const std::vector<int> marks = punkte ? randomMarks(random, 40, 0, 15, texts, true)
                                          : randomMarks(random, 40, 1, 6, texts, false);
    const auto eingabe = fields<40>(texts);
    const DurchschnittErgebnis ergebnis =
        punkte ? Rechne_Punkte_D(eingabe, separator) : Rechne_Noten_D(eingabe, separator);
    const Lines zeilen = punkte ? Rechenweg_Punkte_D(eingabe, ergebnis, separator)
                                : Rechenweg_Noten_D(eingabe, ergebnis, separator);
    ASSERT_EQ(zeilen.size(), 1u);
    expectAverageLine(withComma(zeilen[0], separator), "Durchschnitt", marks,
                      withComma(trimmed(ergebnis.text), separator));
  }
}

}  // namespace
}  // namespace ferolim
