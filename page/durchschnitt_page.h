// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page/calculator_page.h"

namespace ferolim {

// Pages Noten_D and Punkte_D: the plain average of up to forty grades or point marks. The two
// pages differ only in their controls and in which marks they accept.
class DurchschnittPage : public CalculatorPage {
 public:
  // Seite::Noten_D or Seite::Punkte_D.
  DurchschnittPage(PageContext& context, Seite seite);
};

}  // namespace ferolim
