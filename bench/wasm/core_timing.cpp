// SPDX-License-Identifier: GPL-3.0-or-later
// The core and the page model timed natively and compiled to WebAssembly (run by Node), with the
// same program: bench/wasm/run.sh builds it both ways and prints both tables. Plain steady_clock
// timing, since Google Benchmark is not built for WebAssembly here: every case runs in rounds of
// enough calls to take about 20 ms, and the median round counts.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/calculations.h"
#include "core/result_texts.h"
#include "core/scientific_text.h"
#include "page/form.h"

namespace {

using namespace ferolim;

// Keeps a result alive, so that the compiler cannot drop the call that made it.
volatile std::size_t sink = 0;

double nanosecondsPerCall(const std::function<void()>& call) {
  using Clock = std::chrono::steady_clock;
  long calls = 1;
  for (;;) {  // grow the round until it takes 20 ms
    const auto start = Clock::now();
    for (long i = 0; i < calls; ++i) {
      call();
    }
    if (Clock::now() - start > std::chrono::milliseconds(20)) {
      break;
    }
    calls *= 2;
  }
  std::vector<double> rounds;
  for (int round = 0; round < 9; ++round) {
    const auto start = Clock::now();
    for (long i = 0; i < calls; ++i) {
      call();
    }
    const std::chrono::duration<double, std::nano> took = Clock::now() - start;
    rounds.push_back(took.count() / static_cast<double>(calls));
  }
  std::nth_element(rounds.begin(), rounds.begin() + 4, rounds.end());
  return rounds[4];
}

void report(const char* name, double nanoseconds) {
  if (nanoseconds >= 10'000) {
    std::printf("| %s | %.1f µs |\n", name, nanoseconds / 1000);
  } else {
    std::printf("| %s | %.0f ns |\n", name, nanoseconds);
  }
}

}  // namespace

int main() {
#ifdef __EMSCRIPTEN__
  std::printf("WebAssembly (emscripten, Node)\n\n");
#else
  std::printf("native\n\n");
#endif
  std::printf("| Case | Time per call |\n|---|---|\n");

  NotenWEingabe notenW;
  notenW.anzahlKlassenarbeiten = 4;
  notenW.wichtung = KlassenarbeitWichtung::Andere;
  notenW.wichtungText = "35";
  notenW.klassenarbeiten = {"2", "2", "2", "3"};
  notenW.sonstigeNoten.fill("3");
  report("`Rechne_Noten_W`, four class tests, 39 grades, typed weight",
         nanosecondsPerCall([&] { sink = sink + Rechne_Noten_W(notenW, ",").note->size(); }));

  PunkteWEingabe punkteW;
  punkteW.klausur = "12";
  punkteW.wichtung = KlausurWichtung::Andere;
  punkteW.wichtungText = "40";
  punkteW.sonstigePunkte.fill("09");
  report("`Rechne_Punkte_W`, 16 marks, typed weight",
         nanosecondsPerCall([&] { sink = sink + Rechne_Punkte_W(punkteW, ",").punkte->size(); }));

  std::array<std::string, 40> noten;
  noten.fill("4");
  report("`Rechne_Noten_D`, 40 grades",
         nanosecondsPerCall([&] { sink = sink + Rechne_Noten_D(noten, ",").text.size(); }));

  double value = 10.65;
  report("`DurchschnittText` (18 significant digits, then three decimals)",
         nanosecondsPerCall([&] { sink = sink + DurchschnittText(value, 4, ",").size(); }));
  char buffer[32];
  report("18 significant digits: `scientificText` (the standard library's where it has one)",
         nanosecondsPerCall([&] {
           sink =
               sink + static_cast<std::size_t>(
                          scientificText(buffer, buffer + sizeof buffer, value, 17).ptr - buffer);
         }));
  report("18 significant digits: `portableScientificText`", nanosecondsPerCall([&] {
           sink = sink + static_cast<std::size_t>(
                             portableScientificText(buffer, buffer + sizeof buffer, value, 17).ptr -
                             buffer);
         }));

  // The page model: a keystroke in a grade field (the focus moves on), and a whole round of the
  // worked example: six marks typed, a press that calculates, a press that clears.
  Form form(",");
  const int field = rowOf("L1_Edit1");
  bool typed = false;
  report("page model: one typed grade (`Form::edit`, the focus moves on)", nanosecondsPerCall([&] {
           typed = !typed;
           sink = sink + form.edit(field, typed ? "3" : "").rows.size();
         }));
  // The Info page's example, typed once before and once in every round: the list is made once, so
  // that the rounds time the page model, not the list.
  const std::array<std::pair<const char*, const char*>, 6> workedExample{{{"KA1_Edit1", "3"},
                                                                          {"KA2_Edit1", "2"},
                                                                          {"L1_Edit1", "4"},
                                                                          {"L2_Edit1", "3"},
                                                                          {"L3_Edit1", "5"},
                                                                          {"L4_Edit1", "3"}}};
  Form example(",");
  example.choose("KA2_Radio1");
  for (const auto& [name, text] : workedExample) {
    example.edit(name, text);
  }
  const int button = rowOf("Rechne_Button1");
  report("page model: the worked example's six marks typed, calculated, cleared",
         nanosecondsPerCall([&] {
           sink = sink + example.press(button).rows.size();
           sink = sink + example.press(button).rows.size();
           for (const auto& [name, text] : workedExample) {
             example.edit(name, text);
           }
         }));
  return 0;
}
