#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/fehler.h"
#include "page/control_states.h"
#include "page/page_outcome.h"

namespace ferolim {

// What the pages of one form share: the state of every control, the focus move an event asks
// for, the decimal separator of the user's locale, and each entry field's focus advance.
struct PageContext {
  explicit PageContext(std::string separator);

  // Moves the focus to the control, unless it is hidden: then nothing changes.
  void moveFocus(int row);

  // After an entry field's text reaches `threshold` characters, the focus goes to `target`.
  struct Advance {
    int threshold = 0;  // 0: the field moves nothing
    int target = -1;
  };

  ControlStates controls;
  std::optional<FocusRequest> focus;
  std::string decimalSeparator;
  std::vector<Advance> advances;  // by row
};

// One calculator page: its calculate button's cycle between ready (`Rechenbereit`, the button
// offers a calculation) and showing results (the button offers "Neue Eingabe"), the results or
// the error display with every refused field marked, and what a user's edit does. The four pages
// derive from it and add their calculation, their clearing and their radio buttons.
class CalculatorPage {
 public:
  virtual ~CalculatorPage() = default;
  CalculatorPage(const CalculatorPage&) = delete;
  CalculatorPage& operator=(const CalculatorPage&) = delete;

  Seite seite() const { return seite_; }
  int pageRow() const { return pageRow_; }
  int button() const { return button_; }
  int mainResult() const { return mainResult_; }

  // What the page shows: ready, results (texts, numbers and Rechenweg) or the refusals.
  const PageOutcome& outcome() const { return outcome_; }

  // true while the button offers a calculation, false while it offers "Neue Eingabe"
  bool rechenbereit() const { return outcome_.ready(); }
  bool showsError() const;
  // The reason for the error display, naming the first refused field; "" without an error.
  const std::string& errorReason() const;
  // The page's average and whole mark, each with its field's label, joined by `separator`
  // ("Durchschnitt 3,375; Note 3"); after an error, the reason; "" while the page is ready.
  std::string resultsText(std::string_view separator) const;
  // What a copy request on the page copies: the results while the page shows them.
  std::optional<std::string> copyText() const;
  // The page's worked calculation while it shows results, its lines joined by "\n"
  // ("Klassenarbeiten: (3 + 2) : 2 = 2,500\n..."); "" while the page is ready and after an error.
  // The main result field's description (its tooltip) and the button's carry it too.
  const std::string& rechenweg() const { return rechenwegText_; }

  // --- events, through the form
  // A press of the calculate button: calculate, or clear the page.
  void press();
  // The user changed an entry field's text (typed, pasted, deleted), or typed a character over
  // the same selected character. A page that shows results becomes ready again, keeping what
  // was typed; a text of the field's threshold length moves the focus on.
  void edit(int row, std::string_view text);
  // A radio button of the page became the chosen one of its group (the form has checked it).
  virtual void choose(int row);

 protected:
  CalculatorPage(PageContext& context, Seite seite, std::string_view pageName,
                 std::string_view buttonName, std::string_view mainResultName);

  ControlStates& controls() { return context_.controls; }
  const ControlStates& controls() const { return context_.controls; }
  void moveFocus(int row) { context_.moveFocus(row); }
  const std::string& decimalSeparator() const { return context_.decimalSeparator; }

  // Registers the page's result fields (the main one included), the fields of its one-line
  // results text, and every entry field (typed weight included).
  void setFields(std::vector<int> results, std::vector<int> summary, std::vector<int> entries);
  // Chains the fields: each advances to the next at `threshold` characters, the last to `last`.
  void chainFields(const std::vector<int>& fields, int threshold, int last);

  // Where the field's focus advance goes; the chain's target unless a page decides otherwise.
  virtual int advanceTarget(int row) const;
  // Takes the page's radio buttons out of the Tab order before each press (weighted pages).
  virtual void tabStopsAus() {}
  // The outcome of a calculation on the page's current texts and choices: results or refusals.
  virtual PageOutcome calculate() const = 0;
  virtual void neueEingabe() = 0;

  // What a set-up radio button does first: `cleared` emptied, the main result white, and a page
  // that shows results ready again.
  void clearForNewChoice(const std::vector<int>& cleared);
  // The outcome of a refused calculation, with the first refusal's reason.
  static PageOutcome refusedOutcome(std::vector<Fehlerstelle> fehler);
  // The outcome of a successful one: `texts` by result row (a field without a text is not
  // written), the core's result and the Rechenweg's lines.
  template <typename Ergebnis>
  static PageOutcome resultsOutcome(std::vector<std::pair<int, std::optional<std::string>>> texts,
                                    Ergebnis ergebnis, std::vector<std::string> rechenweg) {
    PageOutcome outcome;
    outcome.state = PageOutcome::State::Results;
    for (auto& [row, text] : texts) {
      if (text) {
        outcome.resultTexts.push_back({row, std::move(*text)});
      }
    }
    outcome.ergebnis = std::move(ergebnis);
    outcome.rechenweg = std::move(rechenweg);
    return outcome;
  }
  void emptyFields(const std::vector<int>& rows);

 private:
  void makeReady();
  void offerCalculation();
  // Draws a calculation's outcome: the result texts, or the error display (the main result
  // "  Error" on red with the first reason, each refused field marked with its own); the
  // descriptions of the main result field and the button.
  void drawOutcome();

  PageContext& context_;
  Seite seite_;
  int pageRow_;
  int button_;
  int mainResult_;
  std::string readyCaption_;
  PageOutcome outcome_;
  std::vector<int> results_;
  std::vector<int> summary_;
  std::vector<int> entries_;
  std::string rechenwegText_;  // the outcome's Rechenweg lines joined, kept for rechenweg()
};

// The rows of a numbered family of controls: rowsOf("L", "_Edit1", 1, 39) gives L1_Edit1 to
// L39_Edit1.
std::vector<int> rowsOf(std::string_view prefix, std::string_view suffix, int first, int last);

// The rows of the first N of a numbered family, from 1 on: a page's mark fields, as many as the
// core reads.
template <std::size_t N>
std::array<int, N> rowsOf(std::string_view prefix, std::string_view suffix) {
  const std::vector<int> rows = rowsOf(prefix, suffix, 1, static_cast<int>(N));
  std::array<int, N> result{};
  std::copy(rows.begin(), rows.end(), result.begin());
  return result;
}

// The number of characters of a UTF-8 text.
int characterCount(std::string_view text);

}  // namespace ferolim
