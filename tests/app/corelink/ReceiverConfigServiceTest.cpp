// The receiving-card parameter service: its presets, its card list and the
// two roads of a Send, against a fake of the core's receiving-card calls.
#include <gtest/gtest.h>

#include <cstring>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "tests/app/FakeRevCardOps.h"

namespace {

class ReceiverConfigServiceTest : public ::testing::Test {
 protected:
  FakeRevCardOps ops;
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
  std::memset(&coreBoard, 0, sizeof coreBoard);
  coreBoard.SetDefaults();
  EXPECT_EQ(std::memcmp(&coreBoard, &b, sizeof b), 0);
  StructDispParam coreDisp;
  std::memset(&coreDisp, 0, sizeof coreDisp);
  coreDisp.SetDefaults();
  EXPECT_EQ(std::memcmp(&coreDisp, &d, sizeof d), 0);
}

TEST_F(ReceiverConfigServiceTest, CardListIsACopyReplacedWhole) {
  EXPECT_EQ(service.cardCount(), 0);
  EXPECT_EQ(service.cardList(), nullptr);
  QList<int> first{1, 2, 3};
  service.setCardList(first);
  first[0] = 99;
  ASSERT_EQ(service.cardCount(), 3);
  EXPECT_EQ(service.cardList()[0], 1);
  service.setCardList({8, 9});
  ASSERT_EQ(service.cardCount(), 2);
  EXPECT_EQ(service.cardList()[1], 9);
  service.setCardList({});
  EXPECT_EQ(service.cardCount(), 0);
}

TEST_F(ReceiverConfigServiceTest, SendTakesThePlainOrTheAddressedWrite) {
  const long long b = FakeRevCardOps::ptr(service.boardParam());
  const long long d = FakeRevCardOps::ptr(service.dispParam());
  service.setResetCoordinates(1);
  service.sendType = 2;
  service.selector = 3;
  service.setDisplayIndex(4);
  service.setCardList({5, 6});
  ops.answer = 1103;
  ops.reports = {{0, 30}};
  std::vector<int> seen;
  EXPECT_EQ(service.send([&](int, int percent) { seen.push_back(percent); }), 1103);
  auto calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, QStringLiteral("writeRevCardParams_3"));
  // As a sendable service its records carry their port tables: flag 1.
  EXPECT_EQ(calls[0].args, (std::vector<long long>{b, d, 1, 2, 3, 4, 1, 2}));
  EXPECT_EQ(ops.lastCards, (std::vector<long long>{5, 6}));
  EXPECT_EQ(seen, (std::vector<int>{30}));

  // The page's Send gives the flag itself; the rest of the write is the same.
  for (const uint8_t flag : {0, 1}) {
    SCOPED_TRACE(int(flag));
    EXPECT_EQ(service.send({}, flag), 1103);
    calls = ops.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, QStringLiteral("writeRevCardParams_3"));
    EXPECT_EQ(calls[0].args, (std::vector<long long>{b, d, 1, 2, 3, 4, flag, 2}));
  }

  service.plainWrite = 1;
  ops.answer = 0;
  EXPECT_EQ(service.send({}), 0);
  calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, QStringLiteral("writeRevCardParams"));
  EXPECT_EQ(calls[0].args, (std::vector<long long>{b, d, 1}));

  EXPECT_EQ(service.saveToFlash({}), 0);
  EXPECT_EQ(ops.takeCalls().at(0).name, QStringLiteral("saveRevCardParams"));
}

TEST_F(ReceiverConfigServiceTest, PortOrderAndReadBackUseTheServicesRecordsAndAddress) {
  const long long b = FakeRevCardOps::ptr(service.boardParam());
  const long long d = FakeRevCardOps::ptr(service.dispParam());
  service.sendType = 2;
  service.selector = 5;
  service.setDisplayIndex(6);
  service.setCardList({7, 9, 11});
  ops.answer = 1104;
  EXPECT_EQ(service.sendPortOrder(), 1104);
  EXPECT_EQ(service.readFromCard(1, 2, 3), 1104);
  const auto calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, QStringLiteral("changeRevDataPortOrder"));
  EXPECT_EQ(calls[0].args, (std::vector<long long>{d, 2, 5, 6, 3}));
  EXPECT_EQ(ops.lastCards, (std::vector<long long>{7, 9, 11}));
  EXPECT_EQ(calls[1].name, QStringLiteral("readDispParamFromRev"));
  EXPECT_EQ(calls[1].args, (std::vector<long long>{1, 2, 3, b, d}));
}

TEST_F(ReceiverConfigServiceTest, RecordCallsGoWithBothRecords) {
  const long long b = FakeRevCardOps::ptr(service.boardParam());
  const long long d = FakeRevCardOps::ptr(service.dispParam());
  ops.answer = 1110;
  EXPECT_EQ(service.writeDriverRegisters(), 1110);
  EXPECT_EQ(service.setChannelColor(1, 2, 3), 1110);
  service.applySmartSetResult();
  const auto calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].args, (std::vector<long long>{b, d}));
  EXPECT_EQ(calls[1].args, (std::vector<long long>{1, 2, 3}));
  EXPECT_EQ(calls[2].name, QStringLiteral("smartSetResult"));
  EXPECT_EQ(calls[2].args, (std::vector<long long>{b, d}));
}

}  // namespace
