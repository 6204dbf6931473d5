#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/cards/CardTransEasy.h"
#include "core/cards/CardTransGeneral.h"
#include "core/cards/SendingCardFactory.h"
#include "core/cards/SendingCardList.h"
#include "core/protocol/FrameLayout.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "vantor/Vantor.h"

namespace {

using emu::kProductInfo;

// A card of a class the library has no code for yet, standing in for it
// so that the scan's handling of such classes can be seen.
class StandInCard : public CCardTransBase {
 public:
  using CCardTransBase::CCardTransBase;
  // Adding 16 makes the wire port differ from the net port in its high bits: net port 1 becomes
  // 17, or 0x11, which FrameAddressingAsksTheCardForItsPorts finds split over two bytes.
  uint8_t MapNetPort(int port) const override { return static_cast<uint8_t>(port + 16); }
  // Gives groups 1 to 3 in turn for ports from 0 up, so net port 1 yields 1 % 3 + 1 = 2.
  uint8_t GetPortGroupBits(int port) const override { return static_cast<uint8_t>(port % 3 + 1); }
};

std::unique_ptr<CCardTransBase> MakeStandIn(int32_t type, uint8_t id) {
  return std::make_unique<StandInCard>(type, id);
}

std::unique_ptr<CCardTransBase> MakeNothing(int32_t, uint8_t) {
  throw std::runtime_error("no card object");
}

class FailingInitCard : public CCardTransBase {
 public:
  using CCardTransBase::CCardTransBase;
  void Init() override { throw std::bad_alloc(); }
};

std::unique_ptr<CCardTransBase> MakeFailingInit(int32_t type, uint8_t id) {
  return std::make_unique<FailingInitCard>(type, id);
}

class SendingCardScan : public EmulatedCoreTest {
 protected:
  // 0x10 is the value transferMode is expected to hold after scans that do not choose mode 0 or 3.
  SendingCardScan() : EmulatedCoreTest(0x10) {}

  // The product-information requests, by object byte and sender byte.
  std::vector<std::pair<uint8_t, uint8_t>> Probes() const {
    std::vector<std::pair<uint8_t, uint8_t>> out;
    // The log holds sent frames, so a repeated request appears twice, and the order of the pairs
    // is the order of sending.
    for (const emu::LoggedFrame* f : controller.FramesWithCommand(kProductInfo)) {
      out.emplace_back(f->frame.objectByte, f->frame.senderByte);
    }
    return out;
  }

  bool Waited2000() const {
    const auto& s = clock.Sleeps();
    return std::count(s.begin(), s.end(), 2000u) > 0;
  }

