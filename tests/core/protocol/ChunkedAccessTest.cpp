/*
 * Checks how long reads and writes of flash, RAM and PSRAM are cut into frames, and what the
 * caller gets back when a frame fails. A test calls a library function with a card address, then
 * compares the frames in the emulated controller's log, the card's memory and the recorded
 * callbacks with expected values. The log and the injected faults live in the shared controller,
 * so tests clear the log between calls where frames are counted again.
 */
#include "core/protocol/ChunkedAccess.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "tests/support/EmulatedCoreTest.h"
#include "vantor/Vantor.h"

namespace {

// Byte i is seed + 7i modulo 256, so the default starts 1, 8, 15. As 7 is odd, no value repeats
// within 256 bytes, and data shifted by less than that shows up in a comparison.
std::vector<uint8_t> Pattern(size_t n, uint8_t seed = 1) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i * 7);
  return v;
}

FrameAddress CardAddress(bool read = false) {
  FrameAddress a;
  FillFrameAddress(a, 0, 1, 2, kAllScreens, read, AddressMode::OneCard);
  return a;
}

// Collects callback calls in order. Record is static so that it fits a plain function pointer; the
// log's own address travels as the opaque last argument, so it must outlive the call.
struct ChunkLog {
  std::vector<std::pair<int, int>> calls;  // status, bytes
  static void Record(int status, int bytes, void* self) {
    static_cast<ChunkLog*>(self)->calls.emplace_back(status, bytes);
  }
};

class ChunkedAccessTest : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    card = &controller.AddReceivingCard(0, 1, 2);
    // The emulated flash powers up write-protected and would ignore programming, so the flash
    // write tests need this.
    card->flash.SetWriteProtected(false);
  }
  emu::ReceivingCard* card = nullptr;
};

// 300 bytes become chunks of 256 and 44 bytes. The second frame still carries 256 data bytes,
// zeros filling the last 212, while the callback reports only the 44 that came from the caller.
TEST_F(ChunkedAccessTest, FlashWriteSendsFullZeroFilledChunks) {
  const std::vector<uint8_t> data = Pattern(300);
  ChunkLog chunks;
  ASSERT_EQ(WriteFlash(CardAddress(), 0x2000, data.data(), 300, &ChunkLog::Record, &chunks), 0);

  const auto frames = Sent(emu::kFlashWrite);
  ASSERT_EQ(frames.size(), 2u);
  const std::vector<uint8_t>& second = frames[1]->frame.bytes;
  ASSERT_EQ(frames[0]->frame.bytes.size(), 280u);
  ASSERT_EQ(second.size(), 280u);
  EXPECT_EQ(second[15], 0x03);  // length field 259
  EXPECT_EQ(second[16], 0x01);
  EXPECT_EQ(second[17], 0x00);  // address 0x2100, low byte first
  EXPECT_EQ(second[18], 0x21);
  EXPECT_EQ(second[19], 0x00);
  EXPECT_EQ(std::vector<uint8_t>(second.begin() + 20, second.begin() + 64),
            std::vector<uint8_t>(data.begin() + 256, data.end()));
  EXPECT_EQ(std::vector<uint8_t>(second.begin() + 64, second.begin() + 276),
            std::vector<uint8_t>(212, 0));
  EXPECT_EQ(chunks.calls, (std::vector<std::pair<int, int>>{{0, 256}, {0, 44}}));
  EXPECT_EQ(card->flash.Read(0x2000, 300), data);
  // Flash writes ask for 3 ms, below the 4 ms write minimum.
  EXPECT_EQ(frames[0]->delayMs, 0);
  // Two chunks at the 4 ms minimum each, slept on the test clock and not handed to the transport
  // as a delay.
  EXPECT_EQ(clock.TotalSleptMs(), 8u);
}

