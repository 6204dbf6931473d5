/*
 * Packs a card's board and display records into two sealed flash images and unpacks them again.
 * One field table drives both directions, so a member is written and read at the same place;
 * values that need packing or a range check are handled separately. Saving builds and writes the
 * parameter image, then the table image. Reading fetches them in that order, checks both seals,
 * fills copies of the records and hands them over together. The parameter image has to be unpacked
 * first, because its format byte and multi-format flag decide how the table image is read.
 */
#include "core/blocks/ParamImage.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "core/base/LibrarySettings.h"
#include "core/blocks/RoadProgress.h"
#include "core/cards/CardAddress.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/model/DisplayObject.h"
#include "core/protocol/ChunkedAccess.h"

namespace {

// A record member's place in the parameter image. Its bytes go over
// unchanged: records and images share the little-endian order.
struct ImageField {
  uint16_t at;
  uint16_t size;
  uint16_t offset;
  bool board;
  // Written into every image, but copied back only when the stored irregular byte is non-zero;
  // otherwise the caller's value stays.
  bool irregularOnly;
};

// Size and offset come from the record itself, so a table row only names the member and its image
// position.
#define DISP(at, member, irregular)                                                          \
  ImageField {                                                                               \
    at, sizeof(StructDispParam::member), offsetof(StructDispParam, member), false, irregular \
  }
#define BOARD(at, member)                                                                 \
  ImageField {                                                                            \
    at, sizeof(StructBoardParam::member), offsetof(StructBoardParam, member), true, false \
  }
// These positions are the stored layout: moving one makes images already in flash read back
// wrongly. Bytes 12, 52 to 55, 56 and 4091 have no row because BuildParamImage fills them after
// its copy loop.
constexpr ImageField kFields[] = {
    DISP(0, uMode, false),
    DISP(1, ufresh_num, false),
    DISP(2, uSubframe_num, false),
    DISP(3, uBright, false),
    DISP(4, uContrast, false),
    DISP(5, uDclk, false),
    DISP(6, uGclk, false),
    DISP(7, uPhaseDCLK, false),
    DISP(8, uPhaseDCLK_2, false),
    DISP(9, uDutyCycle, false),
    DISP(10, uGrayOffset, false),
    DISP(11, uSpareByte, false),
    DISP(13, uNoSigDisp, false),
    DISP(14, bDmx512ReverseOdd, false),
    DISP(15, bDmx512ReverseEven, false),
    DISP(16, uCalType, false),
    DISP(17, bShortRight, false),
    DISP(18, nCardWidth, false),
    DISP(20, nCardHeight, false),
    DISP(22, nFrameBlankTimeUs, false),
    DISP(24, uClrTemperature, false),
    DISP(26, nGray, false),
    DISP(30, nLineBlankLen, false),
    DISP(34, nLightEndTime, false),
    DISP(38, nCrTime, false),
    DISP(42, uMosReg, false),
    DISP(46, nDegree, false),
    DISP(48, portBreakNum, false),
    DISP(50, nMaxPortCnt, false),
    DISP(57, dataRate_of_zeroChip, false),
    DISP(59, logic_0_time_ns_h, false),
    DISP(61, logic_1_time_ns_h, false),
    DISP(63, bIrregular, false),
    DISP(64, nPortCntOfIrregular, true),
    DISP(65, nPortNumH_Irregular, true),
    DISP(1024, tbl_portNO, false),
    DISP(1152, tbl_portClk, false),
    DISP(1280, tbl_DriverRegRed, false),
    DISP(1536, tbl_DriverRegGreen, false),
    DISP(1792, tbl_DriverRegBlue, false),
    BOARD(2048, scanNum),
    BOARD(2049, breakNum),
    BOARD(2050, connDir),
    BOARD(2051, bColScan),
    BOARD(2052, bDataReverse),
    BOARD(2053, bDoubleClk),
    BOARD(2054, bJump),
    BOARD(2055, bMultiFormat),
    BOARD(2056, ch1SigNo),
    BOARD(2057, ch2SigNo),
    BOARD(2058, ch3SigNo),
    BOARD(2059, uDataType),
    BOARD(2064, width),
    BOARD(2066, icType),
    BOARD(2068, mosType),
    BOARD(2070, uDriverChipCnt),
    BOARD(2560, tbl_ScanOrder),
    BOARD(2688, tbl_ScanOrder_B),
    BOARD(2816, tbl_sig_exchange_left),
    BOARD(2822, tbl_sig_exchange_right),
    DISP(2944, tblPortsCoor, true),
};
#undef DISP
#undef BOARD

constexpr int kFlagsAt = 12;  // bit 0 fade-in, bit 1 DCLK copy
constexpr int kFrameRateAt = 52;
constexpr int kLightFrontAt = 56;
constexpr int kIrregularAt = 63;
// The last byte before the CRC, which takes 4092 to 4095.
constexpr int kFormatAt = 4091;
// Light order as 16-bit entries, jump tables at 2048 and 3072. BuildTableImage lays out this
// format while BuildParamImage stores its number, so the two must change together.
constexpr uint8_t kTableFormatSplit = 1;
constexpr uint8_t kTableFormatBytes = 0;

// The table image.
constexpr int kLightEntries = 1024;
// Two tables of 512 two-byte entries take 1024 bytes each, so the second starts at 1024 and ends
// at 2048, where the jump order begins.
constexpr int kSplitEntries = 512;
constexpr int kSecondHalfAt = 1024;
constexpr int kJumpAt = 2048;
constexpr int kJumpBAt = 3072;
constexpr int kJumpEntries = 1024;
// 3072 + 1020 = 4092, the first CRC byte.
constexpr int kJumpBStored = 1020;  // the CRC takes the place of the last four

uint8_t* MemberOf(const ImageField& f, StructBoardParam& board, StructDispParam& disp) {
  return (f.board ? reinterpret_cast<uint8_t*>(&board) : reinterpret_cast<uint8_t*>(&disp)) +
         f.offset;
}

void PutLightOrder(uint8_t* out, const uint16_t* table, int entries) {
  ByteWriter w(out, static_cast<size_t>(entries) * 2);
  for (int i = 0; i < entries; ++i) w.PutU16(2 * static_cast<size_t>(i), table[i]);
}

void GetLightOrder(const uint8_t* in, uint16_t* table, int entries) {
  ByteReader r(in, static_cast<size_t>(entries) * 2);
  for (int i = 0; i < entries; ++i)
    table[i] = static_cast<uint16_t>(r.U16(2 * static_cast<size_t>(i)));
}

// The negated comparison also catches NaN, which fails every ordered comparison: it becomes 10, as
// 5 does, while 200 becomes 120.
float HeldFrameRate(float rate) {
  if (!(rate >= kImageMinFrameRate)) return kImageMinFrameRate;
  return rate > kImageMaxFrameRate ? kImageMaxFrameRate : rate;
}

// The table image's contents by the format the parameter image names.
void ApplyTableImage(const uint8_t* t, uint8_t format, StructBoardParam& board) {
  const uint8_t* jump = t;
  const uint8_t* jumpB = t + kSecondHalfAt;
  int jumpBEntries = kJumpEntries;
  if (format == kTableFormatSplit) {
    // board already carries the flag from the parameter image, so this branch matches the one
    // BuildTableImage took. With two tables, entries from 512 up are not stored and keep their
    // earlier values.
    if (board.bMultiFormat != 0) {
      GetLightOrder(t, board.tbl_LightOrder, kSplitEntries);
      GetLightOrder(t + kSecondHalfAt, board.tbl_LightOrder_B, kSplitEntries);
    } else {
      GetLightOrder(t, board.tbl_LightOrder, kLightEntries);
    }
    jump = t + kJumpAt;
    jumpB = t + kJumpBAt;
    // The four entries left out of the image keep the values board came with.
    jumpBEntries = kJumpBStored;
  } else if (format == kTableFormatBytes) {
    for (int i = 0; i < kLightEntries; ++i) board.tbl_LightOrder[i] = t[i];
  }
  std::memcpy(board.tbl_JumpOrder, jump, kJumpEntries);
  std::memcpy(board.tbl_JumpOrder_B, jumpB, static_cast<size_t>(jumpBEntries));
}

}  // namespace

