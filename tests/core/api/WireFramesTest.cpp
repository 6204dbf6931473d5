// The frames a Send and a Save put on the wire, pinned as a digest of the
// whole sequence: the count and a CRC-32 over each frame's own CRC-32 in
// order. The roads' inner workings (block memos, the order of the builders,
// where the timing comes from) may change; what the cards receive may not,
// down to the last byte and the order of the frames. The walls mix what the
// blocks depend on: several board and display records, chips of different
// wave families, cards of different sizes sharing records, two net ports.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/api/CoreContext.h"
#include "core/base/LibrarySettings.h"
#include "core/cards/SendingCardList.h"
#include "core/model/DisplayObject.h"
#include "tests/support/CardGrid.h"
#include "tests/support/EmulatedCoreTest.h"

namespace {

struct WireDigest {
  size_t frames = 0;
  uint32_t crc = 0;
  bool operator==(const WireDigest&) const = default;
};

std::ostream& operator<<(std::ostream& os, const WireDigest& d) {
  return os << "{" << d.frames << ", 0x" << std::hex << d.crc << std::dec << "}";
}

WireDigest DigestOf(const std::vector<emu::LoggedFrame>& log) {
  WireDigest d;
  uLong all = crc32(0L, Z_NULL, 0);
  for (const emu::LoggedFrame& f : log) {
    const std::vector<uint8_t>& b = f.frame.bytes;
    const uint32_t one = static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size())));
    const uint8_t le[4] = {static_cast<uint8_t>(one), static_cast<uint8_t>(one >> 8),
                           static_cast<uint8_t>(one >> 16), static_cast<uint8_t>(one >> 24)};
    all = crc32(all, le, 4);
    ++d.frames;
  }
  d.crc = static_cast<uint32_t>(all);
  return d;
}

class WireFrames : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    AddVirtualSocCard();
    Vantor_AutoDecideCtrl(ctx, 0, 0);
  }

  // rows x columns active cards on sending card 0, row r on net port r,
  // each with an emulated card at the address the road will give it.
  DisplayObject* Wall(int rows, int columns) {
    DisplayObject* d = AddActiveGrid(
        ctx, rows, columns, [](int, int c) { return c; }, [](int r, int) { return r; });
    ctx->AssignCardAddresses();
    AddEmulatedCards(controller, *d);
    return d;
  }

  // A wall of 2 x 4 cards under three board records (a plain shift chip, a
  // PWM chip with frame memory, a single-wire chip) and two display records;
  // the last column is narrower than the others with the same records.
  DisplayObject* MixedWall() {
    StructBoardParam board;
    StructDispParam disp;
    board.SetDefaults();
    disp.SetDefaults();
    disp.nMaxPortCnt = 16;
    DisplayObject* d = Wall(2, 4);
    if (Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr) != 0) return nullptr;
    const int chips[] = {1025, 1794};
    for (int chip : chips) {
      StructBoardParam other = *d->boardParams[0];
      other.icType = static_cast<uint16_t>(chip);
      d->boardParams.push_back(std::make_unique<StructBoardParam>(other));
    }
    StructDispParam dimmer = *d->dispParams[0];
    dimmer.uBright = 40;
    dimmer.uDclk = static_cast<uint8_t>(dimmer.uDclk + 1);
    d->dispParams.push_back(std::make_unique<StructDispParam>(dimmer));
    int row = 0;
    d->ForEachCard(CardFilter::Active, [&](CCardRecASIC& card) {
      card.uBoardParamIndex = static_cast<uint8_t>((card.ID + row) % 3);
      card.uDispParamIndex = static_cast<uint8_t>(card.ID % 2 == 0 ? 0 : 1);
      if (card.ID == 3) ++row;
    });
    d->SetCardSize(0, 3, 64, 32);
    d->SetCardSize(1, 3, 64, 32);
    return d;
  }

  WireDigest Record(int (*road)(CoreContext*, ProgressCallback, void*)) {
    controller.ClearLog();
    EXPECT_EQ(road(ctx, nullptr, nullptr), 0);
    return DigestOf(controller.log());
  }
};

TEST_F(WireFrames, MixedWallSendAndSaveAreUnchanged) {
  Settings().workMode = 3;
  ASSERT_NE(MixedWall(), nullptr);
  EXPECT_EQ(Record(Vantor_WriteRevCardParams_2), (WireDigest{754, 0x26aa65b1}));
  EXPECT_EQ(Record(Vantor_SaveRevCardParams), (WireDigest{1223, 0x136a9b72}));
}

// 64 cards of one record pair, the case where one wave code serves all.
TEST_F(WireFrames, WallOfEqualCardsSendIsUnchanged) {
  StructBoardParam board;
  StructDispParam disp;
  board.SetDefaults();
  disp.SetDefaults();
  Wall(4, 16);
  controller.ClearLog();
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  EXPECT_EQ(DigestOf(controller.log()), (WireDigest{294, 0x98aa1052}));
}

// Without a sending card the roads still address the receiving cards.
TEST_F(WireFrames, SendWithoutSendingCardIsUnchanged) {
  ClearSendingCards();
  DisplayObject* d = Vantor_CreateDisplay(ctx);
  Vantor_SetRevNumV(d, 1);
  Vantor_SetRevNumH(d, 1);
  Vantor_RevEnterActive(d, 0, 0);
  controller.AddReceivingCard(0, 0, 0, d->index);
  StructBoardParam board;
  StructDispParam disp;
  board.SetDefaults();
  disp.SetDefaults();
  controller.ClearLog();
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  EXPECT_EQ(DigestOf(controller.log()), (WireDigest{103, 0xdd7e5204}));
}

}  // namespace
