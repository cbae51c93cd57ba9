// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rechenweg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "field_texts.h"
#include "separators.h"

namespace ferolim {
namespace {

using test::kSeparators;
using test::withSeparator;

using Texts = std::vector<std::string>;
using Lines = std::vector<std::string>;
using KW = KlassenarbeitWichtung;
using PW = KlausurWichtung;

using test::fields;

// The expected lines are written with the comma.
Lines withSeparator(const Lines& lines, std::string_view separator) {
  // Each line is changed on its own, so their number and order stay. An empty list stays empty and
  // still means that no Rechenweg is expected.
  Lines result;
  for (const std::string& line : lines) {
    result.push_back(test::withSeparator(line, separator));
  }
  return result;
}

// Fills the input of a grade page from short lists. The sizes 4 and 39 have to match the fields
// they are assigned to; if the page gets more fields, they change with it. The number of
// Klassenarbeiten is passed separately, which lets a case announce two and leave one empty.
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

// The same for a points page, with 16 fields for the other marks. The Klausur is a text too, so a
// case can leave it empty to provoke an error.
PunkteWEingabe punkteW(const std::string& klausur, PW wichtung, const std::string& wichtungText,
                       const Texts& punkte) {
  PunkteWEingabe eingabe;
  eingabe.klausur = klausur;
  eingabe.wichtung = wichtung;
  eingabe.wichtungText = wichtungText;
  eingabe.sonstigePunkte = fields<16>(punkte);
  return eingabe;
}

// The parameter is the decimal separator. Tables are written once with the comma, and both the
// typed weight and the expected lines are changed to the separator before they are compared.
class Rechenweg : public testing::TestWithParam<std::string_view> {};

// --- tables --------------------------------------------------------------------------------------

struct NotenWCase {
  // 0 stands for a page without Klassenarbeiten; the weight and the exam fields are then ignored,
  // even if they hold an "x".
  int anzahl;
  KW wichtung;
  // Counts only with KW::Andere. An empty text there is an error, not a weight of 0.
  const char* wichtungText;
  Texts klassenarbeiten;
  Texts noten;
  Lines zeilen;  // empty: no Rechenweg
};

// Compares whole lists of lines, so an extra note, a lost one or a changed order fails as well as
// a wrong number.
TEST_P(Rechenweg, NotenW) {
  const std::string_view separator = GetParam();
  // The other grades of the Info page's example, with the average 15 : 4 = 3,75; several weights
  // are tried on them, so that only the weight differs between those cases.
  const Texts info = {"4", "3", "5", "3"};
  // The case with the long typed weight shows why it needs its note. Exactly, three times the
  // weight is just under 0,0005, so the average lies just above 3,9995 and rounds to 4,000. With
  // the shown 0,016666666667 % it is just over 0,0005, the average falls just below 3,9995, and a
  // reader who recomputes the line gets 3,999. The grade is 4 either way.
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
      // 12/7 is rounded: 1,714 would give 1,4998, the page computes with 12/7 and gets exactly
      // 1,5 in decimal, but its binary value lies just below: no tie, the lower grade, and why.
      {1,
       KW::W30,
       "",
       {"1"},
       {"1", "1", "2", "2", "2", "2", "2"},
       {"Klassenarbeiten: 1 : 1 = 1,000",
        "sonstige Leistungen: 1 + 1 + 2 + 2 + 2 + 2 + 2 = 12; 12 : 7 ≈ 1,714",
        "Durchschnitt: 1,000 · 30 % + 12/7 · 70 % = 1,500",
        "Hinweis: mit dem ungerundeten Durchschnitt 12/7 gerechnet; er entscheidet die Note",
        "Note: 1,500 wird zu 1",
        "Hinweis: genau gerechnet 1,5 (1 oder 2); der Rechner hat 1,4999… und gibt 1"}},
      // 2,7375 in decimal, "2,737" in the field: the binary value lies just below, and the line
      // says so.
      {4,
       KW::W35,
       "",
       {"2", "2", "2", "3"},
       {"3"},
       {"Klassenarbeiten: (2 + 2 + 2 + 3) : 4 = 2,250", "sonstige Leistungen: 3 : 1 = 3,000",
        "Durchschnitt: 2,250 · 35 % + 3,000 · 65 % ≈ 2,737",
        "Hinweis: genau gerechnet 2,7375; der Rechner hat 2,737499… und rundet ab",
        "Note: 2,737 wird zu 3"}},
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
        "Durchschnitt: 2,500 · 33 % + 3,750 · 67 % ≈ 3,337",
        "Hinweis: genau gerechnet 3,3375; der Rechner hat 3,337499… und rundet ab",
        "Note: 3,337 wird zu 3"}},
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
       {"Wichtung der Klassenarbeiten: eingegeben „1,666666666665927651336e-02“ –",
        "    gerechnet mit ≈ 0,016666666667 %", "Klassenarbeiten: 1 : 1 = 1,000",
        "sonstige Leistungen: 4 : 1 = 4,000",
        "Durchschnitt: 1,000 · 0,016666666667 % + 4,000 · 99,983333333333 % ≈ 4,000",
        "Hinweis: ungerundet gerechnet; mit den gerundeten Zahlen ≈ 3,999 – dieselbe Note",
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
    // The texts of a case appear in the trace, since the cases have no names and would otherwise
    // be hard to tell apart.
    SCOPED_TRACE(testing::Message() << "n " << c.anzahl << ", weight \"" << c.wichtungText
                                    << "\", grades " << testing::PrintToString(c.noten));
    // Only the typed weight is changed to the separator; the marks are whole numbers and contain
    // none.
    const NotenWEingabe eingabe = notenW(
        c.anzahl, c.wichtung, withSeparator(c.wichtungText, separator), c.klassenarbeiten, c.noten);
    // For input with an error the function has to give no lines at all, not the lines up to the
    // error.
    EXPECT_EQ(Rechenweg_Noten_W(eingabe, separator), withSeparator(c.zeilen, separator));
  }
}

