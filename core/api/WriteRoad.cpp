/*
 * Carries a display model to the hardware: it checks the records, opens the road to the receiving
 * cards, writes control blocks and card parameters, and then sets up the sending cards.
 * WriteParams runs these steps in that order inside a RoadScope, which lends the context a block
 * cache, starts the progress report and puts rotated grids back at the end. Card addresses and the
 * work mode must be settled before the port areas and the progress total are computed, since those
 * depend on them. The sending-card step also has a save form, which writes flash instead of RAM.
 * The timer test takes a shorter path that sends a few timing bytes to each active card.
 */
#include "core/api/WriteRoad.h"
#include "core/blocks/CardBlockWriters.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardDataLayout.h"
#include "core/blocks/CardGeometry.h"
#include "core/blocks/CardWaveData.h"
#include "core/blocks/ControlDataBlock.h"
#include "core/blocks/DisplayWrite.h"
#include "core/blocks/ParamGroups.h"
#include "core/cards/CardAddress.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/SendingCardList.h"
#include "core/engine/BitTimingComputation.h"
#include "core/engine/ChipRows.h"
#include "core/engine/RegisterDataBlock.h"
#include "core/engine/RegisterDecoders.h"
#include "core/protocol/ByteWriter.h"
#include "core/protocol/FixedCommands.h"

namespace {

constexpr int kNetPorts = 32;
constexpr uint32_t kExtConfigMagic = 0x096FF995;
constexpr int kEmptyArea = 0xFFFF;
constexpr int kLevelCount = 101;
constexpr int kLevelParts = 6;
constexpr int kLevelFrameBuffer = 280;
constexpr int kDriverRegPairBuffer = 1024;
constexpr int kDriverRegPairLimit = 256;
constexpr int32_t kRegisterPairBit = 0x8;
constexpr int32_t kRegisterPairClearMask = 0xFFF7;
constexpr int kWorkModeAttempts = 2;

// Chips whose save ends with their registers sent twice, the pair bit set,
// then cleared.
constexpr ChipValue<bool> kRegisterPairChips[] = {
    {1702, true},
};

int SendingCardCount() { return static_cast<int>(SendingCards().size()); }

// An area nobody filled is {65535, 65535, 0, 0}, so its end lies before its start and it counts as
// empty.
bool AreaEmpty(const PortArea& a) { return a.x1 <= a.x0 || a.y1 <= a.y0; }

// The image lines of one sending card across the effective displays. The
// table (1.5 MiB) is made at the first sending card, so that a write without
// one does not pay for it.
int BuildSendingCardLines(CoreContext& ctx, int s, const CCardTransBase& card,
                          std::vector<ImageLineEntry>& lines) {
  if (lines.empty()) {
    lines.resize(kMaxImageLines);
  } else {
    // The buffer is shared by all sending cards of one pass, so it is wiped first; otherwise lines
    // of the previous card would remain behind the new ones.
    std::fill(lines.begin(), lines.end(), ImageLineEntry{});
  }
  int count = 0;
  ForEachEffective(ctx, [&](const DisplayObject& d) {
    // One count runs through all the displays, so the lines of a card form a single table.
    BuildImageLines(d, s, card.lookupTableInPsram != 0, count, lines.data());
  });
  return count;
}

// The brightness level table of a save: every level, every sixth of the
// gamma tables, from effective display 0's first active card.
int WriteLevelTables(CoreContext& ctx, CCardTransBase& sender, ChunkCallback callback,
                     void* context) {
  const DisplayObject* display = ctx.displays.Effective(0);
  const CCardRecASIC* card = display ? display->FirstActiveCard() : nullptr;
  // Without an active card there is nothing to build the tables from; 0 lets the save go on.
  if (!card) return 0;
  const StructDispParam& disp = *display->dispParams[0];
  uint8_t frame[kLevelFrameBuffer];
  // Sends 101 levels of 6 parts, 606 frames in all, and stops at the first one that fails.
  for (int level = 0; level < kLevelCount; ++level) {
    for (int part = 0; part < kLevelParts; ++part) {
      const int length =
          BuildBrightnessFrame(*card, *display, level, disp.uContrast, disp.uClrTemperature, part,
                               ctx.lastPreparedCardRate, frame);
      const int rc = sender.WriteLevelTable(frame, length, level, part, callback, context);
      if (rc != 0) return rc;
    }
  }
  return 0;
}

}  // namespace

