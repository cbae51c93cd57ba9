// SPDX-License-Identifier: GPL-3.0-or-later
// The Rechenweg recomputed line by line with exact fractions (rechenweg_checker.h): on the
// examples a teacher reported, on seeded random pages of all four calculators (typed weights,
// ties, values on and beside half-way and rounding points), and once on planted wrong lines,
// which the checker must catch.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "core/rechenweg.h"
#include "field_texts.h"
#include "rechenweg_checker.h"
#include "separators.h"

namespace ferolim {
namespace {

using Texts = std::vector<std::string>;
using Lines = std::vector<std::string>;
using KW = KlassenarbeitWichtung;
using PW = KlausurWichtung;

using test::fields;

// Makes long mark lists short to write, such as the 19 threes of one example. The count must not
// be negative: the cast would turn it into a huge size, and the vector would throw.
Texts repeated(const std::string& mark, int count) {
  return Texts(static_cast<std::size_t>(count), mark);
}

// Joins two mark lists in order, so that repeated("3", 19) + repeated("4", 10) gives 29 marks with
// the threes first. The order matters, because the expected lines list the marks as they stand in
// the fields. The left list is taken by value, so the append changes a copy and not the caller's
// list.
Texts operator+(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Builds a grade page from plain lists. The number of Klassenarbeiten is given apart from their
// marks and is not derived from them, so a caller has to keep the two in step. The typed text is
// stored whatever the weight is; the callers here leave it empty unless the weight is KW::Andere.
NotenWEingabe notenW(int anzahl, KW wichtung, const std::string& wichtungText,
                     const Texts& klassenarbeiten, const Texts& noten) {
  NotenWEingabe eingabe;
  eingabe.anzahlKlassenarbeiten = anzahl;
  eingabe.wichtung = wichtung;
  eingabe.wichtungText = wichtungText;
  eingabe.klassenarbeiten = fields<kKlassenarbeitFelder>(klassenarbeiten);
  eingabe.sonstigeNoten = fields<kSonstigeNotenFelder>(noten);
  return eingabe;
}

// The counterpart for a points page. Marks are passed as the texts of the fields, in two digits
// such as "07", while the Rechenweg writes them as plain numbers, "7".
PunkteWEingabe punkteW(const std::string& klausur, PW wichtung, const std::string& wichtungText,
                       const Texts& punkte) {
  PunkteWEingabe eingabe;
  eingabe.klausur = klausur;
  eingabe.wichtung = wichtung;
  eingabe.wichtungText = wichtungText;
  eingabe.sonstigePunkte = fields<kSonstigePunkteFelder>(punkte);
  return eingabe;
}

// Puts the lines into one text with a line break between them. Reached::count depends on those
// breaks to see a list that was continued on a second line.
std::string joined(const std::vector<std::string>& lines) {
  return RechenwegText(lines);
}

// --- the examples of the reports, with their lines now -----------------------------------------

struct Example {
  // Names the example in the trace of a failing expectation, as both tables run through one loop.
  const char* what;
  // Selects the calculator and with it the input that counts: punkteEingabe if true, noten if
  // false. The other input stays empty in the tables and is not read.
  bool punkte;
  NotenWEingabe noten;
  PunkteWEingabe punkteEingabe;
  // The exact lines expected with the comma as separator. They also serve as the sound Rechenweg
  // into which the wrong lines are planted, so a changed wording here changes that test too.
  Lines zeilen;
};

// The planted lines below refer to these entries by index, and to their lines by index as well. A
// new example therefore belongs at the end; one put in between would move the plants to other
// pages.
std::vector<Example> examples() {
  // The examples differ in how much the rounded averages matter. For 97 : 29 the shown 3,345 gives
  // 0,8 + 2,676 = 3,476, the same as the exact value, so no note is needed. For 125 : 34 the shown
  // 3,676 gives 1,05 + 2,5732 ≈ 3,623, but the exact value is 3,6235… and rounds to 3,624: a note.
  // For 16 : 7 the shown 2,286 gives 2,5002, above the half-way point that 16/7 hits exactly, so
  // the fraction itself is written.
  return {
      {"exactly 0,5 gives 01 by rule: no tie, and no choice",
       true,
       {},
       punkteW("07", PW::Andere, "0", {"01", "00"}),
       {"Wichtung der Klausur: eingegeben „0“ – gerechnet mit 0 %", "Klausur: 7 Punkte",
        "sonstige Leistungen: (1 + 0) : 2 = 0,500", "Durchschnitt: 7 · 0 % + 0,500 · 100 % = 0,500",
        "Punkte: 0,500 wird zu 01",
        "Hinweis: bei 0,5 wird immer aufgerundet; es gibt kein „00 oder 01“"}},
      {"exactly 6,5 in decimal, the computer's value just above",
       true,
       {},
       punkteW("01", PW::Andere, "45", {"12", "10"}),
       {"Wichtung der Klausur: eingegeben „45“ – gerechnet mit 45 %", "Klausur: 1 Punkt",
        "sonstige Leistungen: (12 + 10) : 2 = 11,000",
        "Durchschnitt: 1 · 45 % + 11,000 · 55 % = 6,500", "Punkte: 6,500 wird zu 07",
        "Hinweis: genau gerechnet 6,5 (06 oder 07); der Rechner hat 6,5000000000000008… und gibt "
        "07"}},
      {"exactly 2,5 in decimal, the computer's value just below",
       false,
       notenW(4, KW::W30, "", {"2", "3", "5", "2"}, {"4", "2", "1", "2", "1", "5", "1"}),
       {},
       {"Klassenarbeiten: (2 + 3 + 5 + 2) : 4 = 3,000",
        "sonstige Leistungen: 4 + 2 + 1 + 2 + 1 + 5 + 1 = 16; 16 : 7 ≈ 2,286",
        "Durchschnitt: 3,000 · 30 % + 16/7 · 70 % = 2,500",
        "Hinweis: mit dem ungerundeten Durchschnitt 16/7 gerechnet; er entscheidet die Note",
        "Note: 2,500 wird zu 2",
        "Hinweis: genau gerechnet 2,5 (2 oder 3); der Rechner hat 2,4999… und gibt 2"}},
      {"a rounded average: \"≈\", and the shown numbers give the result",
       false,
       notenW(1, KW::W20, "", {"4"}, repeated("3", 19) + repeated("4", 10)),
       {},
       {"Klassenarbeiten: 4 : 1 = 4,000",
        "sonstige Leistungen: 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + "
        "3 "
        "+ 3 + 4 +",
        "    4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 = 97; 97 : 29 ≈ 3,345",
        "Durchschnitt: 4,000 · 20 % + 3,345 · 80 % ≈ 3,476", "Note: 3,476 wird zu 3"}},
      {"the rounded average gives 3,623 and the same grade: no fraction, a note",
       false,
       notenW(2, KW::W30, "", {"3", "4"}, repeated("3", 11) + repeated("4", 23)),
       {},
       {"Klassenarbeiten: (3 + 4) : 2 = 3,500",
        "sonstige Leistungen: 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 4 + 4 + 4 + 4 + 4 + 4 + "
        "4 "
        "+ 4 + 4 +",
        "    4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 = 125; 125 : 34 ≈ 3,676",
        "Durchschnitt: 3,500 · 30 % + 3,676 · 70 % ≈ 3,624",
        "Hinweis: ungerundet gerechnet; mit den gerundeten Zahlen ≈ 3,623 – dieselbe Note",
        "Note: 3,624 wird zu 4"}},
      {"3,2925 exactly, 3,292 from the computer's value just below",
       true,
       {},
       punkteW("03", PW::Andere, "87", {"05", "05", "05", "06"}),
       {"Wichtung der Klausur: eingegeben „87“ – gerechnet mit 87 %", "Klausur: 3 Punkte",
        "sonstige Leistungen: (5 + 5 + 5 + 6) : 4 = 5,250",
        "Durchschnitt: 3 · 87 % + 5,250 · 13 % ≈ 3,292",
        "Hinweis: genau gerechnet 3,2925; der Rechner hat 3,292499… und rundet ab",
        "Punkte: 3,292 wird zu 03"}},
      {"10,225 exactly, the field's 10,22 from the computer's value just below",
       true,
       {},
       punkteW("02", PW::Andere, "6", {"10", "11", "11", "11"}),
       {"Wichtung der Klausur: eingegeben „6“ – gerechnet mit 6 %", "Klausur: 2 Punkte",
        "sonstige Leistungen: (10 + 11 + 11 + 11) : 4 = 10,750",
        "Durchschnitt: 2 · 6 % + 10,750 · 94 % = 10,225",
        "Hinweis: im Feld: 10,22 (ab 10 Punkten nur zwei Nachkommastellen)",
        "Hinweis: für das Feld: genau gerechnet 10,225; der Rechner hat 10,22499… und rundet ab",
        "Punkte: 10,225 wird zu 10"}},
      // Found by the random pages: a weight so small that the computer's value is the other
      // grades' average itself, 3,0625, while the exact value lies just below it.
      {"a tiny typed weight: the exact value just below the half-way point",
       false,
       notenW(1, KW::Andere, "1e-9999", {"1"}, repeated("3", 15) + repeated("4", 1)),
       {},
       {"Wichtung der Klassenarbeiten: eingegeben „1e-9999“ – gerechnet mit ≈ 0 %",
        "Klassenarbeiten: 1 : 1 = 1,000",
        "sonstige Leistungen: 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 4 = 49;",
        "    49 : 16 ≈ 3,063", "Durchschnitt: 1,000 · 0 % + 3,063 · 100 % ≈ 3,063",
        "Hinweis: genau gerechnet 3,062499…; der Rechner hat 3,0625 und rundet auf",
        "Note: 3,063 wird zu 3"}},
      // Found by a longer run: the computer's value lies 10^-17 below 10,0305, the text rounds
      // its 18 significant digits and shows 10,031, as the exact value gives.
      {"the computer's value within the texts' last digit of a half-way point",
       true,
       {},
       punkteW("15", PW::Andere, ",61", {"07", "14", "14", "08", "14", "03"}),
       {"Wichtung der Klausur: eingegeben „,61“ – gerechnet mit 0,61 %", "Klausur: 15 Punkte",
        "sonstige Leistungen: 7 + 14 + 14 + 8 + 14 + 3 = 60; 60 : 6 = 10,000",
        "Durchschnitt: 15 · 0,61 % + 10,000 · 99,39 % ≈ 10,031",
        "Hinweis: im Feld: 10,03 (ab 10 Punkten nur zwei Nachkommastellen)",
        "Punkte: 10,031 wird zu 10"}},
  };
}

// The lines parents could not follow, each in its plain form now: an ordinary exam whose field
// shows 11,97 for 11,975; exactly 3,5 by hand that gives 3; a fraction that decides a tie,
// beside its sum; a fraction that would only move the third decimal, left out; 39 marks on
// short lines. The 0,5 that gives 01 is the first of the examples above.
std::vector<Example> reportedLines() {
  // Two entries show when a fraction is written. 11/3 · 30 % is 1,1 and 96/28 · 70 % is 2,4,
  // together exactly 3,5, while 3,667 and 3,429 would give 3,5004 and so another grade. For 72/7
  // the rounded 10,286 gives 8,5716 instead of 8,5714…; both lead to 09, so a note is enough.
  // These entries too are used by index below, so their order has to stay.
  return {
      {"Klausur 14 at 40 %: the field shows 11,97 of 11,975",
       true,
       {},
       punkteW("14", PW::W40, "", {"10", "11", "11", "11", "10", "11", "10", "11"}),
       {"Klausur: 14 Punkte",
        "sonstige Leistungen: 10 + 11 + 11 + 11 + 10 + 11 + 10 + 11 = 85; 85 : 8 = 10,625",
        "Durchschnitt: 14 · 40 % + 10,625 · 60 % = 11,975",
        "Hinweis: im Feld: 11,97 (ab 10 Punkten nur zwei Nachkommastellen)",
        "Hinweis: für das Feld: genau gerechnet 11,975; der Rechner hat 11,97499… und rundet ab",
        "Punkte: 11,975 wird zu 12"}},
      {"11/3 · 30 % + 96/28 · 70 % is exactly 3,5, and the page gives 3",
       false,
       notenW(3, KW::W30, "", {"3", "4", "4"}, repeated("4", 12) + repeated("3", 16)),
       {},
       {"Klassenarbeiten: 3 + 4 + 4 = 11; 11 : 3 ≈ 3,667",
        "sonstige Leistungen: 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 3 + 3 + 3 + 3 + 3 + "
        "3 "
        "+ 3 + 3 +",
        "    3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 = 96; 96 : 28 ≈ 3,429",
        "Durchschnitt: 11/3 · 30 % + 96/28 · 70 % = 3,500",
        "Hinweis: mit den ungerundeten Durchschnitten 11/3 und 96/28 gerechnet; sie entscheiden "
        "die Note",
        "Note: 3,500 wird zu 3",
        "Hinweis: genau gerechnet 3,5 (3 oder 4); der Rechner hat 3,4999… und gibt 3"}},
      {"the fraction 74/12 decides a tie, and its sum 74 stands above it",
       true,
       {},
       punkteW("07", PW::W40, "",
               {"05", "07", "06", "06", "08", "06", "06", "07", "05", "06", "06", "06"}),
       {"Klausur: 7 Punkte",
        "sonstige Leistungen: 5 + 7 + 6 + 6 + 8 + 6 + 6 + 7 + 5 + 6 + 6 + 6 = 74; 74 : 12 ≈ 6,167",
        "Durchschnitt: 7 · 40 % + 74/12 · 60 % = 6,500",
        "Hinweis: mit dem ungerundeten Durchschnitt 74/12 gerechnet; er entscheidet die Punkte",
        "Punkte: 6,500 liegt genau zwischen 06 und 07: 06 oder 07"}},
      {"8,571 against 8,572, 09 points either way: no fraction",
       true,
       {},
       punkteW("06", PW::W40, "", {"10", "10", "10", "10", "10", "11", "11"}),
       {"Klausur: 6 Punkte",
        "sonstige Leistungen: 10 + 10 + 10 + 10 + 10 + 11 + 11 = 72; 72 : 7 ≈ 10,286",
        "Durchschnitt: 6 · 40 % + 10,286 · 60 % ≈ 8,571",
        "Hinweis: ungerundet gerechnet; mit den gerundeten Zahlen ≈ 8,572 – dieselben Punkte",
        "Punkte: 8,571 wird zu 09"}},
      {"39 marks: the list breaks after a mark",
       false,
       notenW(4, KW::W25, "", {"2", "3", "3", "4"}, repeated("2", 20) + repeated("3", 19)),
       {},
       {"Klassenarbeiten: (2 + 3 + 3 + 4) : 4 = 3,000",
        "sonstige Leistungen: 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + "
        "2 "
        "+ 2 + 2 +",
        "    3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 = 97; 97 : "
        "39 "
        "≈ 2,487",
        "Durchschnitt: 3,000 · 25 % + 2,487 · 75 % ≈ 2,615", "Note: 2,615 wird zu 3"}},
  };
}

// Calculates the result afresh from the example's input and takes only the lines from the caller.
// A planted line is thus judged against the page's real result, not against one that was changed
// along with it.
std::vector<std::string> checked(const Example& example, const Lines& zeilen,
                                 std::string_view separator) {
  // The flag has to agree with the input that was filled in, or an empty page would be calculated.
  if (example.punkte) {
    return test::checkPunkteW(example.punkteEingabe,
                              Rechne_Punkte_W(example.punkteEingabe, separator), zeilen, separator);
  }
  return test::checkNotenW(example.noten, Rechne_Noten_W(example.noten, separator), zeilen,
                           separator);
}

// Two separate demands on each example: the writer gives exactly the expected wording, and the
// checker finds no problem in it. The second shows that the checker accepts sound lines, without
// which the catches of the next test would prove little.
TEST(RechenwegChecker, TheReportedExamples) {
  // Both tables are temporaries, but the list that holds them lives until the loop ends, so the
  // references to the examples stay valid.
  for (const std::vector<Example>& table : {examples(), reportedLines()}) {
    for (const Example& example : table) {
      SCOPED_TRACE(example.what);
      // This form of the call takes no result and needs only the input and the separator; the
      // random pages use the form that is given a result.
      const Lines zeilen = example.punkte ? Rechenweg_Punkte_W(example.punkteEingabe, ",")
                                          : Rechenweg_Noten_W(example.noten, ",");
      // EXPECT and not ASSERT, so that the checker's view of the same lines is still reported when
      // the wording differs.
      EXPECT_EQ(zeilen, example.zeilen);
      EXPECT_EQ(checked(example, zeilen, ","), std::vector<std::string>{});
    }
  }
}

// The checker is no rubber stamp: each wrong line planted into a sound Rechenweg is caught. A
// planted text replaces one line, with several lines where it has line breaks, with none where
// it is empty.
TEST(RechenwegChecker, CatchesPlantedWrongLines) {
  // The plants hold references into these two vectors. They have to be declared before the table,
  // outlive the loop and stay unchanged in size; a call of examples() inside the table would leave
  // a reference to a destroyed vector.
  const std::vector<Example> all = examples();
  const std::vector<Example> reported = reportedLines();
  const struct {
    const Example& example;
    std::size_t line;
    const char* wrong;
  } planted[] = {
      // The lines the first report found, as the page wrote them before.
      {all[0], 4, "Punkte: 0,500 wird zu 01 (genau gerechnet knapp über 0,5)"},
      {all[1], 4, "Punkte: 6,500 wird zu 07 (genau gerechnet knapp über 6,5)"},
      {all[2], 2, "Durchschnitt: 3,000 · 30 % + 2,286 · 70 % ≈ 2,500"},
      {all[3], 3, "Durchschnitt: 4,000 · 20 % + 3,345 · 80 % = 3,476"},
      {all[4], 4, ""},
      {all[5], 4, ""},
      {all[6], 3, "Durchschnitt: 2 · 6 % + 10,750 · 94 % = 10,225 (angezeigt: 10,220)"},
      // The wording parents could not follow, as the page wrote it before.
      {reported[0], 2,
       "Durchschnitt: 14 · 40 % + 10,625 · 60 % = 11,975 (angezeigt: 11,970 – genau 11,975 – im "
       "Zweiersystem des Rechners knapp darunter)\n"
       "Hinweis: im Feld: 11,97 (ab 10 Punkten nur zwei Nachkommastellen)"},
      {reported[1], 6, "Hinweis: genau 3,5 – im Zweiersystem des Rechners knapp darunter"},
      {reported[2], 1,
       "sonstige Leistungen: (5 + 7 + 6 + 6 + 8 + 6 + 6 + 7 + 5 + 6 + 6 + 6) : 12 ≈ 6,167"},
      {reported[3], 2,
       "Durchschnitt: 6 · 40 % + 72/7 · 60 % ≈ 8,571\n"
       "Hinweis: mit dem ungerundeten Durchschnitt 72/7 gerechnet; er entscheidet "
       "die Punkte"},
      {reported[4], 1,
       "sonstige Leistungen: 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 "
       "+ 2 + 2 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 = 97; "
       "97 : 39 ≈ 2,487"},
      {all[0], 5, "Hinweis: 0,5 wird aufgerundet"},
      // Wrong lines in the new wording: a false digit of the computer's value, the exact value
      // on the wrong side, the field with its padding zero, a wrong sum, a break inside a mark,
      // what the rounded numbers give, a note on the wrong rounding.
      {all[1], 5, "Hinweis: genau gerechnet 6,5 (06 oder 07); der Rechner hat 6,4999… und gibt 07"},
      {reported[0], 4,
       "Hinweis: für das Feld: genau gerechnet 11,975; der Rechner hat 11,975 und rundet ab"},
      {reported[0], 4,
       "Hinweis: für das Feld: genau gerechnet 11,97499…; der Rechner hat 11,97499… und rundet "
       "ab"},
      {reported[0], 3, "Hinweis: im Feld: 11,970 (ab 10 Punkten nur zwei Nachkommastellen)"},
      {reported[1], 6, "Hinweis: genau gerechnet 3,5 (3 oder 4); der Rechner hat 3,5 und gibt 3"},
      {reported[1], 0, "Klassenarbeiten: 3 + 4 + 4 = 12; 12 : 3 ≈ 3,667"},
      {reported[1], 3, "Durchschnitt: 3,667 · 30 % + 3,429 · 70 % ≈ 3,500"},
      {reported[2], 1,
       "sonstige Leistungen: 5 + 7 + 6 + 6 + 8 + 6 + 6 + 7 + 5 + 6 + 6 + 6 = 74; 74 : 12 ≈ "
       "6,167\nHinweis: 74 durch 12"},
      {reported[3], 3,
       "Hinweis: ungerundet gerechnet; mit den gerundeten Zahlen ≈ 8,571 – dieselben Punkte"},
      {reported[3], 3, "Hinweis: ungerundet gerechnet; mit den gerundeten Zahlen ≈ 8,572"},
      {reported[4], 1,
       "sonstige Leistungen: 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 + 2 "
       "+ 2 + 2 + 3"},
      {reported[4], 2,
       "     3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 = 97; 97 : 39 ≈ "
       "2,487"},
      {all[5], 4, "Hinweis: genau gerechnet 3,2925; der Rechner hat 3,292499… und rundet auf"},
      {all[7], 5, "Hinweis: genau gerechnet 3,0625; der Rechner hat 3,0625 und rundet auf"},
      // Other faults: a wrong average, a missing mark, a tie where there is none.
      {all[3], 0, "Klassenarbeiten: 4 : 1 = 4,001"},
      {all[2], 0, "Klassenarbeiten: (2 + 3 + 5) : 4 = 3,000"},
      {all[2], 4, "Note: 2,500 liegt genau zwischen 2 und 3: 2 oder 3"},
      {all[2], 2, "Durchschnitt: 3,000 · 30 % + 16/6 · 70 % = 2,500"},
  };
  for (const auto& plant : planted) {
    SCOPED_TRACE(plant.wrong);
    // A fresh copy for each plant, so that exactly one change stands in an otherwise sound
    // Rechenweg and an earlier plant cannot cause the catch.
    Lines zeilen = plant.example.zeilen;
    // Stops the test on an index past the end, for instance after an example lost a line; the
    // erase below would be undefined there.
    ASSERT_LT(plant.line, zeilen.size());
    Lines replacement;
    // Cuts the text at its line breaks. Without a further break, find gives npos, and the minimum
    // makes that the end of the text. For "a\nb" the first round takes "a" and drops two
    // characters, the second takes "b" and ends the loop. An empty text never enters it, so the
    // replacement stays empty.
    for (std::string_view rest = plant.wrong; !rest.empty();) {
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      replacement.emplace_back(rest.substr(0, end));
      // Drops the piece together with its break. The last piece has no break behind it, and
      // removing one character more than is left would be undefined, hence the limit.
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // Erase first, then insert at the same index. The position is worked out again from begin(),
    // because the erase makes the old iterator invalid. If the last line was erased, the index now
    // means end(), where an insert is allowed.
    zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(plant.line));
    zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(plant.line), replacement.begin(),
                  replacement.end());
    // The examples are written with the comma, so the checker has to read them with the comma.
    const std::vector<std::string> problems = checked(plant.example, zeilen, ",");
    // Asks only that something was found, not what. The problems are therefore printed, so that a
    // reader can see whether a plant was caught for the intended reason.
    EXPECT_FALSE(problems.empty());
    for (const std::string& problem : problems) {
      std::cout << "  caught: " << problem << "\n";
    }
  }
}

// --- random pages ------------------------------------------------------------------------------

// A typed weight as a teacher types it (the field takes 7 characters on the grade page, 4 on the
// points page), and longer ones as other callers of the core may give them.
std::string randomTypedWeight(std::mt19937& random, int below) {
  // Both bounds are included. The lambda holds the generator by reference, so each call moves the
  // one sequence on which all later pages depend.
  const auto number = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // From 0 to below - 1: the grade page passes 100 and the points page 101, since 100 % is an
  // error for grades but lets a Klausur count alone. It is drawn before the switch even where a
  // case does not use it; dropping that draw would change every page after it.
  const int whole = number(0, below - 1);
  switch (number(0, 9)) {
    // Three of ten draws are plain whole numbers.
    case 0:
    case 1:
    case 2:
      return std::to_string(whole);
    case 3:
      // With a leading zero below 10, so 7 becomes "07"; larger numbers stay as they are.
      return (whole < 10 ? "0" : "") + std::to_string(whole);
    case 4:
      // Starts with the separator: ",5" means 0,5 % and ",61" means 0,61 %.
      return "," + std::to_string(number(0, 99));
    case 5:
      // Takes only the last digit of the whole number, so 42 with a decimal 5 becomes "2,5".
      return std::to_string(whole % 10) + "," + std::to_string(number(0, 9));
    case 6:
      // An exponent of 0 or 1 gives 1 to 9 % or 10 to 90 %, below 100 in either case.
      return std::to_string(number(1, 9)) + "e" + std::to_string(number(0, 1));
    case 7:
      // Runs from "1e-9" up to "999e-1", which is 99,9 %, so this form also stays below 100.
      return std::to_string(number(1, 999)) + "e-" + std::to_string(number(1, 9));
    case 8:
      // Each part starts at a power of ten and so has a fixed width: 6 + 7 + 2 = 15 decimals
      // without lost zeros. That is more than the twelve decimals the Rechenweg writes out, so the
      // shown weight has to be rounded. With a bound of 101 the whole number can be 100, and the
      // decimals then lift the weight above it.
      return std::to_string(whole) + "," + std::to_string(number(100000, 999999)) +
             std::to_string(number(1000000, 9999999)) + std::to_string(number(10, 99));
    default:
      // Two edge forms of nearly or exactly nothing: a number too small for a double, whose exact
      // value is still above 0, and a zero with a sign.
      return number(0, 1) == 0 ? "1e-9999" : "-0";
  }
}

// Fills some fields with marks from lowest to highest, both included, and leaves the others empty.
// At least one mark is always set, so fieldCount must be 1 or more. Points need twoDigits, as a
// single digit there is an error.
Texts randomMarks(std::mt19937& random, std::size_t fieldCount, int lowest, int highest,
                  bool twoDigits) {
  // Mostly few marks, where half-way points are common; sometimes many.
  const std::size_t count = std::uniform_int_distribution<int>(0, 1)(random) == 0
                                ? std::uniform_int_distribution<std::size_t>(
                                      1, std::min<std::size_t>(fieldCount, 6))(random)
                                : std::uniform_int_distribution<std::size_t>(1, fieldCount)(random);
  // Shuffling the list of all positions and taking the first ones gives different fields each
  // time. Drawing positions one by one could hit a field twice and leave fewer marks than count.
  // The gaps this makes also test that empty fields are skipped.
  std::vector<std::size_t> positions(fieldCount);
  for (std::size_t i = 0; i < fieldCount; ++i) {
    positions[i] = i;
  }
  std::shuffle(positions.begin(), positions.end(), random);
  Texts texts(fieldCount);
  for (std::size_t i = 0; i < count; ++i) {
    const int mark = std::uniform_int_distribution<int>(lowest, highest)(random);
    texts[positions[i]] = (twoDigits && mark < 10 ? "0" : "") + std::to_string(mark);
  }
  return texts;
}

// How often the generated pages reach the cases that need a note, so that the run shows it
// covers them.
struct Reached {
  int ties = 0;
  // Also counts the notes on the field's value, which use the same words, so such a page is
  // counted here and under shownFieldExplained.
  int computerDecides = 0;
  // The ending matters: "ungerundeten" stands in the notes on a fraction, while the note on the
  // third decimal says "ungerundet gerechnet" and is not counted here.
  int unroundedAverages = 0;
  int onlyThirdDecimal = 0;
  int shownFieldExplained = 0;
  int roundedUpHalf = 0;
  int wrapped = 0;
  // Each comparison adds 0 or 1, so a page counts once per case however often the words occur, but
  // it may count under several cases. The words are those of the lines; if their wording changes,
  // the search texts have to follow, or a count stays at 0 and the test fails.
  void count(const std::string& text) {
    ties += text.find("liegt genau zwischen") != std::string::npos;
    computerDecides += text.find("der Rechner hat") != std::string::npos;
    unroundedAverages += text.find("ungerundeten") != std::string::npos;
    onlyThirdDecimal += text.find("mit den gerundeten Zahlen") != std::string::npos;
    shownFieldExplained += text.find("für das Feld: ") != std::string::npos;
    roundedUpHalf += text.find("wird immer aufgerundet") != std::string::npos;
    // A continued line starts with four spaces, which can be told from other spaces only after the
    // break in the joined text.
    wrapped += text.find("\n    ") != std::string::npos;
  }
};

// Divided evenly among the four calculators: 5000 pages each with the comma, 500 each with another
// separator.
constexpr int kPages = 20000;

class RandomPages : public testing::TestWithParam<std::string_view> {};

// Each page is drawn, calculated, written out and checked. The same result goes to the writer and
// to the checker, so both speak of one value. The words of the lines are then counted, and at the
// end the counts show whether the rare cases came up at all.
TEST_P(RandomPages, EveryLineRecomputesExactly) {
  const std::string_view separator = GetParam();
  // The full run with the comma; fewer pages with the other separators.
  const int pages = separator == "," ? kPages : kPages / 10;
  // A fixed seed, so a failing page comes back in the next run. The generator's numbers are fixed
  // by the C++ standard, but the distributions and the shuffle are not, so another standard
  // library may draw other pages.
  std::mt19937 random(20261215);
  Reached reached;
  for (int page = 0; page < pages; ++page) {
    // 0 is the weighted grade page, 1 the weighted points page, 2 the plain average of grades and
    // 3 that of points.
    const int kind = page % 4;
    std::vector<std::string> problems;
    Lines zeilen;
    if (kind == 0) {
      // 0 is included: then the other grades count alone and the lines take another form.
      const int n = std::uniform_int_distribution<int>(0, 4)(random);
      // Values 0 to 4 are cast straight to the enum and 5 to 7 add to the typed weights, where
      // unusual texts can occur. If the enum changes, this range has to be checked against it.
      const int choice = std::uniform_int_distribution<int>(0, 7)(random);
      const KW wichtung = choice < 5 ? static_cast<KW>(choice) : KW::Andere;
      // The random text is written with a comma and changed to the separator under test; a fixed
      // weight gets an empty text.
      std::string typed = wichtung == KW::Andere
                              ? test::withSeparator(randomTypedWeight(random, 100), separator)
                              : "";
      Texts klassenarbeiten;
      for (int i = 0; i < n; ++i) {
        klassenarbeiten.push_back(std::to_string(std::uniform_int_distribution<int>(1, 6)(random)));
      }
      const NotenWEingabe eingabe = notenW(n, wichtung, typed, klassenarbeiten,
                                           randomMarks(random, kSonstigeNotenFelder, 1, 6, false));
      const NotenWErgebnis ergebnis = Rechne_Noten_W(eingabe, separator);
      zeilen = Rechenweg_Noten_W(eingabe, ergebnis, separator);
      problems = test::checkNotenW(eingabe, ergebnis, zeilen, separator);
    } else if (kind == 1) {
      // Now and then the lowest marks, around 0,5 points, which give 01 by rule.
      const bool lowest = std::uniform_int_distribution<int>(0, 7)(random) == 0;
      const int klausur = std::uniform_int_distribution<int>(0, lowest ? 1 : 15)(random);
      // A quarter of the pages each for 40 % and 50 %, the other half with a typed weight.
      const int choice = std::uniform_int_distribution<int>(0, 3)(random);
      const PW wichtung = choice == 0 ? PW::W40 : choice == 1 ? PW::W50 : PW::Andere;
      std::string typed = wichtung == PW::Andere
                              ? test::withSeparator(randomTypedWeight(random, 101), separator)
                              : "";
      const PunkteWEingabe eingabe =
          punkteW((klausur < 10 ? "0" : "") + std::to_string(klausur), wichtung, typed,
                  randomMarks(random, kSonstigePunkteFelder, 0, lowest ? 1 : 15, true));
      const PunkteWErgebnis ergebnis = Rechne_Punkte_W(eingabe, separator);
      zeilen = Rechenweg_Punkte_W(eingabe, ergebnis, separator);
      problems = test::checkPunkteW(eingabe, ergebnis, zeilen, separator);
    } else {
      // Kinds 2 and 3 share one branch, as both averages have the same number of fields and one
      // checker, which is told by this flag what the marks are.
      const bool punkte = kind == 3;
      const auto texte = fields<kDurchschnittFelder>(
          punkte ? randomMarks(random, kDurchschnittFelder, 0, 15, true)
                 : randomMarks(random, kDurchschnittFelder, 1, 6, false));
      const DurchschnittErgebnis ergebnis =
          punkte ? Rechne_Punkte_D(texte, separator) : Rechne_Noten_D(texte, separator);
      zeilen = punkte ? Rechenweg_Punkte_D(texte, ergebnis, separator)
                      : Rechenweg_Noten_D(texte, ergebnis, separator);
      problems = test::checkDurchschnitt(texte, punkte, ergebnis, zeilen, separator);
    }
    const std::string text = joined(zeilen);
    reached.count(text);
    EXPECT_EQ(problems, std::vector<std::string>{}) << "page " << page << ":\n" << text;
    // Ends the whole run for this separator, so the totals below are neither printed nor checked;
    // they would be incomplete after an early stop.
    if (HasFailure()) {
      return;  // the first page that fails says enough
    }
  }
  std::cout << "reached: " << reached.ties << " ties, " << reached.computerDecides
            << " decided by the computer's value, " << reached.unroundedAverages
            << " with unrounded averages, " << reached.onlyThirdDecimal
            << " moved in the third decimal only, " << reached.shownFieldExplained
            << " fields explained, " << reached.roundedUpHalf << " halves rounded up, "
            << reached.wrapped << " with lines broken\n";
  // Only the full run has to reach every case. The short runs print their counts but may miss a
  // rare one without failing.
  if (separator == ",") {
    // The half-way and rounding points are among the pages, not left to chance.
    EXPECT_GT(reached.ties, 0);
    EXPECT_GT(reached.computerDecides, 0);
    EXPECT_GT(reached.unroundedAverages, 0);
    EXPECT_GT(reached.onlyThirdDecimal, 0);
    EXPECT_GT(reached.shownFieldExplained, 0);
    EXPECT_GT(reached.roundedUpHalf, 0);
    EXPECT_GT(reached.wrapped, 0);
  }
}

// Runs the test once for each separator. The comma has to stay among them: without it neither the
// 20000 pages nor the checks of the counts would run.
INSTANTIATE_TEST_SUITE_P(Separators, RandomPages, testing::ValuesIn(test::kSeparators));

}  // namespace
}  // namespace ferolim
