#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

// The main of a benchmark binary: the benchmarks named on the command line, run inside a Qt
// application of type App (QCoreApplication, or QApplication for widgets, drawn off screen unless
// QT_QPA_PLATFORM asks for a display).
template <class App>
int runBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
