#include "page/calculator_page.h"

#include <utility>

#include "core/rechenweg.h"
#include "page/layout.h"

namespace ferolim {

namespace {

constexpr std::string_view kNeueEingabe = "Neue Eingabe";
// Heads the Rechenweg where it follows other text: in a tooltip, after the results.
constexpr std::string_view kRechenwegTitel = "Rechenweg:\n";

}  // namespace

PageContext::PageContext(std::string separator)
    : decimalSeparator(std::move(separator)), advances(layoutRows().size()) {}

void PageContext::moveFocus(int row) {
  if (!controls.isVisible(row)) {
    return;
  }
  focus = FocusRequest{row, layoutRow(row).kind == ControlKind::Entry};
}

int characterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

std::vector<int> rowsOf(std::string_view prefix, std::string_view suffix, int first, int last) {
  std::vector<int> rows;
  for (int n = first; n <= last; ++n) {
    std::string name(prefix);
    name += std::to_string(n);
    name += suffix;
    rows.push_back(rowOf(name));
  }
  return rows;
}

CalculatorPage::CalculatorPage(PageContext& context, Seite seite)
    : context_(context),
      calculation_(calculationOf(seite)),
      pageRow_(rowOf(calculation_.page)),
      button_(rowOf(calculation_.button)),
      mainResult_(rowOf(calculation_.mainResult)),
      readyCaption_(layoutRow(button_).caption) {
  if (calculation_.typedWeight.rolle != FeldRolle::Keins) {
    weightField_ = rowOf(calculation_.typedWeight.nameOf(0));
    entries_.push_back(weightField_);
  }
  for (const FieldFamily& family : calculation_.marks) {
    markRows_.push_back(fieldRows(family));
    entries_.insert(entries_.end(), markRows_.back().begin(), markRows_.back().end());
  }
  for (const ResultColumn& column : calculation_.columns) {
    results_.push_back(rowOf(column.field));
  }
}

void CalculatorPage::chainFields(const std::vector<int>& fields, int threshold, int last) {
  for (std::size_t n = 0; n < fields.size(); ++n) {
    context_.advances[std::size_t(fields[n])] = {threshold,
                                                 n + 1 < fields.size() ? fields[n + 1] : last};
  }
}

bool CalculatorPage::showsError() const {
  return outcome_.refused();
}

const std::string& CalculatorPage::errorReason() const {
  return outcome_.reason;
}

std::string CalculatorPage::resultsText(std::string_view separator) const {
  return calculation_.summary(outcome_, separator);
}

std::optional<std::string> CalculatorPage::copyText() const {
  if (outcome_.ready()) {
    return std::nullopt;
  }
  return resultsText("; ");
}

// Whatever the calculation's outcome, the next press clears: after an error display the button
// reads "Neue Eingabe" just as after a result.
void CalculatorPage::press() {
  tabStopsAus();
  if (!outcome_.ready()) {
    neueEingabe();
    offerCalculation();
    return;
  }
  outcome_ = calculate();
  rechenwegText_ = RechenwegText(outcome_.rechenweg);
  drawOutcome();
}

// One mistyped mark costs one field, not the whole page: a change to a page that shows results
// makes it ready again and keeps what was typed. Only a real change does; a character typed over
// the same selected character only moves the focus on, like any complete mark.
void CalculatorPage::edit(int row, std::string_view text) {
  if (controls()[row].text != text) {
    controls().takeTypedText(row, text);
    makeReady();
  }
  const PageContext::Advance& advance = context_.advances[std::size_t(row)];
  if (advance.threshold > 0 && characterCount(text) == advance.threshold) {
    moveFocus(advanceTarget(row));
  }
}

void CalculatorPage::choose(int row) {
  failLoudly("a page without radio buttons was given the choice", layoutRow(row).name);
}

int CalculatorPage::advanceTarget(int row) const {
  return context_.advances[std::size_t(row)].target;
}

void CalculatorPage::makeReady() {
  if (outcome_.ready()) {
    return;
  }
  emptyFields(results_);
  controls().setError(mainResult_, false);
  offerCalculation();
}

// The flag true, the button's caption back, no error marks: the page offers a calculation.
void CalculatorPage::offerCalculation() {
  for (const int row : entries_) {
    controls().setRefused(row, false);
    controls().setDescription(row, {});
  }
  controls().setDescription(mainResult_, {});
  outcome_ = PageOutcome{};
  rechenwegText_.clear();
  controls().setCaption(button_, readyCaption_);
  controls().setDescription(button_, {});
}

void CalculatorPage::clearForNewChoice(const std::vector<int>& cleared) {
  emptyFields(cleared);
  controls().setError(mainResult_, false);
  offerCalculation();
}

CalculationSetup CalculatorPage::choices() const {
  CalculationSetup setup;
  setup.seite = seite();
  return setup;
}

PageOutcome CalculatorPage::calculate() const {
  CalculationInput input;
  input.setup = choices();
  input.marks.reserve(entries_.size());
  for (const std::vector<int>& family : markRows_) {
    for (const int row : family) {
      input.marks.push_back(controls()[row].text);
    }
  }
  return calculation_.run(input, decimalSeparator());
}

void CalculatorPage::drawOutcome() {
  if (outcome_.refused()) {
    controls().setError(mainResult_, true);
    controls().setText(mainResult_, kFehlerText);
    controls().setDescription(mainResult_, outcome_.reason);
    for (const Fehlerstelle& stelle : outcome_.refusals) {
      if (const std::optional<int> field = fieldOfRefusal(stelle)) {
        controls().setRefused(*field, true);
        controls().setDescription(*field, refusalReason(stelle));
      }
    }
  } else {
    for (const PageOutcome::ResultText& result : outcome_.resultTexts) {
      controls().setText(result.row, result.text);
    }
    controls().setDescription(mainResult_, rechenwegText_.empty()
                                               ? std::string()
                                               : std::string(kRechenwegTitel) + rechenwegText_);
  }
  controls().setCaption(button_, kNeueEingabe);
  // The button keeps the focus, so a screen reader hears the results there, and how they came
  // about.
  std::string description = resultsText(", ");
  if (!rechenwegText_.empty()) {
    description += '\n';
    description += kRechenwegTitel;
    description += rechenwegText_;
  }
  controls().setDescription(button_, description);
}

void CalculatorPage::emptyFields(const std::vector<int>& rows) {
  for (const int row : rows) {
    controls().setText(row, {});
  }
}

}  // namespace ferolim
