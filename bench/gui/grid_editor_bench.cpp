// The regular-grid editor on the largest frame its spin boxes allow (256 x
// 256 cells) over the largest display the core library keeps (2,048 cards
// in 8 rows of 256, one chain per row): a refresh of every cell from the
// display, and one paint of the cells in view. The editor stands where the
// program shows it, under the screen page's sheet in the program's window.
// Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/corelink/DisplayRef.h"
#include "app/corelink/RyxCoreAPI.h"
#include "bench/gui/BenchWall.h"
#include "bench/gui/GuiBenchMain.h"
#include "bench/gui/ProgramWindow.h"
#include "pages/screen/InerraticScreen.h"
#include "platform/GridCtrlWidget.h"

namespace {

constexpr int kRows = 8;
constexpr int kColumns = 256;
constexpr int kFrame = 256;
constexpr int kCellSize = 96;

// The screen page as far as the editor sees it: the page's name and sheet.
class ScreenPage : public QWidget {
 public:
  explicit ScreenPage(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("ScreenCreatePageClass"));
    if (!loadStyleSheet(this, QStringLiteral(":/style/main/page/screenCreate.qss")))
      qFatal("the program's resources are not registered");
  }
};

class Editor {
 public:
  Editor() {
    window.resize(998, 789);
    page.resize(998, 789);
    buildBenchWall(ref, kRows, kColumns, 64);
    screen.resize(998, 789);
    screen.setDisplayRef(&ref);
    window.show();
    QCoreApplication::processEvents();
    screen.activate();
    // The frame as the spin boxes leave it at their largest: 256 x 256
    // cells behind the header row and column.
    GridCtrlHost& grid = screen.grid();
    grid.setRowCount(kFrame + 1);
    grid.setColCount(kFrame + 1);
    for (int i = 1; i <= kFrame; ++i) {
      grid.setRowHeight(i, kCellSize);
      grid.setColWidth(i, kCellSize);
    }
    QCoreApplication::processEvents();
  }
  DisplayRef ref;
  ProgramWindow window;
  ScreenPage page{&window};
  InerraticScreen screen{&page};
};

void BM_GridEditorRefresh(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) {
    editor.screen.refresh();
    // The updates the refresh asked for are handled with it.
    QCoreApplication::processEvents();
  }
  state.counters["cells"] = kFrame * kFrame;
}
BENCHMARK(BM_GridEditorRefresh)->Unit(benchmark::kMillisecond);

void BM_GridEditorPaintVisibleCells(benchmark::State& state) {
  Editor editor;
  editor.screen.refresh();
  QCoreApplication::processEvents();
  GridCtrlWidget* grid = editor.screen.grid().widget();
  for (auto _ : state) grid->repaint();
  state.counters["painted"] = grid->lastPaintedCells();
}
BENCHMARK(BM_GridEditorPaintVisibleCells)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runGuiBenchmarks(argc, argv); }
