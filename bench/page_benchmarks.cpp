// SPDX-License-Identifier: GPL-3.0-or-later
// The page model alone, without a toolkit: what one keystroke and one press cost every view
// before it draws anything.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "page/form.h"

namespace ferolim {
namespace {

std::vector<int> family(const std::string& prefix, const std::string& suffix, int count) {
  std::vector<int> rows;
  for (int n = 1; n <= count; ++n) {
    rows.push_back(rowOf(prefix + std::to_string(n) + suffix));
  }
  return rows;
}

// One typed mark: the edit event, its focus advance and the (empty) list of changed rows.
void BM_ModelKeystroke_Noten_D(benchmark::State& state) {
  Form form(",");
  const std::vector<int> fields = family("N", "_Edit3", 40);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(form.edit(fields[next], next % 2 == 0 ? "3" : "4"));
    next = (next + 1) % fields.size();
  }
}
BENCHMARK(BM_ModelKeystroke_Noten_D);

// A press that calculates and the press that clears, all 43 fields of Noten_W filled.
void BM_ModelPressRound_Noten_W(benchmark::State& state) {
  Form form(",");
  form.choose("KA4_Radio1");
  const std::vector<int> fields = family("L", "_Edit1", 39);
  const std::vector<int> tests = family("KA", "_Edit1", 4);
  const int button = rowOf("Rechne_Button1");
  for (auto _ : state) {
    state.PauseTiming();
    for (const int row : tests) {
      form.edit(row, "2");
    }
    for (const int row : fields) {
      form.edit(row, "3");
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(form.press(button));
    benchmark::DoNotOptimize(form.press(button));
  }
}
BENCHMARK(BM_ModelPressRound_Noten_W);

// Building the model: the layout's start state and the four pages.
void BM_ModelStart(benchmark::State& state) {
  for (auto _ : state) {
    Form form(",");
    benchmark::DoNotOptimize(form.states().data());
  }
}
BENCHMARK(BM_ModelStart);

}  // namespace
}  // namespace ferolim

BENCHMARK_MAIN();
