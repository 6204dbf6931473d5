// Cost of preparing one card's timing: the clock record, the bit timing and
// the register decoders, for every chip code the engine names; and of one
// card's wave data for each of those chips.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/blocks/CardWaveData.h"
#include "core/cards/CardMemoryMap.h"
#include "core/engine/BitTimingComputation.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ClockComputation.h"
#include "core/engine/RegisterDecoders.h"
#include "core/model/DisplayList.h"
#include "tests/support/NamedChipCodes.h"

namespace {

struct ChipRecords {
  StructBoardParam board;
  StructDispParam disp;
};

void BM_TimingOfEveryChip(benchmark::State& state) {
  std::vector<ChipRecords> chips;
  for (int code : NamedChipCodes()) {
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

// The wave data of one card (a 128 x 32 port of its chip's default records,
// timing prepared) serialised into the card's full wave-data room; one item
// is one card.
void BM_WaveDataOfEveryChip(benchmark::State& state) {
  auto display = MakeDisplay(0);
  CCardRecASIC& card = *display->Card(0, 0);
  card.ResizePortTable(1);
  card.tbl_port[0].width = 128;
  std::vector<WaveGenInput> inputs;
  for (int code : NamedChipCodes()) {
    StructBoardParam& board = *display->boardParams[0];
    StructDispParam& disp = *display->dispParams[0];
    board.SetDefaults();
    disp.SetDefaults();
    board.icType = static_cast<uint16_t>(code);
    SetDefaultDriverRegisters(board, disp);
    card.PrepareTiming(*display);
    WaveGenInput in;
    FillWaveGenInput(card, *display, in);
    inputs.push_back(in);
  }
  std::vector<uint8_t> buffer(CardFlash::kWaveDataMaxSize);
  uint16_t offsets[kWaveChannelCount];
  int32_t sizes[kWaveChannelCount];
  uint8_t loops[kWaveChannelCount];
  CWaveformGenerator generator;
  int64_t bytes = 0;
  for (auto _ : state) {
    for (const WaveGenInput& in : inputs) {
      bytes += generator.Generate(in, buffer.data(), static_cast<int32_t>(buffer.size()), offsets,
                                  sizes, loops);
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(inputs.size()));
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_WaveDataOfEveryChip);

}  // namespace

BENCHMARK_MAIN();
