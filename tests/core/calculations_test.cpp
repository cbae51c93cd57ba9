// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "core/weighting.h"
#include "field_texts.h"
#include "separators.h"

namespace ferolim {

// Readable failures: the field, the text and the rule's number.
void PrintTo(const Fehlerstelle& stelle, std::ostream* out) {
  *out << "{role " << static_cast<int>(stelle.rolle) << " " << stelle.nummer << " "
       << testing::PrintToString(stelle.text) << " rule " << static_cast<int>(stelle.regel)
       << " page " << static_cast<int>(stelle.seite) << "}";
}

namespace {

using test::kSeparators;
using test::withSeparator;

using Texts = std::vector<std::string>;
constexpr const char* kNotWritten = nullptr;

using test::fields;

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

// A refused field by its role and running number.
struct Feld {
  FeldRolle rolle;
  int nummer;
};
constexpr Feld kKeinFeld{FeldRolle::Keins, 0};
constexpr Feld kKlausur{FeldRolle::Klausur, 0};
constexpr Feld kWichtung{FeldRolle::Wichtung, 0};
constexpr Feld klassenarbeit(int n) {
  return {FeldRolle::Klassenarbeit, n};
}
constexpr Feld sonstige(int n) {
  return {FeldRolle::SonstigeLeistung, n};
}
constexpr Feld marke(int n) {
  return {FeldRolle::Marke, n};
}

// One expected reason of the error display; the text is written with the comma.
struct Grund {
  Feld feld;
  const char* text;
  FehlerRegel regel;
};
using Gruende = std::vector<Grund>;
using R = FehlerRegel;

void expectGruende(const std::vector<Fehlerstelle>& actual, const Gruende& expected, Seite seite,
                   std::string_view separator) {
  std::vector<Fehlerstelle> wanted;
  for (const Grund& grund : expected) {
    wanted.push_back({grund.feld.rolle, grund.feld.nummer, withSeparator(grund.text, separator),
                      grund.regel, seite});
  }
  EXPECT_EQ(actual, wanted);
}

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
  Gruende fehler = {};  // the reasons of the error display; then no field is written
};

using KW = KlassenarbeitWichtung;

NotenWErgebnis rechneNotenW(const NotenWCase& c, std::string_view separator) {
  NotenWEingabe eingabe;
  eingabe.anzahlKlassenarbeiten = c.anzahl;
  eingabe.wichtung = c.wichtung;
  eingabe.wichtungText = withSeparator(c.wichtungText, separator);
  eingabe.klassenarbeiten = fields<4>(c.klassenarbeiten);
  eingabe.sonstigeNoten = fields<39>(c.noten);
  return Rechne_Noten_W(eingabe, separator);
}

void expectNotenW(const NotenWCase& c, std::string_view separator) {
  const NotenWErgebnis ergebnis = rechneNotenW(c, separator);
  EXPECT_EQ(ergebnis.hatFehler(), !c.fehler.empty());
  expectGruende(ergebnis.fehler, c.fehler, Seite::Noten_W, separator);
  expectField(ergebnis.kDurchschnitt, c.k, separator, "KDurchschnitt_Edit1");
  expectField(ergebnis.lDurchschnitt, c.l, separator, "LDurchschnitt_Edit1");
  expectField(ergebnis.notenDurchschnitt, c.g, separator, "NotenDurchschnitt_Edit1");
  expectField(ergebnis.note, c.note, separator, "Note_Edit1");
}

TEST_P(Separator, NotenWTable) {
  const Texts info = {"4", "3", "5", "3"};
  // clang-format off
  const NotenWCase cases[] = {
    // n  weight      text  class tests           grades          KDurchschnitt LDurchschnitt weighted   whole grade
    // The Info page's example.
    {2, KW::W30,    "",   {"3", "2"},           info,           " 2,500", " 3,750", "  3,375", "        3"},
    // Exactly 1,5 in extended precision (plain doubles give 1,5000000000000002): a tie.
    {2, KW::W20,    "",   {"1", "2"},           {"1", "2"},     " 1,500", " 1,500", "  1,500", " 1 oder 2"},
    // 1 * 0,3 + 12/7 * 0,7 means 1,5, but the double lies just below it.
    {1, KW::W30,    "",   {"1"},                {"1", "1", "2", "2", "2", "2", "2"},
                                                                " 1,000", " 1,714", "  1,500", "        1"},
    {4, KW::W35,    "",   {"2", "2", "2", "3"}, {"3"},          " 2,250", " 3,000", "  2,737", "        3"},
    {3, KW::W25,    "",   {"1", "2", "2"},      {"3", "4"},     " 1,667", " 3,500", "  3,042", "        3"},
    {4, KW::W40,    "",   {"6", "6", "6", "6"}, Texts(39, "6"), " 6,000", " 6,000", "  6,000", "        6"},
    // No class tests: the grade average stands in the weighted field with one blank.
    {0, KW::W30,    "",   {},                   {"2", "3", "3", "2"},
                                                                kNotWritten, " 2,500", " 2,500", " 2 oder 3"},
    {0, KW::Andere, "",   {},                   {"1", "2", "2"}, kNotWritten, " 1,667", " 1,667", "        2"},
    // Typed weights: 0 lets the class tests count for nothing; "-0" is 0.
    {2, KW::Andere, "00", {"3", "2"},           info,           " 2,500", " 3,750", "  3,750", "        4"},
    {2, KW::Andere, "-0", {"3", "2"},           info,           " 2,500", " 3,750", "  3,750", "        4"},
    {2, KW::Andere, "99", {"3", "2"},           info,           " 2,500", " 3,750", "  2,513", "        3"},
    {2, KW::Andere, "30", {"3", "2"},           info,           " 2,500", " 3,750", "  3,375", "        3"},
    {2, KW::Andere, "50", {"3", "2"},           info,           " 2,500", " 3,750", "  3,125", "        3"},
    {2, KW::Andere, "99,5", {"3", "2"},         info,           " 2,500", " 3,750", "  2,506", "        3"},
    // A grade in L39_Edit1 alone; a grade in a class-test field beyond n is not read.
    {0, KW::W30,    "",   {},                   inField(39, "5"), kNotWritten, " 5,000", " 5,000", "        5"},
    {1, KW::W30,    "",   {"2", "x", "7"},      {"4"},          " 2,000", " 4,000", "  3,400", "        3"},
    // With "keine" the weight is not looked at, not even an empty or bad typed one.
    {0, KW::Andere, "x",  {"x"},                {"4"},          kNotWritten, " 4,000", " 4,000", "        4"},
    // Tiny weights whose rest 1 - w lies just beside a tie of two doubles: rounded once it gives
    // these texts; rounded twice, as x87 arithmetic does with 1.0 - w, "3,999" and "3,250".
    {1, KW::Andere, "1,666666666665927651336e-02", {"1"}, {"4"},
                                                                " 1,000", " 4,000", "  4,000", "        4"},
    {1, KW::Andere, "2,222222222221792789498e-02", {"1"}, {"3", "3", "3", "4"},
                                                                " 1,000", " 3,250", "  3,249", "        3"},
  };
  // clang-format on
  for (const NotenWCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "row with n " << c.anzahl << ", weight \"" << c.wichtungText
                                    << "\" and grades " << testing::PrintToString(c.noten));
    expectNotenW(c, GetParam());
  }
}

