// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/punkte_w_page.h"

#include "page/layout.h"

namespace ferolim {

namespace {

// In the order of weightRadios_: constructor and choose() use one index for both, so a new weight
// needs its place in each.
constexpr KlausurWichtung kWichtungen[] = {KlausurWichtung::W40, KlausurWichtung::W50,
                                           KlausurWichtung::Andere};

}  // namespace

PunkteWPage::PunkteWPage(PageContext& context)
    : CalculatorPage(context, Seite::Punkte_W),
      weightRadios_{rowOf("KL1_W40_Radio2"), rowOf("KL1_W50_Radio2"), rowOf("KL1_andereW_Radio2")},
      weightField_(weightField()),
      percentLabel_(rowOf("Proz1_Label2")),
      klausur_(markRows(0).front()),
      sonstige_(markRows(1)) {
  // The typed weight leads back to the exam, the exam on to the other marks, the last to the
  // button.
  chainFields({weightField_}, 2, klausur_);
  chainFields({klausur_}, 2, sonstige_[0]);
  chainFields({sonstige_.begin(), sonstige_.end()}, 2, button());

  for (std::size_t k = 0; k < weightRadios_.size(); ++k) {
    if (controls()[weightRadios_[k]].checked) {
      choices().klausurWichtung = kWichtungen[k];
    }
  }
}

void PunkteWPage::tabStopsAus() {
  for (const int row : weightRadios_) {
    controls().setTabStop(row, false);
  }
  controls().setTabStop(weightField_, false);
}

// A new weight empties the page; a weight typed earlier stays in its field while another weight
// is chosen.
void PunkteWPage::choose(int row) {
  for (std::size_t k = 0; k < weightRadios_.size(); ++k) {
    if (row != weightRadios_[k]) {
      continue;
    }
    choices().klausurWichtung = kWichtungen[k];
    clear();
    moveFocus(wichtung() == KlausurWichtung::Andere ? weightField_ : klausur_);
    return;
  }
  CalculatorPage::choose(row);
}

void PunkteWPage::drawChoices() {
  for (std::size_t k = 0; k < weightRadios_.size(); ++k) {
    controls().setChecked(weightRadios_[k], kWichtungen[k] == wichtung());
  }
  const bool typed = wichtung() == KlausurWichtung::Andere;
  controls().setShown(weightField_, typed);
  controls().setShown(percentLabel_, typed);
}

}  // namespace ferolim