// out must have room for kFlashRecordSize bytes. Clearing it first leaves the gaps between fields
// zero, so equal inputs give equal images.
void BuildParamImage(const StructBoardParam& board, const StructDispParam& disp,
                     const ImageSettings& settings, uint8_t* out) {
  std::memset(out, 0, kFlashRecordSize);
  // MemberOf hands out writable pointers, so the const records are copied first.
  StructBoardParam b = board;
  StructDispParam d = disp;
  for (const ImageField& f : kFields) std::memcpy(out + f.at, MemberOf(f, b, d), f.size);
  ByteWriter w(out, kFlashRecordSize);
  // Both flags set give 3, fade-in alone gives 1.
  w.PutU8(kFlagsAt, (disp.bDClkCopy ? 2u : 0u) + (disp.bFadeIn ? 1u : 0u));
  uint32_t rate = 0;
  // The float travels as its bit pattern: 60.0f is stored as 0x42700000.
  std::memcpy(&rate, &settings.srcFrameRate, sizeof rate);
  w.PutU32(kFrameRateAt, rate);
  w.PutU8(kLightFrontAt, settings.lightOrderProcFront ? 1 : 0);
  w.PutU8(kFormatAt, kTableFormatSplit);
  // The seal goes on last, because a byte changed after it would no longer match the CRC.
  SealFlashRecord(out);
}

