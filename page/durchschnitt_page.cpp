#include "page/durchschnitt_page.h"

#include "core/calculations.h"
#include "core/rechenweg.h"
#include "page/layout.h"

namespace ferolim {

namespace {

bool isNotenD(Seite seite) {
  return seite == Seite::Noten_D;
}

}  // namespace

DurchschnittPage::DurchschnittPage(PageContext& context, Seite seite)
    : CalculatorPage(context, seite, isNotenD(seite) ? "Noten_D" : "Punkte_D",
                     isNotenD(seite) ? "Rechne_Button3" : "Rechne_Button4",
                     isNotenD(seite) ? "NotenDurchschnitt_Edit3" : "PunkteDurchschnitt_Edit4"),
      marks_(isNotenD(seite) ? rowsOf("N", "_Edit3", 1, 40) : rowsOf("P", "_Edit4", 1, 40)),
      result_(mainResult()) {
  setFields({result_}, {result_}, marks_);
  // By number, the last field to the button.
  chainFields(marks_, isNotenD(seite) ? 1 : 2, button());
}

void DurchschnittPage::calculate() {
  std::array<std::string, 40> texts;
  for (std::size_t n = 0; n < texts.size(); ++n) {
    texts[n] = controls()[marks_[n]].text;
  }
  const DurchschnittErgebnis ergebnis = isNotenD(seite())
                                            ? Rechne_Noten_D(texts, decimalSeparator())
                                            : Rechne_Punkte_D(texts, decimalSeparator());
  if (ergebnis.hatFehler()) {
    showErrors(ergebnis.fehler);
  } else {
    controls().setText(result_, ergebnis.text);
    showRechenweg(isNotenD(seite()) ? Rechenweg_Noten_D(texts, ergebnis, decimalSeparator())
                                    : Rechenweg_Punkte_D(texts, ergebnis, decimalSeparator()));
  }
}

// Fields 1 to 40 in number order, then the result; the focus to field 1; the result white.
void DurchschnittPage::neueEingabe() {
  emptyFields(marks_);
  controls().setText(result_, {});
  moveFocus(marks_.front());
  controls().setError(result_, false);
}

}  // namespace ferolim