TEST_P(Separator, NotenWErrors) {
  const Texts info = {"4", "3", "5", "3"};
  constexpr Feld KA = kWichtung;
  // clang-format off
  const std::pair<NotenWCase, Gruende> cases[] = {
    // A shown class-test field is empty, or holds no grade.
    {{2, KW::W30,    "",    {"3", ""},  info}, {{klassenarbeit(2), "", R::LeereKlassenarbeit}}},
    {{2, KW::W30,    "",    {"", "3"},  info}, {{klassenarbeit(1), "", R::LeereKlassenarbeit}}},
    {{1, KW::W30,    "",    {"0"},      info}, {{klassenarbeit(1), "0", R::KeineNote}}},
    {{1, KW::W30,    "",    {"12"},     info}, {{klassenarbeit(1), "12", R::KeineNote}}},
    {{1, KW::W30,    "",    {" 3"},     info}, {{klassenarbeit(1), " 3", R::KeineNote}}},
    // The typed weight: no number, below 0 % or 100 % and more.
    {{1, KW::Andere, "",    {"3"},      info}, {{KA, "", R::WichtungKeineZahl}}},
    {{1, KW::Andere, "3x",  {"3"},      info}, {{KA, "3x", R::WichtungKeineZahl}}},
    {{1, KW::Andere, "1e999", {"3"},    info}, {{KA, "1e999", R::WichtungKeineZahl}}},
    {{2, KW::Andere, "-5",  {"3", "2"}, info}, {{KA, "-5", R::WichtungNegativ}}},
    {{1, KW::Andere, "-1e-300", {"3"},  info}, {{KA, "-1e-300", R::WichtungNegativ}}},
    {{1, KW::Andere, "-,1", {"3"},      info}, {{KA, "-,1", R::WichtungNegativ}}},
    {{1, KW::Andere, "100", {"3"},      info}, {{KA, "100", R::WichtungZuGross}}},
    {{1, KW::Andere, "1e5", {"3"},      info}, {{KA, "1e5", R::WichtungZuGross}}},
    // Class tests but no other grade; nothing at all.
    {{2, KW::W30,    "",    {"3", "2"}, {}},   {{kKeinFeld, "", R::KeineEingabe}}},
    {{0, KW::W30,    "",    {},         {}},   {{kKeinFeld, "", R::LeereSeite}, {kKeinFeld, "", R::KeineEingabe}}},
    {{1, KW::W30,    "",    {""},       {}},
     {{kKeinFeld, "", R::LeereSeite}, {klassenarbeit(1), "", R::LeereKlassenarbeit}, {kKeinFeld, "", R::KeineEingabe}}},
    // A bad grade anywhere.
    {{0, KW::W30,    "",    {},         {"2", "7"}},         {{sonstige(2), "7", R::KeineNote}}},
    {{0, KW::W30,    "",    {},         inField(39, "3 ")},  {{sonstige(39), "3 ", R::KeineNote}}},
    {{4, KW::W30,    "",    {"1", "2", "3", "4"}, {"2", "\xFF"}}, {{sonstige(2), "\xFF", R::KeineNote}}},
    // No radio button checked for the count or the weight.
    {{5, KW::W30,    "",    {"1", "2", "3", "4"}, info},     {{kKeinFeld, "", R::KeineAuswahl}}},
    {{-1, KW::W30,   "",    {},         info},               {{kKeinFeld, "", R::KeineAuswahl}}},
    {{1, static_cast<KW>(17), "", {"3"}, info},              {{kKeinFeld, "", R::KeineAuswahl}}},
    // Every refused field, in the order the page reads them: weight, class tests, grades.
    {{3, KW::Andere, "-9",  {"7", "", "2"}, {"1", "", "0", "", "", "x"}},
     {{KA, "-9", R::WichtungNegativ}, {klassenarbeit(1), "7", R::KeineNote},
      {klassenarbeit(2), "", R::LeereKlassenarbeit}, {sonstige(3), "0", R::KeineNote},
      {sonstige(6), "x", R::KeineNote}}},
    // Nothing typed at all is said first.
    {{1, KW::Andere, "a",   {""},       {}},
     {{kKeinFeld, "", R::LeereSeite}, {KA, "a", R::WichtungKeineZahl},
      {klassenarbeit(1), "", R::LeereKlassenarbeit}, {kKeinFeld, "", R::KeineEingabe}}},
  };
  // clang-format on
  for (auto [c, gruende] : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.anzahl << ", class tests "
                                    << testing::PrintToString(c.klassenarbeiten) << ", weight \""
                                    << c.wichtungText << "\"");
    c.fehler = gruende;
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
  Gruende fehler = {};
};

