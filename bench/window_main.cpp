// SPDX-License-Identifier: GPL-3.0-or-later
// Window benchmarks: they run on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <QApplication>

#include <benchmark/benchmark.h>

#include "window_fixture.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  ferolim::bench::closeForm();
  benchmark::Shutdown();
  return 0;
}
