/*
 * Connects the controls of the weighted points page with the core's calculation. The constructor
 * looks up the layout rows once and registers them with the base class; after that, fields are
 * addressed by these row numbers. Choosing a weight changes wichtung_, shows or hides the typed
 * percentage and clears the marks and results. calculate() reads the field texts together with
 * wichtung_ and returns either a refusal or the results as one PageOutcome, without writing to a
 * control itself.
 */
#include "page/punkte_w_page.h"

#include "core/rechenweg.h"
#include "page/layout.h"

namespace ferolim {

namespace {

// In the order of weightRadios_: constructor and choose() use one index for both, so a new weight
// needs its place in each.
constexpr KlausurWichtung kWichtungen[] = {KlausurWichtung::W40, KlausurWichtung::W50,
                                           KlausurWichtung::Andere};

}  // namespace

PunkteWPage::PunkteWPage(PageContext& context)
    : CalculatorPage(context, Seite::Punkte_W, "Punkte_W", "Rechne_Button2",
                     "PunkteDurchschnitt_Edit2"),
      weightRadios_{rowOf("KL1_W40_Radio2"), rowOf("KL1_W50_Radio2"), rowOf("KL1_andereW_Radio2")},
      weightField_(rowOf("KL1_andereW_Edit2")),
      percentLabel_(rowOf("Proz1_Label2")),
      klausur_(rowOf("KL1_Edit2")),
      sonstige_(rowsOf<kSonstigePunkteFelder>("P", "_Edit2")),
      pDurchschnitt_(rowOf("PDurchschnitt_Edit2")),
      punkteDurchschnitt_(mainResult()),
      punkte_(rowOf("Punkte_Edit2")) {
  cleared_.push_back(klausur_);
  cleared_.insert(cleared_.end(), sonstige_.begin(), sonstige_.end());
  cleared_.insert(cleared_.end(), {pDurchschnitt_, punkteDurchschnitt_, punkte_});

  // The typed weight is an entry field but not in cleared_, so clearing the page leaves it alone.
  std::vector<int> entries{weightField_, klausur_};
  entries.insert(entries.end(), sonstige_.begin(), sonstige_.end());
  setFields({pDurchschnitt_, punkteDurchschnitt_, punkte_}, {punkteDurchschnitt_, punkte_},
            std::move(entries));

  // The typed weight leads back to the exam, the exam on to the other marks, the last to the
  // button.
  chainFields({weightField_}, 2, klausur_);
  chainFields({klausur_}, 2, sonstige_[0]);
  chainFields({sonstige_.begin(), sonstige_.end()}, 2, button());

  // Takes over the radio button that is already checked; if none is, the default of W40 stays.
  for (std::size_t k = 0; k < weightRadios_.size(); ++k) {
    if (controls()[weightRadios_[k]].checked) {
      wichtung_ = kWichtungen[k];
    }
  }
}

PageOutcome PunkteWPage::calculate() const {
  PunkteWEingabe eingabe;
  eingabe.klausur = controls()[klausur_].text;
  eingabe.wichtung = wichtung_;
  eingabe.wichtungText = controls()[weightField_].text;
  // The loop uses one index for both arrays, so their sizes must agree.
  static_assert(std::tuple_size_v<decltype(eingabe.sonstigePunkte)> ==
                std::tuple_size_v<decltype(sonstige_)>);
  for (std::size_t n = 0; n < eingabe.sonstigePunkte.size(); ++n) {
    eingabe.sonstigePunkte[n] = controls()[sonstige_[n]].text;
  }
  PunkteWErgebnis ergebnis = Rechne_Punkte_W(eingabe, decimalSeparator());
  // Leaves before the worked calculation is built, so that one is made only from a result without
  // errors.
  if (ergebnis.hatFehler()) {
    return refusedOutcome(std::move(ergebnis.fehler));
  }
  std::vector<std::string> rechenweg = Rechenweg_Punkte_W(eingabe, ergebnis, decimalSeparator());
  // The texts first: the result is moved into the outcome beside them.
  std::vector<std::pair<int, std::optional<std::string>>> texts{
      {pDurchschnitt_, ergebnis.pDurchschnitt},
      {punkteDurchschnitt_, ergebnis.punkteDurchschnitt},
      {punkte_, ergebnis.punkte}};
  return resultsOutcome(std::move(texts), std::move(ergebnis), std::move(rechenweg));
}

// The weight, chosen or typed, survives; the focus goes to the exam even when the typed weight is
// in use.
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
    // calculate() goes by this value, not by the radio buttons, so it has to change with every
    // choice.
    wichtung_ = kWichtungen[k];
    const bool typed = wichtung_ == KlausurWichtung::Andere;
    controls().setShown(weightField_, typed);
    controls().setShown(percentLabel_, typed);
    clearForNewChoice(cleared_);
    moveFocus(typed ? weightField_ : klausur_);
    return;
  }
  // Rows that are not weight buttons are left to the base class.
  CalculatorPage::choose(row);
}

}  // namespace ferolim