// RoadScope has already restored by the time this runs, and some displays may never have been
// remapped, so restoring must be harmless on a display that is in order.
RotationGuard::~RotationGuard() { RestoreAll(); }

void RotationGuard::RestoreAll() {
  ForEachEffective(ctx_, [](DisplayObject& d) { RestoreFromRotation(d); });
}

void RotationGuard::Remap(DisplayObject& display) { RemapForRotation(display); }

// Remaps all displays at once, as the timer test needs; WriteParams remaps them one by one, each
// just before its cards are written.
void RotationGuard::RemapAll() {
  ForEachEffective(ctx_, [&](DisplayObject& d) { Remap(d); });
}

// The context borrows a pointer to a cache that is a member of this object, so it is valid only
// while the scope lives.
RoadScope::RoadScope(CoreContext& ctx, ProgressCallback progress, void* user)
    : ctx_(ctx), blocks_(ctx.lastPreparedCardRate), rotation_(ctx) {
  ctx_.blockCache = &blocks_;
  ctx_.StartProgress(progress, user);
}

RoadScope::~RoadScope() {
  // Cleared before the members are destroyed, so the context never points to a dead cache.
  ctx_.blockCache = nullptr;
  // The grids are back in order before the listener hears the end.
  rotation_.RestoreAll();
  ctx_.ReportFinalProgress(result_);
}

// Leaves 0 <= nCrTime < nLightEndTime < nLineBlankLen. The upper limits go from the outermost
// value inwards, each using the one just settled: 1, 5 and 9 for blank length, light end and
// nCrTime become 2, 1 and 0.
void ClampDispRecord(StructDispParam& d) {
  if (d.nLineBlankLen < 2) d.nLineBlankLen = 2;
  if (d.nLightEndTime >= d.nLineBlankLen) d.nLightEndTime = d.nLineBlankLen - 1;
  if (d.nCrTime >= d.nLightEndTime) d.nCrTime = d.nLightEndTime - 1;
  // The lower limits come last because the steps above can go below zero: a light end of -3 with
  // an nCrTime of 0 first gives -4 for nCrTime, and only here do they become 1 and 0.
  if (d.nLightEndTime < 1) d.nLightEndTime = 1;
  if (d.nCrTime < 0) d.nCrTime = 0;
}

// A refused pair is left unchanged, since clamping comes after every test.
int CheckAndClampRecords(StructBoardParam* board, StructDispParam* disp) {
  if (!board || !disp) return VANTOR_INVALID_PARAMETER;
  if (board->width == 0 || board->scanNum == 0 || board->breakNum == 0) {
    return VANTOR_INVALID_PARAMETER;
  }
  if (!BitTimingInputsUsable(*board, *disp)) return VANTOR_INVALID_PARAMETER;
  ClampDispRecord(*disp);
  return VANTOR_OK;
}

void ApplyPairToDisplay(DisplayObject& d, StructBoardParam& board, const StructDispParam& disp,
                        int resetCoordinates) {
  const int b = d.AddBoardParam(board, true);
  d.AddDispParam(disp, true);
  // All cards end on the same pair: the board record just added and display record 0. Sizes are
  // set after the indexes have been moved.
  d.SetAllCardsBoardIndex(static_cast<uint8_t>(b));
  d.SetAllCardsDispIndex(0);
  d.SetAllCardsSize(disp.nCardWidth, disp.nCardHeight);
  d.resetCoordinates = resetCoordinates;
}

void SetSendingCardsReset(int resetCoordinates) {
  for (auto& card : SendingCards()) {
    card->resetCoordinates = resetCoordinates;
    card->resetCoordinatesPort = kEveryNetPort;
  }
}

