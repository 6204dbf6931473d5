// The register editors on the user's road, on a real X server: the
// receiving-card page's menu open over the program's window, a click on its
// "Driver Parameters" entry ("Decoding Parameters" for the row-decoder
// editor), and everything up to the editor's first paint on the screen,
// the window system's mapping and exposure included. The program's own
// road opens the editor (`createDriverRegisterDialog`, whose exec here
// ends at that paint). The bench starts its own display, a virtual frame
// buffer of 1280 x 1024 with a small window manager (the real-display
// tests' `RealDisplay`), and runs on the xcb platform.
//
// The instructions of the road, from the press to the first paint, of one
// opening after one unmeasured opening of the same editor:
//   valgrind --tool=callgrind --collect-atstart=no
//     build/bin/editor_road_bench --benchmark_min_time=0
//     --benchmark_filter='^BM_EditorRoad/WinRegister_C8365/'
// The wall time of the same road is the benchmark's own (manual) time.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "app/corelink/ReceiverConfigService.h"
#include "app/widgets/DialogSeam.h"
#include "bench/gui/GuiBenchMain.h"
#include "bench/gui/ProgramWindow.h"
#include "bench/gui/RegisteredEditors.h"
#include "chips/RegisterEditorDispatch.h"
#include "chips/Registration.h"
#include "tests/app/PrivateHomeFolders.h"
#include "tests/app/xserver/RealDisplay.h"

namespace {

// Only ends a wait that would never end; it times nothing.
constexpr int kWaitLimitMs = 120000;

// Notes a widget's paint events as the window system's exposure brings
// them.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// Runs the event loop as the program's would until the widget has painted
// (the paint itself and the rest of its flush included).
bool runUntilPainted(QWidget& widget) {
  PaintWatch watch;
  widget.installEventFilter(&watch);
  const QDeadlineTimer limit(kWaitLimitMs);
  while (!watch.painted && !limit.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  widget.removeEventFilter(&watch);
  return watch.painted;
}

// The window, the page's menu with the editor's entry, and the program's
// road behind the entry.
class Road {
 public:
  explicit Road(const EditorCase& c) : decoder(c.mosType != 0) {
    service.boardParam()->icType = c.icType;
    service.boardParam()->mosType = c.mosType;
    window.setWindowFlags(window.windowFlags() | Qt::FramelessWindowHint);
    window.resize(1200, 800);
    window.show();
    runUntilPainted(window);
    // The page's menu, as the page builds it: its sheet, its own two
    // entries, then the editor's.
    loadStyleSheet(&menu, QStringLiteral(":/style/main/page/receiverConfig.qss"));
    menu.addAction(QStringLiteral("Signal Swap"));
    menu.addAction(QStringLiteral("Additonal Fun"));
    entry = menu.addAction(decoder ? QStringLiteral("Decoding Parameters")
                                   : QStringLiteral("Driver Parameters"));
    QObject::connect(entry, &QAction::triggered, &window, [this] {
      if (decoder)
        opened = createDecoderRegisterDialog(&window, &service);
      else
        opened = createDriverRegisterDialog(&window, &service, [] {});
    });
  }

  // Opens the menu, puts the pointer on the entry, clicks it and returns
  // once the editor has painted; the click to the paint is measured when
  // `measured`. The editor is gone again on return.
  bool open(bool measured, double* seconds) {
    opened = false;
    painted = false;
    menu.popup(window.mapToGlobal(QPoint(40, 40)));
    if (!runUntilPainted(menu)) return false;
    const QPoint at = menu.actionGeometry(entry).center();
    QMouseEvent move(QEvent::MouseMove, at, menu.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &move);
    runUntilPainted(menu);
    QElapsedTimer road;
    DialogSeam::setExecHook([&](QDialog& dialog) {
      // What exec shows; its loop runs here until the first paint.
      dialog.show();
      painted = runUntilPainted(dialog);
      if (measured) CALLGRIND_TOGGLE_COLLECT;
      *seconds = double(road.nsecsElapsed()) * 1e-9;
      height = dialog.height();
      return int(QDialog::Rejected);
    });
    QMouseEvent press(QEvent::MouseButtonPress, at, menu.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, menu.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    road.start();
    if (measured) CALLGRIND_TOGGLE_COLLECT;
    QCoreApplication::sendEvent(&menu, &press);
    QCoreApplication::sendEvent(&menu, &release);
    DialogSeam::setExecHook({});
    // The window beneath repainted and the editor's deferred deletions run.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return opened && painted;
  }

  // The editor's height as it opened: four fifths of the screen's at most.
  int height = 0;

 private:
  const bool decoder;
  ReceiverConfigService service;
  ProgramWindow window;
  QMenu menu;
  QAction* entry = nullptr;
  bool opened = false;
  bool painted = false;
};

void BM_EditorRoad(benchmark::State& state, const EditorCase& c) {
  Road road(c);
  double seconds = 0;
  // Once unmeasured, so fonts and shared style data are in place as they
  // are after the first editor of a session.
  if (!road.open(false, &seconds)) {
    state.SkipWithError("the editor did not open and paint");
    return;
  }
  for (auto _ : state) {
    if (!road.open(true, &seconds)) {
      state.SkipWithError("the editor did not open and paint");
      return;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["height"] = road.height;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Every folder the bench and the display write goes under this one.
  QTemporaryDir home;
  usePrivateHomeFolders(home);
  RealDisplay display(RealDisplay::Twm, home.path());
  if (!display.start()) return 1;
  qputenv("DISPLAY", display.name());
  qputenv("QT_QPA_PLATFORM", "xcb");
  // Widgets only: the GL integration is never loaded.
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  // No session bus: without an address the bus library would start one
  // through the display.
  qputenv("DBUS_SESSION_BUS_ADDRESS",
          "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/no-session-bus");
  {
    QApplication app(argc, argv);
    startAsTheProgram();
    registerChipClasses();
    const std::vector<EditorCase> editors = registeredEditors();
    for (const EditorCase& c : editors)
      benchmark::RegisterBenchmark(("BM_EditorRoad/" + c.className).c_str(), BM_EditorRoad, c)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  display.stop();
  return 0;
}
