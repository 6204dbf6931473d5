/*
 * Checks a single exchange with the device: a frame goes through TransactFrame to the registered
 * callback, and the reply, the waiting time and the counters are judged afterwards. Register
 * installs the scripted transport with a mode byte, whose bits can drop frames for certain objects
 * or allow sending only; Write and Read then build a frame and hand it over. The transport's
 * script, the collected debug lines and the command log's counters persist within a test, so later
 * expectations build on earlier exchanges.
 */
#include "core/protocol/Transaction.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/api/CoreContext.h"
#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/protocol/CommandLog.h"
#include "core/protocol/Frame.h"
#include "tests/support/CoreTest.h"
#include "tests/support/emulator/EmulatorCrc.h"
#include "vantor/Vantor.h"

namespace {

// A transport that records each call and answers with a scripted reply.
struct ScriptedTransport {
  struct Call {
    // A copy, so the frame can be examined after the sender's buffer is gone.
    std::vector<uint8_t> tx;
    int rxLength;
    int kind;
    int delayMs;
  };
  std::vector<Call> calls;
  std::vector<uint8_t> reply;  // copied into rx when its size matches
  // A nonzero value is returned from each call until it is set back, and no reply is copied then.
  int result = 0;

  // Static because the library takes a plain function pointer; the object comes back through the
  // user pointer, which must therefore be a ScriptedTransport whenever a frame is sent.
  static int Transfer(const uint8_t* tx, int txLen, uint8_t* rx, int rxLen, int kind, int delayMs,
                      void* user) {
    auto* self = static_cast<ScriptedTransport*>(user);
    // Recorded before the scripted result is looked at, so calls that fail are listed too.
    self->calls.push_back({{tx, tx + txLen}, rxLen, kind, delayMs});
    if (self->result) return self->result;
    if (rxLen > 0) {
      // A script of the wrong size fails the exchange instead of being copied past the end of rx.
      if (static_cast<int>(self->reply.size()) != rxLen) return 1111;
      std::memcpy(rx, self->reply.data(), self->reply.size());
    }
    return 0;
  }
};

// Builds the reply to a read: the 8 preamble bytes, this 9-byte header, the data and the CRC, so 4
// data bytes give 25. The length field stays 5 whatever the size of the data.
std::vector<uint8_t> ReadReply(size_t dataLength) {
  const uint8_t header[9] = {0x55, 0xAA, 0x83, 0x00, 0x3F, 0x00, 0x11, 0x05, 0x00};
  std::vector<uint8_t> data(dataLength);
  for (size_t i = 0; i < dataLength; ++i) data[i] = static_cast<uint8_t>(0xA0 + i);
  return emu::MakeReply(header, data.data(), data.size());
}

class TransactionTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ctx = Vantor_Init();
    SetDebugSink([this](const std::string& line) { debugLines.push_back(line); });
  }
  void Register(uint8_t mode) {
    Vantor_SetConfCallback(ctx, &ScriptedTransport::Transfer, &transport, mode);
  }
  // A reset frame (no reply) or a flash-read frame (reply of 21 + n bytes)
  // to the given object.
  int Write(int object, int delayMs = 0) {
    Frame f(FrameAddress::Make(static_cast<uint8_t>(object)), FrameCommand::Reset);
    EXPECT_TRUE(f.Finish());
    return TransactFrame(f, nullptr, 0, delayMs);
  }
  int Read(int object, uint8_t* reply, int replyLength, int delayMs = 0) {
    // The top bit of the object byte marks a read; the bits below still name the object.
    Frame f(FrameAddress::Make(static_cast<uint8_t>(0x80 | object)), FrameCommand::FlashRead);
    // For a reply length under 21 this count wraps round, which does no harm as such a read is
    // refused before the transport is called.
    f.U24(0).U16(static_cast<uint32_t>(replyLength - 21));
    EXPECT_TRUE(f.Finish());
    return TransactFrame(f, reply, replyLength, delayMs);
  }

  CoreContext* ctx = nullptr;
  ScriptedTransport transport;
  std::vector<std::string> debugLines;
};

TEST_F(TransactionTest, DropBitsSilenceTheirObjectOnly) {
  // The initial mode drops the SoC sending card only.
  Register(0x10);
  uint8_t reply[25];
  std::memset(reply, 0xEE, sizeof reply);
  EXPECT_EQ(Read(8, reply, sizeof reply), 0);
  EXPECT_TRUE(transport.calls.empty());
  EXPECT_EQ(clock.TotalSleptMs(), 0u);
  for (uint8_t b : reply) EXPECT_EQ(b, 0);  // a dropped read leaves zeros, not garbage

  // Bits 0 to 3 drop objects 1 to 4 and bit 4 drops object 8. 0x7F sets them all and still lets
  // objects 0, 5 and 9 through; 0x0B leaves out bit 2, so object 3 is sent.
  const struct {
    uint8_t mode;
    int object;
    bool dropped;
  } cases[] = {{0x01, 1, true},  {0x02, 2, true},  {0x04, 3, true},  {0x08, 4, true},
               {0x10, 8, true},  {0x7F, 0, false}, {0x7F, 5, false}, {0x7F, 9, false},
               {0x0B, 3, false}, {0x00, 8, false}};
  for (const auto& c : cases) {
    transport.calls.clear();
    Register(c.mode);
    EXPECT_EQ(Write(c.object), 0);
    EXPECT_EQ(transport.calls.empty(), c.dropped) << int(c.mode) << "/" << c.object;
    if (!c.dropped) {
      EXPECT_EQ(transport.calls[0].kind, c.object);
    }
  }
}

