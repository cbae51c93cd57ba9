#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fehler.h"

namespace ferolim {

// The four calculators as pure functions: the page's texts (UTF-8) and radio choices in, the
// new text of every result field out. A field whose optional is empty is not written. When
// the page refuses its texts, `fehler` lists every refused field in the order the page reads
// them, no result text is given, and the window makes the error display.

enum class KlassenarbeitWichtung { W20, W25, W30, W35, W40, Andere };
enum class KlausurWichtung { W40, W50, Andere };

struct NotenWEingabe {
  int anzahlKlassenarbeiten = 1;  // 0 ("keine") to 4 ("vier")
  KlassenarbeitWichtung wichtung = KlassenarbeitWichtung::W30;
  std::string wichtungText;                    // KA_andereW_Edit1
  std::array<std::string, 4> klassenarbeiten;  // KA1_Edit1 to KA4_Edit1
  std::array<std::string, 39> sonstigeNoten;   // L1_Edit1 to L39_Edit1
};

struct NotenWErgebnis {
  std::vector<Fehlerstelle> fehler;
  bool hatFehler() const { return !fehler.empty(); }
  std::optional<std::string> kDurchschnitt;      // KDurchschnitt_Edit1
  std::optional<std::string> lDurchschnitt;      // LDurchschnitt_Edit1
  std::optional<std::string> notenDurchschnitt;  // NotenDurchschnitt_Edit1
  std::optional<std::string> note;               // Note_Edit1
};

struct PunkteWEingabe {
  std::string klausur;  // KL1_Edit2
  KlausurWichtung wichtung = KlausurWichtung::W40;
  std::string wichtungText;                    // KL1_andereW_Edit2
  std::array<std::string, 16> sonstigePunkte;  // P1_Edit2 to P16_Edit2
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
};

// The plain averages write one field: NotenDurchschnitt_Edit3 or PunkteDurchschnitt_Edit4.
struct DurchschnittErgebnis {
  std::vector<Fehlerstelle> fehler;
  bool hatFehler() const { return !fehler.empty(); }
  std::string text;  // empty on error
};

NotenWErgebnis Rechne_Noten_W(const NotenWEingabe& eingabe, std::string_view decimalSeparator);
PunkteWErgebnis Rechne_Punkte_W(const PunkteWEingabe& eingabe, std::string_view decimalSeparator);
DurchschnittErgebnis Rechne_Noten_D(const std::array<std::string, 40>& noten,
                                    std::string_view decimalSeparator);
DurchschnittErgebnis Rechne_Punkte_D(const std::array<std::string, 40>& punkte,
                                     std::string_view decimalSeparator);

}  // namespace ferolim