// Tests the active cards before anything is sent, so a write is refused as a whole and not halfway
// through the cards.
int CheckRoadCards(CoreContext& ctx) {
  int rc = VANTOR_OK;
  ForEachEffective(ctx, [&](DisplayObject& d) {
    d.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
      // The walk cannot be left early, so after a failure the remaining cards return at once and
      // the first code stands.
      if (rc != VANTOR_OK) return;
      const StructBoardParam& board = d.BoardParamOf(card);
      const bool unusable = board.width == 0 || board.scanNum == 0 || board.breakNum == 0 ||
                            !BitTimingInputsUsable(board, d.DispParamOf(card));
      const bool portless = d.SpanWidthOf(card) == static_cast<int16_t>(kSpanWithoutPorts);
      // Must precede PrepareTiming: the timing divides by these inputs, and a card without ports
      // has no span to lay out.
      if (unusable || portless) {
        rc = VANTOR_INVALID_PARAMETER;
        return;
      }
      // The layout follows the chip's timing, which every block builder
      // prepares for its card again.
      const CardTiming timing = PrepareTiming(card, d, ctx.lastPreparedCardRate);
      StructDataLayout layout;
      if (!ComputeDataLayout(card, d, timing.clock, layout)) rc = VANTOR_INVALID_PARAMETER;
    });
  });
  return rc;
}

void BuildExtConfigBlock(const CoreContext& ctx, uint8_t (&out)[kExtConfigSize]) {
  // Without an effective display the block stays all zeros.
  std::memset(out, 0, sizeof out);
  const DisplayObject* display = ctx.displays.Effective(0);
  if (!display) return;
  // Both records are copies, so whatever the calls below write into them does not reach the
  // display.
  StructBoardParam board = *display->boardParams[0];
  StructDispParam disp = *display->dispParams[0];
  ByteWriter w(out, sizeof out);
  w.PutU32(0, kExtConfigMagic);
  // The rate is stored in tenths and cut, not rounded: 59.94 becomes 599.
  w.PutU16(4, static_cast<uint32_t>(static_cast<int>(Settings().srcFrameRate * 10.0f)));
  w.PutU16(6, board.icType);
  w.PutU8(8, board.scanNum);
  w.PutU8(9, display->gammaInfo.uGamma);
  w.PutU8(10, disp.uBright);
  w.PutU8(11, disp.uContrast);
  w.PutU16(12, disp.uClrTemperature);
  w.PutU32(14, static_cast<uint32_t>(GetGrayLevelCount(board, disp, ctx.lastPreparedCardRate)));
  w.PutU8(18, disp.uMode);
  w.PutU8(19, disp.ufresh_num);
  w.PutU8(20, disp.uSubframe_num);
  w.PutU16(21, static_cast<uint16_t>(disp.nFrameBlankTimeUs));
  w.PutU32(23, static_cast<uint32_t>(disp.nLineBlankLen));
  w.PutU32(27, static_cast<uint32_t>(disp.nLightEndTime));
  w.PutU32(31, static_cast<uint32_t>(disp.nCrTime));
  w.PutU8(35, disp.uDclk);
  w.PutU8(36, disp.uGclk);
  w.PutU8(37, IsGammaLsbAligned(board) ? 1 : 0);
  const int32_t* tables[3] = {disp.tbl_DriverRegRed, disp.tbl_DriverRegGreen,
                              disp.tbl_DriverRegBlue};
  for (int t = 0; t < 3; ++t) {
    for (int i = 0; i < 64; ++i) {
      // Each table takes 64 words of 4 bytes, 256 bytes in all. Red starts at 38, green at 294 and
      // blue at 550, so the last byte used is 805.
      w.PutU32(38 + 256 * t + 4 * i, static_cast<uint32_t>(tables[t][i]));
    }
  }
}

// A chip without a row in the table gets false, so another chip is added by adding a row.
bool SavesRegisterPair(int icType) { return ChipColumn(kRegisterPairChips, icType, false); }