using PW = KlausurWichtung;

void expectPunkteW(const PunkteWCase& c, std::string_view separator) {
  PunkteWEingabe eingabe;
  eingabe.klausur = c.klausur;
  eingabe.wichtung = c.wichtung;
  eingabe.wichtungText = withSeparator(c.wichtungText, separator);
  eingabe.sonstigePunkte = fields<16>(c.punkte);
  const PunkteWErgebnis ergebnis = Rechne_Punkte_W(eingabe, separator);
  EXPECT_EQ(ergebnis.hatFehler(), !c.fehler.empty());
  expectGruende(ergebnis.fehler, c.fehler, Seite::Punkte_W, separator);
  expectField(ergebnis.pDurchschnitt, c.p, separator, "PDurchschnitt_Edit2");
  expectField(ergebnis.punkteDurchschnitt, c.w, separator, "PunkteDurchschnitt_Edit2");
  expectField(ergebnis.punkte, c.ganz, separator, "Punkte_Edit2");
}

TEST_P(Separator, PunkteWTable) {
  // clang-format off
  const PunkteWCase cases[] = {
    // exam weight       text   marks                                 PDurchschnitt weighted  whole points
    // The Info page's example.
    {"12", PW::W40,    "",    {"09", "12", "10", "08"},             " 9,750",  "  10,650", "         11"},
    {"07", PW::W50,    "",    {"08", "08"},                         " 8,000",  "  7,500",  " 07 oder 08"},
    // 12,375 exactly: precision 4 keeps two decimals and rounds the tie up.
    {"12", PW::W50,    "",    {"12", "13", "13", "13"},             " 12,750", "  12,380", "         12"},
    // Half-way in decimal, just below in binary: 500 and the lower mark.
    {"00", PW::W40,    "",    {"05", "06", "06", "06", "06", "06"}, " 5,833",  "  3,500",  "         03"},
    // Plain doubles would give exactly 6,5 and " 06 oder 07" here.
    {"01", PW::W40,    "",    {"10", "10", "10", "10", "10", "11"}, " 10,167", "  6,500",  "         06"},
    {"15", PW::Andere, "0",   {"10"},                               " 10,000", "  10,000", "         10"},
    {"15", PW::Andere, "-0",  {"10"},                               " 10,000", "  10,000", "         10"},
    {"15", PW::Andere, "99",  {"10"},                               " 10,000", "  14,950", "         15"},
    {"15", PW::W40,    "",    {"15"},                               " 15,000", "  15,000", "         15"},
    {"00", PW::W40,    "",    {"00"},                               " 0,000",  "  0,000",  "         00"},
    {"03", PW::W40,    "",    {"04", "04", "04", "04"},             " 4,000",  "  3,600",  "         04"},
    // A typed "40" is the 40 % choice; one mark in the last field counts.
    {"03", PW::Andere, "40",  inField(16, "04"),                    " 4,000",  "  3,600",  "         04"},
    {"09", PW::W50,    "",    {"10"},                               " 10,000", "  9,500",  " 09 oder 10"},
    {"14", PW::W50,    "",    {"15"},                               " 15,000", "  14,500", " 14 oder 15"},
    // A weight of exactly 100 % is accepted here: only the exam counts.
    {"07", PW::Andere, "1e2", {"15"},                               " 15,000", "  7,000",  "         07"},
    {"07", PW::Andere, "100,0", {"15"},                             " 15,000", "  7,000",  "         07"},
    // Tiny weights whose rest lies just beside a tie: x87's 1.0 - w gives "4,000" and "3,249".
    {"00", PW::Andere, "1,249999999999862679290e-02", {"04"},       " 4,000",  "  3,999",  "         04"},
    {"00", PW::Andere, "1,538461538461155173052e-02", {"03", "03", "03", "04"},
                                                                    " 3,250",  "  3,250",  "         03"},
  };
  // clang-format on
  for (const PunkteWCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Klausur " << c.klausur << ", weight \"" << c.wichtungText
                                    << "\", marks " << testing::PrintToString(c.punkte));
    expectPunkteW(c, GetParam());
  }
}

