#include "page/durchschnitt_page.h"

#include "page/layout.h"

namespace ferolim {

namespace {

bool isNotenD(Seite seite) {
  return seite == Seite::Noten_D;
}

}  // namespace

DurchschnittPage::DurchschnittPage(PageContext& context, Seite seite)
    : CalculatorPage(context, seite), marks_(markRows(0)), result_(mainResult()) {
  // By number, the last field to the button.
  chainFields({marks_.begin(), marks_.end()}, isNotenD(seite) ? 1 : 2, button());
}

// Fields 1 to 40 in number order, then the result; the focus to field 1; the result white.
void DurchschnittPage::neueEingabe() {
  emptyFields({marks_.begin(), marks_.end()});
  controls().setText(result_, {});
  moveFocus(marks_.front());
  controls().setError(result_, false);
}

}  // namespace ferolim
