// A full calculate-and-write round on each calculator page: every field holds a mark, the
// calculate button's handler reads them, calculates and writes the result fields. The clearing
// click that follows is timed on its own.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

#include "window_fixture.h"

namespace ferolim::bench {
namespace {

struct Page {
  QWidget* page;
  std::vector<QLineEdit*> fields;  // every mark field, all filled for the round
  QString mark;
  void (TForm1::*click)();
  QLineEdit* result;  // the page's main result field
};

enum class PageId { Noten_W, Punkte_W, Noten_D, Punkte_D };

Page SetUp(PageId id) {
  TForm1& form = ActiveForm();
  switch (id) {
    case PageId::Noten_W: {
      form.KA_Radio1[4]->setChecked(true);  // four class tests: every field of the page in use
      std::vector<QLineEdit*> fields = Fields(form.KA_Edit1);
      for (QLineEdit* field : Fields(form.L_Edit1)) {
        fields.push_back(field);
      }
      return {form.Noten_W, fields, "2", &TForm1::Rechne_Button1Click,
              form.NotenDurchschnitt_Edit1};
    }
    case PageId::Punkte_W: {
      std::vector<QLineEdit*> fields{form.KL1_Edit2};
      for (QLineEdit* field : Fields(form.P_Edit2)) {
        fields.push_back(field);
      }
      return {form.Punkte_W, fields, "11", &TForm1::Rechne_Button2Click,
              form.PunkteDurchschnitt_Edit2};
    }
    case PageId::Noten_D:
      return {form.Noten_D, Fields(form.N_Edit3), "3", &TForm1::Rechne_Button3Click,
              form.NotenDurchschnitt_Edit3};
    case PageId::Punkte_D:
      return {form.Punkte_D, Fields(form.P_Edit4), "07", &TForm1::Rechne_Button4Click,
              form.PunkteDurchschnitt_Edit4};
  }
  return {};
}

// Times the click that calculates (clearing = false) or the one that clears (clearing = true).
void Round(benchmark::State& state, PageId id, bool clearing) {
  TForm1& form = ActiveForm();
  const Page page = SetUp(id);
  ShowPage(form, page.page);
  for (auto _ : state) {
    state.PauseTiming();
    Fill(page.fields, page.mark);
    if (clearing) {
      (form.*page.click)();
    }
    state.ResumeTiming();

    (form.*page.click)();

    state.PauseTiming();
    if (!clearing) {
      if (page.result->text().trimmed().isEmpty() || page.result->text().contains("Error")) {
        state.SkipWithError("the round wrote no result");
        break;
      }
      (form.*page.click)();
    }
    state.ResumeTiming();
  }
}

void BM_CalculateRound(benchmark::State& state, PageId id) {
  Round(state, id, false);
}
void BM_ClearRound(benchmark::State& state, PageId id) {
  Round(state, id, true);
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
