// The page "Klasse" with a full class: 200 students pasted with Ctrl+V, every one computed by
// the page model and shown in the results table (painted once), beside the model's own share.

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <benchmark/benchmark.h>

#include <random>

#include "page/class_sheet.h"
#include "window_fixture.h"

namespace ferolim::bench {
namespace {

// 200 students with two class tests and 20 other grades each, as a spreadsheet copies them.
QString fullClass() {
  std::mt19937 random(200);
  std::uniform_int_distribution<int> grade(1, 6);
  QString text = QStringLiteral("Name\tKA 1\tKA 2\tsonstige Noten\r\n");
  for (int student = 1; student <= kMaxStudents; ++student) {
    text += QStringLiteral("Schüler %1").arg(student);
    for (int mark = 0; mark < 22; ++mark) {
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
