// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_facts.h"

#include <utility>

#include "page/calculation.h"

namespace ferolim::test::facts {

// Both ends count: names("KA", "_Radio1", 0, 4) gives five names, KA0_Radio1 to KA4_Radio1. A
// first above last gives an empty list.
Names names(const std::string& prefix, const std::string& suffix, int first, int last) {
  Names result;
  for (int n = first; n <= last; ++n) {
    result.push_back(prefix + std::to_string(n) + suffix);
  }
  return result;
}

// Appends to its own copy of the first list, so the caller's list stays as it was; order and
// duplicates are kept.
Names operator+(Names first, const Names& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

namespace {

// The page's names from its calculation's one description: its button, result fields, mark
// fields and typed weight; the rest as the tests know it.
PageFacts factsOf(Seite seite, std::string caption, Names setUpRadios, int threshold) {
  const Calculation& calculation = calculationOf(seite);
  PageFacts page;
  page.name = calculation.page;
  page.button = calculation.button;
  page.caption = std::move(caption);
  page.mainResult = calculation.mainResult;
  for (const ResultColumn& column : calculation.columns) {
    // The main result can be one of the columns; skipping it keeps it out of otherResults, as
    // mainResult already holds it.
    if (column.field != calculation.mainResult) {
      page.otherResults.emplace_back(column.field);
    }
  }
  for (const FieldFamily& family : calculation.marks) {
    // The loop below starts at 1, so the single field of an unnumbered family, which has number 0,
    // is added here.
    if (!family.numbered()) {
      page.entries.push_back(family.nameOf(0));
    }
    for (int nummer = 1; nummer <= family.count; ++nummer) {
      page.entries.push_back(family.nameOf(nummer));
    }
  }
  // On a page whose typed weight has the role Keins, the string stays empty and no name is asked
  // for.
  if (calculation.typedWeight.rolle != FeldRolle::Keins) {
    page.typedWeight = calculation.typedWeight.nameOf(0);
  }
  page.setUpRadios = std::move(setUpRadios);
  page.threshold = threshold;
  return page;
}

}  // namespace

// Built at the first call and kept until the program ends, like the other three pages, so callers
// may hold on to the reference.
const PageFacts& notenW() {
  static const PageFacts page = factsOf(
      Seite::Noten_W, "Berechne Note",
      names("KA", "_Radio1", 0, 4) + Names{"KA_W20_Radio1", "KA_W25_Radio1", "KA_W30_Radio1",
                                           "KA_W35_Radio1", "KA_W40_Radio1", "KA_andereW_Radio1"},
      1);
  return page;
}

const PageFacts& punkteW() {
  static const PageFacts page =
      factsOf(Seite::Punkte_W, "Berechne Punkte",
              {"KL1_W40_Radio2", "KL1_W50_Radio2", "KL1_andereW_Radio2"}, 2);
  return page;
}

const PageFacts& notenD() {
  static const PageFacts page = factsOf(Seite::Noten_D, "Berechne Notendurchschnitt", {}, 1);
  return page;
}

const PageFacts& punkteD() {
  static const PageFacts page = factsOf(Seite::Punkte_D, "Berechne Punktedurchschnitt", {}, 2);
  return page;
}

const std::vector<const PageFacts*>& calculatorPages() {
  // Holds addresses, not copies: each points to a function's static page, so it stays valid and
  // equals the address of what notenW() and the others return.
  static const std::vector<const PageFacts*> pages{&notenW(), &punkteW(), &notenD(), &punkteD()};
  return pages;
}

}  // namespace ferolim::test::facts