TEST_F(ChunkedAccessTest, SendingCardMcuTakesKilobyteFlashChunks) {
  // 1500 bytes split into 1024 and 476; the second chunk is filled up to 1024 too, hence its
  // length field of 1024 + 3.
  const std::vector<uint8_t> data = Pattern(1500);
  const FrameAddress mcu = FrameAddress::Make(0x02, 0x00, 0x00, 0x00);
  ASSERT_EQ(WriteFlash(mcu, 0, data.data(), 1500, nullptr, nullptr), 0);
  const auto frames = Sent(emu::kFlashWrite);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]->frame.bytes.size(), 1048u);
  EXPECT_EQ(frames[1]->frame.lengthField, 1027);
  EXPECT_EQ(frames[1]->frame.FieldU24(0), 1024u);
}

TEST_F(ChunkedAccessTest, FlashWriteStopsAtTheFailingChunkAndTellsTheCallback) {
  // Skips one flash write, then fails one with code 1119, so the second of three chunks breaks. It
  // is reported with its own status and not repeated; the third is neither sent nor reported.
  controller.InjectFault(emu::Fault::TransportError, 1, 1, emu::kFlashWrite, 1119);
  ChunkLog chunks;
  const std::vector<uint8_t> data = Pattern(600);
  EXPECT_EQ(WriteFlash(CardAddress(), 0, data.data(), 600, &ChunkLog::Record, &chunks), 1119);
  EXPECT_EQ(chunks.calls, (std::vector<std::pair<int, int>>{{0, 256}, {1119, 256}}));
  ASSERT_EQ(Sent(emu::kFlashWrite).size(), 2u);
  EXPECT_EQ(Sent(emu::kFlashWrite)[1]->result, 1119);
  EXPECT_EQ(card->flash.Read(0, 1)[0], data[0]);
  EXPECT_EQ(card->flash.Read(256, 1)[0], 0xFF);  // the failed chunk never reached the card
}

TEST_F(ChunkedAccessTest, RamReadAsksInChunksOfTheObject) {
  const std::vector<uint8_t> data = Pattern(300, 9);
  card->ram.Write(0x0100, data);
  std::vector<uint8_t> out(300);
  ASSERT_EQ(ReadRam(CardAddress(true), 0x0100, out.data(), 300), 0);
  EXPECT_EQ(out, data);
  const auto frames = Sent(emu::kRamRead);
  ASSERT_EQ(frames.size(), 3u);
  // The card is asked for at most 128 bytes at a time, and the last request is not rounded up: 128
  // + 128 + 44 = 300.
  const int sizes[] = {128, 128, 44};
  const uint32_t addresses[] = {0x100, 0x180, 0x200};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(frames[i]->frame.bytes.size(), 26u);  // 21 bytes and a pad
    EXPECT_EQ(frames[i]->frame.FieldU16(0), addresses[i]);
    EXPECT_EQ(frames[i]->frame.FieldU16(2), static_cast<uint32_t>(sizes[i]));
    // A reply carries 21 bytes around its data: 17 of head and 4 of CRC.
    EXPECT_EQ(frames[i]->rxLength, sizes[i] + 21);
  }
  EXPECT_EQ(RamReadChunk(1), 256);
  EXPECT_EQ(RamReadChunk(2), 128);
}

TEST_F(ChunkedAccessTest, RamWriteLandsInCardRam) {
  const std::vector<uint8_t> data = Pattern(300, 3);
  ASSERT_EQ(WriteRam(CardAddress(), 0x0400, data.data(), 300), 0);
  EXPECT_EQ(card->ram.Read(0x0400, 300), data);
  const auto frames = Sent(emu::kRamWrite);
  ASSERT_EQ(frames.size(), 2u);
  // Two address bytes plus 256 data bytes, then 2 + 44: a RAM write leaves its last chunk short,
  // unlike a flash write.
  EXPECT_EQ(frames[0]->frame.lengthField, 258);
  EXPECT_EQ(frames[1]->frame.lengthField, 46);
  EXPECT_EQ(frames[1]->frame.FieldU16(0), 0x0500u);

  ASSERT_EQ(WriteRam(CardAddress(), 0x0400, nullptr, 4), 0);  // no data writes zeros
  EXPECT_EQ(card->ram.Read(0x0400, 4), std::vector<uint8_t>(4, 0));
}

