#pragma once

#include <array>
#include <vector>

#include "core/calculations.h"

#include "page/calculator_page.h"

namespace ferolim {

// Pages Noten_D and Punkte_D: the plain average of up to forty grades or point marks. The two
// pages differ only in their controls and in which marks they accept.
class DurchschnittPage : public CalculatorPage {
 public:
  // Seite::Noten_D or Seite::Punkte_D.
  DurchschnittPage(PageContext& context, Seite seite);

 private:
  PageOutcome calculate() const override;
  void neueEingabe() override;

  // N1_Edit3 to N40_Edit3, or P1_Edit4 to P40_Edit4: as many as the core reads.
  std::array<int, kDurchschnittFelder> marks_;
  int result_;
};

}  // namespace ferolim
