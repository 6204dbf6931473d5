// Frame times of the test-pattern windows, on the offscreen platform: one
// full paint of each pattern kind into an image the size of a wall's
// source area, by the windows' own paint routine, and the stripe page's
// whole automatic step (timer slot, record, setter, painted window). A step
// changes the record every frame, as the automatic runs do; the steady
// cases repaint an unchanged record.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "app/settings/PatternSettings.h"
#include "bench/gui/GuiBenchMain.h"
#include "platform/PatternPainter.h"
#include "platform/PatternWidget.h"
#include "screentest/PatternWindow.h"
#include "screentest/VittaPatternPage.h"

// Every heap allocation of the process is counted, so that a case can report
// how many one frame makes once its first frame has prepared the caches.
namespace {
std::atomic<int64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A record for frame `frame`: the same one each time or one that moves on.
using RecordAt = std::function<PatternRecord(int64_t frame, const QSize& size)>;

void paintFrames(benchmark::State& state, const RecordAt& recordAt) {
  const QSize size(int(state.range(0)), int(state.range(1)));
  QImage image(size, QImage::Format_RGB32);
  PatternPainter painter;
  QPainter p(&image);
  int64_t frame = 0;
  painter.paint(p, size, recordAt(frame++, size));  // fills the caches
  int64_t inPaint = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const PatternRecord record = recordAt(frame++, size);
    const int64_t before = allocations.load(std::memory_order_relaxed);
    state.ResumeTiming();
    painter.paint(p, size, record);
    benchmark::DoNotOptimize(image.constBits());
    state.PauseTiming();
    inPaint += allocations.load(std::memory_order_relaxed) - before;
    state.ResumeTiming();
  }
  p.end();
  state.counters["allocs/frame"] =
      double(inPaint) / double(std::max<int64_t>(int64_t(state.iterations()), 1));
}

PatternRecord monochrome(int64_t, const QSize& size) {
  MonochromeParams p{};
  p.width = size.width(), p.height = size.height(), p.color = 0x808080, p.grayValue = 128;
  p.showValue = 1;
  return p;
}

