#include "core/fehler.h"

#include <gtest/gtest.h>

namespace ferolim {
namespace {

using R = FehlerRegel;

TEST(FehlerBeschreibung, NamesTheFieldAsItsPageLabelsIt) {
  const struct {
    Fehlerstelle stelle;
    const char* beschreibung;
  } cases[] = {
      {{"L5_Edit1", "7", R::KeineNote, Seite::Noten_W},
       "„sonstige Leistung 5“: „7“ ist keine Note (1 bis 6)"},
      {{"L39_Edit1", "3 ", R::KeineNote, Seite::Noten_W},
       "„sonstige Leistung 39“: „3 “ ist keine Note (1 bis 6)"},
      {{"KA3_Edit1", "0", R::KeineNote, Seite::Noten_W},
       "„Klassenarbeit 3“: „0“ ist keine Note (1 bis 6)"},
      {{"KA2_Edit1", "", R::LeereKlassenarbeit, Seite::Noten_W},
       "„Klassenarbeit 2“: keine Note eingetragen (1 bis 6)"},
      {{"N40_Edit3", "x", R::KeineNote, Seite::Noten_D}, "„Note 40“: „x“ ist keine Note (1 bis 6)"},
      // A single digit is the usual slip on the point pages.
      {{"P3_Edit4", "9", R::KeinePunkte, Seite::Punkte_D},
       "„Punkte 3“: „9“ – Punkte immer zweistellig (00 bis 15)"},
      {{"P3_Edit4", "16", R::KeinePunkte, Seite::Punkte_D},
       "„Punkte 3“: „16“ ist keine Punktzahl (00 bis 15)"},
      {{"P16_Edit2", "a", R::KeinePunkte, Seite::Punkte_W},
       "„sonstige Leistung 16“: „a“ ist keine Punktzahl (00 bis 15)"},
      {{"KL1_Edit2", "7", R::KeinePunkte, Seite::Punkte_W},
       "„Klausur“: „7“ – Punkte immer zweistellig (00 bis 15)"},
      {{"KL1_Edit2", "", R::LeereKlausur, Seite::Punkte_W},
       "„Klausur“: keine Punkte eingetragen (00 bis 15)"},
      {{"KA_andereW_Edit1", "", R::WichtungKeineZahl, Seite::Noten_W},
       "„Wichtung der Klassenarbeiten“: keine Zahl eingetragen"},
      {{"KL1_andereW_Edit2", "3x", R::WichtungKeineZahl, Seite::Punkte_W},
       "„Wichtung der Klausur“: „3x“ ist keine Zahl"},
      // The two pages draw the upper bound on either side of 100 %.
      {{"KA_andereW_Edit1", "100", R::WichtungZuGross, Seite::Noten_W},
       "„Wichtung der Klassenarbeiten“: „100“ % ist zu groß (0 bis unter 100 %)"},
      {{"KL1_andereW_Edit2", "101", R::WichtungZuGross, Seite::Punkte_W},
       "„Wichtung der Klausur“: „101“ % ist zu groß (0 bis 100 %)"},
      {{"KA_andereW_Edit1", "-5", R::WichtungNegativ, Seite::Noten_W},
       "„Wichtung der Klassenarbeiten“: „-5“ % ist negativ (0 bis unter 100 %)"},
      {{"KL1_andereW_Edit2", "-9", R::WichtungNegativ, Seite::Punkte_W},
       "„Wichtung der Klausur“: „-9“ % ist negativ (0 bis 100 %)"},
      // No mark at all: what is missing, as each page calls it.
      {{"", "", R::KeineEingabe, Seite::Noten_W}, "Keine sonstige Leistung eingetragen"},
      {{"", "", R::KeineEingabe, Seite::Punkte_W}, "Keine sonstige Leistung eingetragen"},
      {{"", "", R::KeineEingabe, Seite::Noten_D}, "Keine Note eingetragen"},
      {{"", "", R::KeineEingabe, Seite::Punkte_D}, "Keine Punkte eingetragen"},
      {{"", "", R::LeereSeite, Seite::Noten_W}, "Keine Note eingetragen"},
      {{"", "", R::LeereSeite, Seite::Punkte_W}, "Keine Punkte eingetragen"},
      {{"", "", R::KeineAuswahl, Seite::Noten_W},
       "Keine Anzahl der Klassenarbeiten oder keine Wichtung gewählt"},
      {{"", "", R::KeineAuswahl, Seite::Punkte_W}, "Keine Wichtung der Klausur gewählt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FehlerBeschreibung(c.stelle), c.beschreibung) << c.stelle.feld;
  }
}

TEST(FehlerBeschreibung, ShortensLongTextsByCharacters) {
  EXPECT_EQ(FehlerBeschreibung({"L16_Edit1", "123456789012", R::KeineNote, Seite::Noten_W}),
            "„sonstige Leistung 16“: „123456789012“ ist keine Note (1 bis 6)");
  EXPECT_EQ(FehlerBeschreibung({"L16_Edit1", std::string(400, '3'), R::KeineNote, Seite::Noten_W}),
            "„sonstige Leistung 16“: „333333333333…“ ist keine Note (1 bis 6)");
  // Cut between characters, never inside the two bytes of an "ä".
  EXPECT_EQ(FehlerBeschreibung({"N1_Edit3", "äääääääääääää", R::KeineNote, Seite::Noten_D}),
            "„Note 1“: „ääääääääääää…“ ist keine Note (1 bis 6)");
}

TEST(FehlerBeschreibung, NamesNoFieldItDoesNotKnow) {
  // Not a layout name: it stands as it is rather than as a wrong label.
  EXPECT_EQ(FehlerBeschreibung({"L_Edit1", "7", R::KeineNote, Seite::Noten_W}),
            "„L_Edit1“: „7“ ist keine Note (1 bis 6)");
  EXPECT_EQ(FehlerBeschreibung({"P3_Edit9", "7", R::KeinePunkte, Seite::Punkte_D}),
            "„P3_Edit9“: „7“ – Punkte immer zweistellig (00 bis 15)");
}

}  // namespace
}  // namespace ferolim