TEST_P(Separator, PunkteWErrors) {
  const Texts marks = {"09", "12"};
  constexpr Feld KL = kWichtung;
  // clang-format off
  const std::pair<PunkteWCase, Gruende> cases[] = {
    // The exam is required, in points.
    {{"",   PW::W40,    "",    marks},             {{kKlausur, "", R::LeereKlausur}}},
    {{"7",  PW::W40,    "",    marks},             {{kKlausur, "7", R::KeinePunkte}}},
    {{"16", PW::W40,    "",    marks},             {{kKlausur, "16", R::KeinePunkte}}},
    {{" 7", PW::W40,    "",    marks},             {{kKlausur, " 7", R::KeinePunkte}}},
    // No other mark.
    {{"12", PW::W40,    "",    {}},                {{kKeinFeld, "", R::KeineEingabe}}},
    {{"",   PW::W40,    "",    {}},
     {{kKeinFeld, "", R::LeereSeite}, {kKlausur, "", R::LeereKlausur}, {kKeinFeld, "", R::KeineEingabe}}},
    // The typed weight: no number, below 0 % or above 100 %.
    {{"12", PW::Andere, "",    marks},             {{KL, "", R::WichtungKeineZahl}}},
    {{"12", PW::Andere, "4 0", marks},             {{KL, "4 0", R::WichtungKeineZahl}}},
    {{"12", PW::Andere, "101", marks},             {{KL, "101", R::WichtungZuGross}}},
    {{"12", PW::Andere, "100,0001", marks},        {{KL, "100,0001", R::WichtungZuGross}}},
    {{"15", PW::Andere, "-9",  {"00"}},            {{KL, "-9", R::WichtungNegativ}}},
    {{"15", PW::Andere, "-8",  {"02", "03"}},      {{KL, "-8", R::WichtungNegativ}}},
    {{"10", PW::Andere, "-5",  {"03"}},            {{KL, "-5", R::WichtungNegativ}}},
    // A quotient beyond the range of a double is no number; -2e307 is one.
    {{"15", PW::Andere, "-2e311", {"00"}},         {{KL, "-2e311", R::WichtungKeineZahl}}},
    {{"15", PW::Andere, "-2e309", {"00"}},         {{KL, "-2e309", R::WichtungNegativ}}},
    {{"15", PW::Andere, "-2e300", {"00"}},         {{KL, "-2e300", R::WichtungNegativ}}},
    // A bad mark anywhere.
    {{"12", PW::W40,    "",    {"09", "5"}},       {{sonstige(2), "5", R::KeinePunkte}}},
    {{"12", PW::W40,    "",    inField(16, "16")}, {{sonstige(16), "16", R::KeinePunkte}}},
    {{"12", static_cast<PW>(-3), "", marks},       {{kKeinFeld, "", R::KeineAuswahl}}},
    // Every refused field, in the order the page reads them: weight, exam, marks.
    {{"5",  PW::Andere, "-1",  {"9", "", "10", "1a"}},
     {{KL, "-1", R::WichtungNegativ}, {kKlausur, "5", R::KeinePunkte},
      {sonstige(1), "9", R::KeinePunkte}, {sonstige(4), "1a", R::KeinePunkte}}},
    // Nothing typed at all is said first.
    {{"",   PW::Andere, "x",   {}},
     {{kKeinFeld, "", R::LeereSeite}, {KL, "x", R::WichtungKeineZahl},
      {kKlausur, "", R::LeereKlausur}, {kKeinFeld, "", R::KeineEingabe}}},
  };
  // clang-format on
  for (auto [c, gruende] : cases) {
    SCOPED_TRACE(testing::Message()
                 << "Klausur \"" << c.klausur << "\", weight \"" << c.wichtungText << "\"");
    c.fehler = gruende;
    expectPunkteW(c, GetParam());
  }
}

