#pragma once
// What the page model's tests share: the four calculator pages as the tests see them, and small
// helpers that act on a Form by control names and read back what a view would show.

#include <optional>
#include <string>
#include <vector>

#include "page/form.h"

namespace ferolim::test {

using Names = std::vector<std::string>;

// Names of a numbered family: names("L", "_Edit1", 1, 39) gives L1_Edit1 ... L39_Edit1.
Names names(const std::string& prefix, const std::string& suffix, int first, int last);
Names operator+(Names first, const Names& second);

// One calculator page.
struct PageFacts {
  std::string name;
  std::string button;
  std::string caption;  // the button's caption while the page is ready
  std::string mainResult;
  Names otherResults;
  Names entries;            // the entry fields every clearing empties, in number order
  std::string typedWeight;  // "" on the average pages; no clearing empties it
  Names setUpRadios;        // radio buttons whose choice clears the page
  int threshold;            // 1: grades; 2: points (and typed weights)
};
const PageFacts& notenW();
const PageFacts& punkteW();
const PageFacts& notenD();
const PageFacts& punkteD();
const std::vector<const PageFacts*>& calculatorPages();

// The name of the control an event sends the focus to; "" when it moves none.
std::string focusOf(const Changes& changes);
// The names of the changed rows, sorted.
Names changedNames(const Changes& changes);

const std::string& text(const Form& form, const std::string& name);
const std::string& caption(const Form& form, const std::string& name);
// Shown with every container around it.
bool visible(const Form& form, const std::string& name);

// Edits the fields in turn, one text each: fill(form, {"KA1_Edit1", "3"}, ...).
void fill(Form& form, const std::vector<std::pair<std::string, std::string>>& texts);

}  // namespace ferolim::test
