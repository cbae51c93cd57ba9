#include "calculations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "result_texts.h"
#include "separators.h"
#include "weighting.h"

namespace ferolim {
namespace {

using test::kSeparators;
using test::withSeparator;

using Texts = std::vector<std::string>;
constexpr const char* kNotWritten = nullptr;

template <std::size_t N>
std::array<std::string, N> fields(const Texts& texts) {
  std::array<std::string, N> result;
  std::copy(texts.begin(), texts.end(), result.begin());
  return result;
}

Texts inField(std::size_t number, const std::string& text) {  // number counts from 1
  Texts texts(number);
  texts[number - 1] = text;
  return texts;
}

// Compares a result field with the table's text (written with the comma; nullptr: not written).
void expectField(const std::optional<std::string>& actual, const char* expected,
                 std::string_view separator, const char* name) {
  if (expected == nullptr) {
    EXPECT_FALSE(actual.has_value()) << name << " written: \"" << actual.value_or("") << "\"";
  } else {
    EXPECT_EQ(actual.value_or("<not written>"), withSeparator(expected, separator)) << name;
  }
}

class Separator : public testing::TestWithParam<std::string_view> {};

// --- weighted grades
// ------------------------------------------------------------------------------

struct NotenWCase {
  int anzahl;
  KlassenarbeitWichtung wichtung;
  const char* wichtungText;
  Texts klassenarbeiten;
  Texts noten;
  const char* k = nullptr;  // KDurchschnitt_Edit1
  const char* l = nullptr;  // LDurchschnitt_Edit1
  const char* g = nullptr;  // NotenDurchschnitt_Edit1
  const char* note = nullptr;
};

using KW = KlassenarbeitWichtung;
const char* const kError = "  Error";
bool isError(const char* text) {
  return text != nullptr && FehlerText == text;
}

void expectNotenW(const NotenWCase& c, std::string_view separator) {
  NotenWEingabe eingabe;
  eingabe.anzahlKlassenarbeiten = c.anzahl;
  eingabe.wichtung = c.wichtung;
  eingabe.wichtungText = withSeparator(c.wichtungText, separator);
  eingabe.klassenarbeiten = fields<4>(c.klassenarbeiten);
  eingabe.sonstigeNoten = fields<39>(c.noten);
  const NotenWErgebnis ergebnis = Rechne_Noten_W(eingabe, separator);
  EXPECT_EQ(ergebnis.fehler, isError(c.g));
  expectField(ergebnis.kDurchschnitt, c.k, separator, "KDurchschnitt_Edit1");
  expectField(ergebnis.lDurchschnitt, c.l, separator, "LDurchschnitt_Edit1");
  expectField(ergebnis.notenDurchschnitt, c.g, separator, "NotenDurchschnitt_Edit1");
  expectField(ergebnis.note, c.note, separator, "Note_Edit1");
}

TEST_P(Separator, NotenWTable) {
  const Texts info = {"4", "3", "5", "3"};
  const NotenWCase cases[] = {
      // The Info page's example.
      {2, KW::W30, "", {"3", "2"}, info, " 2,500", " 3,750", "  3,375", "        3"},
      // Exactly 1,5 in extended precision (plain doubles give 1,5000000000000002): a tie.
      {2, KW::W20, "", {"1", "2"}, {"1", "2"}, " 1,500", " 1,500", "  1,500", " 1 oder 2"},
      // 1 * 0,3 + 12/7 * 0,7 means 1,5, but the double lies just below it.
      {1,
       KW::W30,
       "",
       {"1"},
       {"1", "1", "2", "2", "2", "2", "2"},
       " 1,000",
       " 1,714",
       "  1,500",
       "        1"},
      {4, KW::W35, "", {"2", "2", "2", "3"}, {"3"}, " 2,250", " 3,000", "  2,737", "        3"},
      {3, KW::W25, "", {"1", "2", "2"}, {"3", "4"}, " 1,667", " 3,500", "  3,042", "        3"},
      {4,
       KW::W40,
       "",
       {"6", "6", "6", "6"},
       Texts(39, "6"),
       " 6,000",
       " 6,000",
       "  6,000",
       "        6"},
      // No class tests: the grade average stands in the weighted field with one blank.
      {0, KW::W30, "", {}, {"2", "3", "3", "2"}, kNotWritten, " 2,500", " 2,500", " 2 oder 3"},
      {0, KW::Andere, "", {}, {"1", "2", "2"}, kNotWritten, " 1,667", " 1,667", "        2"},
      // Typed weights: 0 lets the class tests count for nothing; a negative weight is accepted.
      {2, KW::Andere, "00", {"3", "2"}, info, " 2,500", " 3,750", "  3,750", "        4"},
      {2, KW::Andere, "-5", {"3", "2"}, info, " 2,500", " 3,750", "  3,813", "        4"},
      {2, KW::Andere, "99", {"3", "2"}, info, " 2,500", " 3,750", "  2,513", "        3"},
      {2, KW::Andere, "30", {"3", "2"}, info, " 2,500", " 3,750", "  3,375", "        3"},
      {2, KW::Andere, "50", {"3", "2"}, info, " 2,500", " 3,750", "  3,125", "        3"},
      // A grade in L39_Edit1 alone; a grade in a class-test field beyond n is not read.
      {0, KW::W30, "", {}, inField(39, "5"), kNotWritten, " 5,000", " 5,000", "        5"},
      {1, KW::W30, "", {"2", "x", "7"}, {"4"}, " 2,000", " 4,000", "  3,400", "        3"},
      // With "keine" the weight is not looked at, not even an empty or bad typed one.
      {0, KW::Andere, "x", {"x"}, {"4"}, kNotWritten, " 4,000", " 4,000", "        4"},
  };
  for (const NotenWCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "row with n " << c.anzahl << " and grades " << testing::PrintToString(c.noten));
    expectNotenW(c, GetParam());
  }
}

TEST_P(Separator, NotenWErrors) {
  const Texts info = {"4", "3", "5", "3"};
  const NotenWCase cases[] = {
      {2, KW::W30, "", {"3", ""}, info},  // a shown class-test field is empty
      {2, KW::W30, "", {"", "3"}, info},
      {1, KW::W30, "", {"0"}, info},  // not a grade
      {1, KW::W30, "", {"12"}, info},
      {1, KW::W30, "", {" 3"}, info},
      {1, KW::Andere, "", {"3"}, info},     // typed weight empty
      {1, KW::Andere, "3x", {"3"}, info},   // typed weight not a number
      {1, KW::Andere, "100", {"3"}, info},  // 100 % leaves nothing for the other grades
      {1, KW::Andere, "1e5", {"3"}, info},
      {2, KW::W30, "", {"3", "2"}, {}},  // class tests but no other grade
      {0, KW::W30, "", {}, {}},          // nothing at all
      {0, KW::W30, "", {}, {"2", "7"}},  // a bad grade anywhere
      {0, KW::W30, "", {}, inField(39, "3 ")},
      {4, KW::W30, "", {"1", "2", "3", "4"}, {"2", "\xFF"}},
      {5, KW::W30, "", {"1", "2", "3", "4"}, info},  // no radio button for the count
      {-1, KW::W30, "", {}, info},
      {1, static_cast<KW>(17), "", {"3"}, info},  // no radio button for the weight
  };
  for (NotenWCase c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.anzahl << ", class tests "
                                    << testing::PrintToString(c.klassenarbeiten) << ", weight \""
                                    << c.wichtungText << "\"");
    c.k = c.l = c.note = kNotWritten;
    c.g = kError;
    expectNotenW(c, GetParam());
  }
}

