#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/calculations.h"
#include "core/fehler.h"

namespace ferolim {

// What a calculator page shows, kept as one value: the page draws its rows from it and answers
// every question about its results (the error's reason, the one-line results, the copy text, the
// Rechenweg) from it, never from the controls' state.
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
  // Results: the worked calculation, one line each.
  std::vector<std::string> rechenweg;

  // Refused: every refusal in the order the page reads its fields, and the first one's reason.
  std::vector<Fehlerstelle> refusals;
  std::string reason;

  bool ready() const { return state == State::Ready; }
  bool hasResults() const { return state == State::Results; }
  bool refused() const { return state == State::Refused; }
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
