// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_number.h"
#include "core/exact_fraction.h"
#include "core/fehler.h"

namespace ferolim {

// The four calculators as pure functions: the page's texts (UTF-8) and radio choices in, the
// new text of every result field out. A field whose optional is empty is not written. When
// the page refuses its texts, `fehler` lists every refused field in the order the page reads
// them, no result text is given, and the window makes the error display.

// The numbers of each calculation, beside its texts: what the worked calculation (the
// "Rechenweg") is made from, so that it never reads a result text back.

// The plain average of a row of marks: the exact sum and count, and the double the rules decide
// on (the quotient rounded once).
struct Mittelwert {
  unsigned summe = 0;
  unsigned anzahl = 0;
  double wert = 0.0;
  bool exakt = true;  // wert is summe / anzahl exactly
};

// The weight as the page used it.
struct GenutzteWichtung {
  // The percentage as chosen ("30" for 30 %) or exactly as typed (sign, digits, power of ten).
  DecimalNumber prozent;
  bool getippt = false;
  double wert = 0.0;  // the fraction the rules use: 0.3 for 30 %
  double rest = 1.0;  // 1 - wert, rounded once
  bool exakt = true;  // wert is prozent / 100 exactly, and rest 1 - prozent / 100
};

// The weighted value: erster * prozent + zweiter * (100 - prozent), as the double the rules decide
// on. `exakt` tells whether that double is the exact decimal value of the marks and the weight (no
// rounding anywhere); a weight beyond the range the core compares exactly counts as not exact.
struct GewichteteZahl {
  double wert = 0.0;
  bool exakt = true;
};

// The exact values these numbers stand for: the average's sum / count, and the decimal value of
// erster * prozent % + zweiter * (100 - prozent) %, where the weight lies within the range the
// core compares exactly (nothing otherwise).
ExactFraction exactAverage(const Mittelwert& mittel);
std::optional<ExactFraction> exactWeighted(const ExactFraction& erster,
                                           const ExactFraction& zweiter,
                                           const GenutzteWichtung& wichtung);

// How many mark fields each page has: the pages make as many fields as the core reads.
inline constexpr std::size_t kKlassenarbeitFelder = 4;    // KA1_Edit1 to KA4_Edit1
inline constexpr std::size_t kSonstigeNotenFelder = 39;   // L1_Edit1 to L39_Edit1
inline constexpr std::size_t kSonstigePunkteFelder = 16;  // P1_Edit2 to P16_Edit2
inline constexpr std::size_t kDurchschnittFelder =
    40;  // N1_Edit3 to N40_Edit3, P1_Edit4 to P40_Edit4

enum class KlassenarbeitWichtung { W20, W25, W30, W35, W40, Andere };
enum class KlausurWichtung { W40, W50, Andere };

struct NotenWEingabe {
  int anzahlKlassenarbeiten = 1;  // 0 ("keine") to 4 ("vier")
  KlassenarbeitWichtung wichtung = KlassenarbeitWichtung::W30;
  std::string wichtungText;                                       // KA_andereW_Edit1
  std::array<std::string, kKlassenarbeitFelder> klassenarbeiten;  // KA1_Edit1 to KA4_Edit1
  std::array<std::string, kSonstigeNotenFelder> sonstigeNoten;    // L1_Edit1 to L39_Edit1
};

struct NotenWErgebnis {
  std::vector<Fehlerstelle> fehler;
  bool hatFehler() const { return !fehler.empty(); }
  std::optional<std::string> kDurchschnitt;      // KDurchschnitt_Edit1
  std::optional<std::string> lDurchschnitt;      // LDurchschnitt_Edit1
  std::optional<std::string> notenDurchschnitt;  // NotenDurchschnitt_Edit1
  std::optional<std::string> note;               // Note_Edit1

  // The numbers, without an error. Without class tests ("keine") there is no class-test average,
  // weight or weighted value: the other grades' average decides.
  std::optional<Mittelwert> klassenarbeitenMittel;
  Mittelwert sonstigeMittel;
  std::optional<GenutzteWichtung> wichtung;
  std::optional<GewichteteZahl> gewichtet;
};

struct PunkteWEingabe {
  std::string klausur;  // KL1_Edit2
  KlausurWichtung wichtung = KlausurWichtung::W40;
  std::string wichtungText;                                       // KL1_andereW_Edit2
  std::array<std::string, kSonstigePunkteFelder> sonstigePunkte;  // P1_Edit2 to P16_Edit2
};

struct PunkteWErgebnis {
  std::vector<Fehlerstelle> fehler;
  bool hatFehler() const { return !fehler.empty(); }
  std::optional<std::string> pDurchschnitt;       // PDurchschnitt_Edit2
  std::optional<std::string> punkteDurchschnitt;  // PunkteDurchschnitt_Edit2
  std::optional<std::string> punkte;              // Punkte_Edit2
  // The weighted value itself, for the worked calculation: a value of 10 or more shows only two
  // real decimals in its field ("12,380"), the Rechenweg gives all three.
  double gewichteterWert = 0.0;

  // The numbers, without an error.
  std::int32_t klausurPunkte = 0;
  Mittelwert sonstigeMittel;
  GenutzteWichtung wichtung;
  GewichteteZahl gewichtet;
};

// The plain averages write one field: NotenDurchschnitt_Edit3 or PunkteDurchschnitt_Edit4.
struct DurchschnittErgebnis {
  std::vector<Fehlerstelle> fehler;
  bool hatFehler() const { return !fehler.empty(); }
  std::string text;   // empty on error
  Mittelwert mittel;  // without an error
};

NotenWErgebnis Rechne_Noten_W(const NotenWEingabe& eingabe, std::string_view decimalSeparator);
PunkteWErgebnis Rechne_Punkte_W(const PunkteWEingabe& eingabe, std::string_view decimalSeparator);
DurchschnittErgebnis Rechne_Noten_D(const std::array<std::string, kDurchschnittFelder>& noten,
                                    std::string_view decimalSeparator);
DurchschnittErgebnis Rechne_Punkte_D(const std::array<std::string, kDurchschnittFelder>& punkte,
                                     std::string_view decimalSeparator);

}  // namespace ferolim
