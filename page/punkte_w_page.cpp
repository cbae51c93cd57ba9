#include "page/punkte_w_page.h"

#include "page/layout.h"

namespace ferolim {

namespace {

constexpr KlausurWichtung kWichtungen[] = {KlausurWichtung::W40, KlausurWichtung::W50,
                                           KlausurWichtung::Andere};

}  // namespace

PunkteWPage::PunkteWPage(PageContext& context)
    : CalculatorPage(context, Seite::Punkte_W),
      weightRadios_{rowOf("KL1_W40_Radio2"), rowOf("KL1_W50_Radio2"), rowOf("KL1_andereW_Radio2")},
      weightField_(weightField()),
      percentLabel_(rowOf("Proz1_Label2")),
      klausur_(markRows(0).front()),
      sonstige_(markRows(1)),
      pDurchschnitt_(rowOf("PDurchschnitt_Edit2")),
      punkteDurchschnitt_(mainResult()),
      punkte_(rowOf("Punkte_Edit2")) {
  cleared_.push_back(klausur_);
  cleared_.insert(cleared_.end(), sonstige_.begin(), sonstige_.end());
  cleared_.insert(cleared_.end(), {pDurchschnitt_, punkteDurchschnitt_, punkte_});

  // The typed weight leads back to the exam, the exam on to the other marks, the last to the
  // button.
  chainFields({weightField_}, 2, klausur_);
  chainFields({klausur_}, 2, sonstige_[0]);
  chainFields({sonstige_.begin(), sonstige_.end()}, 2, button());

  for (std::size_t k = 0; k < weightRadios_.size(); ++k) {
    if (controls()[weightRadios_[k]].checked) {
      wichtung_ = kWichtungen[k];
    }
  }
}

CalculationSetup PunkteWPage::choices() const {
  CalculationSetup setup;
  setup.seite = seite();
  setup.klausurWichtung = wichtung_;
  setup.klausurWichtungText = controls()[weightField_].text;
  return setup;
}

void PunkteWPage::neueEingabe() {
  emptyFields(cleared_);
  moveFocus(klausur_);
  controls().setError(punkteDurchschnitt_, false);
}

void PunkteWPage::tabStopsAus() {
  for (const int row : weightRadios_) {
    controls().setTabStop(row, false);
  }
  controls().setTabStop(weightField_, false);
}

// A weight typed earlier stays in its field while another weight is chosen.
void PunkteWPage::choose(int row) {
  for (std::size_t k = 0; k < weightRadios_.size(); ++k) {
    if (row != weightRadios_[k]) {
      continue;
    }
    wichtung_ = kWichtungen[k];
    const bool typed = wichtung_ == KlausurWichtung::Andere;
    controls().setShown(weightField_, typed);
    controls().setShown(percentLabel_, typed);
    clearForNewChoice(cleared_);
    moveFocus(typed ? weightField_ : klausur_);
    return;
  }
  CalculatorPage::choose(row);
}

}  // namespace ferolim
