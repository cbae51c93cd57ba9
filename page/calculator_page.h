// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/fehler.h"
#include "page/calculation.h"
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
// the error display with every refused field marked, and what a user's edit does. The page is
// its values: its inputs (the choices and the typed texts) and the outcome of its calculation;
// draw() writes both into the control states, and nothing is read back from them. The four pages
// derive from it and add their radio buttons and what their choices show.
class CalculatorPage {
 public:
  virtual ~CalculatorPage() = default;
  CalculatorPage(const CalculatorPage&) = delete;
  CalculatorPage& operator=(const CalculatorPage&) = delete;

  Seite seite() const { return calculation_.seite; }
  // The page's calculation: its fields, its run, its result columns.
  const Calculation& calculation() const { return calculation_; }
  int pageRow() const { return pageRow_; }
  int button() const { return button_; }
  int mainResult() const { return mainResult_; }

  // What the page holds: its choices and the text of every mark field and of the typed weight.
  const CalculationInput& input() const { return input_; }
  // What the page shows: ready, results (texts, numbers and Rechenweg) or the refusals.
  const PageOutcome& outcome() const { return outcome_; }

  // true while the button offers a calculation, false while it offers "Neue Eingabe"
  bool rechenbereit() const { return outcome_.ready(); }
  bool showsError() const { return outcome_.refused(); }
  // The reason for the error display, naming the first refused field; "" without an error.
  const std::string& errorReason() const { return outcome_.reason; }
  // The page's average and whole mark, each with its field's label, joined by `separator`
  // ("Durchschnitt 3,375; Note 3"); after an error, the reason; "" while the page is ready.
  std::string resultsText(std::string_view separator) const {
    return outcome_.summaryText(separator);
  }
  // What a copy request on the page copies: the results while the page shows them.
  std::optional<std::string> copyText() const;
  // The page's worked calculation while it shows results, its lines joined by "\n"
  // ("Klassenarbeiten: (3 + 2) : 2 = 2,500\n..."); "" while the page is ready and after an error.
  // The main result field's description (its tooltip) and the button's carry it too.
  const std::string& rechenweg() const { return outcome_.rechenwegText; }

  // The fields of the mark family that holds the field, by number (L1_Edit1 to L39_Edit1 for
  // L5_Edit1); empty for a field that holds no mark (the typed weight).
  std::span<const int> markFamilyOf(int row) const;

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
  CalculatorPage(PageContext& context, Seite seite);

  ControlStates& controls() { return context_.controls; }
  const ControlStates& controls() const { return context_.controls; }
  void moveFocus(int row) { context_.moveFocus(row); }
  CalculationSetup& choices() { return input_.setup; }
  const CalculationSetup& choices() const { return input_.setup; }

  // The rows of the mark family `family` of the page's calculation, by number.
  const std::vector<int>& markRows(std::size_t family) const { return markRows_[family]; }
  // The typed weight's field; -1 on a page without one.
  int weightField() const { return weightField_; }
  // Chains the fields: each advances to the next at `threshold` characters, the last to `last`.
  void chainFields(const std::vector<int>& fields, int threshold, int last);

  // Where the field's focus advance goes; the chain's target unless a page decides otherwise.
  virtual int advanceTarget(int row) const;
  // Takes the page's radio buttons out of the Tab order before each press (weighted pages).
  virtual void tabStopsAus() {}
  // Draws what the page's choices show (fields shown or hidden, a label's caption).
  virtual void drawChoices() {}

  // What a new choice and "Neue Eingabe" do: every mark field emptied (the typed weight keeps its
  // text), the page ready again, and all of it drawn.
  void clear();
  // Draws the inputs and the outcome into the control states: every field's text, the result
  // fields, the error display (the main result "  Error" on red with the first reason, each
  // refused field marked with its own), the descriptions of the main result field and the
  // button, the button's caption, and what the choices show.
  void draw();

 private:
  // The index into the input's marks of a mark field; -1 for any other row.
  int markIndexOf(int row) const;

  PageContext& context_;
  const Calculation& calculation_;
  int pageRow_;
  int button_;
  int mainResult_;
  std::string readyCaption_;
  CalculationInput input_;
  PageOutcome outcome_;
  std::vector<std::vector<int>> markRows_;  // by family of the calculation
  std::vector<int> markFields_;             // every mark field, in the order of the input's marks
  int weightField_ = -1;
  std::vector<int> results_;
};

// The rows of a numbered family of controls: rowsOf("L", "_Edit1", 1, 39) gives L1_Edit1 to
// L39_Edit1.
std::vector<int> rowsOf(std::string_view prefix, std::string_view suffix, int first, int last);

// The number of characters of a UTF-8 text.
int characterCount(std::string_view text);

}  // namespace ferolim
