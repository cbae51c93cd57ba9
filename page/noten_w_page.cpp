// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/noten_w_page.h"

#include "page/layout.h"

namespace ferolim {

namespace {

constexpr KlassenarbeitWichtung kWichtungen[] = {
    KlassenarbeitWichtung::W20, KlassenarbeitWichtung::W25, KlassenarbeitWichtung::W30,
    KlassenarbeitWichtung::W35, KlassenarbeitWichtung::W40, KlassenarbeitWichtung::Andere};

}  // namespace

NotenWPage::NotenWPage(PageContext& context)
    : CalculatorPage(context, Seite::Noten_W),
      countRadios_(rowsOf("KA", "_Radio1", 0, 4)),
      weightRadios_{rowOf("KA_W20_Radio1"), rowOf("KA_W25_Radio1"), rowOf("KA_W30_Radio1"),
                    rowOf("KA_W35_Radio1"), rowOf("KA_W40_Radio1"), rowOf("KA_andereW_Radio1")},
      weightField_(weightField()),
      percentLabel_(rowOf("Proz1_Label1")),
      classTestBox_(rowOf("KA_GroupBox1")),
      classTestFrame_(rowOf("KA1_GroupBox1")),
      classTestLabel_(rowOf("KA1_Label1")),
      klassenarbeiten_(markRows(0)),
      sonstige_(markRows(1)) {
  // The typed weight leads back to the first class test; the class tests lead on as far as the
  // chosen count reaches (advanceTarget), then to the other grades; the last to the button.
  chainFields({weightField_}, 2, klassenarbeiten_[0]);
  chainFields({klassenarbeiten_.begin(), klassenarbeiten_.end()}, 1, sonstige_[0]);
  chainFields({sonstige_.begin(), sonstige_.end()}, 1, button());

  for (std::size_t k = 0; k < countRadios_.size(); ++k) {
    if (controls()[countRadios_[k]].checked) {
      choices().anzahlKlassenarbeiten = static_cast<int>(k);
    }
  }
  for (std::size_t k = 0; k < weightRadios_.size(); ++k) {
    if (controls()[weightRadios_[k]].checked) {
      choices().klassenarbeitWichtung = kWichtungen[k];
    }
  }
}

// Before every calculation and clearing. "drei", "vier", "35 %" and "40 %" are left as they are
// on purpose: the chosen one of them stays a Tab stop, as the page has always done.
void NotenWPage::tabStopsAus() {
  for (const int row : {countRadios_[0], countRadios_[1], countRadios_[2], weightRadios_[0],
                        weightRadios_[1], weightRadios_[2], weightRadios_[5], weightField_}) {
    controls().setTabStop(row, false);
  }
}

// Class test n leads to class test n + 1 only while the chosen count reaches it; otherwise on to
// the other grades.
int NotenWPage::advanceTarget(int row) const {
  for (int n = 1; n < 4; ++n) {
    if (row == klassenarbeiten_[std::size_t(n - 1)] && anzahlKlassenarbeiten() <= n) {
      return sonstige_[0];
    }
  }
  return CalculatorPage::advanceTarget(row);
}

// A new count or weight empties the page; a weight typed earlier stays in its field while another
// weight is chosen.
void NotenWPage::choose(int row) {
  for (std::size_t k = 0; k < countRadios_.size(); ++k) {
    if (row == countRadios_[k]) {
      choices().anzahlKlassenarbeiten = static_cast<int>(k);
      clear();
      moveFocus(k == 0 ? sonstige_[0] : klassenarbeiten_[0]);
      return;
    }
  }
  for (std::size_t k = 0; k < weightRadios_.size(); ++k) {
    if (row == weightRadios_[k]) {
      choices().klassenarbeitWichtung = kWichtungen[k];
      clear();
      moveFocus(wichtung() == KlassenarbeitWichtung::Andere ? weightField_ : klassenarbeiten_[0]);
      return;
    }
  }
  CalculatorPage::choose(row);
}

// The chosen count and weight checked; without class tests their box is hidden and the fields
// in it stay as they were.
void NotenWPage::drawChoices() {
  const int count = anzahlKlassenarbeiten();
  for (std::size_t k = 0; k < countRadios_.size(); ++k) {
    controls().setChecked(countRadios_[k], static_cast<int>(k) == count);
  }
  for (std::size_t k = 0; k < weightRadios_.size(); ++k) {
    controls().setChecked(weightRadios_[k], kWichtungen[k] == wichtung());
  }
  controls().setShown(classTestBox_, count > 0);
  if (count > 0) {
    controls().setShown(classTestFrame_, true);
    controls().setCaption(classTestLabel_, count == 1 ? "Klassenarbeit" : "Klassenarbeiten");
    for (int n = 2; n <= 4; ++n) {
      controls().setShown(klassenarbeiten_[std::size_t(n - 1)], n <= count);
    }
  }
  const bool typed = wichtung() == KlassenarbeitWichtung::Andere;
  controls().setShown(weightField_, typed);
  controls().setShown(percentLabel_, typed);
}

}  // namespace ferolim