// --- weighted points
// ------------------------------------------------------------------------------

struct PunkteWCase {
  const char* klausur;
  KlausurWichtung wichtung;
  const char* wichtungText;
  Texts punkte;
  const char* p = nullptr;  // PDurchschnitt_Edit2
  const char* w = nullptr;  // PunkteDurchschnitt_Edit2
  const char* ganz = nullptr;
};

using PW = KlausurWichtung;

void expectPunkteW(const PunkteWCase& c, std::string_view separator) {
  PunkteWEingabe eingabe;
  eingabe.klausur = c.klausur;
  eingabe.wichtung = c.wichtung;
  eingabe.wichtungText = withSeparator(c.wichtungText, separator);
  eingabe.sonstigePunkte = fields<16>(c.punkte);
  const PunkteWErgebnis ergebnis = Rechne_Punkte_W(eingabe, separator);
  EXPECT_EQ(ergebnis.fehler, isError(c.w));
  expectField(ergebnis.pDurchschnitt, c.p, separator, "PDurchschnitt_Edit2");
  expectField(ergebnis.punkteDurchschnitt, c.w, separator, "PunkteDurchschnitt_Edit2");
  expectField(ergebnis.punkte, c.ganz, separator, "Punkte_Edit2");
}

TEST_P(Separator, PunkteWTable) {
  const PunkteWCase cases[] = {
      // The Info page's example.
      {"12", PW::W40, "", {"09", "12", "10", "08"}, " 9,750", "  10,650", "         11"},
      {"07", PW::W50, "", {"08", "08"}, " 8,000", "  7,500", " 07 oder 08"},
      // 12,375 exactly: precision 4 keeps two decimals and rounds the tie up.
      {"12", PW::W50, "", {"12", "13", "13", "13"}, " 12,750", "  12,380", "         12"},
      // Half-way in decimal, just below in binary: 500 and the lower mark.
      {"00", PW::W40, "", {"05", "06", "06", "06", "06", "06"}, " 5,833", "  3,500", "         03"},
      // Plain doubles would give exactly 6,5 and " 06 oder 07" here.
      {"01",
       PW::W40,
       "",
       {"10", "10", "10", "10", "10", "11"},
       " 10,167",
       "  6,500",
       "         06"},
      {"15", PW::Andere, "-9", {"00"}, " 0,000", "  -1,350", "         00"},
      // Half-way in decimal, just above in binary: the higher mark without a tie text.
      {"15", PW::Andere, "-8", {"02", "03"}, " 2,500", "  1,500", "         02"},
      {"15", PW::Andere, "0", {"10"}, " 10,000", "  10,000", "         10"},
      {"15", PW::Andere, "99", {"10"}, " 10,000", "  14,950", "         15"},
      {"15", PW::W40, "", {"15"}, " 15,000", "  15,000", "         15"},
      {"00", PW::W40, "", {"00"}, " 0,000", "  0,000", "         00"},
      {"03", PW::W40, "", {"04", "04", "04", "04"}, " 4,000", "  3,600", "         04"},
      // A typed "40" is the 40 % choice; one mark in the last field counts.
      {"03", PW::Andere, "40", inField(16, "04"), " 4,000", "  3,600", "         04"},
      {"09", PW::W50, "", {"10"}, " 10,000", "  9,500", " 09 oder 10"},
      {"14", PW::W50, "", {"15"}, " 15,000", "  14,500", " 14 oder 15"},
      // A weight of exactly 100 % is accepted here: only the exam counts.
      {"07", PW::Andere, "1e2", {"15"}, " 15,000", "  7,000", "         07"},
      {"10", PW::Andere, "-5", {"03"}, " 3,000", "  2,650", "         03"},
  };
  for (const PunkteWCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "Klausur " << c.klausur << ", marks " << testing::PrintToString(c.punkte));
    expectPunkteW(c, GetParam());
  }
}