TEST_F(TransactionTest, SendOnlyModeRecordsWritesAndRefusesReads) {
  Register(0x80);
  uint8_t reply[25];
  // A recording has no device to answer, so a read is turned down before it reaches the transport.
  EXPECT_EQ(Read(3, reply, sizeof reply), VANTOR_COMM_INVALID_PARAMETER);
  EXPECT_TRUE(transport.calls.empty());

  EXPECT_EQ(Write(3, 800), 0);
  ASSERT_EQ(transport.calls.size(), 1u);
  EXPECT_EQ(transport.calls[0].delayMs, 800);
  EXPECT_EQ(transport.calls[0].rxLength, 0);
  EXPECT_EQ(transport.calls[0].tx.size(), 22u);

  // A recording that failed is reported, not passed off as success.
  transport.result = 1119;
  EXPECT_EQ(Write(3), 1119);
  // This covers the first write as well: its 800 ms went to the transport as an argument and were
  // not slept here.
  EXPECT_EQ(clock.TotalSleptMs(), 0u);
  EXPECT_EQ(CmdLog().sent, 0);
}

TEST_F(TransactionTest, WithoutTransportWritesPassAndReadsFail) {
  uint8_t reply[25];
  // With no callback registered a write counts as done, without any wait, while a read fails
  // because there is nothing to fill its buffer.
  EXPECT_EQ(Write(3), 0);
  EXPECT_EQ(Read(3, reply, sizeof reply), VANTOR_COMM_INVALID_PARAMETER);
  EXPECT_EQ(clock.TotalSleptMs(), 0u);
}

TEST_F(TransactionTest, ReplyChecksCrcBeforePreamble) {
  Register(0);
  uint8_t reply[25];

  transport.reply = ReadReply(4);
  EXPECT_EQ(Read(3, reply, sizeof reply), 0);
  EXPECT_EQ(0, std::memcmp(reply, transport.reply.data(), sizeof reply));
  EXPECT_EQ(CmdLog().sent, 1);
  EXPECT_EQ(CmdLog().received, 1);

  // Byte 20 is the last of the 4 data bytes, right before the CRC at 21 to 24.
  transport.reply[20] ^= 0x01;  // a data bit flipped on the way
  EXPECT_EQ(Read(3, reply, sizeof reply), VANTOR_COMM_CHECKSUM);
  ASSERT_EQ(debugLines.size(), 1u);
  const uint32_t received = transport.reply[21] | transport.reply[22] << 8 |
                            transport.reply[23] << 16 | uint32_t(transport.reply[24]) << 24;
  // 13 bytes run from the first sync byte at 8 to the last data byte at 20.
  const uint32_t computed = emu::Crc32(transport.reply.data() + 8, 13);
  char expected[160];
  std::snprintf(expected, sizeof expected,
                "********************checksum err: pc=0x%08x, read=0x%08x..********************\n",
                computed, received);
  EXPECT_EQ(debugLines[0], expected);
  // The exchange itself worked, so it counts as sent; a reply that fails its check does not count
  // as received.
  EXPECT_EQ(CmdLog().sent, 2);
  EXPECT_EQ(CmdLog().received, 1);

  // A wrong preamble under a good CRC (the CRC does not cover bytes 0-7).
  transport.reply = ReadReply(4);
  transport.reply[0] = 0x54;
  EXPECT_EQ(Read(3, reply, sizeof reply), VANTOR_COMM_DATA_ERROR);
  EXPECT_EQ(debugLines.back(),
            "********************read data error(header data error)********************\n");
  transport.reply = ReadReply(4);
  // Byte 7 ends the preamble and should be 0xD5, so the check must look beyond the seven equal
  // bytes before it.
  transport.reply[7] = 0x55;
  EXPECT_EQ(Read(3, reply, sizeof reply), VANTOR_COMM_DATA_ERROR);
  EXPECT_EQ(CmdLog().received, 1);
}

TEST_F(TransactionTest, AcknowledgementsTurnWritesIntoChecked22ByteExchanges) {
  Register(0);
  Settings().writeAckEnabled = 1;
  transport.reply = emu::MakeAck();
  EXPECT_EQ(Write(3), 0);
  ASSERT_EQ(transport.calls.size(), 1u);
  // The caller passed no reply buffer, so TransactFrame itself asks for the acknowledgement and
  // checks it.
  EXPECT_EQ(transport.calls[0].rxLength, 22);
  EXPECT_EQ(CmdLog().received, 1);

  // Byte 18 is the first CRC byte of the 22.
  transport.reply[18] ^= 0x80;
  EXPECT_EQ(Write(3), VANTOR_COMM_CHECKSUM);
}