// Lays out three fixed bytes, then two frames, each behind its length with the low byte first. A
// first frame of 300 bytes has 0x2C, 0x01 as its length and fills 5 to 304; the second length sits
// at 305 and its frame starts at 307. The result is the total length, or 0 when the buffer is
// below 1024 bytes.
int BuildDriverRegPair(const DisplayObject& display, const CCardRecASIC& card, uint8_t* out,
                       int capacity, float lastPreparedCardRate) {
  if (capacity < kDriverRegPairBuffer) return 0;
  std::memset(out, 0, kDriverRegPairBuffer);
  out[0] = 0x03;
  out[1] = 0x02;
  out[2] = 0x32;
  // Both frames come from a copy: the model keeps the record as the user
  // set it.
  StructDispParam disp = display.DispParamOf(card);
  const StructBoardParam& board = display.BoardParamOf(card);
  int32_t* words[3] = {&disp.tbl_DriverRegRed[1], &disp.tbl_DriverRegGreen[1],
                       &disp.tbl_DriverRegBlue[1]};
  const FrameAddress all = FrameAddress::Make(kBroadcastObjectByte);
  auto frame = [&](uint8_t* at) {
    uint8_t data[kDriverRegPairLimit] = {};
    const int length =
        BuildDriverRegData(board, disp, data, kDriverRegPairLimit, lastPreparedCardRate);
    return BuildDriverRegFrame(all, data, length, at);
  };
  // The lambda reads the copy through a reference, so each change to the words shows in the next
  // frame. A word of 0x21 goes out as 0x29 first and as 0x21 in the second frame.
  for (int32_t* w : words) *w |= kRegisterPairBit;
  const int first = frame(out + 5);
  out[3] = static_cast<uint8_t>(first & 0xFF);
  out[4] = static_cast<uint8_t>(first >> 8);
  for (int32_t* w : words) *w &= kRegisterPairClearMask;
  const int second = frame(out + 7 + first);
  out[5 + first] = static_cast<uint8_t>(second & 0xFF);
  out[6 + first] = static_cast<uint8_t>(second >> 8);
  return first + second + 7;
}

// Numbers the cards of each net port across displays. n counts the active cards that earlier
// displays have on the port, so with four of them in display 0 the card with ID 2 in display 1
// gets address 6. Inactive cards neither count nor get an address.
void CoreContext::AssignCardAddresses() {
  for (int s = 0; s < SendingCardCount(); ++s) {
    for (int p = 0; p < kNetPorts; ++p) {
      int n = 0;
      ForEachEffective(*this, [&](DisplayObject& d) {
        int onPort = 0;
        d.ForEachCard(CardFilter::Active, [&](CCardRecASIC& card) {
          if (card.transCardID != s || card.netPort != p) return;
          card.cardAddress = static_cast<uint8_t>(n + card.ID);
          ++onPort;
        });
        // Added after the whole display has been walked; adding per card would shift the addresses
        // within one display.
        n += onPort;
      });
    }
  }
}

// Asks net port 0, then 1, of sending card 0 and takes the first answer. The low two bits give a
// mode of 0 to 3; if neither answers, the old mode stays.
void CoreContext::DetectWorkMode() {
  for (int port = 0; port < kWorkModeAttempts; ++port) {
    FrameAddress address;
    FillFrameAddress(address, 0, port, 0, 0, true, AddressMode::OneCard);
    uint8_t block[CardFlash::kWorkModeReadSize] = {};
    if (ReadFlash(address, CardFlash::kWorkMode, block, sizeof block) == 0) {
      Settings().workMode = block[0] & 3;
      return;
    }
  }
}

bool CoreContext::AllOnOnePort() const {
  int feeding = 0;
  ForEachSendingCard([&](int s, CCardTransBase&) {
    bool has = false;
    ForEachEffective(*this, [&](const DisplayObject& d) { has |= d.HasCardsOnSendingCard(s); });
    feeding += has ? 1 : 0;
  });
  // Two sending cards with receiving cards behind them already rule out a single port, whatever
  // the port numbers are.
  if (feeding > 1) return false;
  bool one = true;
  int shared = -1;
  ForEachEffective(*this, [&](const DisplayObject& d) {
    int port = 0;
    // shared is -1 until the first display has been seen, so that display sets the port and later
    // ones must match it. With no displays the answer is true.
    if (!OnOnePort(d, port) || (shared >= 0 && port != shared)) one = false;
    shared = port;
  });
  return one;
}

void CoreContext::ComputePortAreas(int sendingCardId, PortArea (&areas)[kPortAreaCount]) const {
  // The start is at the maximum and the end at 0, so the first bounds merged replace both, and a
  // port without cards stays empty.
  for (PortArea& a : areas) a = PortArea{kEmptyArea, kEmptyArea, 0, 0};
  const int mode = Settings().workMode;
  // In these modes only area 0 is set, from the span of the first active card, or 256 by 256
  // without one. The sending card's id plays no part, so each sending card gets the same area.
  if (mode == 0 || mode == 1) {
    areas[0] = PortArea{0, 0, 256, 256};
    const DisplayObject* d0 = displays.Effective(0);
    if (const CCardRecASIC* first = d0 ? d0->FirstActiveCard() : nullptr) {
      areas[0].x1 = d0->SpanWidthOf(*first, false);
      areas[0].y1 = first->GetSpanHeight();
    }
    return;
  }
  for (int p = 0; p < kPortAreaCount; ++p) {
    ForEachEffective(*this, [&](const DisplayObject& d) {
      int x = 0, y = 0, w = 0, h = 0;
      if (!GetPortBounds(d, sendingCardId, p, x, y, w, h)) return;
      PortArea& a = areas[p];
      // Grows the area to enclose every display on the port: x from 0 to 128 and from 128 to 256
      // merge into 0 to 256.
      a.x0 = std::min(a.x0, x);
      a.y0 = std::min(a.y0, y);
      a.x1 = std::max(a.x1, x + w);
      a.y1 = std::max(a.y1, y + h);
    });
  }
}