RecordAt grid(int distance, bool stepping) {
  return [distance, stepping](int64_t frame, const QSize&) -> PatternRecord {
    const int offset = stepping ? int(frame % (distance + 1)) : 0;
    const uint32_t colors[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
    return GridLineParams{1, 1, 1, 1, 1, distance, offset, colors[stepping ? frame % 4 : 0]};
  };
}

RecordAt stripes(bool stepping) {
  return [stepping](int64_t frame, const QSize&) -> PatternRecord {
    return VittaColorParams{1, 1, 1, 1, 16, 256, 4, stepping ? -int(frame % 257) : 0, 256};
  };
}

RecordAt lattice(bool stepping) {
  return [stepping](int64_t frame, const QSize&) -> PatternRecord {
    return BlurScreenParams{stepping ? int(frame % 2) : 0, 0xFFFFFF};
  };
}

RecordAt ageingGrid(bool stepping) {
  return [stepping](int64_t frame, const QSize&) -> PatternRecord {
    AgeingTestParams p{};
    p.mode = 1, p.showGrid = 1, p.horizontal = p.vertical = p.rightOblique = p.leftOblique = 1;
    p.gridDistance = 16, p.lineOffset = stepping ? int(frame % 16) : 0, p.showColor = 1;
    return p;
  };
}

PatternRecord ageingColour(int64_t, const QSize&) {
  AgeingTestParams p{};
  p.mode = 2, p.showColor = 1, p.color = 0xFF00FF;
  return p;
}

PatternRecord cells(int64_t, const QSize& size) {
  std::vector<GridCellParams> out;
  const int w = size.width() / 8, h = size.height() / 8;
  for (int i = 0; i < 64; ++i) {
    GridCellParams c{};
    c.left = (i % 8) * w, c.top = (i / 8) * h, c.right = c.left + w, c.bottom = c.top + h;
    c.firstColor = 0x202020 * uint32_t(i % 7), c.secondColor = 0xFFFFFF, c.thirdColor = 0x00FFFF;
    c.flag = 1;
    c.text[0] = u'0' + char16_t(i / 10), c.text[1] = u'0' + char16_t(i % 10);
    out.push_back(c);
  }
  return out;
}

// A wizard line command of 125 lines across the window, on black.
PatternRecord lines125(int64_t, const QSize& size) {
  std::vector<uint8_t> c(17 + 125 * 8, 0);
  c[0] = 2;
  c[5] = uint8_t(size.width()), c[6] = uint8_t(size.width() >> 8);
  c[7] = uint8_t(size.height()), c[8] = uint8_t(size.height() >> 8);
  c[12] = 125;
  c[13] = 0xFF, c[14] = 0xFF, c[15] = 0xFF;
  for (int i = 0; i < 125; ++i) {
    const int at = 17 + i * 8;
    const int y = i * size.height() / 125;
    const int values[4] = {0, y, size.width(), y};  // horizontal lines
    for (int k = 0; k < 4; ++k) {
      c[size_t(at + 2 * k)] = uint8_t(values[k]);
      c[size_t(at + 2 * k + 1)] = uint8_t(values[k] >> 8);
    }
  }
  return PatternCommandBytes{c};
}

void sizes(benchmark::internal::Benchmark* b) {
  b->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

void BM_Monochrome(benchmark::State& s) { paintFrames(s, monochrome); }
void BM_GridDistance8(benchmark::State& s) { paintFrames(s, grid(8, false)); }
void BM_GridDistance8Stepping(benchmark::State& s) { paintFrames(s, grid(8, true)); }
void BM_GridDistance1(benchmark::State& s) { paintFrames(s, grid(1, false)); }
void BM_GridDistance1Stepping(benchmark::State& s) { paintFrames(s, grid(1, true)); }
void BM_Stripes4Colours256Levels(benchmark::State& s) { paintFrames(s, stripes(false)); }
void BM_Stripes4Colours256LevelsStepping(benchmark::State& s) { paintFrames(s, stripes(true)); }
void BM_Lattice(benchmark::State& s) { paintFrames(s, lattice(false)); }
void BM_LatticeFlipping(benchmark::State& s) { paintFrames(s, lattice(true)); }
void BM_AgeingGrid(benchmark::State& s) { paintFrames(s, ageingGrid(false)); }
void BM_AgeingGridShaking(benchmark::State& s) { paintFrames(s, ageingGrid(true)); }
void BM_AgeingColour(benchmark::State& s) { paintFrames(s, ageingColour); }
void BM_Cells64(benchmark::State& s) { paintFrames(s, cells); }
void BM_WizardCommand125Lines(benchmark::State& s) { paintFrames(s, lines125); }

BENCHMARK(BM_Monochrome)->Apply(sizes);
BENCHMARK(BM_GridDistance8)->Apply(sizes);
BENCHMARK(BM_GridDistance8Stepping)->Apply(sizes);
BENCHMARK(BM_GridDistance1)->Apply(sizes);
BENCHMARK(BM_GridDistance1Stepping)->Apply(sizes);
BENCHMARK(BM_Stripes4Colours256Levels)->Apply(sizes);
BENCHMARK(BM_Stripes4Colours256LevelsStepping)->Apply(sizes);
BENCHMARK(BM_Lattice)->Apply(sizes);
BENCHMARK(BM_LatticeFlipping)->Apply(sizes);
BENCHMARK(BM_AgeingGrid)->Apply(sizes);
BENCHMARK(BM_AgeingGridShaking)->Apply(sizes);
BENCHMARK(BM_AgeingColour)->Apply(sizes);
BENCHMARK(BM_Cells64)->Apply(sizes);
BENCHMARK(BM_WizardCommand125Lines)->Apply(sizes);

// The stripe page at its fastest: each step is its timer slot, which builds
// the record and hands it to a real pattern window of 1920 x 1080, and the
// window's repaint.
void BM_StripePageFullStep(benchmark::State& state) {
  PatternSettings::instance() = PatternSettings();
  PatternSettings::instance().VittaPattern.Speed = 100;
  PatternWindow window;
  if (!window.createOrUpdate(0, 0, 0, 1920, 1080, nullptr, nullptr)) {
    state.SkipWithError("no pattern window");
    return;
  }
  window.showWindow(true);
  PatternWidget* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* p = qobject_cast<PatternWidget*>(w)) shown = p;
  }
  VittaPatternPage page;
  page.setPatternWindow(&window);
  page.show();  // loads: one send
  shown->repaint();
  for (auto _ : state) {
    page.onTimerElapsed();
    shown->repaint();
  }
  page.hide();
  window.destroy();
}
BENCHMARK(BM_StripePageFullStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runGuiBenchmarks(argc, argv); }