TEST_F(ChunkedAccessTest, FlashReadRetriesEachChunkOnce) {
  const std::vector<uint8_t> data = Pattern(200);
  card->flash.raw().Write(0x3000, data);
  controller.InjectFault(emu::Fault::BadCrc, 0, 1, emu::kFlashRead);
  std::vector<uint8_t> out(200);
  ASSERT_EQ(ReadFlash(CardAddress(true), 0x3000, out.data(), 200), 0);
  EXPECT_EQ(out, data);
  EXPECT_EQ(Sent(emu::kFlashRead).size(), 3u);  // 128 twice, then 72

  controller.ClearLog();
  // The first chunk passes, then both attempts at the second go unanswered. The read gives up
  // after one repeat and returns that failure's code.
  controller.InjectFault(emu::Fault::NoAnswer, 1, 2, emu::kFlashRead);
  EXPECT_EQ(ReadFlash(CardAddress(true), 0x3000, out.data(), 200),
            emu::EmulatedController::kNoAnswerCode);
  EXPECT_EQ(Sent(emu::kFlashRead).size(), 3u);  // the second chunk failed twice
}

// The address is (bank & 3) << 22 | row << 10 | column, so bank 1, row 2, column 8 is 0x400808 and
// the next row adds 0x400. Data is cut into rows of rowLength bytes first, then each row into
// pieces of at most 256. The offset within a row is divided by the divisor: with 2, the second
// piece starts 256 / 2 = 0x80 further on. The callback runs once per row, not per piece.
TEST_F(ChunkedAccessTest, PsramWriteCutsRowsAndPieces) {
  const struct {
    const char* name;
    int bank, row, column, length, divisor, rowLength;
    std::vector<uint32_t> addresses;
    std::vector<int> pieces;
    std::vector<int> rowCallbacks;
  } cases[] = {
      {"rows of 100",
       1,
       2,
       8,
       250,
       1,
       100,
       {0x400808, 0x400C08, 0x401008},
       {100, 100, 50},
       {100, 100, 50}},
      {"256-byte cap within a row", 0, 0, 0, 600, 1, 600, {0, 256, 512}, {256, 256, 88}, {600}},
      {"divisor spreads the row", 0, 1, 0, 512, 2, 512, {0x400, 0x480}, {256, 256}, {512}},
      {"bank masked with 3", 6, 0, 0, 10, 1, 10, {0x800000}, {10}, {10}},
  };
  for (const auto& c : cases) {
    controller.ClearLog();
    ChunkLog rows;
    const std::vector<uint8_t> data = Pattern(static_cast<size_t>(c.length));
    ASSERT_EQ(WritePsram(CardAddress(), c.bank, c.row, c.column, data.data(), c.length, c.divisor,
                         c.rowLength, &ChunkLog::Record, &rows),
              0)
        << c.name;
    const auto frames = Sent(emu::kPsramWrite);
    ASSERT_EQ(frames.size(), c.addresses.size()) << c.name;
    for (size_t i = 0; i < frames.size(); ++i) {
      EXPECT_EQ(frames[i]->frame.FieldU24(0), c.addresses[i]) << c.name << " " << i;
      EXPECT_EQ(frames[i]->frame.lengthField, c.pieces[i] + 3) << c.name << " " << i;
    }
    std::vector<int> rowBytes;
    for (const auto& call : rows.calls) rowBytes.push_back(call.second);
    EXPECT_EQ(rowBytes, c.rowCallbacks) << c.name;
  }
  // With divisor 1 the bytes land at their addresses.
  const std::vector<uint8_t> data = Pattern(250);
  EXPECT_EQ(card->psram.Read(0x400C08, 100),
            std::vector<uint8_t>(data.begin() + 100, data.begin() + 200));
}

