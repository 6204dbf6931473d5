// The module information dialog's map at the largest size it draws: the
// numbering of the record alone, and the dialog opened over it as the
// receiving-card page opens it (over the program's window, in the dialog's
// sheet, its map filled, shown and painted once). Runs on the offscreen
// platform unless another is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/corelink/ReceiverConfigService.h"
#include "bench/gui/GuiBenchMain.h"
#include "bench/gui/ProgramWindow.h"
#include "tools/BoardInfosDialog.h"
#include "tools/BoardMap.h"

namespace {

StructBoardParam largestDrawnModule() {
  StructBoardParam board;
  board.SetDefaults();
  board.width = 512;
  board.scanNum = 128;
  board.breakNum = 2;
  // Null positions make the numbering move entries.
  for (int i = 0; i < 1024; i += 37) board.tbl_JumpOrder[i] = 0;
  return board;
}

void BM_NumberBoardMap(benchmark::State& state) {
  const StructBoardParam board = largestDrawnModule();
  for (auto _ : state) benchmark::DoNotOptimize(numberBoardMap(board));
}
BENCHMARK(BM_NumberBoardMap)->Unit(benchmark::kMicrosecond);

void BM_OpenBoardInfos(benchmark::State& state) {
  ReceiverConfigService service;
  *service.boardParam() = largestDrawnModule();
  ProgramWindow window;
  for (auto _ : state) {
    auto dialog = std::make_unique<BoardInfosDialog>(&window, &service);
    dialog->show();
    // The layout and the first paint, as the event loop would run them.
    QCoreApplication::processEvents();
    state.PauseTiming();
    dialog.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenBoardInfos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runGuiBenchmarks(argc, argv); }
