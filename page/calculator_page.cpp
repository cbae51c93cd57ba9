#include "page/calculator_page.h"

#include <utility>

#include "core/rechenweg.h"
#include "page/layout.h"
#include "page/refusal.h"

namespace ferolim {

namespace {

// What the error display writes into a page's main result field.
constexpr std::string_view kFehlerText = "  Error";
constexpr std::string_view kNeueEingabe = "Neue Eingabe";
// Heads the Rechenweg where it follows other text: in a tooltip, after the results.
constexpr std::string_view kRechenwegTitel = "Rechenweg:\n";

// A result text as a reader takes it: without the blanks that align it in its field.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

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

CalculatorPage::CalculatorPage(PageContext& context, Seite seite, std::string_view pageName,
                               std::string_view buttonName, std::string_view mainResultName)
    : context_(context),
      seite_(seite),
      pageRow_(rowOf(pageName)),
      button_(rowOf(buttonName)),
      mainResult_(rowOf(mainResultName)),
      readyCaption_(layoutRow(button_).caption) {}

void CalculatorPage::setFields(std::vector<int> results, std::vector<int> summary,
                               std::vector<int> entries) {
  results_ = std::move(results);
  summary_ = std::move(summary);
  entries_ = std::move(entries);
}

void CalculatorPage::chainFields(const std::vector<int>& fields, int threshold, int last) {
  for (std::size_t n = 0; n < fields.size(); ++n) {
    context_.advances[std::size_t(fields[n])] = {threshold,
                                                 n + 1 < fields.size() ? fields[n + 1] : last};
  }
}

bool CalculatorPage::showsError() const {
  return controls()[mainResult_].error;
}

const std::string& CalculatorPage::errorReason() const {
  static const std::string none;
  // After a calculation the main result field describes the Rechenweg instead.
  return showsError() ? controls()[mainResult_].description : none;
}

std::string CalculatorPage::resultsText(std::string_view separator) const {
  if (!errorReason().empty()) {
    return errorReason();
  }
  std::string text;
  for (const int row : summary_) {
    const std::string_view shown = trimmed(controls()[row].text);
    if (shown.empty()) {
      continue;
    }
    if (!text.empty()) {
      text += separator;
    }
    text += labelOf(row);
    text += ' ';
    text += shown;
  }
  return text;
}

std::optional<std::string> CalculatorPage::copyText() const {
  if (Rechenbereit_) {
    return std::nullopt;
  }
  return resultsText("; ");
}

// Whatever the calculation's outcome, the next press clears: after an error display the button
// reads "Neue Eingabe" just as after a result.
void CalculatorPage::press() {
  tabStopsAus();
  Rechenbereit_ = !Rechenbereit_;
  if (Rechenbereit_) {
    neueEingabe();
    offerCalculation();
  } else {
    rechenweg_.clear();
    calculate();
    controls().setCaption(button_, kNeueEingabe);
    // The button keeps the focus, so a screen reader hears the results there, and how they came
    // about.
    std::string description = resultsText(", ");
    if (!rechenweg_.empty()) {
      description += '\n';
      description += kRechenwegTitel;
      description += rechenweg_;
    }
    controls().setDescription(button_, description);
  }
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
  if (Rechenbereit_) {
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
  rechenweg_.clear();
  Rechenbereit_ = true;
  controls().setCaption(button_, readyCaption_);
  controls().setDescription(button_, {});
}

void CalculatorPage::clearForNewChoice(const std::vector<int>& cleared) {
  emptyFields(cleared);
  controls().setError(mainResult_, false);
  offerCalculation();
}

void CalculatorPage::showErrors(const std::vector<Fehlerstelle>& fehler) {
  controls().setError(mainResult_, true);
  controls().setText(mainResult_, kFehlerText);
  for (const Fehlerstelle& stelle : fehler) {
    const std::optional<int> field = fieldOfRefusal(stelle);
    const std::string reason = refusalReason(stelle);
    if (&stelle == &fehler.front()) {
      controls().setDescription(mainResult_, reason);
    }
    if (field) {
      controls().setRefused(*field, true);
      controls().setDescription(*field, reason);
    }
  }
}

void CalculatorPage::showRechenweg(const std::vector<std::string>& zeilen) {
  rechenweg_ = RechenwegText(zeilen);
  controls().setDescription(
      mainResult_, rechenweg_.empty() ? std::string() : std::string(kRechenwegTitel) + rechenweg_);
}

void CalculatorPage::writeIfGiven(int row, const std::optional<std::string>& text) {
  if (text) {
    controls().setText(row, *text);
  }
}

void CalculatorPage::emptyFields(const std::vector<int>& rows) {
  for (const int row : rows) {
    controls().setText(row, {});
  }
}

}  // namespace ferolim