// The first effective display with cards on this sending card decides the angle; without one it is
// 0.
int16_t CoreContext::SendingCardAngle(int sendingCardId) const {
  for (int i = 0; i < displays.EffectiveCount(); ++i) {
    const DisplayObject* d = displays.Effective(i);
    if (d && d->HasCardsOnSendingCard(sendingCardId)) return d->dispParams[0]->nDegree;
  }
  return 0;
}

int64_t CoreContext::ComputeProgressTotal(bool save) {
  CardBlockCache ownCache(lastPreparedCardRate);
  // Within a road the shared cache is used; a call outside one falls back to a cache that lasts
  // for this call.
  CardBlockCache& cache = blockCache ? *blockCache : ownCache;
  int64_t total = 0;
  ForEachEffective(*this, [&](DisplayObject& d) { total += DisplayWriteSize(d, save, cache); });
  std::vector<ImageLineEntry> lines;
  ForEachSendingCard([&](int s, CCardTransBase& card) {
    // Lines, areas and angle are derived just as in WriteSendingCardParams. A change to one must
    // be made in the other, or the total no longer matches what is sent.
    const int count = BuildSendingCardLines(*this, s, card, lines);
    PortArea areas[kPortAreaCount];
    ComputePortAreas(s, areas);
    total += card.GetParamDataSize(save ? 1 : 0, areas, SendingCardAngle(s), lines.data(), count);
  });
  return total;
}

int CoreContext::WriteSendingCardParams(bool save, ChunkCallback chunkCallback, void* context) {
  std::vector<ImageLineEntry> lines;
  int rc = 0;
  for (int s = 0; s < SendingCardCount() && rc == 0; ++s) {
    CCardTransBase* card = FindSendingCard(s);
    if (!card) continue;
    const int count = BuildSendingCardLines(*this, s, *card, lines);
    PortArea areas[kPortAreaCount];
    ComputePortAreas(s, areas);
    const int16_t angle = SendingCardAngle(s);
    if (!save) {
      rc = card->WriteParamToRam(areas, lines.data(), count, angle, chunkCallback, context);
      if (rc == 0) {
        uint8_t ext[kExtConfigSize];
        BuildExtConfigBlock(*this, ext);
        // Follows the parameters only when they were written without error, and is part of the RAM
        // form alone.
        rc = card->WriteExtConfig(ext, kExtConfigSize);
      }
    } else {
      rc = card->SaveParamToFlash(areas, lines.data(), count, angle, chunkCallback, context);
      if (rc == 0) rc = WriteLevelTables(*this, *card, chunkCallback, context);
      const DisplayObject* d0 = displays.Effective(0);
      const CCardRecASIC* first = d0 ? d0->FirstActiveCard() : nullptr;
      // A first card exists only if there is a display, so testing first also covers d0.
      if (rc == 0 && first && SavesRegisterPair(d0->boardParams[0]->icType)) {
        uint8_t raw[kDriverRegPairBuffer];
        const int length = BuildDriverRegPair(*d0, *first, raw, sizeof raw, lastPreparedCardRate);
        rc = card->SendRawCommand(raw, length);
      }
    }
    if (rc != 0) break;
    // An empty first area means no card on net port 0: no window to set.
    if (AreaEmpty(areas[0])) continue;
    const DisplayObject* d0 = displays.Effective(0);
    const StructBoardParam& board = *d0->boardParams[0];
    // With breakNum 0 the flag is 0 and IsLightOrderFront is not called.
    const int lightFlag = board.breakNum == 0 ? 0 : (IsLightOrderFront(board) ? 1 : 0);
    // The window has always named the frame rate of the receiving card whose
    // timing was prepared last, on whichever display: the sending card's own
    // rate may differ, and the frames depend on it.
    rc = card->SetOutputWindow(lastPreparedCardRate, areas[0].x0, areas[0].y0,
                               areas[0].x1 - areas[0].x0, areas[0].y1 - areas[0].y0, board.scanNum,
                               board.breakNum, lightFlag);
  }
  return rc;
}

