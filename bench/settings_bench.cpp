// Cost of saving and loading a large screen file (16 displays of 1,024 cards),
// each beside JsonCpp alone writing or parsing the same document with the
// settings the screen file uses: what the screen file adds is the model walk,
// the file and, on load, the rebuilt displays. The save is also set beside a
// plain write of the same bytes with fsync, the load beside a plain read of
// the file and its mapping, and, with PIVORA_BENCH_LARGE set, both measured on
// the largest model (128 displays of 2,048 cards, about 2 GiB).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <json/json.h>
#include <simdjson.h>

#include "core/model/DisplayList.h"
#include "core/settings/JsonFile.h"
#include "core/settings/ScreenFile.h"
#include "tests/support/TempDir.h"
#include "vantor/Vantor.h"

namespace {

struct ModelSize {
  int displays;
  int rows;
  int columns;
};
constexpr ModelSize kLargeWall{16, 32, 32};
constexpr ModelSize kLargestWall{128, 32, 64};

// Displays built through the model's own operations, their cards numbered so
// that no two cards write the same text; every 16th slot is left empty and
// every 7th card is a virtual one.
void BuildLargeModel(DisplayList& displays, const ModelSize& size = kLargeWall) {
  const int kRows = size.rows;
  const int kColumns = size.columns;
  displays.Clear();
  for (int d = 0; d < size.displays; ++d) {
    DisplayObject& display = *displays.Add();
    display.SetName(u"Display " + std::u16string(1, static_cast<char16_t>(u'A' + d % 64)));
    display.left = 1920 * (d % 4);
    display.top = 1080 * (d / 4);
    display.SetRowCount(kRows, kTargetGrid);
    display.SetColumnCount(kColumns, kTargetGrid);
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        CCardRecASIC& card = *display.Card(r, c);
        const int n = r * kColumns + c;
        card.state = n % 16 == 15 ? kCardInit : n % 7 == 6 ? kCardVirtual : kCardActive;
        card.ID = static_cast<uint8_t>(n % 255);
        card.transCardID = static_cast<uint8_t>(n / 256);
        card.netPort = static_cast<uint8_t>(n % 4);
        card.widthUser = static_cast<int16_t>(64 + c);
        card.heightUser = static_cast<int16_t>(32 + r);
        card.left = static_cast<int16_t>(64 * c);
        card.top = static_cast<int16_t>(32 * r);
      }
    }
  }
}

Json::StreamWriterBuilder ScreenFileWriter() {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "   ";
  builder["emitUTF8"] = true;
  return builder;
}

// The model, its saved file and the same document as text and as a tree.
struct Fixture {
  TempDir temp;
  std::string path = temp.File("screen.json");
  DisplayList model;
  std::string text;
  Json::Value document;

  explicit Fixture(const ModelSize& size = kLargeWall) {
    BuildLargeModel(model, size);
    if (SaveSettingsFile(model, path) != VANTOR_OK) throw std::runtime_error("save failed");
    text = TempDir::Read(path);
    if (ReadJsonFile(path, document) != VANTOR_OK) throw std::runtime_error("read failed");
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// The save's benchmarks take the model by argument: 0 the wall of 16
// displays, 1 the largest one, held only while its benchmarks run.
bool LargestWanted() { return std::getenv("PIVORA_BENCH_LARGE") != nullptr; }

void ModelSizes(benchmark::internal::Benchmark* b) {
  b->Arg(0)->ArgName("largest");
  if (LargestWanted()) b->Arg(1);
}

Fixture& SharedOfSize(const benchmark::State& state) {
  if (state.range(0) == 0) return Shared();
  static std::unique_ptr<Fixture> largest;
  if (!largest) largest = std::make_unique<Fixture>(kLargestWall);
  return *largest;
}

// Resident memory in bytes: the peak since the last reset, or now.
int64_t MemoryOfProcess(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + std::strlen(field)) * 1024;
  }
  return -1;
}

// Starts counting the peak of resident memory from now; false where the
// kernel does not allow it.
bool ResetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return clear.good();
}

void BM_SaveScreenFile(benchmark::State& state) {
  Fixture& f = SharedOfSize(state);
  const bool peakCounted = ResetPeakMemory();
  const int64_t before = MemoryOfProcess("VmRSS:");
  for (auto _ : state) {
    if (SaveSettingsFile(f.model, f.path) != VANTOR_OK) state.SkipWithError("save failed");
  }
  if (peakCounted) {
    state.counters["peak_MiB_above_model"] =
        static_cast<double>(MemoryOfProcess("VmHWM:") - before) / (1 << 20);
  }
  state.counters["file_MiB"] = static_cast<double>(f.text.size()) / (1 << 20);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_SaveScreenFile)->Apply(ModelSizes)->Unit(benchmark::kMillisecond);

