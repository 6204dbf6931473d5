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
// BM_HeapOverRounds opens and closes a family of editors (all of them, or
// one) once a round and reports the heap in use that the measured rounds
// kept, per round, and the entries of Qt's style-sheet caches left keyed by
// widgets that no longer live. Its arguments: the family's round the
// measured rounds follow, and the pixmap cache's limit in KiB (-1 keeps
// Qt's own). One family per process, e.g.:
//   build/bin/register_editor_bench
//     --benchmark_filter='^BM_HeapOverRounds/all/.*pixmap_cache_kib:0/'
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPixmapCache>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/corelink/ReceiverConfigService.h"
#include "app/widgets/WindowHelpers.h"
#include "bench/gui/GuiBenchMain.h"
#include "bench/gui/ProgramWindow.h"
#include "bench/gui/RegisteredEditors.h"
#include "bench/gui/StyleSheetCacheProbe.h"
#include "chips/RegisterEditorDispatch.h"
#include "chips/Registration.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipRegistries.h"
#include "chips/engine/RegisterEditor.h"

namespace {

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
  ProgramWindow parent;
  // Once unmeasured, so fonts and shared style data are in place as they
  // are after the first editor of a session.
  if (!openEditor(c, parent, service)) {
    state.SkipWithError("not registered");
    return;
  }
  for (auto _ : state) {
    std::unique_ptr<RegisterEditor> editor = openMeasured(c, parent, service);
    state.PauseTiming();
    state.counters["height"] = editor->height();
    editor.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// The heap as malloc sees it: the bytes handed out and not yet freed, and
// the bytes it holds from the system (its arena and its mapped blocks).
// Growth of the second with the first flat is fragmentation, not a leak.
struct HeapNow {
  double inUse = 0;
  double held = 0;
};

HeapNow heapNow() {
  const struct mallinfo2 info = mallinfo2();
  return {static_cast<double>(info.uordblks), static_cast<double>(info.arena + info.hblkhd)};
}

// With --stale_by_class the heap rounds note the class of every widget of
// each editor as it closes, and each run prints to standard error the
// classes the stale entries of Qt's caches were keyed by (the last widget
// seen at each key's address). The notes take heap of their own, so the
// runs' heap figures are not those of a plain run.
bool staleByClass = false;

struct Occupant {
  const char* className = nullptr;
  std::string objectName;
  const char* parentClassName = nullptr;
};
QHash<const QObject*, Occupant>& occupants() {
  static QHash<const QObject*, Occupant> noted;
  return noted;
}

void noteOccupants(const QObject& object) {
  for (const QObject* child : object.children()) {
    if (!child->isWidgetType()) continue;
    occupants()[child] = {child->metaObject()->className(), child->objectName().toStdString(),
                          object.metaObject()->className()};
    noteOccupants(*child);
  }
}

template <typename Cache>
void printStaleByClass(const char* cacheName, const Cache& cache) {
  QSet<const QObject*> alive;
  for (const QWidget* w : QApplication::allWidgets()) alive.insert(w);
  alive.insert(qApp);
  const auto label = [](const Occupant& o) {
    return std::string(o.className) + " \"" + o.objectName + "\" in " + o.parentClassName;
  };
  std::map<std::string, int> byClass;
  for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
    if (alive.contains(it.key())) continue;
    const auto seen = occupants().constFind(it.key());
    ++byClass[seen == occupants().cend() ? std::string("(not seen)") : label(*seen)];
  }
  // How many addresses the widgets of each of those kinds were last seen at.
  std::map<std::string, int> addresses;
  for (const Occupant& o : occupants())
    if (byClass.count(label(o))) ++addresses[label(o)];
  for (const auto& [name, count] : byClass)
    std::fprintf(stderr, "%s: %d stale, %s (last seen at %d addresses)\n", cacheName, count,
                 name.c_str(), addresses[name]);
}

// One heap family's editors and what its rounds have done so far in this
// process: each run of the family first opens rounds until the family
// has done as many as the run starts from, so one process may run a
// series of the family's runs or any one of them alone and the figures
// agree. Families share Qt's caches, so one family is run per process.
struct HeapFamily {
  std::vector<EditorCase> cases;
  struct Rounds {
    ReceiverConfigService service;
    ProgramWindow parent;
    int64_t done = 0;
  };
  std::unique_ptr<Rounds> rounds;

