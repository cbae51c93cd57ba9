// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculations.h"

namespace ferolim {

// The worked calculation of a page (its "Rechenweg"): German lines (UTF-8) that show how the
// result fields came about, so that a teacher can justify a mark. For the grade page:
//
//   Klassenarbeiten: (3 + 2) : 2 = 2,500
//   sonstige Leistungen: (4 + 3 + 5 + 3) : 4 = 3,750
//   Durchschnitt: 2,500 · 30 % + 3,750 · 70 % = 3,375
//   Note: 3,375 wird zu 3
//
// The lines are made from the calculation's numbers (core/calculations.h), never from its
// texts, and a teacher can recompute each with a pocket calculator:
// - every average is the text its result field shows, or, where that field shows fewer real
//   decimals, the same value written by the same rule with three;
// - "=" only where every number on the line is exact and the equation holds, "≈" otherwise;
// - more than four marks are summed on the line ("… = 106; 106 : 34 ≈ 3,118");
// - no line is longer than 100 characters: a longer one goes on in a line indented by four
//   blanks, broken after a "+", ";" or "–"; every explanation is a line of its own, "Hinweis: …";
// - where the rounded averages would decide the whole mark otherwise (another mark, the other
//   side of a half-way mark), the line uses the fractions sum/count, whose sums stand above it;
//   where they only move the third decimal, a note says what they give;
// - where the exact decimal value lies on a rounding boundary (or just beside it) and the
//   computer's value, which the rules decide on, on its other side, a note shows both with
//   enough digits to see the side ("genau gerechnet 3,5 (3 oder 4); der Rechner hat 3,4999… und
//   gibt 3"), in plain words that name no number format.
// After an error there is no Rechenweg: the functions give no lines.
//
// `ergebnis` is what the page's calculation gave for `eingabe` with the same separator.

std::vector<std::string> Rechenweg_Noten_W(const NotenWEingabe& eingabe,
                                           const NotenWErgebnis& ergebnis,
                                           std::string_view decimalSeparator);
std::vector<std::string> Rechenweg_Punkte_W(const PunkteWEingabe& eingabe,
                                            const PunkteWErgebnis& ergebnis,
                                            std::string_view decimalSeparator);
std::vector<std::string> Rechenweg_Noten_D(
    const std::array<std::string, kDurchschnittFelder>& noten, const DurchschnittErgebnis& ergebnis,
    std::string_view decimalSeparator);
std::vector<std::string> Rechenweg_Punkte_D(
    const std::array<std::string, kDurchschnittFelder>& punkte,
    const DurchschnittErgebnis& ergebnis, std::string_view decimalSeparator);

// The same, calculating the page first.
std::vector<std::string> Rechenweg_Noten_W(const NotenWEingabe& eingabe,
                                           std::string_view decimalSeparator);
std::vector<std::string> Rechenweg_Punkte_W(const PunkteWEingabe& eingabe,
                                            std::string_view decimalSeparator);
std::vector<std::string> Rechenweg_Noten_D(
    const std::array<std::string, kDurchschnittFelder>& noten, std::string_view decimalSeparator);
std::vector<std::string> Rechenweg_Punkte_D(
    const std::array<std::string, kDurchschnittFelder>& punkte, std::string_view decimalSeparator);

// The lines as one text, one line each, for a tooltip or the clipboard.
std::string RechenwegText(const std::vector<std::string>& zeilen);

}  // namespace ferolim
