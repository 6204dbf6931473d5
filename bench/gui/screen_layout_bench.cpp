// The card layout view on the largest wall the core library keeps: 2,048
// cards in 8 rows of 256, one chain per row. Measures a full repaint (what a
// mouse move or a scroll-bar drag asks for) in the view the send options
// dialog shows, at scale 1 scrolled along the wall and zoomed out to fit
// it, then with every card exposed in a view as large as the scene, and the
// scene build that runs on every change of display. Runs offscreen.
//
// The instructions of the dialog's drag steps and zoomed-out repaints, a
// set number of each in one run (the `measured_calls` counter says how
// many the process made):
//   valgrind --tool=callgrind --toggle-collect='*dragMeasured*'
//     build/bin/screen_layout_bench --benchmark_filter='InDialogScrolled/iterations'
//   valgrind --tool=callgrind --toggle-collect='*repaintMeasured*'
//     build/bin/screen_layout_bench --benchmark_filter='InDialogFitted/iterations'
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdint>
#include <memory>

#include "app/corelink/DisplayRef.h"
#include "app/corelink/RyxCoreAPI.h"
#include "bench/gui/BenchWall.h"
#include "bench/gui/GuiBenchMain.h"
#include "bench/gui/ProgramWindow.h"
#include "pages/receiver/dialogs/RevParamConfTypeDialog.h"
#include "pages/shared/ScreenGraphicsView.h"

namespace {

constexpr int kRows = 8;
constexpr int kColumns = 256;
constexpr int kCardSide = 32;

// The calls of the measured functions in this process, the runs Google
// Benchmark makes to size its iterations included: what callgrind collects
// over a process, divided by this, is one call.
int64_t measuredCalls = 0;

// A grid display with every card active, chained along its row.
class Wall {
 public:
  Wall() { buildBenchWall(ref, kRows, kColumns, kCardSide); }
  DisplayRef ref;
};

// The view as a user meets it: in the send options dialog, opened over the
// program's window in its own sheet, on its page of listed cards, at the
// size that page gives it, over the wall (the core's first display). A
// repaint there is what a scroll-bar drag or a mouse move asks for.
class DialogView {
 public:
  // The wall first: the dialog lists the displays there are when it opens.
  DialogView() {
    dialog = std::make_unique<RevParamConfTypeDialog>(false, &window);
    dialog->findChild<QRadioButton*>(QStringLiteral("rbRevList"))->click();
    dialog->show();
    QCoreApplication::processEvents();
    view = dialog->findChild<ScreenGraphicsView*>(QStringLiteral("screenGraphicsView"));
  }

  // Ctrl + wheel steps out until the whole wall is in view or the zoom
  // stops at its least.
  void fitWall() {
    qreal scale = 0;
    while (!wallInView() && view->transform().m11() != scale) {
      scale = view->transform().m11();
      const QPointF at(10, 10);
      QWheelEvent wheel(at, view->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(view->viewport(), &wheel);
    }
    QCoreApplication::processEvents();
  }

  void count(benchmark::State& state) const {
    state.counters["view_width"] = view->viewport()->width();
    state.counters["view_height"] = view->viewport()->height();
    state.counters["scale"] = view->transform().m11();
    state.counters["measured_calls"] = double(measuredCalls);
  }

  Wall wall;
  ProgramWindow window;
  std::unique_ptr<RevParamConfTypeDialog> dialog;
  ScreenGraphicsView* view = nullptr;

 private:
  bool wallInView() const {
    const QRect wallRect = view->mapFromScene(view->scene()->itemsBoundingRect()).boundingRect();
    return view->viewport()->rect().contains(wallRect);
  }
};

// One step of a drag of the horizontal scroll bar and its repaint, by a
// name of its own for callgrind (--toggle-collect='*dragMeasured*').
[[gnu::noinline]] void dragMeasured(ScreenGraphicsView& view, int to) {
  ++measuredCalls;
  view.horizontalScrollBar()->setValue(to);
  view.onScrollSliderMoved(to);
  view.viewport()->repaint();
}

// A full repaint, by a name of its own for callgrind
// (--toggle-collect='*repaintMeasured*').
[[gnu::noinline]] void repaintMeasured(ScreenGraphicsView& view) {
  ++measuredCalls;
  view.scene()->update();
  view.viewport()->repaint();
}

// At scale 1, the horizontal scroll bar dragged by a page's width along the
// wall, there and back, each step repainted as the drag repaints it.
void BM_LayoutViewInDialogScrolled(benchmark::State& state) {
  DialogView shown;
  QScrollBar* bar = shown.view->horizontalScrollBar();
  int step = bar->pageStep();
  for (auto _ : state) {
    if (bar->value() + step > bar->maximum() || bar->value() + step < bar->minimum()) step = -step;
    dragMeasured(*shown.view, bar->value() + step);
  }
  shown.count(state);
}
BENCHMARK(BM_LayoutViewInDialogScrolled)->Unit(benchmark::kMillisecond);
// For callgrind, a set number of steps in one run: the count of a run whose
// iterations Google Benchmark sizes by the clock covers a varying number.
BENCHMARK(BM_LayoutViewInDialogScrolled)->Iterations(11)->Unit(benchmark::kMillisecond);

// Zoomed out until the wall fits the dialog's view (or the zoom stops).
void BM_LayoutViewInDialogFitted(benchmark::State& state) {
  DialogView shown;
  shown.fitWall();
  for (auto _ : state) repaintMeasured(*shown.view);
  shown.count(state);
}
BENCHMARK(BM_LayoutViewInDialogFitted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutViewInDialogFitted)->Iterations(8)->Unit(benchmark::kMillisecond);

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
