// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/info_text.h"

#include <iterator>

namespace ferolim {

namespace {

// Trailing blanks are part of the text: lines 3, 4, 5, 9 and 19 end in one, line 11 is two blanks,
// line 12 ends in six.
constexpr std::string_view kLines[] = {
    "Ferolim Version 3.2",
    "",
    "Dieses Programm berechnet die Durchschnitte ",
    "von Noten für die Halbjahres- und Jahresleistungen der Sekundarstufe I oder ",
    "von Punkten für die Kurshalbjahresleistungen der Sekundarstufe II ",
    "auf der Grundlage des RdErl. des MK zur Leistungsbewertung des Landes Sachsen-Anhalts",
    "vom 26.06.2012.",
    "",
    "Den im Programm verwendeten Rechenweg zur Bestimmung des Notendurchschnitts ",
    "erklärt das folgende Beispiel, bei dem zwei Klassenarbeiten geschrieben wurden:",
    "  ",
    "     Klassenarbeiten:   3 und 2     (Wichtung der Klassenarbeiten 30%)      ",
    "     sonstige Leistungen: 4, 3, 5 und 3",
    "",
    "         Notendurchschnitt der Klassenarbeiten: 2,50",
    "         Notendurchschnitt der sonstigen Leistungen: 3,75 (Wichtung 100% - 30% = 70%)",
    "     Notendurchschnitt im Fach = 2,50 x 0,30 + 3,75 x 0,70 = 3,375",
    "",
    "Den im Programm verwendeten Rechenweg zur Bestimmung des Punktedurchschnitts ",
    "erklärt das folgende Beispiel:",
    "",
    "     Klausur:   12     (Wichtung der Klausur 40%)",
    "     sonstige Leistungen: 09, 12, 10 und 08",
    "",
    "         Punktedurchschnitts der sonstigen Leistungen: 9,75 (Wichtung 100% - 40% = 60%)",
    "     Punktedurchschnitt im Fach = 12 x 0,40 + 9,75 x 0,60 = 10,65",
    "",
    "",
    "Alle Durchschnitte werden mit 3 Stellen nach dem Komma angezeigt.",
};

}  // namespace

// Hands out a view of the constant array, without a copy. The array and the literals its lines
// point to last as long as the program, so a caller may keep the span or a single line of it.
std::span<const std::string_view> infoTextLines() {
  return kLines;
}

// Joins the lines anew on each call and returns a string the caller owns. The 29 lines give 28
// line breaks; an empty line adds only its break, and trailing blanks stay in.
std::string infoText() {
  std::string text;
  for (std::size_t n = 0; n < std::size(kLines); ++n) {
    // The break goes before each line but the first, so none follows the last line.
    if (n > 0) {
      text += '\n';
    }
    text += kLines[n];
  }
  return text;
}

}  // namespace ferolim
