// Page Noten_W: weighted grade.

#include "core/calculations.h"
#include "window/PageText.h"
#include "window/TForm1.h"

using namespace ferolim;

void TForm1::Rechne_Button1Click() {
  TabStopsAus_Noten_W();
  Rechenbereit_Noten_W = !Rechenbereit_Noten_W;
  if (Rechenbereit_Noten_W) {
    NeueEingabe_Noten_W();
    Rechne_Button1->setText(QStringLiteral("Berechne Note"));
  } else {
    Rechne_Noten_W();
    Rechne_Button1->setText(QStringLiteral("Neue Eingabe"));
  }
}

void TForm1::Rechne_Noten_W() {
  NotenWEingabe eingabe;
  for (int k = 0; k < 5; ++k) {
    if (KA_Radio1[k]->isChecked()) {
      eingabe.anzahlKlassenarbeiten = k;
    }
  }
  const std::pair<RadioButton*, KlassenarbeitWichtung> wichtungen[] = {
      {KA_W20_Radio1, KlassenarbeitWichtung::W20},
      {KA_W25_Radio1, KlassenarbeitWichtung::W25},
      {KA_W30_Radio1, KlassenarbeitWichtung::W30},
      {KA_W35_Radio1, KlassenarbeitWichtung::W35},
      {KA_W40_Radio1, KlassenarbeitWichtung::W40},
      {KA_andereW_Radio1, KlassenarbeitWichtung::Andere}};
  for (const auto& [radio, wichtung] : wichtungen) {
    if (radio->isChecked()) {
      eingabe.wichtung = wichtung;
    }
  }
  eingabe.wichtungText = TextOf(KA_andereW_Edit1);
  for (int n = 0; n < 4; ++n) {
    eingabe.klassenarbeiten[n] = TextOf(KA_Edit1[n]);
  }
  for (int n = 0; n < 39; ++n) {
    eingabe.sonstigeNoten[n] = TextOf(L_Edit1[n]);
  }

  const NotenWErgebnis ergebnis = ferolim::Rechne_Noten_W(eingabe, DecimalSeparator());
  if (ergebnis.hatFehler()) {
    FehlerAnzeige(NotenDurchschnitt_Edit1);
    return;
  }
  WriteIfGiven(KDurchschnitt_Edit1, ergebnis.kDurchschnitt);
  WriteIfGiven(LDurchschnitt_Edit1, ergebnis.lDurchschnitt);
  WriteIfGiven(NotenDurchschnitt_Edit1, ergebnis.notenDurchschnitt);
  WriteIfGiven(Note_Edit1, ergebnis.note);
}

void TForm1::TabStopsAus_Noten_W() {
  SetTabStop(KA_Radio1[0], false);
  SetTabStop(KA_Radio1[1], false);
  SetTabStop(KA_Radio1[2], false);
  SetTabStop(KA_W20_Radio1, false);
  SetTabStop(KA_W25_Radio1, false);
  SetTabStop(KA_W30_Radio1, false);
  SetTabStop(KA_andereW_Radio1, false);
  SetTabStop(KA_andereW_Edit1, false);
}

// The 47 fields of the page in their order; the typed weight is not among them.
void TForm1::LeereNoten_W() {
  for (EntryField* field : KA_Edit1) {
    field->setText(QString());
  }
  for (EntryField* field : L_Edit1) {
    field->setText(QString());
  }
  KDurchschnitt_Edit1->setText(QString());
  LDurchschnitt_Edit1->setText(QString());
  NotenDurchschnitt_Edit1->setText(QString());
  Note_Edit1->setText(QString());
}

void TForm1::NeueEingabe_Noten_W() {
  LeereNoten_W();
  SetFocus(KA_GroupBox1->isHidden() ? static_cast<QWidget*>(L_Edit1[0]) : KA_Edit1[0]);
  NotenDurchschnitt_Edit1->SetColor(Qt::white);
}

// A set-up radio button returns a page that shows results to ready.
void TForm1::BereitNoten_W() {
  if (!Rechenbereit_Noten_W) {
    Rechenbereit_Noten_W = true;
    Rechne_Button1->setText(QStringLiteral("Berechne Note"));
  }
}

void TForm1::SetzeKlassenarbeiten(int anzahl) {
  LeereNoten_W();
  NotenDurchschnitt_Edit1->SetColor(Qt::white);
  BereitNoten_W();
  if (anzahl == 0) {
    KA_GroupBox1->setVisible(false);
    SetFocus(L_Edit1[0]);
    return;
  }
  KA_GroupBox1->setVisible(true);
  KA1_GroupBox1->setVisible(true);
  KA1_Label1->setText(anzahl == 1 ? QStringLiteral("Klassenarbeit")
                                  : QStringLiteral("Klassenarbeiten"));
  if (anzahl == 1) {
    SetFocus(KA_Edit1[0]);
  }
  for (int n = 2; n <= 4; ++n) {
    KA_Edit1[n - 1]->setVisible(n <= anzahl);
  }
  if (anzahl > 1) {
    SetFocus(KA_Edit1[0]);
  }
}

void TForm1::KA0_Radio1Click() {
  SetzeKlassenarbeiten(0);
}
void TForm1::KA1_Radio1Click() {
  SetzeKlassenarbeiten(1);
}
void TForm1::KA2_Radio1Click() {
  SetzeKlassenarbeiten(2);
}
void TForm1::KA3_Radio1Click() {
  SetzeKlassenarbeiten(3);
}
void TForm1::KA4_Radio1Click() {
  SetzeKlassenarbeiten(4);
}

void TForm1::WaehleWichtung_Noten_W(bool andereWichtung) {
  KA_andereW_Edit1->setVisible(andereWichtung);
  Proz1_Label1->setVisible(andereWichtung);
  LeereNoten_W();
  NotenDurchschnitt_Edit1->SetColor(Qt::white);
  BereitNoten_W();
  SetFocus(andereWichtung ? static_cast<QWidget*>(KA_andereW_Edit1) : KA_Edit1[0]);
}

void TForm1::KA_W20_Radio1Click() {
  WaehleWichtung_Noten_W(false);
}
void TForm1::KA_W25_Radio1Click() {
  WaehleWichtung_Noten_W(false);
}
void TForm1::KA_W30_Radio1Click() {
  WaehleWichtung_Noten_W(false);
}
void TForm1::KA_W35_Radio1Click() {
  WaehleWichtung_Noten_W(false);
}
void TForm1::KA_W40_Radio1Click() {
  WaehleWichtung_Noten_W(false);
}
void TForm1::KA_andereW_Radio1Click() {
  WaehleWichtung_Noten_W(true);
}
