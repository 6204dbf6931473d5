// The receiving-card parameter service: its presets and the two roads of a
// Send to a target, against a fake of the core's receiving-card calls.
#include <gtest/gtest.h>

#include <cstring>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "tests/app/FakeRevCardOps.h"

namespace {

// Checks that the service hands its own two records and the caller's target to the core calls in
// the right argument order. The tests with calls set the fake's answer, call the service, then
// take the recorded calls and compare names and arguments as plain integers. Record pointers are
// compared as numbers too, so a call given a copy of a record would fail. Taking the calls empties
// the fake's list, which is why the counts start again after each take.
class ReceiverConfigServiceTest : public ::testing::Test {
 protected:
  FakeRevCardOps ops;
  // Members are built in the order they are declared, so the fake must stay above the service that
  // is constructed with it.
  ReceiverConfigService service{RyxCoreAPI::instance(), ops};
};

TEST_F(ReceiverConfigServiceTest, PresetsAreTheCoreDefaults) {
  const StructBoardParam& b = *service.boardParam();
  const StructDispParam& d = *service.dispParam();
  EXPECT_EQ(b.width, 128);
  EXPECT_EQ(b.icType, 256);
  EXPECT_EQ(b.scanNum, 32);
  EXPECT_EQ(b.ch3SigNo, 2);
  EXPECT_EQ(b.tbl_ScanOrder[127], 127);
  EXPECT_EQ(b.tbl_LightOrder_B[1023], 1023);
  EXPECT_EQ(b.tbl_JumpOrder[0], 255);
  EXPECT_EQ(d.nCardWidth, 128);
  EXPECT_EQ(d.nCardHeight, 128);
  EXPECT_EQ(d.ufresh_num, 1);
  EXPECT_EQ(d.uSubframe_num, 16);
  EXPECT_EQ(d.nGray, 4096);
  EXPECT_EQ(d.uBright, 100);
  EXPECT_EQ(d.uContrast, 50);
  EXPECT_EQ(d.uClrTemperature, 6500);
  EXPECT_EQ(d.nPortNumH_Irregular, 1);

  // Field by field the same as the core's own default records.
  StructBoardParam coreBoard;
  // memcmp also compares padding and any field SetDefaults leaves alone, so the record is zeroed
  // first. Without that, leftover stack bytes could make equal records differ.
  std::memset(&coreBoard, 0, sizeof coreBoard);
  coreBoard.SetDefaults();
  EXPECT_EQ(std::memcmp(&coreBoard, &b, sizeof b), 0);
  StructDispParam coreDisp;
  std::memset(&coreDisp, 0, sizeof coreDisp);
  coreDisp.SetDefaults();
  EXPECT_EQ(std::memcmp(&coreDisp, &d, sizeof d), 0);
}

TEST_F(ReceiverConfigServiceTest, SendTakesThePlainOrTheAddressedWrite) {
  const long long b = FakeRevCardOps::ptr(service.boardParam());
  const long long d = FakeRevCardOps::ptr(service.dispParam());
  SendTarget target;
  // The target's numbers all differ, so two swapped arguments would show up in the recorded list.
  target.resetCoordinates = 1;
  target.sendType = 2;
  target.selector = 3;
  target.displayIndex = 4;
  target.cards = {5, 6};
  ops.answer = 1103;
  // The fake plays this report back during the send. The callback drops the first number and keeps
  // the second, so each pass must see exactly 30.
  ops.reports = {{0, 30}};
  std::vector<int> seen;
  // The page's Send gives the port-table flag itself.
  for (const uint8_t flag : {0, 1}) {
    SCOPED_TRACE(int(flag));
    seen.clear();
    EXPECT_EQ(service.send(
                  target, [&](int, int percent) { seen.push_back(percent); }, flag),
              1103);
    const auto calls = ops.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, QStringLiteral("writeRevCardParams_3"));
    // After the two records come the target's 1, 2, 3, 4, then the flag, then the number of cards:
    // 2 for cards 5 and 6.
    EXPECT_EQ(calls[0].args, (std::vector<long long>{b, d, 1, 2, 3, 4, flag, 2}));
    EXPECT_EQ(ops.lastCards, (std::vector<long long>{5, 6}));
    EXPECT_EQ(seen, (std::vector<int>{30}));
  }