TEST_F(TransactionTest, WaitsFollowTheExchangeAndTheCallersDelay) {
  // The wait is the larger of the caller's delay and a minimum, not their sum: 2 ms after an
  // exchange with a reply and 4 ms after a write without one. A delay of 800 thus gives 800, and a
  // delay of 3 gives 4. A failing callback shortens nothing.
  const struct {
    const char* name;
    bool read;
    bool ack;
    int delayMs;
    int callbackResult;
    uint64_t expectedMs;
  } cases[] = {
      {"read", true, false, 0, 0, 2},
      {"unacknowledged write", false, false, 0, 0, 4},
      {"acknowledged write", false, true, 0, 0, 2},
      {"failed read still waits", true, false, 0, 1110, 2},
      {"failed write still waits", false, false, 0, 1110, 4},
      {"caller's delay raises the wait", false, false, 800, 0, 800},
      {"a short caller's delay does not lower it", false, false, 3, 0, 4},
  };
  for (const auto& c : cases) {
    Register(0);
    Settings().writeAckEnabled = c.ack;
    transport.result = c.callbackResult;
    // The script must match the length asked for, 25 bytes for the read and 22 for an
    // acknowledgement. An unacknowledged write asks for none and leaves it unused.
    transport.reply = c.read ? ReadReply(4) : emu::MakeAck();
    clock.ClearSleeps();
    uint8_t reply[25];
    const int r = c.read ? Read(3, reply, sizeof reply, c.delayMs) : Write(3, c.delayMs);
    EXPECT_EQ(r, c.callbackResult) << c.name;
    EXPECT_EQ(clock.TotalSleptMs(), c.expectedMs) << c.name;
  }
}

TEST_F(TransactionTest, WaitHoldsAcrossTheMillisecondCounterWrap) {
  Register(0);
  // Two milliseconds before a 32-bit counter returns to 0, so the 4 ms wait ends at 2. Elapsed
  // time must come from unsigned subtraction; comparing with an end time of 2 would stop the wait
  // at once.
  clock.Set(0xFFFFFFFEu);
  EXPECT_EQ(Write(3), 0);
  EXPECT_EQ(clock.TotalSleptMs(), 4u);
}

TEST_F(TransactionTest, CountersCountOnlyExchangesThatWorked) {
  Register(0);
  transport.result = 1110;
  Write(3);
  EXPECT_EQ(CmdLog().sent, 0);
  transport.result = 0;
  Write(3);
  Write(3);
  EXPECT_EQ(CmdLog().sent, 2);
  // Writes without acknowledgement bring no reply, so this counter stays at 0 even when they
  // succeed.
  EXPECT_EQ(CmdLog().received, 0);
}

TEST_F(TransactionTest, RefusesReplyLengthsThatCannotHoldAReply) {
  Register(0);
  uint8_t reply[21];
  // 21 bytes are the least a reply can have: preamble, header and CRC around no data. Exactly 21
  // is accepted below.
  for (int length : {1, 20}) {
    EXPECT_EQ(Read(3, reply, length), VANTOR_COMM_INVALID_PARAMETER) << length;
  }
  EXPECT_TRUE(transport.calls.empty());
  transport.reply = ReadReply(0);
  EXPECT_EQ(Read(3, reply, 21), 0);
}

TEST_F(TransactionTest, ConfCallbackRoundTripAndNullArguments) {
  // Serves as an address to compare and nothing more; no frame may be sent while it is registered,
  // since Transfer would take it for a ScriptedTransport.
  int user = 0;
  Vantor_SetConfCallback(ctx, &ScriptedTransport::Transfer, &user, 0x83);
  TransferCallback cb = nullptr;
  void* u = nullptr;
  uint8_t mode = 0;
  Vantor_GetConfCallback(ctx, &cb, &u, &mode);
  EXPECT_EQ(cb, &ScriptedTransport::Transfer);
  EXPECT_EQ(u, &user);
  EXPECT_EQ(mode, 0x83);

  // A null handle neither stores nor reports.
  Vantor_SetConfCallback(nullptr, nullptr, nullptr, 0);
  cb = nullptr;
  u = nullptr;
  // A value that was not stored, so a write through the pointer would show.
  mode = 0x55;
  Vantor_GetConfCallback(nullptr, &cb, &u, &mode);
  EXPECT_EQ(cb, nullptr);
  EXPECT_EQ(u, nullptr);
  EXPECT_EQ(mode, 0x55);
  // The null handle came with mode 0, so 0x83 here proves that the earlier setting was kept.
  EXPECT_EQ(Settings().transferMode, 0x83);

  // Null out-pointers are skipped; the others are still written.
  mode = 0;
  Vantor_GetConfCallback(ctx, nullptr, nullptr, &mode);
  EXPECT_EQ(mode, 0x83);
}

}  // namespace