  int SendingCardsProbed(int id) const {
    int n = 0;
    // The low four bits of the sender byte carry the id. Frames are counted, not requests, so one
    // request without an answer adds two.
    for (const auto& p : Probes()) n += (p.second & 0x0F) == id;
    return n;
  }
};

TEST_F(SendingCardScan, NoCardCostsSixRequestsAndTheWait) {
  EXPECT_EQ(Vantor_ScanLedSystem(ctx), 0);
  // Three requests on id 0, each sent twice: FPGA, FPGA after the wait, SoC.
  const std::vector<std::pair<uint8_t, uint8_t>> expected = {{0x81, 0}, {0x81, 0}, {0x81, 0},
                                                             {0x81, 0}, {0x88, 0}, {0x88, 0}};
  EXPECT_EQ(Probes(), expected);
  EXPECT_TRUE(Waited2000());
  EXPECT_EQ(Settings().transferMode, 0x10);
  EXPECT_EQ(Vantor_GetTransCardCnt(ctx), 0);
}

TEST_F(SendingCardScan, EachCardBecomesAnObjectOfItsClass) {
  emu::AddEmulatedSendingCard(controller, 0, 1);
  emu::AddEmulatedSendingCard(controller, 1, 16);
  emu::AddEmulatedSendingCard(controller, 2, 256);
  emu::AddEmulatedSendingCard(controller, 3, 1).SetModel("P4-19");
  ASSERT_EQ(Vantor_ScanLedSystem(ctx), 4);
  EXPECT_NE(dynamic_cast<CCardTransGeneral*>(FindSendingCard(0)), nullptr);
  // Id 3 was added as type 1, but its model name P4-19 maps to type 16: the scan goes by the
  // reported name.
  const int types[] = {1, 16, 256, 16};
  for (int id = 1; id < 4; ++id) {
    EXPECT_NE(dynamic_cast<CCardTransEasy*>(FindSendingCard(id)), nullptr) << id;
  }
  for (int id = 0; id < 4; ++id) {
    EXPECT_EQ(FindSendingCard(id)->type, types[id]);
    EXPECT_EQ(FindSendingCard(id)->id, id);
  }
}

TEST_F(SendingCardScan, FirstCardAnsweringLateIsFoundAfterTheWait) {
  emu::AddEmulatedSendingCard(controller, 0, 1);
  // The fault lets 0 frames through and then swallows 2, which is the first request with its
  // repeat; the request after the wait is answered.
  controller.InjectFault(emu::Fault::NoAnswer, 0, 2, kProductInfo);
  EXPECT_EQ(Vantor_ScanLedSystem(ctx), 1);
  EXPECT_TRUE(Waited2000());
  ASSERT_NE(FindSendingCard(0), nullptr);
  EXPECT_EQ(FindSendingCard(0)->type, 1);
}

TEST_F(SendingCardScan, LaterCardAnsweringLateIsFoundWithoutWaiting) {
  for (int id = 0; id < 4; ++id) emu::AddEmulatedSendingCard(controller, id, 1);
  // Ids 0 to 2 use one frame each, so skipping 3 frames puts the fault on both tries of the first
  // request to id 3. With cards already found, the second request follows without the wait.
  controller.InjectFault(emu::Fault::NoAnswer, 3, 2, kProductInfo);
  EXPECT_EQ(Vantor_ScanLedSystem(ctx), 4);
  EXPECT_FALSE(Waited2000());
  // Id 3: two failed frames, then the second request; id 4 gets all six.
  EXPECT_EQ(SendingCardsProbed(3), 3);
  EXPECT_EQ(SendingCardsProbed(4), 6);
  // The silence of id 4 ends the scan, so id 5 is not asked.
  EXPECT_EQ(SendingCardsProbed(5), 0);
}

TEST_F(SendingCardScan, SocObjectFallback) {
  emu::EmulatedSendingCard& card = emu::AddEmulatedSendingCard(controller, 0, 1);
  card.answersOnFpga = false;
  card.answersOnSoc = true;
  EXPECT_EQ(Vantor_ScanLedSystem(ctx), 1);
  EXPECT_EQ(FindSendingCard(0)->type, 1);
  // Entries 0 to 3 are the two unanswered FPGA requests, two frames each, which makes entry 4 the
  // first SoC request.
  EXPECT_EQ(Probes()[4], (std::pair<uint8_t, uint8_t>{0x88, 0}));
}

TEST_F(SendingCardScan, SocTypeEndsTheScanInTransferModeThree) {
  ReplaceSendingCardMaker(SendingCardClass::Soc, &MakeStandIn);
  emu::EmulatedSendingCard& card = emu::AddEmulatedSendingCard(controller, 0, 100);
  card.answersOnFpga = false;
  card.answersOnSoc = true;
  emu::AddEmulatedSendingCard(controller, 1, 1);
  EXPECT_EQ(Vantor_ScanLedSystem(ctx), 1);
  EXPECT_EQ(FindSendingCard(0)->type, 100);
  EXPECT_EQ(Settings().transferMode, 3);
  EXPECT_EQ(SendingCardsProbed(1), 0);
}

TEST_F(SendingCardScan, ATypeWithoutAClassOrAnUnknownNameEndsTheScan) {
  const struct {
    int stopType;  // reported by id 2
    const char* what;
  } cases[] = {{24, "P8-N19"}, {17, "P4-N17"}, {26, "P8-K19"}, {0, "unknown name"}};
  for (const auto& c : cases) {
    emu::EmulatedController local;
    local.Attach(ctx, 0x10);
    emu::AddEmulatedSendingCard(local, 0, 1);
    emu::AddEmulatedSendingCard(local, 1, 1);
    emu::EmulatedSendingCard& stop = emu::AddEmulatedSendingCard(local, 2, c.stopType);
    if (c.stopType == 0) stop.SetModel("P2-13X");
    emu::AddEmulatedSendingCard(local, 3, 1);
    // Ids 0 and 1 stay in the list; id 2 is left out, and id 3 is not asked although it would
    // answer.
    EXPECT_EQ(Vantor_ScanLedSystem(ctx), 2) << c.what;
    int probesAbove2 = 0;
    for (const emu::LoggedFrame* f : local.FramesWithCommand(kProductInfo)) {
      probesAbove2 += (f->frame.senderByte & 0x0F) > 2;
    }
    EXPECT_EQ(probesAbove2, 0) << c.what;
    EXPECT_EQ(Settings().transferMode, 0x10) << c.what;
  }
}

TEST_F(SendingCardScan, SubSenderProbeChoosesTheType) {
  ReplaceSendingCardMaker(SendingCardClass::P4N1XBySubSenders, &MakeStandIn);
  ReplaceSendingCardMaker(SendingCardClass::TovaniBySubSenders, &MakeStandIn);
  const struct {
    int reported;
    int subSenders;
    int type;
    int ports;
  } cases[] = {
      {3, 0, 17, 4},    {3, 1, 18, 6},    {3, 2, 17, 4},    {3, 6, 17, 4},
      {192, 0, 193, 4}, {192, 1, 194, 8}, {192, 3, 193, 4},
  };
  // In these cases exactly one sub-sender gives 18 or 194, and every other count gives 17 or 193.
  for (const auto& c : cases) {
    emu::EmulatedController local;
    local.Attach(ctx, 0x10);
    emu::AddEmulatedSendingCard(local, 0, c.reported).subSenders = c.subSenders;
    ASSERT_EQ(Vantor_ScanLedSystem(ctx), 1);
    EXPECT_EQ(FindSendingCard(0)->type, c.type) << c.reported << "/" << c.subSenders;
    EXPECT_EQ(FindSendingCard(0)->PortCount(), c.ports);
    // Sub-senders 1.. are asked with their number in the port group until one
    // fails its request (sent twice).
    std::vector<uint8_t> subProbes;
    for (const emu::LoggedFrame* f : local.FramesWithCommand(kProductInfo)) {
      // Bits 4 to 6 of the object byte hold the sub-sender number. They are 0 in the plain
      // requests 0x81 and 0x88, which this leaves out.
      if ((f->frame.senderByte & 0x0F) == 0 && (f->frame.objectByte & 0x70)) {
        subProbes.push_back(f->frame.objectByte);
      }
    }
    std::vector<uint8_t> expected;
    for (int sub = 1; sub <= std::min(c.subSenders, 6); ++sub) {
      expected.push_back(static_cast<uint8_t>(sub << 4 | 0x81));
    }
    // Probing stops at number 6, so a card with six has no failing request. With one sub-sender
    // the list is 0x91, 0xA1, 0xA1.
    if (c.subSenders < 6) {
      expected.insert(expected.end(), 2, static_cast<uint8_t>((c.subSenders + 1) << 4 | 0x81));
    }
    EXPECT_EQ(subProbes, expected) << c.reported << "/" << c.subSenders;
  }
}

TEST_F(SendingCardScan, TransferModeAfterSevenCards) {
  for (int id = 0; id < 7; ++id) emu::AddEmulatedSendingCard(controller, id, 1);
  EXPECT_EQ(Vantor_ScanLedSystem(ctx), 7);
  EXPECT_EQ(Settings().transferMode, 0x10);
  for (int id = 0; id < 7; ++id) EXPECT_EQ(FindSendingCard(id)->id, id);

  ReplaceSendingCardMaker(SendingCardClass::Processor, &MakeStandIn);
  // Type 129 takes the place of the type 1 card at id 4, so the count stays 7; this single card is
  // enough to turn the mode from 0x10 to 0.
  emu::AddEmulatedSendingCard(controller, 4, 129);
  EXPECT_EQ(Vantor_ScanLedSystem(ctx), 7);
  EXPECT_EQ(Settings().transferMode, 0);
}

TEST_F(SendingCardScan, AnExceptionLeavesTheTransferModeAsItWas) {
  // A real-time sender first: a scan that ended normally would leave mode 0.
  ReplaceSendingCardMaker(SendingCardClass::Processor, &MakeStandIn);
  emu::AddEmulatedSendingCard(controller, 0, 129);
  emu::AddEmulatedSendingCard(controller, 1, 16);
  const struct {
    SendingCardMaker maker;
    const char* what;
  } cases[] = {{&MakeNothing, "maker throws"}, {&MakeFailingInit, "Init throws"}};
  for (const auto& c : cases) {
    // The last scan of the previous round left mode 0, so the start value has to be set again.
    Settings().transferMode = 0x10;
    const SendingCardMaker easy = ReplaceSendingCardMaker(SendingCardClass::Easy, c.maker);
    // ScanSendingCards lets the exception out after id 0 was already scanned; mode 0, which that
    // card calls for, must not be stored.
    EXPECT_ANY_THROW(ScanSendingCards()) << c.what;
    EXPECT_EQ(Settings().transferMode, 0x10) << c.what;

    // The export keeps the exception inside and does not report both cards.
    EXPECT_NE(Vantor_ScanLedSystem(ctx), 2) << c.what;
    EXPECT_EQ(Settings().transferMode, 0x10) << c.what;

    ReplaceSendingCardMaker(SendingCardClass::Easy, easy);
    EXPECT_EQ(Vantor_ScanLedSystem(ctx), 2) << c.what;
    EXPECT_EQ(FindSendingCard(1)->type, 16) << c.what;
    EXPECT_EQ(Settings().transferMode, 0) << c.what;
  }
}

TEST_F(SendingCardScan, FrameAddressingAsksTheCardForItsPorts) {
  ReplaceSendingCardMaker(SendingCardClass::General, &MakeStandIn);
  emu::AddEmulatedSendingCard(controller, 0, 1);
  ASSERT_EQ(Vantor_ScanLedSystem(ctx), 1);
  FrameAddress a;
  FillFrameAddress(a, 0, 1, 5, 2, false, AddressMode::OneCard);
  // Net port 1 is wire port 17 (low nibble 1 in byte 11, high bits 1 in
  // bits 6-7 of byte 12) in port group 2.
  EXPECT_EQ(a.objectByte(), 0x23);
  EXPECT_EQ(a.senderByte(), 0x10);
  EXPECT_EQ(a.screenByte(), 0x42);
  FrameAddress other;
  FillFrameAddress(other, 1, 1, 5, 2, false, AddressMode::OneCard);
  EXPECT_EQ(other.senderByte(), 0x11);
}

TEST_F(SendingCardScan, VirtualSocCardReplacesTheList) {
  for (int id = 0; id < 3; ++id) emu::AddEmulatedSendingCard(controller, id, 1);
  ASSERT_EQ(Vantor_ScanLedSystem(ctx), 3);
  // Set to 1 beforehand, so the 0 expected below shows that adding the virtual card clears it.
  Settings().writeAckEnabled = 1;
  controller.ClearLog();

  Vantor_AddVirtualTransSoc(nullptr);
  EXPECT_EQ(Vantor_GetTransCardCnt(ctx), 3);

  Vantor_AddVirtualTransSoc(ctx);
  EXPECT_EQ(Vantor_GetTransCardCnt(ctx), 1);
  ASSERT_NE(FindSendingCard(0), nullptr);
  EXPECT_EQ(FindSendingCard(0)->type, 100);
  EXPECT_EQ(FindSendingCard(0)->PortCount(), 0);
  EXPECT_EQ(FindSendingCard(1), nullptr);
  EXPECT_EQ(Settings().transferMode, 3);
  EXPECT_EQ(Settings().writeAckEnabled, 0);
  EXPECT_TRUE(controller.log().empty());
}

TEST_F(SendingCardScan, AFailedInitDoesNotStopTheScan) {
  emu::AddEmulatedSendingCard(controller, 0, 1).SetMcuConfig(0x01);
  emu::AddEmulatedSendingCard(controller, 1, 16);
  // A configuration read that fails is no exception: card 0 stays in the list, card 1 is still
  // reached, and write acknowledgement is off at the end.
  controller.InjectFault(emu::Fault::NoAnswer, 0, 1, 8);  // card 0's configuration read
  EXPECT_EQ(Vantor_ScanLedSystem(ctx), 2);
  EXPECT_EQ(FindSendingCard(1)->type, 16);
  EXPECT_EQ(Settings().writeAckEnabled, 0);
}

TEST_F(SendingCardScan, NullHandleDoesNothing) {
  emu::AddEmulatedSendingCard(controller, 0, 1);
  EXPECT_EQ(Vantor_ScanLedSystem(nullptr), 0);
  EXPECT_TRUE(controller.log().empty());
  ASSERT_EQ(Vantor_ScanLedSystem(ctx), 1);
  EXPECT_EQ(Vantor_GetTransCardCnt(nullptr), 0);
  EXPECT_EQ(Vantor_GetTransCardCnt(ctx), 1);
}

}  // namespace
