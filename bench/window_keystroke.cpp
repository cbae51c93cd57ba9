// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke's work in a mark field: the key event, the field's change handler and the focus
// move to the next field that a complete mark causes.

#include <QApplication>
#include <QtTest/QtTest>

#include <benchmark/benchmark.h>

#include "window_fixture.h"

namespace ferolim::bench {
namespace {

// Types `mark` key by key into field after field of the family, starting again at the first
// field (emptied, with the focus put back) when the last one is done. One iteration is one
// complete mark; its last key moves the focus on.
void typeMarks(benchmark::State& state, const QString& page, const std::vector<QLineEdit*>& fields,
               const char* mark) {
  showPage(page);
  size_t next = fields.size();
  for (auto _ : state) {
    if (next == fields.size()) {
      state.PauseTiming();
      empty(fields);
      fields.front()->setFocus(Qt::OtherFocusReason);
      next = 0;
      state.ResumeTiming();
    }
    for (const char* key = mark; *key; ++key) {
      QTest::keyClick(QApplication::focusWidget(), *key);
    }
    ++next;
    if (next < fields.size() && QApplication::focusWidget() != fields[next]) {
      state.SkipWithError("a complete mark did not move the focus to the next field");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_TypeGrade_Noten_D(benchmark::State& state) {
  typeMarks(state, "Noten_D", fields("N", "_Edit3", 1, 40), "3");
}
BENCHMARK(BM_TypeGrade_Noten_D);

void BM_TypePoints_Punkte_D(benchmark::State& state) {
  typeMarks(state, "Punkte_D", fields("P", "_Edit4", 1, 40), "12");
}
BENCHMARK(BM_TypePoints_Punkte_D);

// The change handler alone, as when the window writes a field: no key event around it.
void BM_ChangeHandler_Noten_W(benchmark::State& state) {
  showPage("Noten_W");
  const std::vector<QLineEdit*> grades = fields("L", "_Edit1", 1, 39);
  size_t next = grades.size();
  for (auto _ : state) {
    if (next == grades.size()) {
      state.PauseTiming();
      empty(grades);
      next = 0;
      state.ResumeTiming();
    }
    grades[next]->setText(QStringLiteral("4"));
    ++next;
  }
  if (QApplication::focusWidget() == grades.front()) {
    state.SkipWithError("writing a grade did not move the focus on");
  }
}
BENCHMARK(BM_ChangeHandler_Noten_W);

}  // namespace
}  // namespace ferolim::bench
