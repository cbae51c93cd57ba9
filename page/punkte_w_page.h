#pragma once

#include <vector>

#include "core/calculations.h"
#include "page/calculator_page.h"

namespace ferolim {

// Page Punkte_W: weighted points. One exam weighted 40 %, 50 % or a typed percentage, and up to
// 16 other point marks that count with the rest.
class PunkteWPage : public CalculatorPage {
 public:
  explicit PunkteWPage(PageContext& context);

  KlausurWichtung wichtung() const { return wichtung_; }

  void choose(int row) override;

 private:
  CalculationSetup choices() const override;
  void neueEingabe() override;
  void tabStopsAus() override;

  std::vector<int> weightRadios_;  // KL1_W40_Radio2, KL1_W50_Radio2, KL1_andereW_Radio2
  int weightField_;
  int percentLabel_;
  int klausur_;
  const std::vector<int>& sonstige_;  // P1_Edit2 to P16_Edit2
  int pDurchschnitt_;
  int punkteDurchschnitt_;
  int punkte_;
  // The 20 fields every clearing empties, in this order; the typed weight is not among them.
  std::vector<int> cleared_;

  KlausurWichtung wichtung_ = KlausurWichtung::W40;
};

}  // namespace ferolim
