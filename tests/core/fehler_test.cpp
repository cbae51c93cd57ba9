// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fehler.h"

#include <gtest/gtest.h>

namespace ferolim {
namespace {

using R = FehlerRegel;

// The label of each field comes from the page's layout (the page model's tests check that every
// refused field finds its label there); the sentence quotes it and says what the field accepts.
TEST(FehlerBeschreibung, NamesTheFieldByItsLabelAndSaysWhatItAccepts) {
  // Each row holds a refused field, the label handed in with it and the full sentence expected.
  // One rule can lead to two endings: under KeinePunkte the single digit "9" is told that points
  // have two digits, while "16" and the letter "a" are told that they are no number of points.
  const struct {
    // Filled in the order role, number of the field, typed text, broken rule, page; the roles
    // without numbered fields carry a 0.
    Fehlerstelle stelle;
    // Empty in the rows with the role Keins, whose sentences speak of the page and not of a field.
    const char* bezeichnung;
    const char* beschreibung;
  } cases[] = {
      {{FeldRolle::SonstigeLeistung, 5, "7", R::KeineNote, Seite::Noten_W},
       "sonstige Leistung 5",
       "„sonstige Leistung 5“: „7“ ist keine Note (1 bis 6)"},
      {{FeldRolle::SonstigeLeistung, 39, "3 ", R::KeineNote, Seite::Noten_W},
       "sonstige Leistung 39",
       "„sonstige Leistung 39“: „3 “ ist keine Note (1 bis 6)"},
      {{FeldRolle::Klassenarbeit, 3, "0", R::KeineNote, Seite::Noten_W},
       "Klassenarbeit 3",
       "„Klassenarbeit 3“: „0“ ist keine Note (1 bis 6)"},
      {{FeldRolle::Klassenarbeit, 2, "", R::LeereKlassenarbeit, Seite::Noten_W},
       "Klassenarbeit 2",
       "„Klassenarbeit 2“: keine Note eingetragen (1 bis 6)"},
      {{FeldRolle::Marke, 40, "x", R::KeineNote, Seite::Noten_D},
       "Note 40",
       "„Note 40“: „x“ ist keine Note (1 bis 6)"},
      // A single digit is the usual slip on the point pages.
      {{FeldRolle::Marke, 3, "9", R::KeinePunkte, Seite::Punkte_D},
       "Punkte 3",
       "„Punkte 3“: „9“ – Punkte immer zweistellig (00 bis 15)"},
      {{FeldRolle::Marke, 3, "16", R::KeinePunkte, Seite::Punkte_D},
       "Punkte 3",
       "„Punkte 3“: „16“ ist keine Punktzahl (00 bis 15)"},
      {{FeldRolle::SonstigeLeistung, 16, "a", R::KeinePunkte, Seite::Punkte_W},
       "sonstige Leistung 16",
       "„sonstige Leistung 16“: „a“ ist keine Punktzahl (00 bis 15)"},
      {{FeldRolle::Klausur, 0, "7", R::KeinePunkte, Seite::Punkte_W},
       "Klausur",
       "„Klausur“: „7“ – Punkte immer zweistellig (00 bis 15)"},
      {{FeldRolle::Klausur, 0, "", R::LeereKlausur, Seite::Punkte_W},
       "Klausur",
       "„Klausur“: keine Punkte eingetragen (00 bis 15)"},
      {{FeldRolle::Wichtung, 0, "", R::WichtungKeineZahl, Seite::Noten_W},
       "Wichtung der Klassenarbeiten",
       "„Wichtung der Klassenarbeiten“: keine Zahl eingetragen"},
      {{FeldRolle::Wichtung, 0, "3x", R::WichtungKeineZahl, Seite::Punkte_W},
       "Wichtung der Klausur",
       "„Wichtung der Klausur“: „3x“ ist keine Zahl"},
      // The two pages draw the upper bound on either side of 100 %.
      {{FeldRolle::Wichtung, 0, "100", R::WichtungZuGross, Seite::Noten_W},
       "Wichtung der Klassenarbeiten",
       "„Wichtung der Klassenarbeiten“: „100“ % ist zu groß (0 bis unter 100 %)"},
      {{FeldRolle::Wichtung, 0, "101", R::WichtungZuGross, Seite::Punkte_W},
       "Wichtung der Klausur",
       "„Wichtung der Klausur“: „101“ % ist zu groß (0 bis 100 %)"},
      {{FeldRolle::Wichtung, 0, "-5", R::WichtungNegativ, Seite::Noten_W},
       "Wichtung der Klassenarbeiten",
       "„Wichtung der Klassenarbeiten“: „-5“ % ist negativ (0 bis unter 100 %)"},
      {{FeldRolle::Wichtung, 0, "-9", R::WichtungNegativ, Seite::Punkte_W},
       "Wichtung der Klausur",
       "„Wichtung der Klausur“: „-9“ % ist negativ (0 bis 100 %)"},
      // No mark at all: what is missing, as each page calls it.
      {{FeldRolle::Keins, 0, "", R::KeineEingabe, Seite::Noten_W},
       "",
       "Keine sonstige Leistung eingetragen"},
      {{FeldRolle::Keins, 0, "", R::KeineEingabe, Seite::Punkte_W},
       "",
       "Keine sonstige Leistung eingetragen"},
      {{FeldRolle::Keins, 0, "", R::KeineEingabe, Seite::Noten_D}, "", "Keine Note eingetragen"},
      {{FeldRolle::Keins, 0, "", R::KeineEingabe, Seite::Punkte_D}, "", "Keine Punkte eingetragen"},
      {{FeldRolle::Keins, 0, "", R::LeereSeite, Seite::Noten_W}, "", "Keine Note eingetragen"},
      {{FeldRolle::Keins, 0, "", R::LeereSeite, Seite::Punkte_W}, "", "Keine Punkte eingetragen"},
      {{FeldRolle::Keins, 0, "", R::KeineAuswahl, Seite::Noten_W},
       "",
       "Keine Anzahl der Klassenarbeiten oder keine Wichtung gewählt"},
      {{FeldRolle::Keins, 0, "", R::KeineAuswahl, Seite::Punkte_W},
       "",
       "Keine Wichtung der Klausur gewählt"},
  };
  // Each row is checked through both functions, so the sentence with the label and the bare reason
  // cannot drift apart unnoticed.
  for (const auto& c : cases) {
    // The label goes into the failure message, because the loop runs through one expectation and
    // the line alone would not tell which row failed.
    EXPECT_EQ(FehlerBeschreibung(c.stelle, c.bezeichnung), c.beschreibung) << c.bezeichnung;
    // The same sentence without the label, for a place that names the field itself.
    const std::string grund = FehlerGrund(c.stelle);
    // NenntFeld decides whether a prefix is put before the reason. For the typed weight "3x" the
    // reason has to be "„3x“ ist keine Zahl", and the quoted label with a colon makes it the row's
    // sentence; where no field is named, the reason must already be the whole sentence.
    EXPECT_EQ(NenntFeld(c.stelle) ? "„" + std::string(c.bezeichnung) + "“: " + grund : grund,
              c.beschreibung);
  }
}

// The limit is twelve characters: a text of that length is quoted whole, a longer one keeps its
// first twelve and gets "…".
TEST(FehlerBeschreibung, ShortensLongTextsByCharacters) {
  // The role and number stay at sonstige Leistung 16 even where the label passed is "Note 1", so
  // the expected sentences also show that the label is taken from the argument and not built from
  // the role.
  const auto beschreibung = [](const std::string& text, Seite seite, const char* bezeichnung) {
    return FehlerBeschreibung({FeldRolle::SonstigeLeistung, 16, text, R::KeineNote, seite},
                              bezeichnung);
  };
  // Twelve digits sit exactly on the limit, so no "…" may appear.
  EXPECT_EQ(beschreibung("123456789012", Seite::Noten_W, "sonstige Leistung 16"),
            "„sonstige Leistung 16“: „123456789012“ ist keine Note (1 bis 6)");
  // Of 400 digits twelve remain, which keeps the sentence short however much was typed.
  EXPECT_EQ(beschreibung(std::string(400, '3'), Seite::Noten_W, "sonstige Leistung 16"),
            "„sonstige Leistung 16“: „333333333333…“ ist keine Note (1 bis 6)");
  // Cut between characters, never inside the two bytes of an "ä".
  EXPECT_EQ(beschreibung("äääääääääääää", Seite::Noten_D, "Note 1"),
            "„Note 1“: „ääääääääääää…“ ist keine Note (1 bis 6)");
}

// A reason that concerns the whole page must not be pinned to one field, even if the caller hands
// over a label.
TEST(FehlerBeschreibung, AReasonWithoutAFieldIgnoresTheLabel) {
  // The rows with Keins in the table above pass an empty label; here it is filled, so a prefix
  // chosen by "label not empty" instead of by the role or rule would show.
  EXPECT_EQ(
      FehlerBeschreibung({FeldRolle::Keins, 0, "", R::KeineEingabe, Seite::Noten_D}, "Note 1"),
      "Keine Note eingetragen");
}

}  // namespace
}  // namespace ferolim
