// Operations on one whole display: each changes its records, then sends only
// the block that depends on them, mostly once to every card of the display's
// screen through a stand-in card that carries the display's index.
#include "core/blocks/DisplayWideOps.h"
#include "core/blocks/CardBlockWriters.h"
#include "core/blocks/CardRecTransfers.h"

#include <algorithm>
#include <cstring>

#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardWaveData.h"
#include "core/blocks/ControlDataBlock.h"
#include "core/blocks/CorrectionData.h"
#include "core/blocks/DisplayWrite.h"
#include "core/blocks/GammaTablesForCard.h"
#include "core/blocks/LightOrderBlock.h"
#include "core/blocks/ParamGroups.h"
#include "core/blocks/RoadProgress.h"
#include "core/cards/CardAddress.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/SendingCardList.h"
#include "core/model/DisplayObject.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"
#include "vantor/Vantor.h"

namespace {

// Any kind other than the sector kind erases a 64 KiB block.
constexpr int kEraseKindBlock = 'B';
constexpr uint32_t kFlashBlockSize = 0x10000;
// The channel-to-signal bytes of the control data, at the same offset in the
// card's RAM.
constexpr uint16_t kChannelSignalOffset = 0x30;
constexpr int kChannelSignalBytes = 2;
constexpr int kGammaColourBytes = kGammaBlockBytes / 3;
constexpr uint32_t kGammaColourRam[3] = {CardRam::kGammaRed, CardRam::kGammaGreen,
                                         CardRam::kGammaBlue};
// Bytes a pixel of the correction image takes, by correction type.
constexpr int kCorrectionBytesType1 = 3;
constexpr int kCorrectionBytesType2 = 9;

constexpr AddressMode kScreen = AddressMode::OneScreen;

// Every card of the display's screen.
FrameAddress ScreenAddress(const DisplayObject& display) {
  return CardFrameAddress(DisplayDefaultCard(display), kScreen, false);
}

// Runs body with the cards' flash protection off. A switch-off that reports
// a failure may still have reached the cards (only its acknowledgement lost),
// so once it was sent, protection is asked for again on every way out, once;
// a card left writable is one stray frame from a damaged flash. body runs
// only after a clean switch-off; the first failure is the result.
template <typename Body>
int WithProtectionOff(const FrameAddress& address, Body&& body) {
  int rc = FlashProtectOff(address);
  if (rc == 0) rc = body();
  const int on = FlashProtectOn(address);
  return rc != 0 ? rc : on;
}

// The card-by-card mode of a display: all ports of the one sender port the
// cards share, else each card alone.
AddressMode PerCardMode(const DisplayObject& display) {
  int port = 0;
  return OnOnePort(display, port) ? AddressMode::SenderAllPorts : AddressMode::OneCard;
}

// The blocks that follow the port order, each only after the previous one
// went through.
int WritePortOrderBlocks(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                         CardTiming& timing, RoadProgress& road) {
  int rc = WriteBufWriteDataToRam(card, display, mode, timing, nullptr, &road);
  if (rc == 0) rc = WritePsramAddrDataToRam(card, display, mode, timing, nullptr, &road);
  if (rc == 0) rc = WriteCtrlDataToRam(card, display, mode, 0, timing, nullptr, &road);
  return rc;
}

// The card's port geometry from the record it uses, placed at its own origin,
// and its timing.
CardTiming RebuildFromRecord(CCardRecASIC& card, DisplayObject& display,
                             float& lastPreparedCardRate) {
  StructDispParam& disp = display.DispParamOf(card);
  card.BuildPortGeometry(disp.nCardWidth, disp.nCardHeight, display.BoardParamOf(card), disp, 1);
  return PrepareTiming(card, display, lastPreparedCardRate);
}

// The key a data-port list entry names a card by.
uint32_t PortOrderKey(const CCardRecASIC& card) {
  return static_cast<uint32_t>(card.transCardID) << 24 | static_cast<uint32_t>(card.netPort) << 16 |
         static_cast<uint32_t>(card.uScreenID) << 8 | card.ID;
}

// The display's width as the correction image in flash counts it: spans
// raised to whole modules.
int AlignedDisplayWidth(const DisplayObject& display) {
  const CardRowList& list = display.CurrentContainer();
  const int columns = list.columns();
  int widest = 0;
  for (const auto& row : list.rows) {
    int sum = 0;
    for (int c = 0; c < std::min(columns, row->count()); ++c) {
      const CCardRecASIC& card = *row->cards[c];
      if (card.state != kCardActive) continue;
      const int span = display.SpanWidthOf(card, true);
      if (display.type == kDisplayTypeGrid) {
        sum += span;
      } else {
        widest = std::max(widest, card.left + span);
      }
    }
    widest = std::max(widest, sum);
  }
  return widest;
}

int CorrectionBytesPerPixel(int mode) {
  switch (mode) {
    case 1:
      return kCorrectionBytesType1;
    case 2:
      return kCorrectionBytesType2;
    default:
      return 0;
  }
}

}  // namespace