// --- plain averages
// -------------------------------------------------------------------------------

struct DurchschnittCase {
  Texts texts;
  const char* text;     // nullptr on error
  Gruende fehler = {};  // the reasons of the error display
};

void expectDurchschnitt(DurchschnittErgebnis (*rechne)(const std::array<std::string, 40>&,
                                                       std::string_view),
                        Seite seite, const DurchschnittCase& c, std::string_view separator) {
  SCOPED_TRACE(testing::PrintToString(c.texts));
  const DurchschnittErgebnis ergebnis = rechne(fields<40>(c.texts), separator);
  EXPECT_EQ(ergebnis.hatFehler(), !c.fehler.empty());
  expectGruende(ergebnis.fehler, c.fehler, seite, separator);
  EXPECT_EQ(ergebnis.text, withSeparator(c.text == nullptr ? "" : c.text, separator));
}

const char* const kError = nullptr;

TEST_P(Separator, NotenDTable) {
  const DurchschnittCase cases[] = {
      {{"2", "3", "", "1", "2", "4"}, "  2,400"},
      {{"1", "2", "2"}, "  1,667"},
      {inField(17, "3"), "  3,000"},
      {Texts(40, "6"), "  6,000"},
      {{}, kError, {{kKeinFeld, "", R::KeineEingabe}}},
      {{"2", "7"}, kError, {{marke(2), "7", R::KeineNote}}},
      {{"0"}, kError, {{marke(1), "0", R::KeineNote}}},
      {{"a", "", "9"}, kError, {{marke(1), "a", R::KeineNote}, {marke(3), "9", R::KeineNote}}},
      {[] {
         Texts texts(39, "2");
         texts.push_back("x");
         return texts;
       }(),
       kError,
       {{marke(40), "x", R::KeineNote}}},
  };
  for (const DurchschnittCase& c : cases) {
    expectDurchschnitt(Rechne_Noten_D, Seite::Noten_D, c, GetParam());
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
      {{"12", "7"}, kError, {{marke(2), "7", R::KeinePunkte}}},
      {{"16"}, kError, {{marke(1), "16", R::KeinePunkte}}},
      {{}, kError, {{kKeinFeld, "", R::KeineEingabe}}},
      {inField(40, "5"), kError, {{marke(40), "5", R::KeinePunkte}}},
  };
  for (const DurchschnittCase& c : cases) {
    expectDurchschnitt(Rechne_Punkte_D, Seite::Punkte_D, c, GetParam());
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
  const auto einziger = [](const std::vector<Fehlerstelle>& fehler) {
    return fehler.size() == 1 ? std::to_string(static_cast<int>(fehler[0].rolle)) + " " +
                                    std::to_string(fehler[0].nummer) + " " + fehler[0].text
                              : std::string("several");
  };
  const auto feld = [](FeldRolle rolle, int nummer, const std::string& text) {
    return std::to_string(static_cast<int>(rolle)) + " " + std::to_string(nummer) + " " + text;
  };
  for (const std::string& text : strange) {
    SCOPED_TRACE(testing::PrintToString(text));
    NotenWEingabe noten;
    noten.klassenarbeiten[0] = "3";
    noten.sonstigeNoten[0] = text;
    EXPECT_EQ(einziger(Rechne_Noten_W(noten, ",").fehler),
              feld(FeldRolle::SonstigeLeistung, 1, text));
    noten.sonstigeNoten[0] = "3";
    noten.klassenarbeiten[0] = text;
    EXPECT_EQ(einziger(Rechne_Noten_W(noten, ",").fehler), feld(FeldRolle::Klassenarbeit, 1, text));
    noten.klassenarbeiten[0] = "3";
    noten.wichtung = KlassenarbeitWichtung::Andere;
    noten.wichtungText = text;
    const NotenWErgebnis weight = Rechne_Noten_W(noten, ",");
    // Ten thousand threes make a number, far above 100 %.
    EXPECT_EQ(einziger(weight.fehler), feld(FeldRolle::Wichtung, 0, text));

    PunkteWEingabe punkte;
    punkte.klausur = text;
    punkte.sonstigePunkte[0] = "10";
    EXPECT_EQ(einziger(Rechne_Punkte_W(punkte, ",").fehler), feld(FeldRolle::Klausur, 0, text));

    std::array<std::string, 40> texts;
    texts[39] = text;
    EXPECT_EQ(einziger(Rechne_Noten_D(texts, ",").fehler), feld(FeldRolle::Marke, 40, text));
    EXPECT_EQ(einziger(Rechne_Punkte_D(texts, ",").fehler), feld(FeldRolle::Marke, 40, text));
  }
}

TEST(Calculations, NoInfinityOrNanReachesAResultText) {
  // Typed weights far outside the field's two characters: every one is a value from 0 to 100 %
  // or an error, so every result text stays a mark.
  const char* const weights[] = {"-1e310",
                                 "-2e309",
                                 "-5000",
                                 "1e310",
                                 "1e-400",
                                 "-1e-400",
                                 "99,99999999999999999999",
                                 "0,0000000000000000000001"};
  for (const char* weight : weights) {
    SCOPED_TRACE(weight);
    NotenWEingabe noten;
    noten.wichtung = KlassenarbeitWichtung::Andere;
    noten.wichtungText = weight;
    noten.klassenarbeiten[0] = "6";
    noten.sonstigeNoten[0] = "1";
    const NotenWErgebnis grade = Rechne_Noten_W(noten, ",");
    if (!grade.hatFehler()) {
      EXPECT_GE(*grade.notenDurchschnitt, "  1,000");
      EXPECT_LE(*grade.notenDurchschnitt, "  6,000");
      EXPECT_EQ(grade.notenDurchschnitt->size(), 7u);
    }

    PunkteWEingabe punkte;
    punkte.klausur = "15";
    punkte.wichtung = KlausurWichtung::Andere;
    punkte.wichtungText = weight;
    punkte.sonstigePunkte[0] = "00";
    const PunkteWErgebnis points = Rechne_Punkte_W(punkte, ",");
    if (!points.hatFehler()) {
      EXPECT_GE(*points.punkteDurchschnitt, "  0,000");
      EXPECT_LE(points.punkteDurchschnitt->size(), 8u);
      EXPECT_EQ(points.punkte->size(), 11u);
    }
  }
  NotenWEingabe noten;
  noten.wichtung = KlassenarbeitWichtung::Andere;
  noten.wichtungText = "-5000";
  noten.klassenarbeiten[0] = "6";
  noten.sonstigeNoten[0] = "1";
  EXPECT_EQ(Rechne_Noten_W(noten, ",").fehler,
            (std::vector<Fehlerstelle>{
                {FeldRolle::Wichtung, 0, "-5000", FehlerRegel::WichtungNegativ, Seite::Noten_W}}));
}

}  // namespace
}  // namespace ferolim