TEST_P(Separator, PunkteWErrors) {
  const Texts marks = {"09", "12"};
  const PunkteWCase cases[] = {
      {"", PW::W40, "", marks},  // the exam is required
      {"7", PW::W40, "", marks},
      {"16", PW::W40, "", marks},
      {" 7", PW::W40, "", marks},
      {"12", PW::W40, "", {}},        // no other mark
      {"12", PW::Andere, "", marks},  // typed weight empty
      {"12", PW::Andere, "4 0", marks},
      {"12", PW::Andere, "101", marks},  // above 100 %
      {"12", PW::W40, "", {"09", "5"}},
      {"12", PW::W40, "", inField(16, "16")},
      {"12", static_cast<PW>(-3), "", marks},
  };
  for (PunkteWCase c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "Klausur \"" << c.klausur << "\", weight \"" << c.wichtungText << "\"");
    c.p = c.ganz = kNotWritten;
    c.w = kError;
    expectPunkteW(c, GetParam());
  }
}

// --- plain averages
// -------------------------------------------------------------------------------

struct DurchschnittCase {
  Texts texts;
  const char* text;  // "  Error" for the error display
};

void expectDurchschnitt(DurchschnittErgebnis (*rechne)(const std::array<std::string, 40>&,
                                                       std::string_view),
                        const DurchschnittCase& c, std::string_view separator) {
  SCOPED_TRACE(testing::PrintToString(c.texts));
  const DurchschnittErgebnis ergebnis = rechne(fields<40>(c.texts), separator);
  EXPECT_EQ(ergebnis.fehler, isError(c.text));
  EXPECT_EQ(ergebnis.text, withSeparator(c.text, separator));
}

TEST_P(Separator, NotenDTable) {
  const DurchschnittCase cases[] = {
      {{"2", "3", "", "1", "2", "4"}, "  2,400"},
      {{"1", "2", "2"}, "  1,667"},
      {inField(17, "3"), "  3,000"},
      {Texts(40, "6"), "  6,000"},
      {{}, kError},
      {{"2", "7"}, kError},
      {{"0"}, kError},
      {[] {
         Texts texts(39, "2");
         texts.push_back("x");
         return texts;
       }(),
       kError},
  };
  for (const DurchschnittCase& c : cases) {
    expectDurchschnitt(Rechne_Noten_D, c, GetParam());
  }
}

