/*
 * Supplies the fixed German info text as a list of lines, built anew on each call from literals,
 * with no state and no input. It names the program and its legal basis, then works through one
 * example for grades and one for points, and closes with the number of decimals shown. The figures
 * are plain text and are not computed by the calculation code, so a change to the calculation has
 * to be carried over here by hand.
 */
#include "window/InfoText.h"

namespace ferolim {

// Each list entry is one line, and an empty QString is a blank line; two adjacent literals inside
// one QStringLiteral join into a single entry. Adding or removing an entry shifts the line numbers
// named below. The examples must stay consistent in themselves: (4+3+5+3)/4 = 3,75 and 0,75 +
// 2,625 = 3,375 for grades, 39/4 = 9,75 and 4,8 + 5,85 = 10,65 for points.
QStringList infoTextLines() {
  // Trailing blanks are part of the text: lines 3, 4, 5, 9 and 19 end in one, line 11 is two
  // blanks, line 12 ends in six.
  return {
      QStringLiteral("Ferolim Version 3.2"),
      QString(),
      QStringLiteral("Dieses Programm berechnet die Durchschnitte "),
      QStringLiteral(
          "von Noten für die Halbjahres- und Jahresleistungen der Sekundarstufe I oder "),
      QStringLiteral("von Punkten für die Kurshalbjahresleistungen der Sekundarstufe II "),
      QStringLiteral(
          "auf der Grundlage des RdErl. des MK zur Leistungsbewertung des Landes Sachsen-Anhalts"),
      QStringLiteral("vom 26.06.2012."),
      QString(),
      QStringLiteral(
          "Den im Programm verwendeten Rechenweg zur Bestimmung des Notendurchschnitts "),
      QStringLiteral(
          "erklärt das folgende Beispiel, bei dem zwei Klassenarbeiten geschrieben wurden:"),
      QStringLiteral("  "),
      QStringLiteral(
          "     Klassenarbeiten:   3 und 2     (Wichtung der Klassenarbeiten 30%)      "),
      QStringLiteral("     sonstige Leistungen: 4, 3, 5 und 3"),
      QString(),
      QStringLiteral("         Notendurchschnitt der Klassenarbeiten: 2,50"),
      QStringLiteral("         Notendurchschnitt der sonstigen Leistungen: 3,75 (Wichtung 100% - "
                     "30% = 70%)"),
      QStringLiteral("     Notendurchschnitt im Fach = 2,50 x 0,30 + 3,75 x 0,70 = 3,375"),
      QString(),
      QStringLiteral(
          "Den im Programm verwendeten Rechenweg zur Bestimmung des Punktedurchschnitts "),
      QStringLiteral("erklärt das folgende Beispiel:"),
      QString(),
      QStringLiteral("     Klausur:   12     (Wichtung der Klausur 40%)"),
      QStringLiteral("     sonstige Leistungen: 09, 12, 10 und 08"),
      QString(),
      QStringLiteral("         Punktedurchschnitts der sonstigen Leistungen: 9,75 (Wichtung 100% - "
                     "40% = 60%)"),
      QStringLiteral("     Punktedurchschnitt im Fach = 12 x 0,40 + 9,75 x 0,60 = 10,65"),
      QString(),
      QString(),
      QStringLiteral("Alle Durchschnitte werden mit 3 Stellen nach dem Komma angezeigt."),
  };
}

}  // namespace ferolim
