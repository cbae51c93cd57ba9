// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exact checker of a page's Rechenweg, as a careful teacher would check it by hand: every line
// is recomputed with exact fractions (GNU GMP), from the marks and the weight the page was given
// and from the numbers the line shows. It knows the lines' grammar but none of the code that
// writes them. Each function gives the problems it found; none for a sound Rechenweg.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculations.h"

namespace ferolim::test {

std::vector<std::string> checkNotenW(const NotenWEingabe& eingabe, const NotenWErgebnis& ergebnis,
                                     const std::vector<std::string>& zeilen,
                                     std::string_view separator);
std::vector<std::string> checkPunkteW(const PunkteWEingabe& eingabe,
                                      const PunkteWErgebnis& ergebnis,
                                      const std::vector<std::string>& zeilen,
                                      std::string_view separator);
std::vector<std::string> checkDurchschnitt(
    const std::array<std::string, kDurchschnittFelder>& texte, bool punkte,
    const DurchschnittErgebnis& ergebnis, const std::vector<std::string>& zeilen,
    std::string_view separator);

}  // namespace ferolim::test