TEST_P(Separator, PunkteDTable) {
  const DurchschnittCase cases[] = {
      {{"13", "11", "12"}, "  12,000"},
      {{"10", "11", "11"}, "  10,667"},  // precision 5: three real decimals
      {{"07", "08", "08"}, "  7,667"},
      {Texts(40, "15"), "  15,000"},
      {{"00"}, "  0,000"},
      {inField(5, "10"), "  10,000"},
      // 17/11: one rounding to three decimals, not first to five significant digits (1,5455).
      {{"01", "01", "01", "01", "01", "02", "02", "02", "02", "02", "02"}, "  1,545"},
      {{"12", "7"}, kError},
      {{"16"}, kError},
      {{}, kError},
      {inField(40, "5"), kError},
  };
  for (const DurchschnittCase& c : cases) {
    expectDurchschnitt(Rechne_Punkte_D, c, GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, Separator, testing::ValuesIn(kSeparators));

// --- the extended arithmetic is needed -----------------------------------------------------------

TEST(GewichteterWert, DiffersFromPlainDoublesWhereThePagesShowIt) {
  // Class tests 1 and 2 at 20 %, other grades 1 and 2: the tie needs the 64-bit significand.
  EXPECT_EQ(GewichteterWert(1.5, 0.2, 1.5, 0.8), 1.5);
  // Exam 1 at 40 % with the average 61/6: just below 6,5, not on it.
  const double average = 61.0 / 6;
  EXPECT_EQ(GewichteterWert(1.0, 0.4, average, 0.6), std::nextafter(6.5, 0.0));
  EXPECT_EQ(GewichteterWert(0.0, 0.4, 35.0 / 6, 0.6), std::nextafter(3.5, 0.0));
}

// --- texts no field of the window can hold
// --------------------------------------------------------

TEST(Calculations, LongAndStrangeTextsGiveTheErrorDisplay) {
  const std::string strange[] = {
      std::string(10000, '3'), std::string("3\0", 2), "\x80\x80", "\xC3\x28", "\x1B[31m", "3\r\n"};
  for (const std::string& text : strange) {
    NotenWEingabe noten;
    noten.sonstigeNoten[0] = text;
    EXPECT_TRUE(Rechne_Noten_W(noten, ",").fehler);
    noten.sonstigeNoten[0] = "3";
    noten.klassenarbeiten[0] = text;
    EXPECT_TRUE(Rechne_Noten_W(noten, ",").fehler);
    noten.klassenarbeiten[0] = "3";
    noten.wichtung = KlassenarbeitWichtung::Andere;
    noten.wichtungText = text;
    EXPECT_TRUE(Rechne_Noten_W(noten, ",").fehler);

    PunkteWEingabe punkte;
    punkte.klausur = text;
    punkte.sonstigePunkte[0] = "10";
    EXPECT_TRUE(Rechne_Punkte_W(punkte, ",").fehler);

    std::array<std::string, 40> texts;
    texts[39] = text;
    EXPECT_TRUE(Rechne_Noten_D(texts, ",").fehler);
    EXPECT_TRUE(Rechne_Punkte_D(texts, ",").fehler);
  }
}

TEST(Calculations, HugeTypedWeightsGiveTextsNotFailures) {
  // Weights far outside the field's two characters: the texts stay defined.
  PunkteWEingabe punkte;
  punkte.klausur = "15";
  punkte.wichtung = KlausurWichtung::Andere;
  punkte.wichtungText = "-2e309";  // the weighted value leaves the range of a double
  punkte.sonstigePunkte[0] = "00";
  const PunkteWErgebnis ergebnis = Rechne_Punkte_W(punkte, ",");
  EXPECT_FALSE(ergebnis.fehler);
  EXPECT_EQ(ergebnis.punkteDurchschnitt, "  -inf");

  NotenWEingabe noten;
  noten.wichtung = KlassenarbeitWichtung::Andere;
  noten.wichtungText = "-5000";  // -50: the class tests pull the grade far below 1
  noten.klassenarbeiten[0] = "6";
  noten.sonstigeNoten[0] = "1";
  const NotenWErgebnis grade = Rechne_Noten_W(noten, ",");
  EXPECT_EQ(grade.notenDurchschnitt, "  -249,000");
  EXPECT_EQ(grade.note, "        -248");
}

}  // namespace
}  // namespace ferolim
