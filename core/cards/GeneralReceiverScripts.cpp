/*
 * Builds the register scripts for a fixed list of input sizes and hands out pointers to them. Each
 * script is generated from the same timing functions that fill the identification block, so the
 * announced timing and the programmed registers agree. All scripts are made together on first use
 * and then kept, and a script's index is that of its size in the size table.
 */
#include "core/cards/GeneralReceiverScripts.h"

#include <array>

#include "core/cards/OutputTiming.h"
#include "core/protocol/ByteWriter.h"

namespace {

constexpr ReceiverScriptSize kSizes[kReceiverScriptCount] = {
    {2048, 1024}, {1920, 1080}, {1680, 1050}, {1600, 900}, {1440, 1050}, {1440, 900},
    {1366, 768},  {1280, 1024}, {1280, 960},  {1280, 720}, {1024, 768},  {800, 600},
};

constexpr uint8_t kPageControl = 0x70;
constexpr uint8_t kPageTiming = 0x30;
constexpr uint8_t kPageSync = 0x32;
constexpr uint8_t kPageClock = 0x34;
// 3 set-up records, 128 identification bytes, 16 timing, 12 sync, 7 clock and 3 closing records
// make 169. At 3 bytes each that is 507, and the five 0xFF bytes fill the script to 512.
constexpr int kRecordCount = 169;

using Script = std::array<uint8_t, kReceiverScriptSize>;

class ScriptWriter {
 public:
  explicit ScriptWriter(Script& script) : out_(script.data(), script.size()) {}
  // Just the low byte of value is stored, so callers pass a wide number twice, plain and shifted
  // by 8. A horizontal total of 2080 (0x820) goes out as 0x20, then 0x08.
  void Record(uint32_t value, uint8_t reg, uint8_t page) {
    out_.AppendU8(value & 0xFF);
    out_.AppendU8(reg);
    out_.AppendU8(page);
    ++records_;
  }
  int records() const { return records_; }
  ByteWriter& out() { return out_; }

 private:
  ByteWriter out_;
  int records_ = 0;
};

// The receiver's timing follows the identification block it announces:
// 160 pixels of horizontal blank (48 front porch, 32 sync) and the vertical
// blank of the block's detailed timing.
Script MakeScript(const ReceiverScriptSize& size) {
  // 2048x1024, 1440x1050 and 1280x960 are not table sizes and take the computed timing at 60 Hz;
  // the other nine use the table.
  const DetailedTiming timing = IsTableTimingSize(size.width, size.height)
                                    ? TableTiming(size.width, size.height)
                                    : ComputedTiming(size.width, size.height, 60);
  uint8_t identification[kIdentificationBlockSize];
  BuildIdentificationBlock(timing, false, identification);

  Script script{};
  ScriptWriter w(script);
  // Set-up: hold the receiver, open the identification memory for writing,
  // start at address 0.
  w.Record(0x01, 1, kPageControl);
  w.Record(0x80, 4, kPageControl);
  w.Record(0x00, 2, kPageControl);
  // Every byte goes to the same register 3; the start address was set once, through register 2.
  for (uint8_t byte : identification) w.Record(byte, 3, kPageControl);

  const uint32_t hTotal = static_cast<uint32_t>(size.width) + 160;
  const uint32_t vTotal = static_cast<uint32_t>(size.height + timing.verticalBlank);
  const uint32_t hActive = static_cast<uint32_t>(size.width);
  const uint32_t vActive = static_cast<uint32_t>(size.height);
  const uint32_t clock = timing.pixelClock10kHz;
  const uint32_t vSync = static_cast<uint32_t>(timing.verticalSync);
  const uint32_t timingValues[16] = {
      hTotal,
      hTotal >> 8,
      hActive,
      hActive >> 8,
      160,
      0,
      48,
      32,
      vTotal,
      vTotal >> 8,
      vActive,
      vActive >> 8,
      static_cast<uint32_t>(timing.verticalBlank),
      3,
      vSync,
      0x00,
  };
  // The array index is the register number, so inserting or reordering a value moves every later
  // one to another register.
  for (uint8_t reg = 0; reg < 16; ++reg) w.Record(timingValues[reg], reg, kPageTiming);
  const uint32_t syncValues[12] = {
      hActive / 2, (hActive / 2) >> 8,
      vActive / 2, (vActive / 2) >> 8,
      0x03,        0x00,
      0x10,        0x00,
      0x01,        0x00,
      0x00,        0x0F,
  };
  for (uint8_t reg = 0; reg < 12; ++reg) w.Record(syncValues[reg], reg, kPageSync);
  const uint32_t clockValues[7] = {clock, clock >> 8, 0x02, 0x41, 0x00, 0x00, 0x01};
  for (uint8_t reg = 0; reg < 7; ++reg) w.Record(clockValues[reg], reg, kPageClock);
  // Close the identification memory and release the receiver.
  w.Record(0x00, 4, kPageControl);
  w.Record(0x01, 5, kPageControl);
  w.Record(0x00, 1, kPageControl);
  for (int i = 0; i < 5; ++i) w.out().AppendU8(0xFF);
  // A wrong record count or a writer error yields an all-zero script, not a partly filled one.
  return w.records() == kRecordCount && w.out().ok() ? script : Script{};
}

const std::array<Script, kReceiverScriptCount>& Scripts() {
  // Built once, on the first call. The array lives until the program ends, so the pointers handed
  // out below stay valid and callers must not free them.
  static const std::array<Script, kReceiverScriptCount> scripts = [] {
    std::array<Script, kReceiverScriptCount> all{};
    for (int i = 0; i < kReceiverScriptCount; ++i) all[i] = MakeScript(kSizes[i]);
    return all;
  }();
  return scripts;
}

}  // namespace

const ReceiverScriptSize* ReceiverScriptSizes() { return kSizes; }

const uint8_t* GeneralReceiverScript(int width, int height) {
  for (int i = 0; i < kReceiverScriptCount; ++i) {
    // The size must match exactly; there is no nearest-size fallback.
    if (kSizes[i].width == width && kSizes[i].height == height) return Scripts()[i].data();
  }
  return nullptr;
}

const uint8_t* GeneralReceiverScriptAt(int index) {
  if (index < 0 || index >= kReceiverScriptCount) return nullptr;
  return Scripts()[static_cast<size_t>(index)].data();
}
