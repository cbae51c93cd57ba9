// Page Noten_W: weighted grade.

#include <QLabel>

#include "core/calculations.h"
#include "window/Layout.h"
#include "window/PageText.h"
#include "window/TForm1.h"
#include "window/toolkit/DisplayField.h"
#include "window/toolkit/EntryField.h"
#include "window/toolkit/Focus.h"
#include "window/toolkit/RadioButton.h"

using namespace ferolim;

void TForm1::calculateNoten_W() {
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
  eingabe.wichtungText = textOf(KA_andereW_Edit1);
  for (int n = 0; n < 4; ++n) {
    eingabe.klassenarbeiten[n] = textOf(KA_Edit1[n]);
  }
  for (int n = 0; n < 39; ++n) {
    eingabe.sonstigeNoten[n] = textOf(L_Edit1[n]);
  }

  const NotenWErgebnis ergebnis = Rechne_Noten_W(eingabe, decimalSeparator());
  if (ergebnis.hatFehler()) {
    showErrors(pageNoten_W_, ergebnis.fehler);
    return;
  }
  writeIfGiven(KDurchschnitt_Edit1, ergebnis.kDurchschnitt);
  writeIfGiven(LDurchschnitt_Edit1, ergebnis.lDurchschnitt);
  writeIfGiven(NotenDurchschnitt_Edit1, ergebnis.notenDurchschnitt);
  writeIfGiven(Note_Edit1, ergebnis.note);
}

// Takes the page's radio buttons out of the Tab order before every calculation and clearing.
// "drei", "vier", "35 %" and "40 %" are left as they are on purpose: the checked one of them
// stays a Tab stop, as the page has always done.
void TForm1::TabStopsAus_Noten_W() {
  setTabStop(KA_Radio1[0], false);
  setTabStop(KA_Radio1[1], false);
  setTabStop(KA_Radio1[2], false);
  setTabStop(KA_W20_Radio1, false);
  setTabStop(KA_W25_Radio1, false);
  setTabStop(KA_W30_Radio1, false);
  setTabStop(KA_andereW_Radio1, false);
  setTabStop(KA_andereW_Edit1, false);
}

// The 47 fields of the page in their order; the typed weight is not among them.
void TForm1::clearFieldsNoten_W() {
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
  clearFieldsNoten_W();
  focusAndSelectIfShown(KA_GroupBox1->isHidden() ? static_cast<QWidget*>(L_Edit1[0]) : KA_Edit1[0]);
  NotenDurchschnitt_Edit1->setBackground(Qt::white);
}

void TForm1::showClassTests(int count) {
  clearForNewChoice(pageNoten_W_);
  if (count == 0) {
    KA_GroupBox1->setVisible(false);
    focusAndSelectIfShown(L_Edit1[0]);
    return;
  }
  KA_GroupBox1->setVisible(true);
  KA1_GroupBox1->setVisible(true);
  KA1_Label1->setText(count == 1 ? QStringLiteral("Klassenarbeit")
                                 : QStringLiteral("Klassenarbeiten"));
  growToCaption(KA1_Label1);
  // With one class test the focus moves before the other fields are hidden, with more after
  // they are shown; either way it lands in KA1_Edit1.
  if (count == 1) {
    focusAndSelectIfShown(KA_Edit1[0]);
  }
  for (int n = 2; n <= 4; ++n) {
    KA_Edit1[n - 1]->setVisible(n <= count);
  }
  if (count > 1) {
    focusAndSelectIfShown(KA_Edit1[0]);
  }
}

void TForm1::KA0_Radio1Click() {
  showClassTests(0);
}
void TForm1::KA1_Radio1Click() {
  showClassTests(1);
}
void TForm1::KA2_Radio1Click() {
  showClassTests(2);
}
void TForm1::KA3_Radio1Click() {
  showClassTests(3);
}
void TForm1::KA4_Radio1Click() {
  showClassTests(4);
}

void TForm1::chooseWeightNoten_W(bool typedWeight) {
  KA_andereW_Edit1->setVisible(typedWeight);
  Proz1_Label1->setVisible(typedWeight);
  clearForNewChoice(pageNoten_W_);
  focusAndSelectIfShown(typedWeight ? static_cast<QWidget*>(KA_andereW_Edit1) : KA_Edit1[0]);
}

void TForm1::KA_W20_Radio1Click() {
  chooseWeightNoten_W(false);
}
void TForm1::KA_W25_Radio1Click() {
  chooseWeightNoten_W(false);
}
void TForm1::KA_W30_Radio1Click() {
  chooseWeightNoten_W(false);
}
void TForm1::KA_W35_Radio1Click() {
  chooseWeightNoten_W(false);
}
void TForm1::KA_W40_Radio1Click() {
  chooseWeightNoten_W(false);
}
void TForm1::KA_andereW_Radio1Click() {
  chooseWeightNoten_W(true);
}
