// SPDX-License-Identifier: GPL-3.0-or-later
// A full calculate-and-write round on each calculator page: every field holds a mark, the
// calculate button's handler reads them, calculates and writes the result fields. The clearing
// click that follows is timed on its own.

#include <QApplication>

#include <benchmark/benchmark.h>

#include "window_fixture.h"

namespace ferolim::bench {
namespace {

struct Page {
  QString page;
  std::vector<QLineEdit*> fields;  // every mark field, all filled for the round
  QString mark;
  QString button;
  QLineEdit* result;  // the page's main result field
};

enum class PageId { Noten_W, Punkte_W, Noten_D, Punkte_D };

std::vector<QLineEdit*> operator+(std::vector<QLineEdit*> a, const std::vector<QLineEdit*>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

QLineEdit* field(const char* name) {
  return qobject_cast<QLineEdit*>(control(QString::fromLatin1(name)));
}

Page setUp(PageId id) {
  activeForm();
  switch (id) {
    case PageId::Noten_W:
      showPage("Noten_W");
      click("KA4_Radio1");  // four class tests: every field of the page in use
      return {"Noten_W", fields("KA", "_Edit1", 1, 4) + fields("L", "_Edit1", 1, 39), "2",
              "Rechne_Button1", field("NotenDurchschnitt_Edit1")};
    case PageId::Punkte_W:
      return {"Punkte_W",
              std::vector<QLineEdit*>{field("KL1_Edit2")} + fields("P", "_Edit2", 1, 16), "11",
              "Rechne_Button2", field("PunkteDurchschnitt_Edit2")};
    case PageId::Noten_D:
      return {"Noten_D", fields("N", "_Edit3", 1, 40), "3", "Rechne_Button3",
              field("NotenDurchschnitt_Edit3")};
    case PageId::Punkte_D:
      return {"Punkte_D", fields("P", "_Edit4", 1, 40), "07", "Rechne_Button4",
              field("PunkteDurchschnitt_Edit4")};
  }
  return {};
}

// Times the click that calculates (clearing = false) or the one that clears (clearing = true).
void round(benchmark::State& state, PageId id, bool clearing) {
  const Page page = setUp(id);
  showPage(page.page);
  for (auto _ : state) {
    state.PauseTiming();
    fill(page.fields, page.mark);
    if (clearing) {
      click(page.button);
    }
    state.ResumeTiming();

    click(page.button);

    state.PauseTiming();
    if (!clearing) {
      if (page.result->text().trimmed().isEmpty() || page.result->text().contains("Error")) {
        state.SkipWithError("the round wrote no result");
        break;
      }
      click(page.button);
    }
    state.ResumeTiming();
  }
}

void BM_CalculateRound(benchmark::State& state, PageId id) {
  round(state, id, false);
}
void BM_ClearRound(benchmark::State& state, PageId id) {
  round(state, id, true);
}

BENCHMARK_CAPTURE(BM_CalculateRound, Noten_W, PageId::Noten_W);
BENCHMARK_CAPTURE(BM_CalculateRound, Punkte_W, PageId::Punkte_W);
BENCHMARK_CAPTURE(BM_CalculateRound, Noten_D, PageId::Noten_D);
BENCHMARK_CAPTURE(BM_CalculateRound, Punkte_D, PageId::Punkte_D);
BENCHMARK_CAPTURE(BM_ClearRound, Noten_W, PageId::Noten_W);
BENCHMARK_CAPTURE(BM_ClearRound, Punkte_W, PageId::Punkte_W);
BENCHMARK_CAPTURE(BM_ClearRound, Noten_D, PageId::Noten_D);
BENCHMARK_CAPTURE(BM_ClearRound, Punkte_D, PageId::Punkte_D);

}  // namespace
}  // namespace ferolim::bench
