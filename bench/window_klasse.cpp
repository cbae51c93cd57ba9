// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Klasse" with a full class: 200 students pasted with Ctrl+V, every one computed by
// the page model and shown in the results table (painted once), beside the model's own share;
// the same with the Notenspiegel opened at once, and a sort of the 200 rows, each beside its
// floor in the same run: the same widgets painted again, the part no model can save.

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <benchmark/benchmark.h>

#include <random>

#include "page/class_sheet.h"
#include "page/form.h"
#include "page/notenspiegel.h"
#include "window_fixture.h"

namespace ferolim::bench {
namespace {

// 200 students with two class tests and 20 other grades each, as a spreadsheet copies them
// (with `marks` marks each instead of 22: one class test and ten grades give ties).
QString fullClass(int marks = 22, unsigned seed = 200) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> grade(1, 6);
  QString text = QStringLiteral("Name\tKA 1\tKA 2\tsonstige Noten\r\n");
  for (int student = 1; student <= kMaxStudents; ++student) {
    text += QStringLiteral("Schüler %1").arg(student);
    for (int mark = 0; mark < marks; ++mark) {
      text += QLatin1Char('\t') + QString::number(grade(random));
    }
    text += QStringLiteral("\r\n");
  }
  return text;
}

void BM_PasteClass200_Window(benchmark::State& state) {
  showPage("Klasse");
  click("Klasse_KA2_Radio6");
  auto* table = static_cast<QTableWidget*>(control("Klasse_Tabelle6"));
  QApplication::clipboard()->setText(fullClass());
  for (auto _ : state) {
    table->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    table->viewport()->repaint();
    if (table->rowCount() != kMaxStudents) {
      state.SkipWithError("the class was not shown");
      break;
    }
  }
  click("Klasse_Neu_Button6");
}
BENCHMARK(BM_PasteClass200_Window)->Unit(benchmark::kMillisecond);

// The page "Klasse" in front with one class test chosen and a class of 200 with ties pasted.
QTableWidget* pastedClass() {
  showPage("Klasse");
  click("Klasse_KA1_Radio6");
  auto* table = static_cast<QTableWidget*>(control("Klasse_Tabelle6"));
  QApplication::clipboard()->setText(fullClass(11));
  table->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
  return table;
}

// The table and the Notenspiegel as the screen gets them: painted once.
void paintClassPage(QTableWidget* table) {
  table->viewport()->repaint();
  for (const char* name : {"Klasse_Diagramm6", "Klasse_Spiegel_Tabelle6"}) {
    QWidget* widget = control(name);
    if (widget->isVisible()) {
      widget->repaint();
    }
  }
}

// Ctrl+V with a full class, then the Notenspiegel opened (a paste closes it), both painted. The
// clipboard's text is set untimed: that is the spreadsheet's share.
void BM_PasteClass200_Notenspiegel_Window(benchmark::State& state) {
  showPage("Klasse");
  click("Klasse_KA1_Radio6");
  auto* table = static_cast<QTableWidget*>(control("Klasse_Tabelle6"));
  auto* button = control("Klasse_Notenspiegel_Button6");
  // Two classes in turn, so that every paste changes every row.
  const QString classes[] = {fullClass(11, 200), fullClass(11, 201)};
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QApplication::clipboard()->setText(classes[next]);
    next = 1 - next;
    state.ResumeTiming();
    table->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(button, Qt::LeftButton);
    paintClassPage(table);
    if (table->rowCount() != kMaxStudents || !control("Klasse_Diagramm6")->isVisible()) {
      state.SkipWithError("the class or its Notenspiegel was not shown");
      break;
    }
  }
  click("Klasse_Neu_Button6");
}
BENCHMARK(BM_PasteClass200_Notenspiegel_Window)->Unit(benchmark::kMillisecond);

// The floor beside it: the same table and Notenspiegel painted again, nothing computed.
void BM_PasteClass200_Notenspiegel_Floor(benchmark::State& state) {
  QTableWidget* table = pastedClass();
  click("Klasse_Notenspiegel_Button6");
  for (auto _ : state) {
    paintClassPage(table);
  }
  click("Klasse_Neu_Button6");
}
BENCHMARK(BM_PasteClass200_Notenspiegel_Floor)->Unit(benchmark::kMillisecond);

// A sort of the 200 rows for reading: the key S in the table (name, average, mark, pasted order
// in turn), the table filled in the new order and painted.
void BM_Sort200_Window(benchmark::State& state) {
  QTableWidget* table = pastedClass();
  for (auto _ : state) {
    QTest::keyClick(table, Qt::Key_S);
    table->viewport()->repaint();
  }
  click("Klasse_Neu_Button6");
}
BENCHMARK(BM_Sort200_Window)->Unit(benchmark::kMillisecond);

// Its floor: the same table painted again.
void BM_Sort200_Floor(benchmark::State& state) {
  QTableWidget* table = pastedClass();
  QTest::keyClick(table, Qt::Key_S);
  for (auto _ : state) {
    table->viewport()->repaint();
  }
  click("Klasse_Neu_Button6");
}
BENCHMARK(BM_Sort200_Floor)->Unit(benchmark::kMillisecond);

// The model's share of the sort and of the Notenspiegel, no window.
void BM_Sort200_Model(benchmark::State& state) {
  Form form(",");
  form.choose("Klasse_KA1_Radio6");
  form.pasteClass(fullClass(11).toStdString());
  for (auto _ : state) {
    benchmark::DoNotOptimize(form.sortStudentsNext());
  }
}
BENCHMARK(BM_Sort200_Model)->Unit(benchmark::kMillisecond);

void BM_Notenspiegel200_Model(benchmark::State& state) {
  Form form(",");
  form.choose("Klasse_KA1_Radio6");
  form.pasteClass(fullClass(11).toStdString());
  for (auto _ : state) {
    benchmark::DoNotOptimize(notenspiegelOf(form.classOverview(), ","));
  }
}
BENCHMARK(BM_Notenspiegel200_Model)->Unit(benchmark::kMillisecond);

// The model's share: reading the text and computing every student, no window.
void BM_PasteClass200_Model(benchmark::State& state) {
  const std::string text = fullClass().toStdString();
  ClassSheet sheet(",");
  ClassSetup setup;
  setup.anzahlKlassenarbeiten = 2;
  sheet.setSetup(setup);
  for (auto _ : state) {
    benchmark::DoNotOptimize(sheet.paste(text));
  }
}
BENCHMARK(BM_PasteClass200_Model)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferolim::bench