DisplayDefaultCard::DisplayDefaultCard(const DisplayObject& display) { uScreenID = display.index; }

void ApplyBrightness(DisplayObject& display, int brightness, int contrast, int colourTemperature) {
  const auto bright = static_cast<uint8_t>(std::clamp(brightness, kMinBrightness, kMaxBrightness));
  const auto contr = static_cast<uint8_t>(std::clamp(contrast, kMinBrightness, kMaxBrightness));
  const auto kelvin = static_cast<uint16_t>(
      std::clamp(colourTemperature, kMinColourTemperature, kMaxColourTemperature));
  for (auto& disp : display.dispParams) {
    disp->uBright = bright;
    disp->uContrast = contr;
    disp->uClrTemperature = kelvin;
  }
}

int ClampGamma(int gamma) { return std::clamp(gamma, kMinGamma, kMaxGamma); }

void ApplyCustomGamma(StructGammaInfo& info, const uint16_t* red, const uint16_t* green,
                      const uint16_t* blue, int count) {
  info.uGammaType = 1;
  const int n = std::min<int>(static_cast<uint16_t>(count), kCustomGammaEntries);
  if (red) std::copy(red, red + n, info.tbl_gammaR);
  if (green) std::copy(green, green + n, info.tbl_gammaG);
  if (blue) std::copy(blue, blue + n, info.tbl_gammaB);
}

int WriteDisplayGamma(DisplayObject& display, float lastPreparedCardRate) {
  CardTiming timing = CarriedTiming(display, lastPreparedCardRate);
  return WriteGammaToRam(DisplayDefaultCard(display), display, kScreen, timing, nullptr, nullptr);
}

int ReadDisplayGamma(const DisplayObject& display, uint16_t* red, uint16_t* green, uint16_t* blue,
                     float lastPreparedCardRate) {
  const StructGammaInfo& info = display.gammaInfo;
  const int count =
      info.uGammaType == 0 ? kReadGammaEntries : std::min<int>(info.uGammaCount, kReadGammaEntries);
  // Copies: reading the gamma leaves the records as they are.
  StructBoardParam board = *display.boardParams[0];
  StructDispParam disp = *display.dispParams[0];
  uint16_t levels[3 * kReadGammaEntries] = {};
  BuildGammaTables(board, disp, info, levels, lastPreparedCardRate);
  uint16_t* out[3] = {red, green, blue};
  for (int c = 0; c < 3; ++c) {
    if (out[c]) std::copy_n(levels + c * kReadGammaEntries, count, out[c]);
  }
  return count;
}

int SetBrightness(DisplayObject& display, int brightness, int contrast, int colourTemperature,
                  float lastPreparedCardRate) {
  ApplyBrightness(display, brightness, contrast, colourTemperature);
  return WriteDisplayGamma(display, lastPreparedCardRate);
}

int SaveBrightnessAndGamma(DisplayObject& display, float lastPreparedCardRate) {
  const FrameAddress screen = ScreenAddress(display);
  return WithProtectionOff(screen, [&] {
    int rc = EraseFlash(screen, CardFlash::kGamma, kEraseKindSector, true);
    if (rc == 0) {
      CardTiming timing = CarriedTiming(display, lastPreparedCardRate);
      rc = SaveGammaDataToFlash(DisplayDefaultCard(display), display, kScreen, timing, nullptr,
                                nullptr);
    }
    return rc;
  });
}

