// Throughput of the frame path: the CRC (the library's, zlib's and the
// emulated controller's side by side), building a full frame, and a chunked
// 64 KiB flash write through the in-process emulated controller on a virtual
// clock (so the protocol waits cost nothing).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <vector>

#include "bench/EmulatedBenchCore.h"
#include "core/base/Clock.h"
#include "core/base/LibraryState.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/Frame.h"
#include "core/protocol/FrameCrc.h"
#include "tests/support/FakeClock.h"
#include "tests/support/emulator/EmulatedController.h"
#include "tests/support/emulator/EmulatorCrc.h"
#include "vantor/Vantor.h"

namespace {

std::vector<uint8_t> Data(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 31 + 7);
  return v;
}

void BM_FrameCrc32(benchmark::State& state) {
  const std::vector<uint8_t> data = Data(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(FrameCrc32(data.data(), data.size()));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameCrc32)->Arg(1276)->Arg(65536);

// The same CRC as zlib computes it.
void BM_ZlibCrc32(benchmark::State& state) {
  const std::vector<uint8_t> data = Data(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(crc32(0, data.data(), static_cast<uInt>(data.size())));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ZlibCrc32)->Arg(1276)->Arg(65536);

// The plain one-table CRC (the emulated controller's) as the floor.
void BM_TableCrc32(benchmark::State& state) {
  const std::vector<uint8_t> data = Data(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(emu::Crc32(data.data(), data.size()));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TableCrc32)->Arg(1276)->Arg(65536);

void BM_BuildFullFrame(benchmark::State& state) {
  const std::vector<uint8_t> data = Data(kFrameMaxData);
  const FrameAddress address = FrameAddress::Make(0x03, 0x00, 0x3F, 0x00);
  for (auto _ : state) {
    Frame f(address, FrameCommand::SocPattern);
    f.Bytes(data.data(), data.size());
    benchmark::DoNotOptimize(f.Finish());
    benchmark::DoNotOptimize(f.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFrameCapacity));
}
BENCHMARK(BM_BuildFullFrame);

void BM_FlashWrite64KiBThroughEmulator(benchmark::State& state) {
  EmulatedBenchCore core;
  emu::EmulatedController& device = core.device;
  emu::ReceivingCard& card = device.AddReceivingCard(0, 0, 0);
  card.flash.SetWriteProtected(false);
  FrameAddress address;
  FillFrameAddress(address, 0, 0, 0, kAllScreens, false, AddressMode::OneCard);
  const std::vector<uint8_t> data = Data(65536);
  for (auto _ : state) {
    if (WriteFlash(address, 0x10000, data.data(), 65536, nullptr, nullptr) != 0) {
      state.SkipWithError("flash write failed");
      break;
    }
    state.PauseTiming();
    device.ClearLog();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * 65536);
}
BENCHMARK(BM_FlashWrite64KiBThroughEmulator)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
