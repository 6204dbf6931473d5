// A full parameter write of a 16 x 16-card display whose cards differ (16
// display records, one per column; a net port per row), through the
// in-process emulated controller on a virtual clock, so that the protocol
// waits cost nothing. The figure that matters is the CPU time per card.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/EmulatedBenchCore.h"
#include "core/api/CoreContext.h"
#include "core/base/Clock.h"
#include "core/base/LibraryState.h"
#include "core/cards/SendingCardList.h"
#include "core/model/DisplayObject.h"
#include "tests/support/CardGrid.h"
#include "tests/support/FakeClock.h"
#include "tests/support/emulator/EmulatedController.h"
#include "vantor/Vantor.h"

namespace {

constexpr int kSide = 16;

// rows x columns active cards, row r on net port r with IDs 0.. along it,
// each with an emulated card at its ID.
DisplayObject* AddCardsOnePortARow(CoreContext* ctx, emu::EmulatedController& device, int rows,
                                   int columns) {
  DisplayObject* d = AddActiveGrid(
      ctx, rows, columns, [](int, int c) { return c; }, [](int r, int) { return r; });
  AddEmulatedCards(device, *d, EmulatedAt::ID);
  return d;
}

void BM_WriteDifferingCards16x16(benchmark::State& state) {
  EmulatedBenchCore core;
  CoreContext* ctx = core.ctx;
  emu::EmulatedController& device = core.device;
  AddVirtualSocCard();
  Vantor_SetWorkMode(ctx, 3);
  Vantor_AutoDecideCtrl(ctx, 0, 0);
  DisplayObject* d = AddCardsOnePortARow(ctx, device, kSide, kSide);
  StructBoardParam board;
  StructDispParam disp;
  board.SetDefaults();
  disp.SetDefaults();
  if (Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr) != 0) {
    state.SkipWithError("first write failed");
  }
  for (int c = 1; c < kSide; ++c) {
    StructDispParam own = *d->dispParams[0];
    own.uBright = static_cast<uint8_t>(100 - 5 * c);
    d->dispParams.push_back(std::make_unique<StructDispParam>(own));
  }
  d->ForEachCard(CardFilter::Active, [](CCardRecASIC& card) { card.uDispParamIndex = card.ID; });
  for (auto _ : state) {
    device.ClearLog();
    if (Vantor_WriteRevCardParams_2(ctx, nullptr, nullptr) != 0) {
      state.SkipWithError("write failed");
      break;
    }
  }
  state.counters["per_card"] = benchmark::Counter(
      kSide * kSide, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WriteDifferingCards16x16)->Unit(benchmark::kMillisecond);

// One Send of rows x columns cards that share one record pair (a net port
// per row), with or without a sending card: the wave code of equal records,
// the block memo's look-ups and the sending cards' image lines are what it
// weighs.
void SendEqualCards(benchmark::State& state, int rows, int columns, bool sendingCard) {
  EmulatedBenchCore core;
  CoreContext* ctx = core.ctx;
  emu::EmulatedController& device = core.device;
  if (sendingCard) AddVirtualSocCard();
  Vantor_AutoDecideCtrl(ctx, 0, 0);
  AddCardsOnePortARow(ctx, device, rows, columns);
  StructBoardParam board;
  StructDispParam disp;
  board.SetDefaults();
  disp.SetDefaults();
  for (auto _ : state) {
    device.ClearLog();
    if (Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr) != 0) {
      state.SkipWithError("write failed");
      break;
    }
  }
}

void BM_SendEqualCards64(benchmark::State& state) { SendEqualCards(state, 4, 16, true); }
BENCHMARK(BM_SendEqualCards64)->Unit(benchmark::kMillisecond);

void BM_SendOneCardNoSendingCard(benchmark::State& state) { SendEqualCards(state, 1, 1, false); }
BENCHMARK(BM_SendOneCardNoSendingCard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