int SetChannelColor(DisplayObject& display, int channel1, int channel2, int channel3,
                    const DisplayList& displays, float& lastPreparedCardRate) {
  for (auto& board : display.boardParams) {
    board->ch1SigNo = static_cast<uint8_t>(channel1);
    board->ch2SigNo = static_cast<uint8_t>(channel2);
    board->ch3SigNo = static_cast<uint8_t>(channel3);
  }
  const CCardRecASIC* first = display.FirstActiveCard();
  if (!first) return VANTOR_NO_RECEIVING_CARD;
  if (ChannelsInLightOrder(display.boardParams[0]->icType)) {
    CardTiming carried = CarriedTiming(display, lastPreparedCardRate);
    return WriteLightOrderToRam(*first, display, kScreen, carried, nullptr, nullptr);
  }
  const CardTiming timing = PrepareTiming(*first, display, lastPreparedCardRate);
  uint8_t block[CardFlash::kCtrlDataSize] = {};
  // The signal bytes name no wave-code block.
  BuildControlData(*first, block, display, displays, DefaultWaveCodeLayout(), timing);
  return WriteRam(CardFrameAddress(*first, kScreen, false), kChannelSignalOffset,
                  block + kChannelSignalOffset, kChannelSignalBytes);
}

int WriteChannelDriverRegs(DisplayObject& display, float& lastPreparedCardRate) {
  const CCardRecASIC* first = display.FirstActiveCard();
  if (!first) return VANTOR_NO_RECEIVING_CARD;
  CardBlockCache cache(lastPreparedCardRate);
  RoadProgress road;
  road.blockCache = &cache;
  const GroupSpec& spec = *std::find_if(kParamGroups.begin(), kParamGroups.end(),
                                        [](auto& s) { return s.group == ParamGroup::DriverReg; });
  const auto mode = static_cast<AddressMode>(DecideGroup(display, spec, cache));
  if (mode == kScreen) {
    CardTiming timing = PrepareTiming(*first, display, lastPreparedCardRate);
    return WriteDriverRegToPsram(*first, display, mode, timing, nullptr, &road);
  }
  int rc = 0;
  display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
    if (rc != 0) return;
    CardTiming timing = PrepareTiming(card, display, lastPreparedCardRate);
    rc = WriteDriverRegToPsram(card, display, mode, timing, nullptr, &road);
  });
  return rc;
}

int SetOff(DisplayObject& display, int off, int byGamma, float lastPreparedCardRate) {
  const DisplayDefaultCard card(display);
  if (byGamma == 0) return WriteRamWord(card, off, kScreen);
  if (off == 0) {
    CardTiming timing = CarriedTiming(display, lastPreparedCardRate);
    return WriteGammaToRam(card, display, kScreen, timing, nullptr, nullptr);
  }
  if (!Settings().writeGamma) return 0;
  // Zero levels in every colour: the picture goes dark while the rest of
  // the cards' data stays as it is.
  const FrameAddress screen = CardFrameAddress(card, kScreen, false);
  for (uint32_t ram : kGammaColourRam) {
    if (const int rc = WriteRam(screen, ram, nullptr, kGammaColourBytes); rc != 0) return rc;
  }
  return 0;
}

