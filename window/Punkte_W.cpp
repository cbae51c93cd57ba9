// Page Punkte_W: weighted points.

#include "core/calculations.h"
#include "window/PageText.h"
#include "window/TForm1.h"

using namespace ferolim;

void TForm1::Rechne_Button2Click() {
  TabStopsAus_Punkte_W();
  Rechenbereit_Punkte_W = !Rechenbereit_Punkte_W;
  if (Rechenbereit_Punkte_W) {
    NeueEingabe_Punkte_W();
    Rechne_Button2->setText(QStringLiteral("Berechne Punkte"));
  } else {
    Rechne_Punkte_W();
    Rechne_Button2->setText(QStringLiteral("Neue Eingabe"));
  }
}

void TForm1::Rechne_Punkte_W() {
  PunkteWEingabe eingabe;
  eingabe.klausur = TextOf(KL1_Edit2);
  if (KL1_W40_Radio2->isChecked()) {
    eingabe.wichtung = KlausurWichtung::W40;
  } else if (KL1_W50_Radio2->isChecked()) {
    eingabe.wichtung = KlausurWichtung::W50;
  } else {
    eingabe.wichtung = KlausurWichtung::Andere;
  }
  eingabe.wichtungText = TextOf(KL1_andereW_Edit2);
  for (int n = 0; n < 16; ++n) {
    eingabe.sonstigePunkte[n] = TextOf(P_Edit2[n]);
  }

  const PunkteWErgebnis ergebnis = ferolim::Rechne_Punkte_W(eingabe, DecimalSeparator());
  if (ergebnis.hatFehler()) {
    FehlerAnzeige(PunkteDurchschnitt_Edit2);
    return;
  }
  WriteIfGiven(PDurchschnitt_Edit2, ergebnis.pDurchschnitt);
  WriteIfGiven(PunkteDurchschnitt_Edit2, ergebnis.punkteDurchschnitt);
  WriteIfGiven(Punkte_Edit2, ergebnis.punkte);
}

void TForm1::TabStopsAus_Punkte_W() {
  SetTabStop(KL1_W40_Radio2, false);
  SetTabStop(KL1_W50_Radio2, false);
  SetTabStop(KL1_andereW_Radio2, false);
  SetTabStop(KL1_andereW_Edit2, false);
}

// The 20 fields of the page in their order; the typed weight is not among them.
void TForm1::LeerePunkte_W() {
  KL1_Edit2->setText(QString());
  for (EntryField* field : P_Edit2) {
    field->setText(QString());
  }
  PDurchschnitt_Edit2->setText(QString());
  PunkteDurchschnitt_Edit2->setText(QString());
  Punkte_Edit2->setText(QString());
}

void TForm1::NeueEingabe_Punkte_W() {
  LeerePunkte_W();
  SetFocus(KL1_Edit2);
  PunkteDurchschnitt_Edit2->SetColor(Qt::white);
}

void TForm1::BereitPunkte_W() {
  if (!Rechenbereit_Punkte_W) {
    Rechenbereit_Punkte_W = true;
    Rechne_Button2->setText(QStringLiteral("Berechne Punkte"));
  }
}

void TForm1::WaehleWichtung_Punkte_W(bool andereWichtung) {
  KL1_andereW_Edit2->setVisible(andereWichtung);
  Proz1_Label2->setVisible(andereWichtung);
  LeerePunkte_W();
  PunkteDurchschnitt_Edit2->SetColor(Qt::white);
  BereitPunkte_W();
  SetFocus(andereWichtung ? static_cast<QWidget*>(KL1_andereW_Edit2) : KL1_Edit2);
}

void TForm1::KL1_W40_Radio2Click() {
  WaehleWichtung_Punkte_W(false);
}
void TForm1::KL1_W50_Radio2Click() {
  WaehleWichtung_Punkte_W(false);
}
void TForm1::KL1_andereW_Radio2Click() {
  WaehleWichtung_Punkte_W(true);
}
