// Page Punkte_W: weighted points.

#include <QLabel>

#include "core/calculations.h"
#include "window/PageText.h"
#include "window/TForm1.h"
#include "window/toolkit/DisplayField.h"
#include "window/toolkit/EntryField.h"
#include "window/toolkit/Focus.h"
#include "window/toolkit/RadioButton.h"

using namespace ferolim;

// Passes the page's texts on unparsed, with the locale's decimal separator. The outcome takes one
// of two paths: errors go to showErrors, results to the three result fields.
void TForm1::calculatePunkte_W() {
  PunkteWEingabe eingabe;
  eingabe.klausur = textOf(KL1_Edit2);
  if (KL1_W40_Radio2->isChecked()) {
    eingabe.wichtung = KlausurWichtung::W40;
  } else if (KL1_W50_Radio2->isChecked()) {
    eingabe.wichtung = KlausurWichtung::W50;
  } else {
    // Also covers the case that no button is checked.
    eingabe.wichtung = KlausurWichtung::Andere;
  }
  // Read whichever weight is chosen, so text left in the hidden field goes along; wichtung carries
  // the choice.
  eingabe.wichtungText = textOf(KL1_andereW_Edit2);
  for (int n = 0; n < 16; ++n) {
    eingabe.sonstigePunkte[n] = textOf(P_Edit2[n]);
  }

  const PunkteWErgebnis ergebnis = Rechne_Punkte_W(eingabe, decimalSeparator());
  if (ergebnis.hatFehler()) {
    showErrors(pagePunkte_W_, ergebnis.fehler);
    return;
  }
  // A missing value leaves its field as it stands: writeIfGiven does not empty it.
  writeIfGiven(PDurchschnitt_Edit2, ergebnis.pDurchschnitt);
  writeIfGiven(PunkteDurchschnitt_Edit2, ergebnis.punkteDurchschnitt);
  writeIfGiven(Punkte_Edit2, ergebnis.punkte);
}

void TForm1::TabStopsAus_Punkte_W() {
  setTabStop(KL1_W40_Radio2, false);
  setTabStop(KL1_W50_Radio2, false);
  setTabStop(KL1_andereW_Radio2, false);
  setTabStop(KL1_andereW_Edit2, false);
}

// The 20 fields of the page in their order; the typed weight is not among them.
void TForm1::clearFieldsPunkte_W() {
  KL1_Edit2->setText(QString());
  for (EntryField* field : P_Edit2) {
    field->setText(QString());
  }
  PDurchschnitt_Edit2->setText(QString());
  PunkteDurchschnitt_Edit2->setText(QString());
  Punkte_Edit2->setText(QString());
}

void TForm1::NeueEingabe_Punkte_W() {
  clearFieldsPunkte_W();
  focusAndSelectIfShown(KL1_Edit2);
  // setText leaves the background alone, so without this a red set by FehlerAnzeige would outlast
  // the clearing.
  PunkteDurchschnitt_Edit2->setBackground(Qt::white);
}

// Visibility is set before the focus moves, because a hidden field cannot take the focus when the
// typed weight is chosen.
void TForm1::chooseWeightPunkte_W(bool typedWeight) {
  KL1_andereW_Edit2->setVisible(typedWeight);
  Proz1_Label2->setVisible(typedWeight);
  clearForNewChoice(pagePunkte_W_);
  focusAndSelectIfShown(typedWeight ? static_cast<QWidget*>(KL1_andereW_Edit2) : KL1_Edit2);
}

void TForm1::KL1_W40_Radio2Click() {
  chooseWeightPunkte_W(false);
}
void TForm1::KL1_W50_Radio2Click() {
  chooseWeightPunkte_W(false);
}
void TForm1::KL1_andereW_Radio2Click() {
  chooseWeightPunkte_W(true);
}