// The floor for a save: the same bytes written to a new file and flushed to
// the disk, as the save's temporary file is.
void BM_RawWriteWithFsync(benchmark::State& state) {
  Fixture& f = SharedOfSize(state);
  const std::string path = f.temp.File("raw.json");
  for (auto _ : state) {
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    bool ok = fd >= 0;
    for (size_t done = 0; ok && done < f.text.size();) {
      const ssize_t n = ::write(fd, f.text.data() + done, f.text.size() - done);
      ok = n > 0;
      if (ok) done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok) state.SkipWithError("raw write failed");
  }
  ::unlink(path.c_str());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_RawWriteWithFsync)->Apply(ModelSizes)->Unit(benchmark::kMillisecond);

void BM_JsonCppWriteAlone(benchmark::State& state) {
  Fixture& f = SharedOfSize(state);
  const Json::StreamWriterBuilder builder = ScreenFileWriter();
  for (auto _ : state) {
    const std::string text = Json::writeString(builder, f.document);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_JsonCppWriteAlone)->Apply(ModelSizes)->Unit(benchmark::kMillisecond);

void BM_LoadScreenFile(benchmark::State& state) {
  Fixture& f = SharedOfSize(state);
  DisplayList loaded;
  // One load first, so the peak counts a load beside a loaded model, as
  // when a technician opens a file over another.
  if (LoadSettingsFile(loaded, f.path, kUnpreparedFrameRate) != VANTOR_OK)
    state.SkipWithError("load failed");
  const bool peakCounted = ResetPeakMemory();
  const int64_t before = MemoryOfProcess("VmRSS:");
  for (auto _ : state) {
    if (LoadSettingsFile(loaded, f.path, kUnpreparedFrameRate) != VANTOR_OK)
      state.SkipWithError("load failed");
  }
  if (peakCounted) {
    state.counters["peak_MiB_above_model"] =
        static_cast<double>(MemoryOfProcess("VmHWM:") - before) / (1 << 20);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
  // The kernel of the structural pass, which simdjson picks for this CPU at
  // run time; the walk through the values is compiled for the build's
  // baseline.
  state.SetLabel("stage 1: " + simdjson::get_active_implementation()->name());
}
BENCHMARK(BM_LoadScreenFile)->Apply(ModelSizes)->Unit(benchmark::kMillisecond);

// The load through JsonCpp's tree alone, the road the fast reader leaves
// what it declines to.
void BM_LoadScreenFileJsonCppRoad(benchmark::State& state) {
  Fixture& f = SharedOfSize(state);
  DisplayList loaded;
  for (auto _ : state) {
    if (LoadSettingsFileVia(loaded, f.path, kUnpreparedFrameRate, ScreenFileRoad::JsonCpp,
                            nullptr) != VANTOR_OK) {
      state.SkipWithError("load failed");
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_LoadScreenFileJsonCppRoad)->Apply(ModelSizes)->Unit(benchmark::kMillisecond);

// The file's bytes read into fresh memory and nothing more: the floor of a
// load.
void BM_RawRead(benchmark::State& state) {
  Fixture& f = SharedOfSize(state);
  for (auto _ : state) {
    FileBytes bytes;
    if (!ReadFileBytes(f.path, bytes, 0, SIZE_MAX)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_RawRead)->Apply(ModelSizes)->Unit(benchmark::kMillisecond);

// The file mapped from the page cache, as a load takes a file from 32 MiB on.
void BM_RawMap(benchmark::State& state) {
  Fixture& f = SharedOfSize(state);
  for (auto _ : state) {
    FileBytes bytes;
    if (!ReadFileBytes(f.path, bytes, 0, 0)) state.SkipWithError("map failed");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_RawMap)->Apply(ModelSizes)->Unit(benchmark::kMillisecond);

void BM_JsonCppParseAlone(benchmark::State& state) {
  Fixture& f = SharedOfSize(state);
  Json::CharReaderBuilder builder;
  builder["allowComments"] = true;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  for (auto _ : state) {
    Json::Value root;
    std::string errors;
    if (!reader->parse(f.text.data(), f.text.data() + f.text.size(), &root, &errors)) {
      state.SkipWithError("parse failed");
    }
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_JsonCppParseAlone)->Apply(ModelSizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
