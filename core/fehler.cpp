// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fehler.h"

namespace ferolim {

namespace {

// Turns a refused field or page into one German sentence in UTF-8. FehlerBeschreibung asks
// NenntFeld whether the reason belongs to a field; if so it puts the quoted label in front of the
// sentence from FehlerGrund, otherwise it returns that sentence alone. FehlerGrund picks the
// wording by rule, and for some rules also by page or by the refused text, which it shortens and
// quotes first. Nothing is stored between calls, so their order does not matter.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string zitiert(std::string_view text) {
  return "„" + std::string(text) + "“";
}

// A pasted text can be long: a sentence for a tooltip shows its first characters only.
std::string gekuerzt(std::string_view text) {
  constexpr std::size_t kZeichen = 12;
  std::size_t zeichen = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the other bytes count.
    // The cut therefore falls before the 13th character and never inside one: thirteen "ä" are 26
    // bytes and are cut at byte 24.
    const bool beginntZeichen = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (beginntZeichen && ++zeichen > kZeichen) {
      return std::string(text.substr(0, at)) + "…";
    }
  }
  return std::string(text);
}

}  // namespace

bool NenntFeld(const Fehlerstelle& stelle) {
  switch (stelle.regel) {
    case FehlerRegel::KeineEingabe:
    case FehlerRegel::LeereSeite:
    case FehlerRegel::KeineAuswahl:
      return false;
    case FehlerRegel::KeineNote:
    case FehlerRegel::KeinePunkte:
    case FehlerRegel::LeereKlassenarbeit:
    case FehlerRegel::LeereKlausur:
    case FehlerRegel::WichtungKeineZahl:
    case FehlerRegel::WichtungZuGross:
    case FehlerRegel::WichtungNegativ:
      break;
  }
  return true;  // a value outside the enumeration too: its text is named
}

std::string FehlerBeschreibung(const Fehlerstelle& stelle, std::string_view bezeichnung) {
  if (!NenntFeld(stelle)) {
    return FehlerGrund(stelle);
  }
  // Only the refused text is shortened, in FehlerGrund; the label appears in full.
  return zitiert(bezeichnung) + ": " + FehlerGrund(stelle);
}

std::string FehlerGrund(const Fehlerstelle& stelle) {
  const std::string text = zitiert(gekuerzt(stelle.text));
  const bool notenSeite = stelle.seite == Seite::Noten_W;
  switch (stelle.regel) {
    case FehlerRegel::KeineNote:
      return text + " ist keine Note (1 bis 6)";
    case FehlerRegel::KeinePunkte:
      // A lone digit such as "9" most likely lacks its leading zero, so the hint asks for two
      // digits; "16" or "a" gets the range instead.
      if (stelle.text.size() == 1 && isDigit(stelle.text[0])) {
        return text + " – Punkte immer zweistellig (00 bis 15)";
      }
      return text + " ist keine Punktzahl (00 bis 15)";
    case FehlerRegel::LeereKlassenarbeit:
      return "keine Note eingetragen (1 bis 6)";
    case FehlerRegel::LeereKlausur:
      return "keine Punkte eingetragen (00 bis 15)";
    case FehlerRegel::WichtungKeineZahl:
      // Without this case an empty field would read „“ ist keine Zahl.
      if (stelle.text.empty()) {
        return "keine Zahl eingetragen";
      }
      return text + " ist keine Zahl";
    case FehlerRegel::WichtungZuGross:
      return text +
             (notenSeite ? " % ist zu groß (0 bis unter 100 %)" : " % ist zu groß (0 bis 100 %)");
    case FehlerRegel::WichtungNegativ:
      return text +
             (notenSeite ? " % ist negativ (0 bis unter 100 %)" : " % ist negativ (0 bis 100 %)");
    case FehlerRegel::KeineEingabe:
      switch (stelle.seite) {
        case Seite::Noten_D:
          return "Keine Note eingetragen";
        case Seite::Punkte_D:
          return "Keine Punkte eingetragen";
        case Seite::Noten_W:
        case Seite::Punkte_W:
          // Both weighted pages leave the inner switch here and share the sentence after it, as
          // does a page value outside the enumeration.
          break;
      }
      return "Keine sonstige Leistung eingetragen";
    case FehlerRegel::LeereSeite:
      return notenSeite ? "Keine Note eingetragen" : "Keine Punkte eingetragen";
    case FehlerRegel::KeineAuswahl:
      switch (stelle.seite) {
        case Seite::Noten_W:
          return "Keine Anzahl der Klassenarbeiten oder keine Wichtung gewählt";
        case Seite::Punkte_W:
          return "Keine Wichtung der Klausur gewählt";
        case Seite::Noten_D:
        case Seite::Punkte_D:
          break;
      }
      return "Keine Auswahl getroffen";
  }
  return text + " wird nicht angenommen";  // a value outside the enumeration
}

}  // namespace ferolim
