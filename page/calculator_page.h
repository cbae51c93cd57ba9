#pragma once

#include <algorithm>
#include <array>
#include <optional>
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
// the error display with every refused field marked, and what a user's edit does. The four pages
// derive from it and add their calculation, their clearing and their radio buttons.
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
  CalculatorPage(PageContext& context, Seite seite);

  ControlStates& controls() { return context_.controls; }
  const ControlStates& controls() const { return context_.controls; }
  void moveFocus(int row) { context_.moveFocus(row); }
  const std::string& decimalSeparator() const { return context_.decimalSeparator; }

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
  // The page's choices as its calculation takes them.
  virtual CalculationSetup choices() const;
  virtual void neueEingabe() = 0;

  // What a set-up radio button does first: `cleared` emptied, the main result white, and a page
  // that shows results ready again.
  void clearForNewChoice(const std::vector<int>& cleared);
  void emptyFields(const std::vector<int>& rows);

 private:
  void makeReady();
  void offerCalculation();
  // Draws a calculation's outcome: the result texts, or the error display (the main result
  // "  Error" on red with the first reason, each refused field marked with its own); the
  // descriptions of the main result field and the button.
  void drawOutcome();

  // The outcome of the page's calculation on its current texts and choices: results or refusals.
  PageOutcome calculate() const;

  PageContext& context_;
  const Calculation& calculation_;
  int pageRow_;
  int button_;
  int mainResult_;
  std::string readyCaption_;
  PageOutcome outcome_;
  std::vector<std::vector<int>> markRows_;  // by family of the calculation
  int weightField_ = -1;
  std::vector<int> results_;
  std::vector<int> entries_;
  std::string rechenwegText_;  // the outcome's Rechenweg lines joined, kept for rechenweg()
};

// The rows of a numbered family of controls: rowsOf("L", "_Edit1", 1, 39) gives L1_Edit1 to
// L39_Edit1.
std::vector<int> rowsOf(std::string_view prefix, std::string_view suffix, int first, int last);

// The number of characters of a UTF-8 text.
int characterCount(std::string_view text);

}  // namespace ferolim