// Prepares the receiving cards before any block is sent. The work mode is read here because the
// port areas, the two-bank flag and the progress total all follow from it.
void OpenCardRoad(CoreContext& ctx) {
  BroadcastCtrlBlock();
  FrameAddress all = FrameAddress::Make(kBroadcastObjectByte);
  SendGenAddrCommand(all);
  SendGenAddrCommand(all);
  ctx.AssignCardAddresses();
  if (ctx.detectWorkMode) ctx.DetectWorkMode();
  ForEachSendingCard([](int, CCardTransBase& card) { card.ResetFrameRate(); });
}

int WriteEveryCtrlBlock(CoreContext& ctx) {
  // Decided once over all displays and handed to each, so every control block carries the same
  // answer.
  const bool senderAllPorts = ctx.AllOnOnePort();
  int rc = 0;
  for (int i = 0; i < ctx.displays.EffectiveCount() && rc == 0; ++i) {
    if (DisplayObject* d = ctx.displays.Effective(i)) {
      rc = WriteCtrlBlocks(*d, senderAllPorts, ctx.displays, ctx.lastPreparedCardRate);
    }
  }
  return rc;
}

int CoreContext::WriteParams(ProgressCallback progress, void* user) {
  // Comes before the RoadScope, so a refused write sends nothing and the listener hears nothing.
  if (const int rc = CheckRoadCards(*this); rc != 0) return rc;
  if (Settings().revDataToFile) RecreateDumpLog();
  RoadScope road(*this, progress, user);
  OpenCardRoad(*this);
  // Taken after the road is open, since the work mode may have just changed, and before the first
  // block is written.
  progressTotal = ComputeProgressTotal(false);
  if (const int rc = WriteEveryCtrlBlock(*this); rc != 0) return road.Finish(rc);
  // 1 only when there is a sending card and the work mode is 3. Displays and sending cards receive
  // the same value.
  const int twoBank = !SendingCards().empty() && Settings().workMode == 3 ? 1 : 0;
  for (int i = 0; i < displays.EffectiveCount(); ++i) {
    DisplayObject* d = displays.Effective(i);
    if (!d) continue;
    d->twoBankFlag = twoBank;
    // The road puts the grid back when it ends, also on the error return below.
    road.rotation().Remap(*d);
    if (const int rc = WriteAllCardParams(*d, *this, lastPreparedCardRate); rc != 0) {
      return road.Finish(rc);
    }
  }
  ForEachSendingCard([&](int, CCardTransBase& card) { card.UpdatePortAreaFlag(twoBank); });
  // The context goes through a void pointer, so it is first converted to RoadProgress;
  // ChunkProgress has to cast back to exactly that type.
  return road.Finish(
      WriteSendingCardParams(false, ChunkProgress, static_cast<RoadProgress*>(this)));
}

int RunTimerTest(CoreContext& ctx) {
  // Puts all grids back on return, also when an exception ends the test.
  RotationGuard rotation(ctx);
  rotation.RemapAll();
  int first = 0;
  ForEachEffective(ctx, [&](DisplayObject& d) {
    d.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
      const CardTiming timing = PrepareTiming(card, d, ctx.lastPreparedCardRate);
      uint8_t block[CardFlash::kCtrlDataSize] = {};
      // The timing bytes name no wave-code block.
      BuildControlData(card, block, d, ctx.displays, DefaultWaveCodeLayout(), timing);
      constexpr int kTimingOffset = 22;
      constexpr int kTimingBytes = 9;
      // The whole block is built, but only bytes 22 to 30 are sent, to the same offset in the
      // card's RAM.
      const int rc = WriteRam(CardFrameAddress(card, AddressMode::OneCard, false), kTimingOffset,
                              block + kTimingOffset, kTimingBytes);
      // A failing card does not stop the test: the others are still written and the first error is
      // returned.
      if (first == 0) first = rc;
    });
  });
  return first;
}
