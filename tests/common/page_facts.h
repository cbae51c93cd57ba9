// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four calculator pages as every test suite sees them, in plain strings and without a
// toolkit, so that the page model's tests and the window's tests check the same facts.

#include <string>
#include <vector>

namespace ferolim::test::facts {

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

}  // namespace ferolim::test::facts
