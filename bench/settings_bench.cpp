// Cost of saving and loading a large screen file (16 displays of 1,024 cards),
// each beside JsonCpp alone writing or parsing the same document with the
// settings the screen file uses: what the screen file adds is the model walk,
// the file and, on load, the rebuilt displays.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <json/json.h>

#include "core/model/DisplayList.h"
#include "core/settings/JsonFile.h"
#include "core/settings/ScreenFile.h"
#include "tests/support/TempDir.h"
#include "vantor/Vantor.h"

namespace {

constexpr int kDisplays = 16;
constexpr int kRows = 32;
constexpr int kColumns = 32;

// Displays built through the model's own operations, their cards numbered so
// that no two cards write the same text; every 16th slot is left empty and
// every 7th card is a virtual one.
void BuildLargeModel(DisplayList& displays) {
  displays.Clear();
  for (int d = 0; d < kDisplays; ++d) {
    DisplayObject& display = *displays.Add();
    display.SetName(u"Display " + std::u16string(1, static_cast<char16_t>(u'A' + d)));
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

  Fixture() {
    BuildLargeModel(model);
    if (SaveSettingsFile(model, path) != VANTOR_OK) throw std::runtime_error("save failed");
    text = TempDir::Read(path);
    if (ReadJsonFile(path, document) != VANTOR_OK) throw std::runtime_error("read failed");
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_SaveScreenFile(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    if (SaveSettingsFile(f.model, f.path) != VANTOR_OK) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_SaveScreenFile)->Unit(benchmark::kMillisecond);

void BM_JsonCppWriteAlone(benchmark::State& state) {
  Fixture& f = Shared();
  const Json::StreamWriterBuilder builder = ScreenFileWriter();
  for (auto _ : state) {
    const std::string text = Json::writeString(builder, f.document);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_JsonCppWriteAlone)->Unit(benchmark::kMillisecond);

void BM_LoadScreenFile(benchmark::State& state) {
  Fixture& f = Shared();
  DisplayList loaded;
  for (auto _ : state) {
    if (LoadSettingsFile(loaded, f.path) != VANTOR_OK) state.SkipWithError("load failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_LoadScreenFile)->Unit(benchmark::kMillisecond);

// The load through JsonCpp's tree alone, the road the fast reader leaves
// what it declines to.
void BM_LoadScreenFileJsonCppRoad(benchmark::State& state) {
  Fixture& f = Shared();
  DisplayList loaded;
  for (auto _ : state) {
    if (LoadSettingsFileVia(loaded, f.path, ScreenFileRoad::JsonCpp, nullptr) != VANTOR_OK) {
      state.SkipWithError("load failed");
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_LoadScreenFileJsonCppRoad)->Unit(benchmark::kMillisecond);

// The file's bytes read into memory and nothing more: the floor of a load.
void BM_RawRead(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    FileBytes bytes;
    if (!ReadFileBytes(f.path, bytes)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(bytes.data.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

void BM_JsonCppParseAlone(benchmark::State& state) {
  Fixture& f = Shared();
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
BENCHMARK(BM_JsonCppParseAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
