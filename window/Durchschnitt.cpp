// Pages Noten_D and Punkte_D: plain averages of up to forty marks.

#include "core/calculations.h"
#include "window/PageText.h"
#include "window/TForm1.h"
#include "window/toolkit/DisplayField.h"
#include "window/toolkit/EntryField.h"
#include "window/toolkit/Focus.h"

using namespace ferolim;

namespace {

// Slot n takes the text of fields[n], and no slot is skipped or closed up, so a text's position
// still tells which field it came from: texts[0] is field 1, texts[39] is field 40.
std::array<std::string, 40> textsOf(const std::array<EntryField*, 40>& fields) {
  std::array<std::string, 40> texts;
  for (std::size_t n = 0; n < fields.size(); ++n) {
    texts[n] = textOf(fields[n]);
  }
  return texts;
}

// Entry fields 1 to 40 in number order, then the result field; focus to field 1; white.
void leere(const std::array<EntryField*, 40>& fields, DisplayField* result) {
  // Emptying a field moves no focus by itself: an empty text has length 0, and the fields advance
  // only at length 1 (grades) or 2 (points). The focus call below therefore decides where the
  // cursor ends up.
  for (EntryField* field : fields) {
    field->setText(QString());
  }
  result->setText(QString());
  focusAndSelectIfShown(fields.front());
  result->setBackground(Qt::white);
}

}  // namespace

void TForm1::calculateNoten_D() {
  const DurchschnittErgebnis ergebnis = Rechne_Noten_D(textsOf(N_Edit3), decimalSeparator());
  if (ergebnis.hatFehler()) {
    // With errors the average is not written here; the result's error list goes to showErrors
    // together with the page it concerns.
    showErrors(pageNoten_D_, ergebnis.fehler);
  } else {
    NotenDurchschnitt_Edit3->setText(QString::fromStdString(ergebnis.text));
  }
}

void TForm1::calculatePunkte_D() {
  const DurchschnittErgebnis ergebnis = Rechne_Punkte_D(textsOf(P_Edit4), decimalSeparator());
  if (ergebnis.hatFehler()) {
    showErrors(pagePunkte_D_, ergebnis.fehler);
  } else {
    PunkteDurchschnitt_Edit4->setText(QString::fromStdString(ergebnis.text));
  }
}

void TForm1::NeueEingabe_Noten_D() {
  leere(N_Edit3, NotenDurchschnitt_Edit3);
}
void TForm1::NeueEingabe_Punkte_D() {
  leere(P_Edit4, PunkteDurchschnitt_Edit4);
}
