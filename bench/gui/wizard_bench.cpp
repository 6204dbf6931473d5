// The point-order step of the smart-setting wizard on its largest table,
// 256 columns by 128 rows, in the wizard's dialog as the program opens it
// (over the program's window, in the dialog's sheet, on step 5): building
// the table, a Reset of a full table, an Undo, and one blink tick as the
// wizard runs it (the point command built from the lit ranges, drawn in a
// real pattern window, and handed to the core library, which sends it to
// an in-process emulated controller on the virtual clock). Runs on the
// offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStackedWidget>
#include <QTableWidget>

#include "app/corelink/RyxCoreAPI.h"
#include "bench/gui/GuiBenchMain.h"
#include "bench/gui/ProgramWindow.h"
#include "platform/PatternWidget.h"
#include "screentest/PatternWindow.h"
#include "tests/support/emulator/EmulatedController.h"
#include "wizard/SmartSettingDialog.h"
#include "wizard/SmartSettingPatterns.h"
#include "wizard/SmartSettingStep5.h"

namespace {

// 32 scan lines of 4 rows each: 128 rows; 256 points along the first row.
constexpr int kColumns = 256;
constexpr int kScans = 32;
constexpr int kGroupRows = 4;
constexpr uint8_t kDataType = 0;
constexpr int kPoints = 256;

// The wizard over the program's window, shown on its fifth step.
class Wizard {
 public:
  Wizard() : dialog(&window, 0) {
    dialog.findChild<QStackedWidget*>(QStringLiteral("stepContainer"))->setCurrentIndex(4);
    page = dialog.findChild<SmartSettingStep5*>();
    dialog.show();
    QCoreApplication::processEvents();
  }
  ProgramWindow window;
  SmartSettingDialog dialog;
  SmartSettingStep5* page = nullptr;
};

QTableWidget* tableOf(SmartSettingStep5& page) {
  return page.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// Every point placed along row 0, then one cell of each further scan line.
void markAll(SmartSettingStep5& page) {
  QTableWidget* table = tableOf(page);
  for (int column = 0; column < kPoints; ++column) table->setCurrentCell(0, column);
  for (int scan = 1; scan < kScans; ++scan) table->setCurrentCell(scan * kGroupRows, 0);
}

void BM_Step5BuildTable(benchmark::State& state) {
  Wizard wizard;
  SmartSettingStep5& page = *wizard.page;
  for (auto _ : state) page.setupTable(kColumns, kScans, kGroupRows, kDataType, kPoints);
}
BENCHMARK(BM_Step5BuildTable)->Unit(benchmark::kMillisecond);

void BM_Step5ResetFullTable(benchmark::State& state) {
  Wizard wizard;
  SmartSettingStep5& page = *wizard.page;
  page.setupTable(kColumns, kScans, kGroupRows, kDataType, kPoints);
  for (auto _ : state) {
    state.PauseTiming();
    markAll(page);
    state.ResumeTiming();
    page.onResetButtonClicked(false);
  }
}
BENCHMARK(BM_Step5ResetFullTable)->Unit(benchmark::kMillisecond);

void BM_Step5Undo(benchmark::State& state) {
  Wizard wizard;
  SmartSettingStep5& page = *wizard.page;
  page.setupTable(kColumns, kScans, kGroupRows, kDataType, kPoints);
  QTableWidget* table = tableOf(page);
  for (int column = 0; column < kPoints - 1; ++column) table->setCurrentCell(0, column);
  for (auto _ : state) {
    state.PauseTiming();
    table->setCurrentCell(0, kPoints - 1);
    state.ResumeTiming();
    page.onRollbackButtonClicked(false);
  }
}
BENCHMARK(BM_Step5Undo)->Unit(benchmark::kMicrosecond);

void BM_Step5BlinkTick(benchmark::State& state) {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  emu::EmulatedController device;
  device.AddReceivingCard(0, 0, 0);
  api.setConfCallback(&emu::EmulatedController::Transfer, &device, 0);
  PatternWindow window;
  if (!window.createOrUpdate(0, 0, 0, 256, 128, nullptr, nullptr)) {
    state.SkipWithError("no pattern window");
    return;
  }
  window.showWindow(true);
  PatternWidget* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<PatternWidget*>(w); p && p->isVisible()) shown = p;
  if (!shown) {
    state.SkipWithError("no pattern widget");
    return;
  }
  Wizard wizard;
  SmartSettingStep5& page = *wizard.page;
  page.setupTable(kColumns, kScans, kGroupRows, kDataType, kPoints);
  QTableWidget* table = tableOf(page);
  for (int column = 0; column < kPoints / 2; ++column) table->setCurrentCell(0, column);
  int result = 0;
  for (auto _ : state) {
    page.onTimerElapsed();
    LitRange first, second;
    page.litRanges(&first, &second);
    const smartpattern::LongCommand command = smartpattern::pointPattern(
        kDataType, window.windowWidth(), window.windowHeight(), first, second);
    window.protocolPattern(command.data(), int(command.size()));
    shown->repaint();
    result |= api.patternCmdGenerate(command.data(), int(command.size()));
    if (device.log().empty()) result = -1;
    device.ClearLog();
  }
  if (result != 0) state.SkipWithError("the point command did not reach the controller");
  api.setConfCallback(nullptr, nullptr, 0);
}
BENCHMARK(BM_Step5BlinkTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runGuiBenchmarks(argc, argv); }
