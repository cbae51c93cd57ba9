// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/calculations.h"
#include "core/fehler.h"

namespace ferolim {

// What a calculator page shows, kept as one value: the page draws its rows from it and answers
// every question about its results (the error's reason, the one-line results, the copy text, the
// Rechenweg) from it, never from the controls' state. Its own texts (the reason, the summary, the
// Rechenweg) are what every view says of the outcome: a field's tooltip and description on the
// desktop, the page's status in the browser.
struct PageOutcome {
  enum class State {
    Ready,    // the button offers a calculation; no results, no error
    Results,  // a calculation succeeded: result texts, numbers, Rechenweg
    Refused,  // a calculation refused the page's texts: the error display
  };
  State state = State::Ready;

  // Results: each result field's new text, in the order the page writes them.
  struct ResultText {
    int row = -1;
    std::string text;
  };
  std::vector<ResultText> resultTexts;
  // Results: what the core computed, texts and numbers.
  std::variant<std::monostate, NotenWErgebnis, PunkteWErgebnis, DurchschnittErgebnis> ergebnis;
  // Results: the worked calculation, one line each, and the same lines joined by "\n".
  std::vector<std::string> rechenweg;
  std::string rechenwegText;
  // Results: what a reader hears of them, each result named by its field's label
  // ("Durchschnitt 3,375", "Note 3"), in the page's order; a field without a text is left out.
  std::vector<std::string> summary;

  // Refused: every refusal in the order the page reads its fields, and the first one's reason.
  std::vector<Fehlerstelle> refusals;
  std::string reason;

  bool ready() const { return state == State::Ready; }
  bool hasResults() const { return state == State::Results; }
  bool refused() const { return state == State::Refused; }
  // The summary joined by `separator` ("Durchschnitt 3,375, Note 3"); after a refusal the reason;
  // "" while the page is ready.
  std::string summaryText(std::string_view separator) const {
    if (refused()) {
      return reason;
    }
    std::string text;
    for (const std::string& named : summary) {
      if (!text.empty()) {
        text += separator;
      }
      text += named;
    }
    return text;
  }
  // The text written into the result field, or nullptr when the outcome writes none there.
  const std::string* resultText(int row) const {
    for (const ResultText& result : resultTexts) {
      if (result.row == row) {
        return &result.text;
      }
    }
    return nullptr;
  }
};

}  // namespace ferolim