int ChangeDataPortOrder(DisplayObject& display, const StructDispParam& disp, int mode,
                        const int32_t* list, int length, const DisplayList& displays,
                        float& lastPreparedCardRate) {
  if (Settings().autoDecide) DetectPortCount(display);
  // No listener and no memo: each card's geometry changes between its
  // writes, so every block is built from the card as it is then.
  RoadProgress road;
  road.roadDisplays = &displays;
  int rc = 0;
  if (mode == 0) {
    display.resetCoordinates = 1;
    for (auto& record : display.dispParams) {
      record->portBreakNum = disp.portBreakNum;
      std::memcpy(record->tbl_portNO, disp.tbl_portNO, sizeof record->tbl_portNO);
    }
    if (CCardRecASIC* first = display.FirstActiveCard()) {
      CardTiming timing = RebuildFromRecord(*first, display, lastPreparedCardRate);
      rc = WritePortOrderBlocks(*first, display, kScreen, timing, road);
    }
  } else if (mode != 1) {
    const AddressMode perCard = PerCardMode(display);
    const int r = display.AddDispParam(disp, false);
    if (r < 0) return VANTOR_INVALID_PARAMETER;
    for (int e = 0; e < length && rc == 0; ++e) {
      CCardRecASIC* found = nullptr;
      display.ForEachCard(CardFilter::Active, [&](CCardRecASIC& card) {
        if (!found && PortOrderKey(card) == static_cast<uint32_t>(list[e])) found = &card;
      });
      if (!found) continue;
      display.resetCoordinates = 1;
      if (CCardTransBase* sender = FindSendingCard(found->transCardID)) {
        sender->resetCoordinatesPort = found->netPort;
        sender->resetCoordinates = 1;
      }
      found->uDispParamIndex = static_cast<uint8_t>(r);
      CardTiming timing = RebuildFromRecord(*found, display, lastPreparedCardRate);
      rc = WritePortOrderBlocks(*found, display, perCard, timing, road);
    }
  }
  display.CompactParamRecords();
  return rc;
}

int WriteDemura(DisplayObject& display, int mode, const uint8_t* data,
                float& lastPreparedCardRate) {
  display.dispParams[0]->uCalType = static_cast<uint8_t>(mode);
  const int width = display.GetDisplayWidth();
  const AddressMode perCard = PerCardMode(display);
  int rc = 0;
  display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
    if (rc != 0) return;
    const CardTiming timing = PrepareTiming(card, display, lastPreparedCardRate);
    if (data && !CardReadsCorrectionMode(card, display, mode)) rc = VANTOR_INVALID_PARAMETER;
    if (data && rc == 0) rc = WriteDemuraData(card, display, timing, width, data, perCard, nullptr);
  });
  return rc;
}

int SaveDemura(DisplayObject& display, int mode, const uint8_t* data, ProgressCallback progress,
               void* user, const DisplayList& displays, float& lastPreparedCardRate) {
  if (!display.FirstActiveCard()) return VANTOR_NO_RECEIVING_CARD;
  const int width = AlignedDisplayWidth(display);
  const AddressMode perCard = PerCardMode(display);
  display.dispParams[0]->uCalType = static_cast<uint8_t>(mode);
  const bool withImage = data && CorrectionBytesPerPixel(mode) > 0;
  // The erase covers the most any card then stores: its module-aligned span
  // in whole groups, more than its plain span's pixels where the two differ.
  int64_t size = 0;
  display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
    size = std::max(size, SavedCorrectionBytes(card, display));
  });
  RoadProgress road;
  road.roadDisplays = &displays;
  const FrameAddress screen = ScreenAddress(display);
  return WithProtectionOff(screen, [&] {
    int rc = EraseFlash(screen, CardFlash::kCtrlData, kEraseKindSector, true);
    for (int64_t at = 0; withImage && rc == 0 && at < size; at += kFlashBlockSize) {
      rc = EraseFlash(screen, CardFlash::kCorrectionData + static_cast<uint32_t>(at),
                      kEraseKindBlock, true);
    }
    if (rc != 0) return rc;
    const CardRowList& cards = display.CurrentContainer();
    const int rows = cards.count();
    const int columns = cards.columns();
    int first = 0;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < std::min(columns, cards.rows[r]->count()); ++c) {
        const CCardRecASIC& card = *cards.rows[r]->cards[c];
        if (card.state != kCardActive) continue;
        CardTiming timing = PrepareTiming(card, display, lastPreparedCardRate);
        int result = SaveCtrlDataToFlash(card, display, perCard, timing, nullptr, &road);
        if (result != 0) return first != 0 ? first : result;
        if (withImage) {
          result = CardReadsCorrectionMode(card, display, mode)
                       ? SaveDemuraData(card, display, width, data, perCard)
                       : VANTOR_INVALID_PARAMETER;
        }
        if (first == 0) first = result;
        if (progress) progress(result, (r * columns + c) * 100 / (rows * columns), user);
      }
    }
    return first;
  });
}