// One row of the points table. Marks have to be typed in two digits: "09" counts, while a "5"
// among them is an error and the row expects no lines. An empty list of lines means the same as in
// the grade table.
struct PunkteWCase {
  const char* klausur;
  PW wichtung;
  const char* wichtungText;
  Texts punkte;
  Lines zeilen;
};

// Covers what differs from the grade page: "Punkt" or "Punkte" after the Klausur, results in two
// digits, a weight of up to 100 %, and the field that shows fewer decimals from 10 points on.
TEST_P(Rechenweg, PunkteW) {
  const std::string_view separator = GetParam();
  // The two half-way cases err in opposite directions when the rounded average is used. 35/6 · 60
  // % is exactly 3,5, but 5,833 gives 3,4998, below it. 0,4 + 61/6 · 60 % is exactly 6,5, but
  // 10,167 gives 6,5002, above it. Both need the fraction in the line, and both get the lower
  // points, because the computer's value lies just below the half-way point.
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
        "Durchschnitt: 12 · 50 % + 12,750 · 50 % = 12,375",
        "Hinweis: im Feld: 12,38 (ab 10 Punkten nur zwei Nachkommastellen)",
        "Punkte: 12,375 wird zu 12"}},
      // Half-way in decimal, just below in binary: the rounded average would not show it.
      {"00",
       PW::W40,
       "",
       {"05", "06", "06", "06", "06", "06"},
       {"Klausur: 0 Punkte", "sonstige Leistungen: 5 + 6 + 6 + 6 + 6 + 6 = 35; 35 : 6 ≈ 5,833",
        "Durchschnitt: 0 · 40 % + 35/6 · 60 % = 3,500",
        "Hinweis: mit dem ungerundeten Durchschnitt 35/6 gerechnet; er entscheidet die Punkte",
        "Punkte: 3,500 wird zu 03",
        "Hinweis: genau gerechnet 3,5 (03 oder 04); der Rechner hat 3,4999… und gibt 03"}},
      {"01",
       PW::W40,
       "",
       {"10", "10", "10", "10", "10", "11"},
       {"Klausur: 1 Punkt",
        "sonstige Leistungen: 10 + 10 + 10 + 10 + 10 + 11 = 61; 61 : 6 ≈ 10,167",
        "Durchschnitt: 1 · 40 % + 61/6 · 60 % = 6,500",
        "Hinweis: mit dem ungerundeten Durchschnitt 61/6 gerechnet; er entscheidet die Punkte",
        "Punkte: 6,500 wird zu 06",
        "Hinweis: genau gerechnet 6,5 (06 oder 07); der Rechner hat 6,4999… und gibt 06"}},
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
    // Names the Klausur, the weight and the marks, which together identify the row.
    SCOPED_TRACE(testing::Message() << "Klausur " << c.klausur << ", weight \"" << c.wichtungText
                                    << "\", marks " << testing::PrintToString(c.punkte));
    // The weight text is changed before the page is built, so the calculation reads it with the
    // same separator that the expected lines use.
    const PunkteWEingabe eingabe =
        punkteW(c.klausur, c.wichtung, withSeparator(c.wichtungText, separator), c.punkte);
    EXPECT_EQ(Rechenweg_Punkte_W(eingabe, separator), withSeparator(c.zeilen, separator));
  }
}

// The averages without a weight give a single line and no grade. Grades and points share the
// table, because their lines have the same form.
TEST_P(Rechenweg, PlainAverages) {
  const std::string_view separator = GetParam();
  struct Case {
    // Picks the calculator and with it the rules for the marks: "7" is an error in both, beyond
    // the grades' range and with one digit too few for points.
    bool punkte;
    Texts texts;
    Lines zeilen;
  };
  // Only the last of the 40 fields is filled. The average 3 : 1 shows that this field is read and
  // that the 39 empty ones before it do not count.
  Texts lastAlone(40);
  lastAlone[39] = "3";
  // Up to four marks stand in brackets with the division behind them; with five the sum is written
  // first, as in 12 : 5 = 2,400. The empty field in that first row is left out of both the sum and
  // the count. "≈" replaces "=" where three decimals cannot hold the value, as for 5 : 3. A single
  // "00" is a mark like others and gives 0,000, unlike a page with no marks, which gives no line.
  const Case cases[] = {
      {false,
       {"2", "3", "", "1", "2", "4"},
       {"Durchschnitt: 2 + 3 + 1 + 2 + 4 = 12; 12 : 5 = 2,400"}},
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
    // The rows list only the first few fields; the functions take the page's full set of 40.
    const auto texts = fields<40>(c.texts);
    EXPECT_EQ(c.punkte ? Rechenweg_Punkte_D(texts, separator) : Rechenweg_Noten_D(texts, separator),
              withSeparator(c.zeilen, separator));
  }
}

// Each of the parameterised tests above runs once per separator, so a separator added to
// kSeparators is covered without a change here.
INSTANTIATE_TEST_SUITE_P(Separators, Rechenweg, testing::ValuesIn(kSeparators));

// The break stands only between lines, with none after the last, and an empty list gives an empty
// text. No separator is needed, as the lines are joined as they are.
TEST(RechenwegText, OneLineEach) {
  EXPECT_EQ(RechenwegText({"a: 1 : 1 = 1,000", "b"}), "a: 1 : 1 = 1,000\nb");
  EXPECT_EQ(RechenwegText({}), "");
}

// Every line's arithmetic on many random pages: rechenweg_checker_test.cpp, exactly.

}  // namespace
}  // namespace ferolim