TEST_F(ChunkedAccessTest, PsramReadAsksWholePiecesAndMasksTheBankWithOne) {
  // Bank 3 reads as bank 1 (the write side would use bank 3).
  const uint32_t base = ((1u << 12) + 5) << 10;
  const std::vector<uint8_t> row0 = Pattern(100, 1);
  const std::vector<uint8_t> row1 = Pattern(50, 77);
  card->psram.Write(base + 4, row0);
  card->psram.Write(base + 1024 + 4, row1);
  std::vector<uint8_t> out(150);
  ASSERT_EQ(ReadPsram(CardAddress(true), 3, 5, 4, out.data(), 150, 100), 0);
  std::vector<uint8_t> expected = row0;
  expected.insert(expected.end(), row1.begin(), row1.end());
  EXPECT_EQ(out, expected);
  const auto frames = Sent(emu::kPsramRead);
  ASSERT_EQ(frames.size(), 3u);
  // The 100-byte row takes pieces of 64 and 36, the 50-byte row a single piece. Each request still
  // asks for 64 bytes, and the surplus of 28 and 14 must not reach the output.
  const uint32_t addresses[] = {base + 4, base + 68, base + 1028};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(frames[i]->frame.FieldU24(0), addresses[i]);
    EXPECT_EQ(frames[i]->frame.FieldU16(3), 64u);
    EXPECT_EQ(frames[i]->rxLength, 85);
  }
}

TEST_F(ChunkedAccessTest, WaveCodeAndDriverRegisterAreas) {
  ChunkLog chunks;
  const std::vector<uint8_t> wave = Pattern(300);
  ASSERT_EQ(WriteWaveCodeData(CardAddress(), 0, wave.data(), 300, &ChunkLog::Record, &chunks), 0);
  ASSERT_EQ(WriteWaveCodeData(CardAddress(), 1, wave.data(), 10, nullptr, nullptr), 0);
  auto frames = Sent(emu::kPsramWrite);
  ASSERT_EQ(frames.size(), 3u);
  // Wave data starts at column 0x3C0, with 0x1000 (four rows) between chunks; a second argument of
  // 1 sets address bit 22.
  EXPECT_EQ(frames[0]->frame.FieldU24(0), 0x3C0u);
  EXPECT_EQ(frames[1]->frame.FieldU24(0), 0x13C0u);
  EXPECT_EQ(frames[2]->frame.FieldU24(0), 0x4003C0u);
  for (const auto* f : frames) EXPECT_EQ(f->frame.bytes.size(), 280u);
  // Unlike WriteFlash, the callback gets the full 256 for the second chunk, although only 44 bytes
  // came from the caller.
  EXPECT_EQ(chunks.calls, (std::vector<std::pair<int, int>>{{0, 256}, {0, 256}}));
  EXPECT_EQ(card->psram.Read(0x13C0, 44), std::vector<uint8_t>(wave.begin() + 256, wave.end()));
  EXPECT_EQ(card->psram.Read(0x13C0 + 44, 212), std::vector<uint8_t>(212, 0));

  controller.ClearLog();
  const std::vector<uint8_t> regs = Pattern(100);
  ASSERT_EQ(WriteDriverRegFrames(CardAddress(), 1, regs.data(), 100), 0);
  frames = Sent(emu::kPsramWrite);
  ASSERT_EQ(frames.size(), 2u);
  // Register data moves on by one row, 0x400, per chunk of 64 bytes. The second chunk has 36 bytes
  // left but still goes out as 64 + 3.
  EXPECT_EQ(frames[0]->frame.FieldU24(0), 0x5E03C0u);
  EXPECT_EQ(frames[1]->frame.FieldU24(0), 0x5E07C0u);
  EXPECT_EQ(frames[1]->frame.lengthField, 67);
  EXPECT_EQ(frames[1]->frame.bytes.size(), 88u);
}

