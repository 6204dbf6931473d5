// The main of every program benchmark: a QApplication on the offscreen
// platform (unless the caller chose one), started as the program starts,
// then Google Benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/widgets/ComboPopupStyle.h"
#include "shell/Startup.h"

// What the program's main sets before its window that reaches a widget's
// look: its resources (the style sheets and their pictures), its fonts and
// its style. Without the resources every sheet a dialog loads is empty.
inline void startAsTheProgram() {
  Q_INIT_RESOURCE(resources);
  substituteFonts();
  applyApplicationFont();
  applyComboPopupStyle();
}

inline int runGuiBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  startAsTheProgram();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
