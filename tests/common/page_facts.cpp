/*
 * Builds the expected widget names and captions of the four calculator pages once, on first use,
 * and hands out references to them. Function-local statics make this work even when another file's
 * static initialiser asks first. Numbered field families come from names() and are joined with
 * operator+.
 */
#include "page_facts.h"

namespace ferolim::test::facts {

// Both ends are included; with first greater than last the result is empty.
Names names(const std::string& prefix, const std::string& suffix, int first, int last) {
  Names result;
  for (int n = first; n <= last; ++n) {
    result.push_back(prefix + std::to_string(n) + suffix);
  }
  return result;
}

// Argument-dependent lookup misses this operator, since Names is a std type: code outside this
// namespace needs a using declaration.
Names operator+(Names first, const Names& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const PageFacts& notenW() {
  // The initialisers are positional, so swapping two neighbouring strings still compiles. The
  // radio buttons count from KA0, the entry fields from KA1: 4 + 39 = 43 entries.
  static const PageFacts page{
      "Noten_W",
      "Rechne_Button1",
      "Berechne Note",
      "NotenDurchschnitt_Edit1",
      {"KDurchschnitt_Edit1", "LDurchschnitt_Edit1", "Note_Edit1"},
      names("KA", "_Edit1", 1, 4) + names("L", "_Edit1", 1, 39),
      "KA_andereW_Edit1",
      names("KA", "_Radio1", 0, 4) + Names{"KA_W20_Radio1", "KA_W25_Radio1", "KA_W30_Radio1",
                                           "KA_W35_Radio1", "KA_W40_Radio1", "KA_andereW_Radio1"},
      1};
  return page;
}

const PageFacts& punkteW() {
  // KL1_Edit2 stands ahead of the P fields, giving 1 + 16 = 17 entries.
  static const PageFacts page{"Punkte_W",
                              "Rechne_Button2",
                              "Berechne Punkte",
                              "PunkteDurchschnitt_Edit2",
                              {"PDurchschnitt_Edit2", "Punkte_Edit2"},
                              Names{"KL1_Edit2"} + names("P", "_Edit2", 1, 16),
                              "KL1_andereW_Edit2",
                              {"KL1_W40_Radio2", "KL1_W50_Radio2", "KL1_andereW_Radio2"},
                              2};
  return page;
}

const PageFacts& notenD() {
  // An empty typedWeight names no field, so test it before a lookup by name.
  static const PageFacts page{"Noten_D",
                              "Rechne_Button3",
                              "Berechne Notendurchschnitt",
                              "NotenDurchschnitt_Edit3",
                              {},
                              names("N", "_Edit3", 1, 40),
                              "",
                              {},
                              1};
  return page;
}

const PageFacts& punkteD() {
  static const PageFacts page{"Punkte_D",
                              "Rechne_Button4",
                              "Berechne Punktedurchschnitt",
                              "PunkteDurchschnitt_Edit4",
                              {},
                              names("P", "_Edit4", 1, 40),
                              "",
                              {},
                              2};
  return page;
}

const std::vector<const PageFacts*>& calculatorPages() {
  // Pointers, because a vector cannot hold references; they stay valid until the statics are
  // destroyed at program exit.
  static const std::vector<const PageFacts*> pages{&notenW(), &punkteW(), &notenD(), &punkteD()};
  return pages;
}

}  // namespace ferolim::test::facts
