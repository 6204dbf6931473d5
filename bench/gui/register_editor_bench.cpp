// Opening each registered register editor as the receiving-card page opens
// it: made over the page's service under the main window, given its height,
// centred, shown and painted once. One benchmark per editor, over the first
// driver-chip code of the chip table that opens it (the row-decoder editor
// over decoder 3). The board's words are the page's own after a fresh start.
//
// The instructions of one opening of one editor (after one unmeasured
// opening), one run per editor:
//   valgrind --tool=callgrind --toggle-collect='*openMeasured*'
//     build/bin/register_editor_bench --benchmark_min_time=0
//     --benchmark_filter='^BM_OpenEditor/WinRegister_C8365$'
//
// BM_HeapOverRounds opens and closes every editor once a round and reports
// the heap in use that the rounds kept, per round, after warm-up rounds
// that let the fonts, glyphs and style data every session builds once
// settle. Its arguments: the warm-up rounds, and the pixmap cache's limit
// in KiB for the run (0 keeps Qt's own):
//   build/bin/register_editor_bench --benchmark_filter=BM_HeapOverRounds
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QScreen>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/corelink/ReceiverConfigService.h"
#include "app/widgets/WindowHelpers.h"
#include "chips/RegisterEditorDispatch.h"
#include "chips/Registration.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipRegistries.h"
#include "chips/engine/RegisterEditor.h"
#include "shell/Startup.h"

namespace {

struct EditorCase {
  std::string className;
  uint16_t icType = 0;
  uint16_t mosType = 0;
};

std::vector<EditorCase> registeredEditors() {
  std::vector<EditorCase> cases;
  std::set<std::string> seen;
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows())
    if (row.editor && !row.codes.empty() && seen.insert(row.editor).second)
      cases.push_back({row.editor, row.codes.front(), 0});
  constexpr uint16_t kDecoder = 3;
  if (const char* decoder = chip_dispatch::decoderEditor(kDecoder))
    cases.push_back({decoder, 0, kDecoder});
  return cases;
}

// The window the page would be, with its style sheet: the parent the
// editor centres over and whose sheet it inherits.
class Window : public QWidget {
 public:
  Window() {
    setObjectName(QStringLiteral("MainWindowClass"));
    loadStyleSheet(this, QStringLiteral(":/style/main/window.qss"));
  }
};

std::unique_ptr<RegisterEditor> openEditor(const EditorCase& c, QWidget& parent,
                                           ReceiverConfigService& service) {
  std::unique_ptr<RegisterEditor> editor = RegisterEditorRegistry::instance().create(
      QString::fromStdString(c.className), &parent, &service);
  if (!editor) return editor;
  const QScreen* screen = QGuiApplication::primaryScreen();
  editor->setFixedHeight(
      registerEditorHeight(screen ? screen->geometry().height() : 0, editor->height()));
  centerWidget(editor.get(), true);
  editor->show();
  // The layout and the first paint, as the event loop would run them.
  QCoreApplication::processEvents();
  return editor;
}

// The measured opening, by a name of its own for callgrind.
[[gnu::noinline]] std::unique_ptr<RegisterEditor> openMeasured(const EditorCase& c, QWidget& parent,
                                                               ReceiverConfigService& service) {
  return openEditor(c, parent, service);
}

void BM_OpenEditor(benchmark::State& state, const EditorCase& c) {
  ReceiverConfigService service;
  service.boardParam()->icType = c.icType;
  service.boardParam()->mosType = c.mosType;
  Window parent;
  // Once unmeasured, so fonts and shared style data are in place as they
  // are after the first editor of a session.
  if (!openEditor(c, parent, service)) {
    state.SkipWithError("not registered");
    return;
  }
  for (auto _ : state) {
    std::unique_ptr<RegisterEditor> editor = openMeasured(c, parent, service);
    state.PauseTiming();
    editor.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// The bytes the program holds from the heap now.
double heapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void BM_HeapOverRounds(benchmark::State& state) {
  const std::vector<EditorCase> cases = registeredEditors();
  // The pixmaps of every icon a sheet's parse makes stay in the pixmap
  // cache until its limit makes room: a small limit shows what else stays.
  const int qtLimit = QPixmapCache::cacheLimit();
  if (state.range(1) > 0) QPixmapCache::setCacheLimit(static_cast<int>(state.range(1)));
  ReceiverConfigService service;
  Window parent;
  const auto round = [&] {
    for (const EditorCase& c : cases) {
      service.boardParam()->icType = c.icType;
      service.boardParam()->mosType = c.mosType;
      openEditor(c, parent, service).reset();
      // What the event loop would run once the editor is gone, deferred
      // deletions included.
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  };
  for (int warmUp = 0; warmUp < state.range(0); ++warmUp) round();
  const double before = heapInUse();
  for (auto _ : state) round();
  state.counters["kept_bytes_per_round"] = (heapInUse() - before) / state.iterations();
  state.counters["heap_bytes"] = heapInUse();
  QPixmapCache::setCacheLimit(qtLimit);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The program's style sheets and pictures, and its fonts, as at start.
  Q_INIT_RESOURCE(resources);
  substituteFonts();
  applyApplicationFont();
  registerChipClasses();
  for (const EditorCase& c : registeredEditors())
    benchmark::RegisterBenchmark(("BM_OpenEditor/" + c.className).c_str(), BM_OpenEditor, c)
        ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_HeapOverRounds", BM_HeapOverRounds)
      ->ArgNames({"warm_up", "pixmap_cache_kib"})
      ->Args({20, 0})
      ->Args({20, 64})
      ->Args({1000, 0})
      ->Iterations(100)
      ->Unit(benchmark::kSecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
