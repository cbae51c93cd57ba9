// SPDX-License-Identifier: GPL-3.0-or-later
// One call of each calculation, and the sweep over every class the weighted grade page can compute.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "core/calculations.h"
#include "core/result_texts.h"
#include "core/tokens.h"
#include "core/weighting.h"

namespace {

using namespace ferolim;

void BM_Rechne_Noten_W(benchmark::State& state) {
  NotenWEingabe eingabe;
  eingabe.anzahlKlassenarbeiten = 4;
  eingabe.wichtung = KlassenarbeitWichtung::Andere;
  eingabe.wichtungText = "35";
  eingabe.klassenarbeiten = {"2", "2", "2", "3"};
  for (std::string& note : eingabe.sonstigeNoten) {
    note = "3";
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rechne_Noten_W(eingabe, ","));
  }
}
BENCHMARK(BM_Rechne_Noten_W);

void BM_Rechne_Punkte_W(benchmark::State& state) {
  PunkteWEingabe eingabe;
  eingabe.klausur = "12";
  eingabe.wichtung = KlausurWichtung::Andere;
  eingabe.wichtungText = "40";
  for (std::string& punkte : eingabe.sonstigePunkte) {
    punkte = "09";
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rechne_Punkte_W(eingabe, ","));
  }
}
BENCHMARK(BM_Rechne_Punkte_W);

void BM_Rechne_Noten_D(benchmark::State& state) {
  std::array<std::string, 40> noten;
  noten.fill("4");
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rechne_Noten_D(noten, ","));
  }
}
BENCHMARK(BM_Rechne_Noten_D);

void BM_Rechne_Punkte_D(benchmark::State& state) {
  std::array<std::string, 40> punkte;
  punkte.fill("11");
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rechne_Punkte_D(punkte, ","));
  }
}
BENCHMARK(BM_Rechne_Punkte_D);

// A typed weight far longer than its field admits: the separator and N digits, read in time
// linear in N (1 KB and 1 MB).
void BM_WichtungAusText_LongText(benchmark::State& state) {
  std::string text = ",";
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    text += static_cast<char>('0' + (i * 7 + 3) % 10);
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(WichtungAusText(text, ","));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WichtungAusText_LongText)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// Every class-test total and count, every other-grade total and count and every weight the page
// accepts: the weighted value and its whole-grade text, 23 million of each. The averages are
// formed once beforehand, as each is the same for every weight.
void BM_ExhaustiveGradeSweep(benchmark::State& state) {
  // The distinct weights of the two-character texts "0" to "99" and ",1" to ",9"; the five
  // choices are among them.
  std::vector<std::string> texts;
  for (int percent = 0; percent <= 99; ++percent) {
    texts.push_back(std::to_string(percent));
  }
  for (int digit = 1; digit <= 9; ++digit) {
    texts.push_back("," + std::to_string(digit));
  }
  std::vector<double> weights;
  for (const std::string& text : texts) {
    weights.push_back(WichtungAusText(text, ",").value_or(0.0));
  }
  const auto averages = [](unsigned maxCount) {
    std::vector<double> values;
    for (unsigned count = 1; count <= maxCount; ++count) {
      for (unsigned total = count; total <= 6 * count; ++total) {
        values.push_back(Durchschnittswert(total, count));
      }
    }
    return values;
  };
  const std::vector<double> classTests = averages(4);
  const std::vector<double> grades = averages(39);
  std::int64_t classes = 0;
  for (auto _ : state) {
    classes = 0;
    for (const double w : weights) {
      const double rest = RestWichtung(w);
      for (const double aK : classTests) {
        for (const double aL : grades) {
          const double g = GewichteterWert(aK, w, aL, rest);
          benchmark::DoNotOptimize(GanzeNoteText(g));
          ++classes;
        }
      }
    }
  }
  state.counters["classes"] = static_cast<double>(classes);
}
BENCHMARK(BM_ExhaustiveGradeSweep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
