// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ferolim {

// Why a calculation ends in the error display: one entry for every field whose text the page
// refuses, by the field's role on its page and its running number, so that a view can mark each
// of them and name the first. The core knows no control names and no labels.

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

// The role of a refused field on its page.
enum class FeldRolle {
  Keins,             // a reason that names no field (KeineEingabe, LeereSeite, KeineAuswahl)
  Klassenarbeit,     // class test n (grade page)
  SonstigeLeistung,  // other mark n (either weighted page)
  Klausur,           // the exam (points page)
  Wichtung,          // the typed weight (either weighted page)
  Marke,             // mark n of an average page
};

struct Fehlerstelle {
  FeldRolle rolle = FeldRolle::Keins;
  int nummer = 0;    // the running number from 1 for a numbered role, else 0
  std::string text;  // the refused text exactly as typed (UTF-8)
  FehlerRegel regel = FehlerRegel::KeineEingabe;
  Seite seite = Seite::Noten_W;  // the page that refused it

  friend bool operator==(const Fehlerstelle&, const Fehlerstelle&) = default;
};

// One German sentence for a tooltip or an accessible description (UTF-8) that names the field by
// `bezeichnung`, its label on the page ("sonstige Leistung 5"), and says what the field accepts:
// „sonstige Leistung 5“: „7“ ist keine Note (1 bis 6). A reason that names no field ignores it.
std::string FehlerBeschreibung(const Fehlerstelle& stelle, std::string_view bezeichnung);

// The same sentence without the field's label, for a place that names the field itself (a cell
// of a pasted class): „7“ ist keine Note (1 bis 6).
std::string FehlerGrund(const Fehlerstelle& stelle);

// Whether the reason names a field (false for "Keine Note eingetragen" and the like).
bool NenntFeld(const Fehlerstelle& stelle);

}  // namespace ferolim
