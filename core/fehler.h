#pragma once

#include <string>

namespace ferolim {

// Why a calculation ends in the error display: one entry for every field whose text the page
// refuses, so that the window can mark each of them and name the first.

enum class FehlerRegel {
  KeineNote,           // a text that is not a grade "1" to "6"
  KeinePunkte,         // a text that is not points "00" to "15" (e.g. "9", "16", "a")
  LeereKlassenarbeit,  // a shown class-test field left empty
  LeereKlausur,        // the exam field left empty
  WichtungKeineZahl,   // a typed weight that is not an accepted number (the empty text included)
  WichtungZuGross,     // grade page: 100 % or more; points page: more than 100 %
  WichtungNegativ,     // below 0 % ("-0" is 0 and accepted)
  KeineEingabe,        // the page holds no mark at all where one is needed
  LeereSeite,          // a weighted page whose mark fields are all empty: said first
  KeineAuswahl,        // a radio value outside its enumeration (no radio button checked)
};

// The calculator pages, for the reasons that name no field.
enum class Seite { Noten_W, Punkte_W, Noten_D, Punkte_D };

struct Fehlerstelle {
  std::string feld;  // the field's layout name ("L5_Edit1"); empty for KeineEingabe, KeineAuswahl
  std::string text;  // the refused text exactly as typed (UTF-8)
  FehlerRegel regel = FehlerRegel::KeineEingabe;
  Seite seite = Seite::Noten_W;  // the page that refused it

  friend bool operator==(const Fehlerstelle&, const Fehlerstelle&) = default;
};

// One German sentence for a tooltip or an accessible description (UTF-8) that names the field as
// its page labels it and says what the field accepts, e.g.
// „sonstige Leistung 5“: „7“ ist keine Note (1 bis 6).
std::string FehlerBeschreibung(const Fehlerstelle& stelle);

}  // namespace ferolim
