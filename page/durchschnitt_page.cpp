/*
 * Serves both average pages with one class: isNotenD() picks the control names, the core function
 * and the Rechenweg function that belong to the Seite passed in. The constructor turns the names
 * into rows once. calculate() then copies the texts out of those rows, hands them to the core and
 * wraps either the error or the result in a PageOutcome; it is const and leaves the writing of
 * results to whoever takes the outcome.
 */
#include "page/durchschnitt_page.h"

#include "core/calculations.h"
#include "core/rechenweg.h"
#include "page/layout.h"

namespace ferolim {

namespace {

bool isNotenD(Seite seite) {
  return seite == Seite::Noten_D;
}

}  // namespace

DurchschnittPage::DurchschnittPage(PageContext& context, Seite seite)
    : CalculatorPage(context, seite, isNotenD(seite) ? "Noten_D" : "Punkte_D",
                     isNotenD(seite) ? "Rechne_Button3" : "Rechne_Button4",
                     isNotenD(seite) ? "NotenDurchschnitt_Edit3" : "PunkteDurchschnitt_Edit4"),
      marks_(isNotenD(seite) ? rowsOf<kDurchschnittFelder>("N", "_Edit3")
                             : rowsOf<kDurchschnittFelder>("P", "_Edit4")),
      result_(mainResult()) {
  setFields({result_}, {result_}, {marks_.begin(), marks_.end()});
  // By number, the last field to the button.
  chainFields({marks_.begin(), marks_.end()}, isNotenD(seite) ? 1 : 2, button());
}

PageOutcome DurchschnittPage::calculate() const {
  std::array<std::string, kDurchschnittFelder> texts;
  // The loop uses one index for both arrays, so they must have the same length.
  static_assert(std::tuple_size_v<decltype(texts)> == std::tuple_size_v<decltype(marks_)>);
  for (std::size_t n = 0; n < texts.size(); ++n) {
    texts[n] = controls()[marks_[n]].text;
  }
  const bool noten = isNotenD(seite());
  DurchschnittErgebnis ergebnis = noten ? Rechne_Noten_D(texts, decimalSeparator())
                                        : Rechne_Punkte_D(texts, decimalSeparator());
  // A refused input ends here, so no Rechenweg is built from a result that carries an error.
  if (ergebnis.hatFehler()) {
    return refusedOutcome(std::move(ergebnis.fehler));
  }
  // Built while ergebnis is still whole, since the return statement moves it away.
  std::vector<std::string> rechenweg =
      noten ? Rechenweg_Noten_D(texts, ergebnis, decimalSeparator())
            : Rechenweg_Punkte_D(texts, ergebnis, decimalSeparator());
  // The text first: the result is moved into the outcome beside it.
  std::vector<std::pair<int, std::optional<std::string>>> written{{result_, ergebnis.text}};
  return resultsOutcome(std::move(written), std::move(ergebnis), std::move(rechenweg));
}

// Fields 1 to 40 in number order, then the result; the focus to field 1; the result white.
void DurchschnittPage::neueEingabe() {
  emptyFields({marks_.begin(), marks_.end()});
  controls().setText(result_, {});
  moveFocus(marks_.front());
  controls().setError(result_, false);
}

}  // namespace ferolim
