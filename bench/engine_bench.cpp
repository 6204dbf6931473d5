// Cost of preparing one card's timing: the clock record, the bit timing and
// the register decoders, for every chip code the engine names; and of one
// card's wave data, over all those chips and for each wave family apart.
#include <benchmark/benchmark.h>

#include <set>
#include <string>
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
    SetDefaultDriverRegisters(r.board, r.disp, 60.0f);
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
      ComputeBitTiming(work.board, work.disp, clk, timing, {&width, &height, &ratio, &lsb}, 60.0f);
      benchmark::DoNotOptimize(GetRefreshMultiple(work.board, work.disp, 60.0f));
      benchmark::DoNotOptimize(GetGrayLevelCount(work.board, work.disp, 60.0f));
      benchmark::DoNotOptimize(GetGclkDivider(work.board, work.disp));
      benchmark::DoNotOptimize(timing.nUnit);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(chips.size()));
}
BENCHMARK(BM_TimingOfEveryChip);

// The inputs of one card per chip code: a 128 x 32 port of the chip's
// default records, timing prepared.
std::vector<WaveGenInput> CardInputs(const std::vector<int>& codes) {
  auto display = MakeDisplay(0);
  CCardRecASIC& card = *display->Card(0, 0);
  card.ResizePortTable(1);
  card.tbl_port[0].width = 128;
  StructBoardParam& board = *display->boardParams[0];
  StructDispParam& disp = *display->dispParams[0];
  std::vector<WaveGenInput> inputs;
  float lastPreparedCardRate = kUnpreparedFrameRate;
  for (int code : codes) {
    board.SetDefaults();
    disp.SetDefaults();
    board.icType = static_cast<uint16_t>(code);
    SetDefaultDriverRegisters(board, disp, 60.0f);
    WaveGenInput in;
    FillWaveGenInput(card, *display, PrepareTiming(card, *display, lastPreparedCardRate), in);
    inputs.push_back(in);
  }
  return inputs;
}

// One card's wave data per item, serialised into the card's full wave-data
// room: `perIteration` cards an iteration, the inputs taken in turn.
void RunWaveData(benchmark::State& state, const std::vector<WaveGenInput>& inputs,
                 size_t perIteration) {
  std::vector<uint8_t> buffer(CardFlash::kWaveDataMaxSize);
  uint16_t offsets[kWaveChannelCount];
  int32_t sizes[kWaveChannelCount];
  uint8_t loops[kWaveChannelCount];
  CWaveformGenerator generator;
  int64_t bytes = 0;
  size_t next = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < perIteration; ++i) {
      bytes += generator.Generate(inputs[next], buffer.data(), static_cast<int32_t>(buffer.size()),
                                  offsets, sizes, loops);
      benchmark::DoNotOptimize(buffer.data());
      next = next + 1 == inputs.size() ? 0 : next + 1;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(perIteration));
  state.SetBytesProcessed(bytes);
}

// The whole catalogue an iteration.
void BM_WaveDataOfEveryChip(benchmark::State& state) {
  const std::vector<WaveGenInput> inputs = CardInputs(NamedChipCodes());
  RunWaveData(state, inputs, inputs.size());
}
BENCHMARK(BM_WaveDataOfEveryChip);

// The chip codes of each wave family, named by its generator; one card an
// iteration, the family's codes in turn. The plain shift family takes every
// named code the others leave.
struct WaveFamily {
  const char* name;
  std::vector<int> codes;
};

std::vector<WaveFamily> WaveFamilies() {
  std::vector<WaveFamily> families = {
      {"RegisterShift", {256, 257, 259, 770, 778, 779, 1025, 1026, 1027, 1208, 1209}},
      {"ICN2046", {258}},
      {"ICN2047", {260}},
      {"DP3246", {1210}},
      {"SingleWireWindow", {1794, 1796, 1798}},
      {"MBI5268", {534}},
      {"DP3153", {1220}},
      {"ICN2053", {271, 272, 783}},
      {"ICN2163", {273, 782}},
      {"ICN1063_ICN1065", {280, 281}},
      {"MBI5030", {525}},
      {"MBI5153", {526, 530, 533}},
      {"MBI5253", {531}},
      {"SM16259", {1048, 1049}},
      {"SM16169", {1050}},
      {"Chip1", {1}},
      {"ICN2076", {261}},
      {"PwmCommon",
       {274, 275, 276, 277, 282, 283, 781, 1053, 1054, 1055, 1056, 1230, 1231, 1232, 1233, 1300,
        1301}},
      {"SM16369", {1051, 1052}},
      {"RT5967", {1150}},
      {"RT5965", {1151}},
      {"SUM2030", {1680}},
      {"Chip1700", {1700}},
      {"CFD455C", {1701}},
      {"C8365", {1702}},
      {"DB8023", {1280}},
      {"ICN2110", {310}},
      {"SingleWireA", {1792, 1793}},
      {"GW6606", {1795}},
      {"SK9818", {1797}},
      {"Chip1850", {1850}},
      {"Channel18", {780, 1032, 1537}},
  };
  std::set<int> taken;
  for (const WaveFamily& f : families) taken.insert(f.codes.begin(), f.codes.end());
  WaveFamily plain{"PlainShift", {}};
  for (int code : NamedChipCodes()) {
    // 0 is the chip without a waveform.
    if (code != 0 && !taken.count(code)) plain.codes.push_back(code);
  }
  families.push_back(plain);
  return families;
}

const bool kFamiliesRegistered = [] {
  for (const WaveFamily& family : WaveFamilies()) {
    benchmark::RegisterBenchmark((std::string("BM_WaveDataOfFamily/") + family.name).c_str(),
                                 [codes = family.codes](benchmark::State& state) {
                                   RunWaveData(state, CardInputs(codes), 1);
                                 });
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
