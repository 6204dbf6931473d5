// Cost of preparing one card's timing: the clock record, the bit timing and
// the register decoders, for every chip code the engine names.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/engine/BitTimingComputation.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ClockComputation.h"
#include "core/engine/RegisterDecoders.h"

namespace {

std::vector<int> EngineChipCodes() {
  std::vector<int> codes = {0, 1, 128, 1280, 1850};
  const std::pair<int, int> ranges[] = {{250, 283},   {310, 310},   {512, 534},   {768, 784},
                                        {1024, 1056}, {1150, 1151}, {1200, 1233}, {1300, 1301},
                                        {1536, 1537}, {1664, 1681}, {1700, 1702}, {1792, 1798}};
  for (auto [first, last] : ranges) {
    for (int c = first; c <= last; ++c) codes.push_back(c);
  }
  return codes;
}

struct ChipRecords {
  StructBoardParam board;
  StructDispParam disp;
};

void BM_TimingOfEveryChip(benchmark::State& state) {
  std::vector<ChipRecords> chips;
  for (int code : EngineChipCodes()) {
    ChipRecords r{};
    r.board.SetDefaults();
    r.disp.SetDefaults();
    r.board.icType = static_cast<uint16_t>(code);
    SetDefaultDriverRegisters(r.board, r.disp);
    chips.push_back(r);
  }
  StructClockParam clk{};
  StructBitTiming timing{};
  int32_t width = 0, height = 0, lsb = 0;
  float ratio = 0.0f;
  for (auto _ : state) {
    for (ChipRecords& r : chips) {
      ChipRecords work = r;
      clk.SetDefaults();
      ComputeClockParam(work.board, work.disp, clk, 0);
      ComputeBitTiming(work.board, work.disp, clk, timing, {&width, &height, &ratio, &lsb});
      benchmark::DoNotOptimize(GetRefreshMultiple(work.board, work.disp));
      benchmark::DoNotOptimize(GetGrayLevelCount(work.board, work.disp));
      benchmark::DoNotOptimize(GetGclkDivider(work.board, work.disp));
      benchmark::DoNotOptimize(timing.nUnit);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(chips.size()));
}
BENCHMARK(BM_TimingOfEveryChip);

}  // namespace

BENCHMARK_MAIN();
