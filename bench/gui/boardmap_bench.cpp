// The module information dialog's map at the largest size it draws: the
// numbering of the record and the table's items, built as the dialog builds
// them. Runs on the offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableWidget>

#include "bench/gui/GuiBenchMain.h"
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

void BM_FillBoardMap(benchmark::State& state) {
  const StructBoardParam board = largestDrawnModule();
  for (auto _ : state) {
    QTableWidget table;
    benchmark::DoNotOptimize(BoardInfosDialog::fillBoardMap(&table, board));
  }
}
BENCHMARK(BM_FillBoardMap)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runGuiBenchmarks(argc, argv); }
