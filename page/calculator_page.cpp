// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/calculator_page.h"

#include <algorithm>
#include <utility>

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
  input_.setup.seite = seite;
  if (calculation_.typedWeight.rolle != FeldRolle::Keins) {
    weightField_ = rowOf(calculation_.typedWeight.nameOf(0));
  }
  for (const FieldFamily& family : calculation_.marks) {
    markRows_.push_back(fieldRows(family));
    markFields_.insert(markFields_.end(), markRows_.back().begin(), markRows_.back().end());
  }
  input_.marks.resize(markFields_.size());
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

std::optional<std::string> CalculatorPage::copyText() const {
  if (outcome_.ready()) {
    return std::nullopt;
  }
  return resultsText("; ");
}

// Whatever the calculation's outcome, the next press clears: after an error display the button
// reads "Neue Eingabe" just as after a result. The focus then goes to the first field a row of
// marks fills: the first class test while class tests are chosen, else the first other mark.
void CalculatorPage::press() {
  tabStopsAus();
  if (!outcome_.ready()) {
    clear();
    const int first = calculation_.markIndexOfSlot(choices(), 0);
    moveFocus(markFields_[std::size_t(first)]);
    return;
  }
  outcome_ = calculation_.run(input_, context_.decimalSeparator);
  draw();
}

// One mistyped mark costs one field, not the whole page: a change to a page that shows results
// makes it ready again and keeps what was typed. Only a real change does; a character typed over
// the same selected character only moves the focus on, like any complete mark.
void CalculatorPage::edit(int row, std::string_view text) {
  std::string* kept = nullptr;
  if (const int mark = markIndexOf(row); mark >= 0) {
    kept = &input_.marks[std::size_t(mark)];
  } else if (row == weightField_) {
    kept = &(input_.setup.*calculation_.typedWeightText);
  } else {
    failLoudly("an edit reached a field that the page does not read:", layoutRow(row).name);
  }
  if (*kept != text) {
    *kept = std::string(text);
    // The view shows the typed text already.
    controls().takeTypedText(row, text);
    if (!outcome_.ready()) {
      outcome_ = PageOutcome{};
      draw();
    }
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

std::span<const int> CalculatorPage::markFamilyOf(int row) const {
  for (const std::vector<int>& family : markRows_) {
    if (std::find(family.begin(), family.end(), row) != family.end()) {
      return family;
    }
  }
  return {};
}

int CalculatorPage::markIndexOf(int row) const {
  for (std::size_t n = 0; n < markFields_.size(); ++n) {
    if (markFields_[n] == row) {
      return static_cast<int>(n);
    }
  }
  return -1;
}

void CalculatorPage::clear() {
  for (std::string& mark : input_.marks) {
    mark.clear();
  }
  outcome_ = PageOutcome{};
  draw();
}

void CalculatorPage::draw() {
  // The inputs.
  for (std::size_t n = 0; n < markFields_.size(); ++n) {
    controls().setText(markFields_[n], input_.marks[n]);
  }
  if (weightField_ >= 0) {
    controls().setText(weightField_, input_.setup.*calculation_.typedWeightText);
  }
  drawChoices();

  // The outcome.
  const bool refused = outcome_.refused();
  for (const int row : results_) {
    const std::string* written = outcome_.resultText(row);
    controls().setText(
        row, refused ? (row == mainResult_ ? kFehlerText : std::string_view())
                     : (written != nullptr ? std::string_view(*written) : std::string_view()));
  }
  controls().setError(mainResult_, refused);
  // Every refused field marked, with its own reason; a field refused twice keeps the last.
  std::vector<std::pair<int, const Fehlerstelle*>> refusedFields;
  for (const Fehlerstelle& stelle : outcome_.refusals) {
    if (const std::optional<int> field = fieldOfRefusal(stelle)) {
      refusedFields.emplace_back(*field, &stelle);
    }
  }
  const auto drawRefusal = [&](int row) {
    const Fehlerstelle* stelle = nullptr;
    for (const auto& [field, refusal] : refusedFields) {
      stelle = field == row ? refusal : stelle;
    }
    controls().setRefused(row, stelle != nullptr);
    controls().setDescription(row, stelle != nullptr ? refusalReason(*stelle) : std::string());
  };
  for (const int row : markFields_) {
    drawRefusal(row);
  }
  if (weightField_ >= 0) {
    drawRefusal(weightField_);
  }

  // The descriptions: on the main result field the reason, or the Rechenweg; on the button, which
  // keeps the focus so that a screen reader hears the results there, the results and how they
  // came about.
  std::string rechenweg;
  if (!outcome_.rechenwegText.empty()) {
    rechenweg = std::string(kRechenwegTitel) + outcome_.rechenwegText;
  }
  controls().setDescription(mainResult_, refused ? outcome_.reason : rechenweg);
  std::string results = outcome_.summaryText(", ");
  if (!rechenweg.empty()) {
    results += '\n';
    results += rechenweg;
  }
  controls().setDescription(button_, results);
  controls().setCaption(button_, outcome_.ready() ? std::string_view(readyCaption_) : kNeueEingabe);
}

}  // namespace ferolim