namespace ferolim {
namespace {

// The numbers beside the texts: exact sums and counts, the doubles the rules decide on, the
// weight as used, and whether each double is the exact decimal value.
TEST(CalculationNumbers, BesideTheTexts) {
  NotenWEingabe noten;
  noten.anzahlKlassenarbeiten = 2;
  noten.klassenarbeiten = fields<kKlassenarbeitFelder>({"3", "2"});
  noten.sonstigeNoten = fields<kSonstigeNotenFelder>({"4", "3", "", "5", "3"});
  const NotenWErgebnis info = Rechne_Noten_W(noten, ",");
  ASSERT_TRUE(info.klassenarbeitenMittel && info.wichtung && info.gewichtet);
  EXPECT_EQ(info.klassenarbeitenMittel->summe, 5u);
  EXPECT_EQ(info.klassenarbeitenMittel->anzahl, 2u);
  EXPECT_TRUE(info.klassenarbeitenMittel->exakt);
  EXPECT_EQ(info.sonstigeMittel.summe, 15u);
  EXPECT_EQ(info.sonstigeMittel.anzahl, 4u);
  EXPECT_EQ(info.sonstigeMittel.wert, 3.75);
  EXPECT_FALSE(info.wichtung->getippt);
  EXPECT_EQ(info.wichtung->prozent.digits, "3");
  EXPECT_EQ(info.wichtung->prozent.power, 1);
  EXPECT_EQ(info.wichtung->wert, 0.3);
  EXPECT_FALSE(info.wichtung->exakt);  // 0.3 has no exact double
  EXPECT_EQ(info.gewichtet->wert, 3.375);
  EXPECT_TRUE(info.gewichtet->exakt);  // the weight is rounded, the weighted value is not

  // 2 3 5 2 at 30 %, others 4 2 1 2 1 5 1: 2,5 in decimal, just below in binary.
  noten.anzahlKlassenarbeiten = 4;
  noten.klassenarbeiten = fields<kKlassenarbeitFelder>({"2", "3", "5", "2"});
  noten.sonstigeNoten = fields<kSonstigeNotenFelder>({"4", "2", "1", "2", "1", "5", "1"});
  const NotenWErgebnis knapp = Rechne_Noten_W(noten, ",");
  EXPECT_FALSE(knapp.sonstigeMittel.exakt);  // 16/7
  EXPECT_LT(knapp.gewichtet->wert, 2.5);
  EXPECT_FALSE(knapp.gewichtet->exakt);
  EXPECT_EQ(knapp.note, "        2");

  // Without class tests only the other grades' average.
  noten.anzahlKlassenarbeiten = 0;
  const NotenWErgebnis keine = Rechne_Noten_W(noten, ",");
  EXPECT_FALSE(keine.klassenarbeitenMittel || keine.wichtung || keine.gewichtet);

  // A typed weight: exactly as typed; 25 % and 50 % are exact doubles.
  PunkteWEingabe punkte;
  punkte.klausur = "07";
  punkte.wichtung = KlausurWichtung::Andere;
  punkte.wichtungText = "2,5e1";
  punkte.sonstigePunkte = fields<kSonstigePunkteFelder>({"08", "", "09"});
  const PunkteWErgebnis typed = Rechne_Punkte_W(punkte, ",");
  EXPECT_EQ(typed.klausurPunkte, 7);
  EXPECT_TRUE(typed.wichtung.getippt);
  EXPECT_EQ(typed.wichtung.prozent.digits, "25");
  EXPECT_EQ(typed.wichtung.prozent.power, 0);
  EXPECT_TRUE(typed.wichtung.exakt);
  EXPECT_EQ(typed.sonstigeMittel.wert, 8.5);
  EXPECT_EQ(typed.gewichtet.wert, 8.125);  // 7 * 25 % + 8,5 * 75 %
  EXPECT_TRUE(typed.gewichtet.exakt);
  EXPECT_EQ(typed.gewichteterWert, typed.gewichtet.wert);

  const DurchschnittErgebnis drittel =
      Rechne_Noten_D(fields<kDurchschnittFelder>({"1", "2", "2"}), ",");
  EXPECT_EQ(drittel.mittel.summe, 5u);
  EXPECT_EQ(drittel.mittel.anzahl, 3u);
  EXPECT_FALSE(drittel.mittel.exakt);
  EXPECT_EQ(drittel.text, "  1,667");
}

}  // namespace
}  // namespace ferolim
