// The card layout view on the largest wall the core library keeps: 2,048
// cards in 8 rows of 256, one chain per row. Measures a full repaint with
// every card exposed (what a mouse move asks for) and the scene build that
// runs on every change of display. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QWheelEvent>

#include "app/corelink/DisplayRef.h"
#include "app/corelink/RyxCoreAPI.h"
#include "bench/gui/BenchWall.h"
#include "bench/gui/GuiBenchMain.h"
#include "pages/shared/ScreenGraphicsView.h"

namespace {

constexpr int kRows = 8;
constexpr int kColumns = 256;
constexpr int kCardSide = 32;

// A grid display with every card active, chained along its row.
class Wall {
 public:
  Wall() { buildBenchWall(ref, kRows, kColumns, kCardSide); }
  DisplayRef ref;
};

void BM_LayoutViewFullRepaint(benchmark::State& state) {
  Wall wall;
  ScreenGraphicsView view;
  view.setDisplay(&wall.ref);
  // Large enough that every card is exposed.
  const QRectF scene = view.scene()->itemsBoundingRect();
  view.resize(int(scene.width()) + 8, int(scene.height()) + 8);
  view.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    view.scene()->update();
    view.viewport()->repaint();
  }
  state.counters["cards"] = kRows * kColumns;
}
BENCHMARK(BM_LayoutViewFullRepaint)->Unit(benchmark::kMillisecond);

// The same repaint after five Ctrl + wheel steps out (a scale of about
// 0.5), where the items paint directly rather than from their pictures.
void BM_LayoutViewFullRepaintZoomedOut(benchmark::State& state) {
  Wall wall;
  ScreenGraphicsView view;
  view.setDisplay(&wall.ref);
  view.show();
  for (int i = 0; i < 5; ++i) {
    const QPointF at(10, 10);
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &wheel);
  }
  const QRectF scene = view.mapFromScene(view.scene()->itemsBoundingRect()).boundingRect();
  view.resize(int(scene.width()) + 8, int(scene.height()) + 8);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    view.scene()->update();
    view.viewport()->repaint();
  }
  state.counters["scale"] = view.transform().m11();
}
BENCHMARK(BM_LayoutViewFullRepaintZoomedOut)->Unit(benchmark::kMillisecond);

void BM_LayoutViewSetDisplay(benchmark::State& state) {
  Wall wall;
  ScreenGraphicsView view;
  for (auto _ : state) view.setDisplay(&wall.ref);
  state.counters["cards"] = kRows * kColumns;
}
BENCHMARK(BM_LayoutViewSetDisplay)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runGuiBenchmarks(argc, argv); }