  // As a sendable service it writes to every card, its records carrying
  // their port tables: flag 1; aimed at a target, the same write goes to
  // the target's cards.
  EXPECT_EQ(service.send({}), 1103);
  auto calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  // An untargeted send carries zeros for the whole address and a card count of 0, with the flag
  // still 1.
  EXPECT_EQ(calls[0].args, (std::vector<long long>{b, d, 0, 0, 0, 0, 1, 0}));
  EXPECT_TRUE(ops.lastCards.empty());
  TargetedSend aimed(service, target);
  target.cards = {99};  // the aimed send keeps the target it was given
  EXPECT_EQ(aimed.send({}), 1103);
  calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, QStringLiteral("writeRevCardParams_3"));
  EXPECT_EQ(calls[0].args, (std::vector<long long>{b, d, 1, 2, 3, 4, 1, 2}));
  EXPECT_EQ(ops.lastCards, (std::vector<long long>{5, 6}));

  // The plain write drops the address: of the target, just the reset value 1 follows the records,
  // and neither card 99 nor the flag 0 appears.
  target.plainWrite = true;
  ops.answer = 0;
  EXPECT_EQ(service.send(target, {}, 0), 0);
  calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, QStringLiteral("writeRevCardParams"));
  EXPECT_EQ(calls[0].args, (std::vector<long long>{b, d, 1}));

  EXPECT_EQ(service.saveToFlash({}), 0);
  // Saving through the aimed send ends in the same core call as saving through the service.
  EXPECT_EQ(aimed.saveToFlash({}), 0);
  calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, QStringLiteral("saveRevCardParams"));
  EXPECT_EQ(calls[1].name, QStringLiteral("saveRevCardParams"));
}

TEST_F(ReceiverConfigServiceTest, PortOrderAndReadBackUseTheServicesRecordsAndAddress) {
  const long long b = FakeRevCardOps::ptr(service.boardParam());
  const long long d = FakeRevCardOps::ptr(service.dispParam());
  SendTarget target;
  target.sendType = 2;
  target.selector = 5;
  target.displayIndex = 6;
  target.cards = {7, 9, 11};
  ops.answer = 1104;
  EXPECT_EQ(service.sendPortOrder(target), 1104);
  EXPECT_EQ(service.readFromCard(1, 2, 3), 1104);
  const auto calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, QStringLiteral("changeRevDataPortOrder"));
  // The port order takes the display record alone, then type 2, selector 5, display 6 and the
  // count 3 for three cards.
  EXPECT_EQ(calls[0].args, (std::vector<long long>{d, 2, 5, 6, 3}));
  EXPECT_EQ(ops.lastCards, (std::vector<long long>{7, 9, 11}));
  EXPECT_EQ(calls[1].name, QStringLiteral("readDispParamFromRev"));
  // Reading back puts the address first and the records last, the reverse of the write's order.
  EXPECT_EQ(calls[1].args, (std::vector<long long>{1, 2, 3, b, d}));
}

TEST_F(ReceiverConfigServiceTest, RecordCallsGoWithBothRecords) {
  const long long b = FakeRevCardOps::ptr(service.boardParam());
  const long long d = FakeRevCardOps::ptr(service.dispParam());
  // A non-zero answer shows that the service returns the core's code instead of replacing it with
  // its own.
  ops.answer = 1110;
  EXPECT_EQ(service.writeDriverRegisters(), 1110);
  EXPECT_EQ(service.setChannelColor(1, 2, 3), 1110);
  service.applySmartSetResult();
  const auto calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].args, (std::vector<long long>{b, d}));
  // The channel colour call carries its three values in the order given and no record pointer.
  EXPECT_EQ(calls[1].args, (std::vector<long long>{1, 2, 3}));
  EXPECT_EQ(calls[2].name, QStringLiteral("smartSetResult"));
  EXPECT_EQ(calls[2].args, (std::vector<long long>{b, d}));
}

}  // namespace
