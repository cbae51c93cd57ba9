// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/calculations.h"
#include "page/calculator_page.h"

namespace ferolim {

// Page Noten_W: weighted grade. No class test or up to four, whose average counts with the
// chosen weight (20 % to 40 % or a typed one), and up to 39 other grades that count with the rest.
class NotenWPage : public CalculatorPage {
 public:
  explicit NotenWPage(PageContext& context);

  int anzahlKlassenarbeiten() const { return choices().anzahlKlassenarbeiten; }
  KlassenarbeitWichtung wichtung() const { return choices().klassenarbeitWichtung; }

  void choose(int row) override;

 private:
  void tabStopsAus() override;
  int advanceTarget(int row) const override;
  void drawChoices() override;

  std::vector<int> countRadios_;   // KA0_Radio1 ("keine") to KA4_Radio1 ("vier")
  std::vector<int> weightRadios_;  // KA_W20_Radio1 to KA_W40_Radio1, KA_andereW_Radio1
  int weightField_;
  int percentLabel_;
  int classTestBox_;
  int classTestFrame_;
  int classTestLabel_;
  const std::vector<int>& klassenarbeiten_;  // KA1_Edit1 to KA4_Edit1
  const std::vector<int>& sonstige_;         // L1_Edit1 to L39_Edit1
};

}  // namespace ferolim
