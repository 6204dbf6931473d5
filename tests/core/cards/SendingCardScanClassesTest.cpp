#include <gtest/gtest.h>

#include "core/base/LibrarySettings.h"
#include "core/cards/CardTransP4N1X.h"
#include "core/cards/CardTransProcessor.h"
#include "core/cards/CardTransQMV.h"
#include "core/cards/CardTransSoc.h"
#include "core/cards/CardTransTovani.h"
#include "core/cards/SendingCardList.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "vantor/Vantor.h"

namespace {

class SendingCardScanClasses : public EmulatedCoreTest {
 protected:
  SendingCardScanClasses() : EmulatedCoreTest(0x10) {}
};

// The cast gives nullptr both for an id without a card and for a card of another class, so Is is
// false in both cases.
template <typename Card>
bool Is(int id) {
  return dynamic_cast<Card*>(FindSendingCard(id)) != nullptr;
}

TEST_F(SendingCardScanClasses, EveryClassOfTheTypeTableIsMade) {
  emu::AddEmulatedSendingCard(controller, 0, 2);
  emu::AddEmulatedSendingCard(controller, 1, 27);
  emu::AddEmulatedSendingCard(controller, 2, 259);
  emu::AddEmulatedSendingCard(controller, 3, 288);
  // Type 3 is settled by counting sub-senders: exactly one turns it into type 18.
  emu::AddEmulatedSendingCard(controller, 4, 3).subSenders = 1;
  emu::AddEmulatedSendingCard(controller, 5, 192);
  emu::AddEmulatedSendingCard(controller, 6, 100);
  ASSERT_EQ(Vantor_ScanLedSystem(ctx), 7);
  EXPECT_TRUE(Is<CCardTransProcessor>(0));
  EXPECT_EQ(FindSendingCard(0)->widePortMode, 1);
  EXPECT_TRUE(Is<CCardTransProcessor>(1));
  EXPECT_TRUE(Is<CCardTransQMV>(2));
  EXPECT_TRUE(Is<CCardTrans_P4N1X>(3));
  EXPECT_TRUE(Is<CCardTrans_P4N1X>(4));
  EXPECT_EQ(FindSendingCard(4)->type, 18);
  EXPECT_TRUE(Is<CCardTransTovani>(5));
  EXPECT_EQ(FindSendingCard(5)->type, 193);
  EXPECT_TRUE(Is<CCardTransSoc>(6));
  // The SoC card at id 6 sets mode 3 and ends the scan, so it comes last.
  EXPECT_EQ(Settings().transferMode, 3);
}

TEST_F(SendingCardScanClasses, VtCardEndsTheScan) {
  emu::AddEmulatedSendingCard(controller, 0, 128);
  emu::AddEmulatedSendingCard(controller, 1, 1);
  ASSERT_EQ(Vantor_ScanLedSystem(ctx), 1);
  EXPECT_TRUE(Is<CCardTransVT_C3TV>(0));
  EXPECT_EQ(Settings().writeAckEnabled, 1);
  EXPECT_EQ(Settings().transferMode, 3);
}

TEST_F(SendingCardScanClasses, VirtualSocCardIsOfTheSocClass) {
  Vantor_AddVirtualTransSoc(ctx);
  EXPECT_TRUE(Is<CCardTransSoc>(0));
  EXPECT_TRUE(controller.log().empty());
}

}  // namespace
