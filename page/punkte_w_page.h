// SPDX-License-Identifier: GPL-3.0-or-later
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

  KlausurWichtung wichtung() const { return choices().klausurWichtung; }

  void choose(int row) override;

 private:
  void tabStopsAus() override;
  void drawChoices() override;

  std::vector<int> weightRadios_;  // KL1_W40_Radio2, KL1_W50_Radio2, KL1_andereW_Radio2
  int weightField_;
  int percentLabel_;
  int klausur_;
  const std::vector<int>& sonstige_;  // P1_Edit2 to P16_Edit2
};

}  // namespace ferolim
