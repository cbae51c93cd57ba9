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

// Gives count copies of one mark. The count must not be negative: the cast would turn -1 into a
// huge size.
Texts repeated(const std::string& mark, int count) {
  return Texts(static_cast<std::size_t>(count), mark);
}

// Takes the first list by value, so the second is appended to a copy and the operands stay as they
// were. repeated("3", 19) + repeated("4", 10) gives 29 marks, the threes first; the expected sums
// list them in that order.
Texts operator+(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The number of Klassenarbeiten and their marks come separately and are not compared here, so a
// caller keeps them in step. With a fixed weight the callers leave wichtungText empty.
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

// The marks are texts as the page holds them, with two digits: "07" goes in and the Rechenweg
// shows "7 Punkte".
PunkteWEingabe punkteW(const std::string& klausur, PW wichtung, const std::string& wichtungText,
                       const Texts& punkte) {
  PunkteWEingabe eingabe;
  eingabe.klausur = klausur;
  eingabe.wichtung = wichtung;
  eingabe.wichtungText = wichtungText;
  eingabe.sonstigePunkte = fields<kSonstigePunkteFelder>(punkte);
  return eingabe;
}

std::string joined(const std::vector<std::string>& lines) {
  return RechenwegText(lines);
}

// --- the examples of the report, with their lines now ------------------------------------------

struct Example {
  // Shown by SCOPED_TRACE, so that a failure in the loop names its example.
  const char* what;
  // Chooses the calculator and which of the two inputs below is read; the other one stays empty.
  bool punkte;
  NotenWEingabe noten;
  PunkteWEingabe punkteEingabe;
  // The expected lines, written with the comma as separator. The planted lines replace single
  // entries by their index, so the lines must be complete and in order.
  Lines zeilen;
};

// The order is part of the contract: CatchesPlantedWrongLines names examples by their position, so
// a new one belongs at the end, or the indices there must move too.
std::vector<Example> examples() {
  // A fraction replaces the rounded average only where the rounded one would spoil the result.
  // With 125/34 the line gives 1,05 + 2,5735 = 3,6235, shown as 3,624, but with 3,676 it gives
  // 3,6232, shown as 3,623. With the 29 marks, 3,345 gives 0,8 + 2,676 = 3,476, the same as the
  // exact 97/29, so there the rounded average stays.
  return {
      {"exactly 0,5 gives 01 by rule, no tie and nothing \"above\"",
       true,
       {},
       punkteW("07", PW::Andere, "0", {"01", "00"}),
       {"Wichtung der Klausur: eingegeben „0“ – gerechnet mit 0 %", "Klausur: 7 Punkte",
        "sonstige Leistungen: (1 + 0) : 2 = 0,500", "Durchschnitt: 7 · 0 % + 0,500 · 100 % = 0,500",
        "Punkte: 0,500 wird zu 01 (0,5 wird aufgerundet)"}},
      {"exactly 6,5 in decimal, just above in binary",
       true,
       {},
       punkteW("01", PW::Andere, "45", {"12", "10"}),
       {"Wichtung der Klausur: eingegeben „45“ – gerechnet mit 45 %", "Klausur: 1 Punkt",
        "sonstige Leistungen: (12 + 10) : 2 = 11,000",
        "Durchschnitt: 1 · 45 % + 11,000 · 55 % = 6,500",
        "Punkte: 6,500 wird zu 07 (genau 6,5 – im Zweiersystem des Rechners knapp darüber)"}},
      {"exactly 2,5 in decimal, just below in binary",
       false,
       notenW(4, KW::W30, "", {"2", "3", "5", "2"}, {"4", "2", "1", "2", "1", "5", "1"}),
       {},
       {"Klassenarbeiten: (2 + 3 + 5 + 2) : 4 = 3,000",
        "sonstige Leistungen: (4 + 2 + 1 + 2 + 1 + 5 + 1) : 7 ≈ 2,286",
        "Durchschnitt: 3,000 · 30 % + 16/7 · 70 % = 2,500 (mit dem ungerundeten Durchschnitt "
        "gerechnet)",
        "Note: 2,500 wird zu 2 (genau 2,5 – im Zweiersystem des Rechners knapp darunter)"}},
      {"a rounded average: \"≈\", and the shown numbers give the result",
       false,
       notenW(1, KW::W20, "", {"4"}, repeated("3", 19) + repeated("4", 10)),
       {},
       {"Klassenarbeiten: 4 : 1 = 4,000",
        "sonstige Leistungen: (3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + "
        "3 + 3 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4) : 29 ≈ 3,345",
        "Durchschnitt: 4,000 · 20 % + 3,345 · 80 % ≈ 3,476", "Note: 3,476 wird zu 3"}},
      {"the rounded average would give 3,623: the line computes with 125/34",
       false,
       notenW(2, KW::W30, "", {"3", "4"}, repeated("3", 11) + repeated("4", 23)),
       {},
       {"Klassenarbeiten: (3 + 4) : 2 = 3,500",
        "sonstige Leistungen: (3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 4 + 4 + 4 + 4 + 4 + 4 + "
        "4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4) : 34 ≈ 3,676",
        "Durchschnitt: 3,500 · 30 % + 125/34 · 70 % ≈ 3,624 (mit dem ungerundeten Durchschnitt "
        "gerechnet)",
        "Note: 3,624 wird zu 4"}},
      {"3,2925 exactly, 3,292 from the binary value just below",
       true,
       {},
       punkteW("03", PW::Andere, "87", {"05", "05", "05", "06"}),
       {"Wichtung der Klausur: eingegeben „87“ – gerechnet mit 87 %", "Klausur: 3 Punkte",
        "sonstige Leistungen: (5 + 5 + 5 + 6) : 4 = 5,250",
        "Durchschnitt: 3 · 87 % + 5,250 · 13 % ≈ 3,292 (genau 3,2925 – im Zweiersystem des "
        "Rechners knapp darunter)",
        "Punkte: 3,292 wird zu 03"}},
      {"10,225 exactly, 10,220 shown from the binary value just below",
       true,
       {},
       punkteW("02", PW::Andere, "6", {"10", "11", "11", "11"}),
       {"Wichtung der Klausur: eingegeben „6“ – gerechnet mit 6 %", "Klausur: 2 Punkte",
        "sonstige Leistungen: (10 + 11 + 11 + 11) : 4 = 10,750",
        "Durchschnitt: 2 · 6 % + 10,750 · 94 % = 10,225 (angezeigt: 10,220 – genau 10,225 – im "
        "Zweiersystem des Rechners knapp darunter)",
        "Punkte: 10,225 wird zu 10"}},
      // Found by the random pages: a weight so small that the binary value is the other grades'
      // average itself, 3,0625, while the exact value lies just below it and rounds to 3,062.
      {"a tiny typed weight: the exact value just below the half-way point",
       false,
       notenW(1, KW::Andere, "1e-9999", {"1"}, repeated("3", 15) + repeated("4", 1)),
       {},
       {"Wichtung der Klassenarbeiten: eingegeben „1e-9999“ – gerechnet mit ≈ 0 %",
        "Klassenarbeiten: 1 : 1 = 1,000",
        "sonstige Leistungen: (3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 3 + 4) : 16 "
        "≈ 3,063",
        "Durchschnitt: 1,000 · 0 % + 3,063 · 100 % ≈ 3,063 (genau gerechnet knapp unter 3,0625 – "
        "im Zweiersystem des Rechners genau 3,0625)",
        "Note: 3,063 wird zu 3"}},
      // Found by a longer run: the binary value lies 10^-17 below 10,0305, the text rounds its
      // 18 significant digits and shows 10,031, as the exact value gives; nothing to explain.
      {"the binary value within the texts' last digit of a half-way point",
       true,
       {},
       punkteW("15", PW::Andere, ",61", {"07", "14", "14", "08", "14", "03"}),
       {"Wichtung der Klausur: eingegeben „,61“ – gerechnet mit 0,61 %", "Klausur: 15 Punkte",
        "sonstige Leistungen: (7 + 14 + 14 + 8 + 14 + 3) : 6 = 10,000",
        "Durchschnitt: 15 · 0,61 % + 10,000 · 99,39 % ≈ 10,031 (angezeigt: 10,030)",
        "Punkte: 10,031 wird zu 10"}},
  };
}

// Computes the result afresh from the example's input and holds the given lines against it. A
// wrong line is therefore measured against the calculator's own result, not against one that was
// altered with it.
std::vector<std::string> checked(const Example& example, const Lines& zeilen,
                                 std::string_view separator) {
  if (example.punkte) {
    return test::checkPunkteW(example.punkteEingabe,
                              Rechne_Punkte_W(example.punkteEingabe, separator), zeilen, separator);
  }
  return test::checkNotenW(example.noten, Rechne_Noten_W(example.noten, separator), zeilen,
                           separator);
}

TEST(RechenwegChecker, TheReportedExamples) {
  for (const Example& example : examples()) {
    SCOPED_TRACE(example.what);
    // These overloads get only the input; the random pages use the ones that are also handed a
    // result.
    const Lines zeilen = example.punkte ? Rechenweg_Punkte_W(example.punkteEingabe, ",")
                                        : Rechenweg_Noten_W(example.noten, ",");
    // The two expectations guard different things: this one pins the exact wording, the next one
    // shows that the checker accepts it. Together they give the planted lines a sound starting
    // point, so a problem reported there comes from the planted line.
    EXPECT_EQ(zeilen, example.zeilen);
    EXPECT_EQ(checked(example, zeilen, ","), std::vector<std::string>{});
  }
}

// The checker is no rubber stamp: each wrong line planted into a sound Rechenweg is caught.
TEST(RechenwegChecker, CatchesPlantedWrongLines) {
  // Kept for the whole test, because the loop below holds references into it.
  const std::vector<Example> all = examples();
  const struct {
    // Position in examples(), counted from 0.
    std::size_t example;
    std::size_t line;
    // The full text that takes the line's place. Some differ from the sound line by one sign or
    // word: "= 3,476" is wrong where "≈ 3,476" is right, since 0,8 + 97/29 · 0,8 is 3,47586...
    const char* wrong;
  } planted[] = {
      // The lines the report found, as the page wrote them before.
      {0, 4, "Punkte: 0,500 wird zu 01 (genau gerechnet knapp über 0,5)"},
      {1, 4, "Punkte: 6,500 wird zu 07 (genau gerechnet knapp über 6,5)"},
      {2, 2, "Durchschnitt: 3,000 · 30 % + 2,286 · 70 % ≈ 2,500"},
      {3, 2, "Durchschnitt: 4,000 · 20 % + 3,345 · 80 % = 3,476"},
      {4, 2, "Durchschnitt: 3,500 · 30 % + 3,676 · 70 % ≈ 3,624"},
      {5, 3, "Durchschnitt: 3 · 87 % + 5,250 · 13 % ≈ 3,292"},
      {6, 3, "Durchschnitt: 2 · 6 % + 10,750 · 94 % = 10,225 (angezeigt: 10,220)"},
      // Other faults: a wrong sum, a missing mark, a tie where there is none, the other side.
      {3, 0, "Klassenarbeiten: 4 : 1 = 4,001"},
      {2, 0, "Klassenarbeiten: (2 + 3 + 5) : 4 = 3,000"},
      {2, 3, "Note: 2,500 liegt genau zwischen 2 und 3: 2 oder 3"},
      {1, 4, "Punkte: 6,500 wird zu 07 (genau 6,5 – im Zweiersystem des Rechners knapp darunter)"},
      {5, 3,
       "Durchschnitt: 3 · 87 % + 5,250 · 13 % ≈ 3,292 (genau 3,2925 – im Zweiersystem des "
       "Rechners knapp darüber)"},
      {7, 3, "Durchschnitt: 1,000 · 0 % + 3,063 · 100 % ≈ 3,063"},
      {4, 2,
       "Durchschnitt: 3,500 · 30 % + 125/33 · 70 % ≈ 3,624 (mit dem ungerundeten "
       "Durchschnitt gerechnet)"},
  };
  for (const auto& plant : planted) {
    SCOPED_TRACE(plant.wrong);
    const Example& example = all[plant.example];
    // A fresh copy for each plant, so that exactly one line is wrong at a time and no earlier
    // plant can cause the catch.
    Lines zeilen = example.zeilen;
    // ASSERT rather than EXPECT: the test has to stop here, as the next line would write past the
    // end.
    ASSERT_LT(plant.line, zeilen.size());
    zeilen[plant.line] = plant.wrong;
    const std::vector<std::string> problems = checked(example, zeilen, ",");
    // Any reported problem passes. The printout below lets a reader see whether it was found for
    // the right reason.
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
  // Both ends are included, hence below - 1 for the whole number: 100 gives 0 to 99, 101 gives 0
  // to 100.
  const auto number = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // Drawn before the switch even for the forms that do not use it. All forms are written with a
  // comma; the caller puts in the separator under test.
  const int whole = number(0, below - 1);
  // Ten equally likely draws, three of them for the plain whole number.
  switch (number(0, 9)) {
    case 0:
    case 1:
    case 2:
      return std::to_string(whole);
    case 3:
      return (whole < 10 ? "0" : "") + std::to_string(whole);
    // No digit before the comma, such as ",61", as in the last of the reported examples.
    case 4:
      return "," + std::to_string(number(0, 99));
    case 5:
      return std::to_string(whole % 10) + "," + std::to_string(number(0, 9));
    // From "1e0" to "9e1", that is 1 to 90.
    case 6:
      return std::to_string(number(1, 9)) + "e" + std::to_string(number(0, 1));
    // The largest value is "999e-1", 99,9, so this form stays below 100.
    case 7:
      return std::to_string(number(1, 999)) + "e-" + std::to_string(number(1, 9));
    // Fifteen decimals, joined from draws of six, seven and two digits, as a 32-bit int cannot
    // hold them at once. The lower limits keep each part at its full length.
    case 8:
      return std::to_string(whole) + "," + std::to_string(number(100000, 999999)) +
             std::to_string(number(1000000, 9999999)) + std::to_string(number(10, 99));
    default:
      // "1e-9999" is greater than zero but too small for a double, so exact and binary calculation
      // part here. "-0" is zero with a sign.
      return number(0, 1) == 0 ? "1e-9999" : "-0";
  }
}

// Gives one text per field, with at least one mark, so there is always something to average. The
// unused fields stay empty, and the marks lie scattered among them, so gaps between marks are
// tested too.
Texts randomMarks(std::mt19937& random, std::size_t fieldCount, int lowest, int highest,
                  bool twoDigits) {
  // Mostly few marks, where half-way points are common; sometimes many.
  const std::size_t count = std::uniform_int_distribution<int>(0, 1)(random) == 0
                                ? std::uniform_int_distribution<std::size_t>(
                                      1, std::min<std::size_t>(fieldCount, 6))(random)
                                : std::uniform_int_distribution<std::size_t>(1, fieldCount)(random);
  // Shuffling all positions and taking the first count of them gives different fields, so no mark
  // overwrites another and exactly count marks remain.
  std::vector<std::size_t> positions(fieldCount);
  for (std::size_t i = 0; i < fieldCount; ++i) {
    positions[i] = i;
  }
  std::shuffle(positions.begin(), positions.end(), random);
  Texts texts(fieldCount);
  for (std::size_t i = 0; i < count; ++i) {
    const int mark = std::uniform_int_distribution<int>(lowest, highest)(random);
    // With twoDigits a 7 becomes "07", the form of the points pages; grades stay "7".
    texts[positions[i]] = (twoDigits && mark < 10 ? "0" : "") + std::to_string(mark);
  }
  return texts;
}

// How often the generated pages reach the cases that need a note, so that the run shows it
// covers them.
struct Reached {
  int ties = 0;
  // Counts every page that mentions the Zweiersystem, so it also takes in notes on the third
  // decimal, such as "genau 3,2925", and the case where only the binary value is half-way.
  int halfWayInDecimalOnly = 0;
  int unroundedAverages = 0;
  // Counts a page only if a dash follows "angezeigt: " somewhere later in its text: "(angezeigt:
  // 10,220 – genau 10,225 ..." counts, a bare "(angezeigt: 10,030)" does not by itself.
  int shownFieldExplained = 0;
  int roundedUpHalf = 0;
  // Each comparison adds 0 or 1, so a page counts at most once per counter but may count in
  // several. The searched words are the Rechenweg's own: if its wording changes, these must
  // follow, or the counters stay at 0.
  void count(const std::string& text) {
    ties += text.find("liegt genau zwischen") != std::string::npos;
    halfWayInDecimalOnly += text.find("Zweiersystem") != std::string::npos;
    unroundedAverages += text.find("ungerundeten") != std::string::npos;
    shownFieldExplained += text.find("angezeigt: ") != std::string::npos &&
                           text.find(" – ", text.find("angezeigt: ")) != std::string::npos;
    roundedUpHalf += text.find("wird aufgerundet") != std::string::npos;
  }
};

// Shared evenly by the four calculators: 5000 pages each with the comma, 500 each with another
// separator.
constexpr int kPages = 20000;

class RandomPages : public testing::TestWithParam<std::string_view> {};

TEST_P(RandomPages, EveryLineRecomputesExactly) {
  const std::string_view separator = GetParam();
  // The full run with the comma; fewer pages with the other separators.
  const int pages = separator == "," ? kPages : kPages / 10;
  // A fixed seed makes a failing page number repeatable with the same standard library. Each
  // separator starts from it again, so the shorter runs repeat the first pages of the comma run
  // with another separator. An added or moved draw changes all pages after it.
  std::mt19937 random(20261215);
  Reached reached;
  for (int page = 0; page < pages; ++page) {
    // Taken from the page number, not drawn: 0 is weighted grades, 1 weighted points, 2 the plain
    // average of grades, 3 that of points.
    const int kind = page % 4;
    std::vector<std::string> problems;
    Lines zeilen;
    if (kind == 0) {
      // 0 is included, so pages without any Klassenarbeit are checked too.
      const int n = std::uniform_int_distribution<int>(0, 4)(random);
      const int choice = std::uniform_int_distribution<int>(0, 7)(random);
      // Choices 0 to 4 are cast straight to the enum, so these values must exist in it; 5 to 7 all
      // mean a typed weight. A change to the enum's values has to be matched here.
      const KW wichtung = choice < 5 ? static_cast<KW>(choice) : KW::Andere;
      std::string typed = wichtung == KW::Andere
                              ? test::withSeparator(randomTypedWeight(random, 100), separator)
                              : "";
      Texts klassenarbeiten;
      for (int i = 0; i < n; ++i) {
        klassenarbeiten.push_back(std::to_string(std::uniform_int_distribution<int>(1, 6)(random)));
      }
      const NotenWEingabe eingabe = notenW(n, wichtung, typed, klassenarbeiten,
                                           randomMarks(random, kSonstigeNotenFelder, 1, 6, false));
      // Computed once and given to both the writer and the checker, so that both speak of the same
      // result.
      const NotenWErgebnis ergebnis = Rechne_Noten_W(eingabe, separator);
      zeilen = Rechenweg_Noten_W(eingabe, ergebnis, separator);
      problems = test::checkNotenW(eingabe, ergebnis, zeilen, separator);
    } else if (kind == 1) {
      // Now and then the lowest marks, around 0,5 points, which give 01 by rule.
      const bool lowest = std::uniform_int_distribution<int>(0, 7)(random) == 0;
      // In the lowest case the Klausur and all other marks are 0 or 1, so the average lies between
      // 0 and 1 and often meets 0,5.
      const int klausur = std::uniform_int_distribution<int>(0, lowest ? 1 : 15)(random);
      const int choice = std::uniform_int_distribution<int>(0, 3)(random);
      // Choices 2 and 3 both give a typed weight, so half of these pages have one.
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
      // Only kinds 2 and 3 come here. The flag picks the range of marks, their two-digit form and
      // the matching pair of functions, which have to agree.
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
    // Leaving here also skips the summary and the coverage checks below, which would mean little
    // after a partial run.
    if (HasFailure()) {
      return;  // the first page that fails says enough
    }
  }
  std::cout << "reached: " << reached.ties << " ties, " << reached.halfWayInDecimalOnly
            << " half-way in decimal only, " << reached.unroundedAverages
            << " with unrounded averages, " << reached.shownFieldExplained << " fields explained, "
            << reached.roundedUpHalf << " halves rounded up\n";
  // Asked only of the full run; the shorter ones just print their counts. If a change to the
  // generators brings a counter to 0, the pages no longer test that case, even though every line
  // still recomputes.
  if (separator == ",") {
    // The half-way and rounding points are among the pages, not left to chance.
    EXPECT_GT(reached.ties, 0);
    EXPECT_GT(reached.halfWayInDecimalOnly, 0);
    EXPECT_GT(reached.unroundedAverages, 0);
    EXPECT_GT(reached.shownFieldExplained, 0);
    EXPECT_GT(reached.roundedUpHalf, 0);
  }
}

// Runs the test once per separator. The coverage checks depend on "," being one of them.
INSTANTIATE_TEST_SUITE_P(Separators, RandomPages, testing::ValuesIn(test::kSeparators));

}  // namespace
}  // namespace ferolim