TEST_F(ChunkedAccessTest, RefusesWhatCannotBeSentAndSendsNothingForNothing) {
  uint8_t buf[64] = {};
  const FrameAddress a = CardAddress();
  EXPECT_EQ(WriteFlash(a, 0, buf, 0, nullptr, nullptr), 0);
  EXPECT_EQ(WriteWaveCodeData(a, 0, buf, 0, nullptr, nullptr), 0);
  EXPECT_EQ(WriteRam(a, 0, buf, 0), 0);
  // The calls run while the table is built, so the loop only compares stored results. The range
  // rows end past the address space: 0xFFFFF0 + 32 is 0x1000010, and bank 3, row 4095, column 1000
  // is 0xFFFFE8, which leaves room for 24 of the 64 bytes.
  const struct {
    const char* name;
    int result;
  } cases[] = {
      {"negative flash length", WriteFlash(a, 0, buf, -1, nullptr, nullptr)},
      {"flash write without data", WriteFlash(a, 0, nullptr, 10, nullptr, nullptr)},
      {"flash range past 24 bits", WriteFlash(a, 0xFFFFF0, buf, 32, nullptr, nullptr)},
      {"flash read past 24 bits", ReadFlash(a, 0xFFFFFF, buf, 2)},
      {"RAM range past 16 bits", WriteRam(a, 0xFFF0, buf, 32)},
      {"RAM read without buffer", ReadRam(a, 0, nullptr, 4)},
      {"negative RAM length", WriteRam(a, 0, buf, -4)},
      {"PSRAM row length 0", WritePsram(a, 0, 0, 0, buf, 4, 1, 0, nullptr, nullptr)},
      {"PSRAM divisor 0", WritePsram(a, 0, 0, 0, buf, 4, 0, 4, nullptr, nullptr)},
      {"PSRAM past 24 bits", WritePsram(a, 3, 4095, 1000, buf, 64, 1, 64, nullptr, nullptr)},
      {"PSRAM read row length 0", ReadPsram(a, 0, 0, 0, buf, 4, 0)},
      {"negative wave length", WriteWaveCodeData(a, 0, buf, -1, nullptr, nullptr)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, VANTOR_INVALID_PARAMETER) << c.name;
  EXPECT_TRUE(controller.log().empty());
  // The last byte of each space is still in reach.
  EXPECT_EQ(WriteRam(a, 0xFFF0, buf, 16), 0);
  EXPECT_EQ(card->ram.Read(0xFFF0, 1)[0], 0);
}

// The replied flag separates two ways to fail: false when nothing came back, true when bytes
// arrived but could not be used.
TEST_F(ChunkedAccessTest, ProbeTellsASilentCardFromADamagedReply) {
  const std::vector<uint8_t> stored = Pattern(128, 9);
  card->ram.Write(0x40, stored);
  struct Case {
    const char* what;
    std::optional<emu::Fault> fault;
    int result;
    bool replied;
  };
  const Case cases[] = {
      {"answers", std::nullopt, 0, true},
      {"sends nothing", emu::Fault::NoAnswer, emu::EmulatedController::kNoAnswerCode, false},
      {"link fails first", emu::Fault::TransportError, emu::EmulatedController::kWriteErrorCode,
       false},
      {"bad CRC", emu::Fault::BadCrc, VANTOR_COMM_CHECKSUM, true},
      {"bad preamble", emu::Fault::BadPreamble, VANTOR_COMM_DATA_ERROR, true},
      {"short reply", emu::Fault::ShortReply, emu::EmulatedController::kReadErrorCode, true},
  };
  for (const Case& c : cases) {
    controller.ClearLog();
    if (c.fault) controller.InjectFault(*c.fault);
    std::vector<uint8_t> out(128, 0xEE);
    // Starts as the opposite of the expected value, so the probe has to set it.
    bool replied = !c.replied;
    EXPECT_EQ(ProbeRam(CardAddress(true), 0x40, out.data(), 128, replied), c.result) << c.what;
    EXPECT_EQ(replied, c.replied) << c.what;
    EXPECT_EQ(Sent(emu::kRamRead).size(), 1u) << c.what;
    // The marker 0xEE must survive a failed probe: damaged data is not handed to the caller.
    EXPECT_EQ(out, c.result == 0 ? stored : std::vector<uint8_t>(128, 0xEE)) << c.what;
  }
  // More than one receiving-card chunk is no probe.
  bool replied = true;
  uint8_t big[129] = {};
  EXPECT_EQ(ProbeRam(CardAddress(true), 0, big, 129, replied), VANTOR_INVALID_PARAMETER);
  EXPECT_FALSE(replied);
}

}  // namespace
