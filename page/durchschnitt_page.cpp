// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/durchschnitt_page.h"

namespace ferolim {

DurchschnittPage::DurchschnittPage(PageContext& context, Seite seite)
    : CalculatorPage(context, seite) {
  // By number, the last field to the button; grades have one character, points two.
  const std::vector<int>& marks = markRows(0);
  chainFields(marks, seite == Seite::Noten_D ? 1 : 2, button());
}

}  // namespace ferolim