void BuildTableImage(const StructBoardParam& board, uint8_t* out) {
  std::memset(out, 0, kFlashRecordSize);
  if (board.bMultiFormat != 0) {
    PutLightOrder(out, board.tbl_LightOrder, kSplitEntries);
    PutLightOrder(out + kSecondHalfAt, board.tbl_LightOrder_B, kSplitEntries);
  } else {
    PutLightOrder(out, board.tbl_LightOrder, kLightEntries);
  }
  std::memcpy(out + kJumpAt, board.tbl_JumpOrder, kJumpEntries);
  std::memcpy(out + kJumpBAt, board.tbl_JumpOrder_B, kJumpBStored);
  SealFlashRecord(out);
}

int ApplyParamImages(const uint8_t* p, const uint8_t* t, StructBoardParam& board,
                     StructDispParam& disp, ImageSettings& settings) {
  // Both seals are checked before anything is unpacked, so one damaged image also rejects the
  // other.
  if (!FlashRecordIntact(p) || !FlashRecordIntact(t)) return VANTOR_CARD_DATA_CRC;
  // Built on copies, so that the records change together or not at all.
  StructBoardParam b = board;
  StructDispParam d = disp;
  const bool irregular = p[kIrregularAt] != 0;
  for (const ImageField& f : kFields) {
    if (!f.irregularOnly || irregular) std::memcpy(MemberOf(f, b, d), p + f.at, f.size);
  }
  d.bFadeIn = p[kFlagsAt] & 1;
  d.bDClkCopy = (p[kFlagsAt] >> 1) & 1;
  // Must follow the field loop, which puts the stored bMultiFormat into b.
  ApplyTableImage(t, p[kFormatAt], b);
  ByteReader r(p, kFlashRecordSize);
  const uint32_t rateBits = r.U32(kFrameRateAt);
  float rate = 0;
  std::memcpy(&rate, &rateBits, sizeof rate);
  board = b;
  disp = d;
  settings.srcFrameRate = HeldFrameRate(rate);
  settings.lightOrderProcFront = p[kLightFrontAt] != 0 ? 1 : 0;
  return VANTOR_OK;
}

int ReadParamImageFromCard(int sendingCard, int netPort, int cardAddress, StructBoardParam* board,
                           StructDispParam* disp) {
  if (!board || !disp) return VANTOR_INVALID_PARAMETER;
  FrameAddress address;
  // Mode OneCard, because a read needs the answer of a single card.
  FillFrameAddress(address, static_cast<uint8_t>(sendingCard), netPort,
                   static_cast<uint8_t>(cardAddress), kAllScreens, true, AddressMode::OneCard);
  uint8_t param[kFlashRecordSize];
  int rc = ReadFlash(address, CardFlash::kParamImage, param, sizeof param);
  if (rc != 0) return rc;
  // A blank or damaged first image ends the read before the second.
  if (!FlashRecordIntact(param)) return VANTOR_CARD_DATA_CRC;
  uint8_t table[kFlashRecordSize];
  rc = ReadFlash(address, CardFlash::kTableImage, table, sizeof table);
  if (rc != 0) return rc;
  LibrarySettings& library = Settings();
  // A local copy takes the stored values, so the library-wide settings stay untouched if
  // ApplyParamImages refuses the images.
  ImageSettings stored{library.srcFrameRate, library.lightOrderProcFront};
  rc = ApplyParamImages(param, table, *board, *disp, stored);
  if (rc != 0) return rc;
  library.srcFrameRate = stored.srcFrameRate;
  library.lightOrderProcFront = stored.lightOrderProcFront;
  return VANTOR_OK;
}

// Each image is built whole before its transfer starts. A failed parameter write returns its code
// at once, and the table image is then not sent.
int SaveParamImageToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                          CardTiming&, ChunkCallback, RoadProgress* context) {
  const LibrarySettings& library = Settings();
  uint8_t image[kFlashRecordSize];
  BuildParamImage(display.BoardParamOf(card), display.DispParamOf(card),
                  ImageSettings{library.srcFrameRate, library.lightOrderProcFront}, image);
  const FrameAddress address = CardFrameAddress(card, mode, false);
  const int rc =
      WriteFlash(address, CardFlash::kParamImage, image, sizeof image, ChunkProgress, context);
  if (rc != 0) return rc;
  // The buffer is reused; BuildTableImage clears it first, so nothing of the parameter image
  // remains.
  BuildTableImage(display.BoardParamOf(card), image);
  return WriteFlash(address, CardFlash::kTableImage, image, sizeof image, ChunkProgress, context);
}
