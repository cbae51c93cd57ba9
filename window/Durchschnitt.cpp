// Pages Noten_D and Punkte_D: plain averages of up to forty marks.

#include "core/calculations.h"
#include "window/PageText.h"
#include "window/TForm1.h"

using namespace ferolim;

namespace {

std::array<std::string, 40> TextsOf(const std::array<EntryField*, 40>& fields) {
  std::array<std::string, 40> texts;
  for (std::size_t n = 0; n < fields.size(); ++n) {
    texts[n] = TextOf(fields[n]);
  }
  return texts;
}

void Zeige(DisplayField* field, const DurchschnittErgebnis& ergebnis) {
  if (ergebnis.hatFehler()) {
    FehlerAnzeige(field);
  } else {
    field->setText(QString::fromStdString(ergebnis.text));
  }
}

// Entry fields 1 to 40 in number order, then the result field; focus to field 1; white.
void Leere(const std::array<EntryField*, 40>& fields, DisplayField* result) {
  for (EntryField* field : fields) {
    field->setText(QString());
  }
  result->setText(QString());
  SetFocus(fields.front());
  result->SetColor(Qt::white);
}

}  // namespace

void TForm1::Rechne_Button3Click() {
  Rechenbereit_Noten_D = !Rechenbereit_Noten_D;
  if (Rechenbereit_Noten_D) {
    NeueEingabe_Noten_D();
    Rechne_Button3->setText(QStringLiteral("Berechne Notendurchschnitt"));
  } else {
    Rechne_Noten_D();
    Rechne_Button3->setText(QStringLiteral("Neue Eingabe"));
  }
}

void TForm1::Rechne_Button4Click() {
  Rechenbereit_Punkte_D = !Rechenbereit_Punkte_D;
  if (Rechenbereit_Punkte_D) {
    NeueEingabe_Punkte_D();
    Rechne_Button4->setText(QStringLiteral("Berechne Punktedurchschnitt"));
  } else {
    Rechne_Punkte_D();
    Rechne_Button4->setText(QStringLiteral("Neue Eingabe"));
  }
}

void TForm1::Rechne_Noten_D() {
  Zeige(NotenDurchschnitt_Edit3, ferolim::Rechne_Noten_D(TextsOf(N_Edit3), DecimalSeparator()));
}

void TForm1::Rechne_Punkte_D() {
  Zeige(PunkteDurchschnitt_Edit4, ferolim::Rechne_Punkte_D(TextsOf(P_Edit4), DecimalSeparator()));
}

void TForm1::NeueEingabe_Noten_D() {
  Leere(N_Edit3, NotenDurchschnitt_Edit3);
}
void TForm1::NeueEingabe_Punkte_D() {
  Leere(P_Edit4, PunkteDurchschnitt_Edit4);
}