  void round() {
    for (const EditorCase& c : cases) {
      rounds->service.boardParam()->icType = c.icType;
      rounds->service.boardParam()->mosType = c.mosType;
      std::unique_ptr<RegisterEditor> editor = openEditor(c, rounds->parent, rounds->service);
      if (staleByClass && editor) noteOccupants(*editor);
      editor.reset();
      // What the event loop would run once the editor is gone, deferred
      // deletions included.
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ++rounds->done;
  }
};

// Its arguments: the family's round the measured rounds follow, and the
// pixmap cache's limit in KiB (-1 keeps Qt's own).
void BM_HeapOverRounds(benchmark::State& state, const std::shared_ptr<HeapFamily>& family) {
  // The pixmaps of every icon a sheet's parse makes stay in the pixmap
  // cache until its limit makes room: a small limit shows what else stays.
  static const int qtLimit = QPixmapCache::cacheLimit();
  QPixmapCache::setCacheLimit(state.range(1) < 0 ? qtLimit : static_cast<int>(state.range(1)));
  if (!family->rounds) family->rounds = std::make_unique<HeapFamily::Rounds>();
  if (family->rounds->done > state.range(0)) {
    state.SkipWithError("the family has run past this round: run one series in order");
    return;
  }
  while (family->rounds->done < state.range(0)) family->round();
  const QStyleSheetStyleCaches* caches = style_sheet_cache::find(family->rounds->parent);
  if (!caches) {
    state.SkipWithError("Qt's style-sheet caches not found");
    return;
  }
  const style_sheet_cache::Stale staleBefore = style_sheet_cache::countStale(*caches);
  const HeapNow before = heapNow();
  for (auto _ : state) family->round();
  const HeapNow after = heapNow();
  const style_sheet_cache::Stale staleAfter = style_sheet_cache::countStale(*caches);
  const double rounds = static_cast<double>(state.iterations());
  state.counters["kept_bytes_per_round"] = (after.inUse - before.inUse) / rounds;
  state.counters["held_bytes_per_round"] = (after.held - before.held) / rounds;
  state.counters["heap_bytes"] = after.inUse;
  state.counters["held_bytes"] = after.held;
  state.counters["stale_rules_per_round"] =
      (staleAfter.renderRules - staleBefore.renderRules) / rounds;
  state.counters["stale_rules"] = staleAfter.renderRules;
  state.counters["stale_style_rules"] = staleAfter.styleRules;
  state.counters["widgets"] = static_cast<double>(QApplication::allWidgets().size());
  if (staleByClass) {
    printStaleByClass("render rules", caches->renderRulesCache);
    printStaleByClass("style rules", caches->styleRulesCache);
  }
}

// With --end_without_teardown the process ends right after the runs,
// before the application and its widgets are torn down (which empties
// Qt's caches), so a heap profiler's leaks are what the runs left in use.
bool takeFlag(int& argc, char** argv, std::string_view flag) {
  const auto end = std::remove_if(
      argv + 1, argv + argc, [flag](const char* arg) { return std::string_view(arg) == flag; });
  const bool found = end != argv + argc;
  argc = static_cast<int>(end - argv);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool endWithoutTeardown = takeFlag(argc, argv, "--end_without_teardown");
  staleByClass = takeFlag(argc, argv, "--stale_by_class");
  QApplication app(argc, argv);
  startAsTheProgram();
  registerChipClasses();
  const std::vector<EditorCase> editors = registeredEditors();
  for (const EditorCase& c : editors)
    benchmark::RegisterBenchmark(("BM_OpenEditor/" + c.className).c_str(), BM_OpenEditor, c)
        ->Unit(benchmark::kMillisecond);
  const auto heapFamily = [](const std::string& name, std::vector<EditorCase> cases) {
    return benchmark::RegisterBenchmark(
               ("BM_HeapOverRounds/" + name).c_str(), BM_HeapOverRounds,
               std::make_shared<HeapFamily>(HeapFamily{std::move(cases), {}}))
        ->ArgNames({"from_round", "pixmap_cache_kib"})
        ->Unit(benchmark::kSecond);
  };
  heapFamily("all", editors)
      ->Args({20, -1})
      ->Args({500, -1})
      ->Args({20, 64})
      ->Args({20, 0})
      ->Args({500, 0})
      ->Args({1000, 0})
      ->Iterations(100);
  for (const EditorCase& c : editors) heapFamily(c.className, {c})->Args({20, 0})->Iterations(100);
  // Over many more rounds: the editor whose openings keep the most, and the
  // one that keeps the most without a spin box.
  for (const EditorCase& c : editors)
    if (c.className == "WinRegister_SM16509_389SF" || c.className == "WinRegister_MBI5124")
      heapFamily(c.className + "/long", {c})
          ->Args({1000, 0})
          ->Args({2000, 0})
          ->Args({4000, 0})
          ->Args({8000, 0})
          ->Iterations(500);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  if (endWithoutTeardown) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
  benchmark::Shutdown();
  return 0;
}
