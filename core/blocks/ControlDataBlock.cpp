#include "core/blocks/ControlDataBlock.h"

#include <cstdlib>

#include "core/base/LibrarySettings.h"
#include "core/blocks/CardDataLayout.h"
#include "core/blocks/CardGeometry.h"
#include "core/blocks/LayoutArithmetic.h"
#include "core/cards/CardRecASIC.h"
#include "core/cards/SendingCardList.h"
#include "core/engine/BitTimingLimits.h"
#include "core/engine/ChipClasses.h"
#include "core/engine/ChipRows.h"
#include "core/model/DisplayList.h"
#include "core/model/DisplayObject.h"
#include "core/protocol/ByteWriter.h"

namespace {

using layout_math::Ceil;
using layout_math::Div;
using layout_math::Mod;

constexpr uint16_t kDefaultBlockOffsets[kWaveCodeBlocks] = {
    0x000, 0x100, 0x0C0, 0x1C0, 0x200, 0x280, 0x300, 0x380,
    0x400, 0x480, 0x500, 0x580, 0x600, 0x680, 0x700, 0x780};

// The card splits a line into pieces of at most this many pixels.
constexpr int32_t kMaxPieceWidth = 480;
// Byte 118 of a single-wire chip.
constexpr uint8_t kSingleWireChainByte = 191;
constexpr uint8_t kTailMarker = 99;
constexpr uint8_t kTailEnd = 100;

// One less than a count, held at 0 for counts below 1.
int32_t LessOne(int32_t x) { return x < 1 ? 0 : x - 1; }
uint32_t Hi(int32_t v) { return static_cast<uint32_t>(v) >> 8; }

// Where the card's picture starts in the picture its sending card sends.
void PictureOrigin(const CCardRecASIC& card, const DisplayObject& display,
                   const DisplayList& displays, int& x0, int& y0) {
  x0 = y0 = 0;
  if (card.useLocalOrigin) return;
  const CCardTransBase* sender = FindSendingCard(card.transCardID);
  if (!sender || !sender->lookupTableInPsram) {
    GetCardSourcePos(displays, display, card, x0, y0);
    return;
  }
  if (display.type != kDisplayTypeGrid) return;
  // The sender's own table places each port's cards: the card's offset is the
  // width of the cards before it on the same port in its row.
  int row = 0, column = 0;
  if (display.FindCard(&card, row, column)) {
    for (int c = 0; c < column; ++c) {
      const CCardRecASIC* before = display.Card(row, c);
      if (before && before->state == kCardActive && before->transCardID == card.transCardID &&
          before->netPort == card.netPort) {
        x0 += display.SpanWidthOf(*before);
      }
    }
  }
  int portX = 0, portY = 0;
  GetPortOrigin(display, card.transCardID, card.netPort, portX, portY);
  y0 = display.GetCardY(card, false) - portY;
}

// Chips whose data line counts three outputs a pixel.
constexpr ChipValue<LineChips> kLineChips[] = {
    {261, LineChips::ColourOutputs},
};

// How many driver chips one port's data line passes through (shift and PWM
// chips).
int32_t ChipsPerLine(const StructBoardParam& board, const StructClockParam& clock,
                     int32_t maxPortWidth) {
  const int32_t channels = clock.uChannels;
  if (LineChipsOf(board.icType) == LineChips::ColourOutputs)
    return Ceil(3 * maxPortWidth, channels);
  if (board.bJump && board.uDriverChipCnt != 0) {
    return board.uDriverChipCnt * Div(maxPortWidth, board.width);
  }
  if (board.uDataType != 0) {
    return Ceil(Div(board.breakNum * maxPortWidth * 3, board.scanNum), channels);
  }
  return Ceil(board.breakNum * maxPortWidth, channels);
}

// The 2-bit code of a signal number in byte 49.
uint32_t SignalCode(int workMode, int signal) {
  if (workMode == 1) return signal == 0 ? 0 : signal == 1 ? 1 : 2;
  return signal == 0 ? 2 : signal == 1 ? 1 : 0;
}

// The data-type code or-ed into byte 46: the first value with double clock
// and the light order in front.
uint32_t DataTypeCode(const StructBoardParam& board, bool front) {
  const bool first = board.bDoubleClk && front;
  switch (board.uDataType) {
    case 6:
      return first ? 0 : 20;
    case 7:
      return first ? 20 : 12;
    case 8:
      return first ? 12 : 8;
    case 9:
      return first ? 8 : 4;
    default:
      return 0;
  }
}

// Bits 3..7 of the window bytes carry the offset and width difference of a
// first and last port across that differ in width.
void MarkUnevenPorts(const CCardRecASIC& card, const StructBoardParam& board,
                     const StructDispParam& disp, int32_t spanWidth, uint8_t* out) {
  const int k = HorizontalPortCount(disp);
  if (board.uDataType != 0 || k <= 1 || k > static_cast<int>(card.tbl_port.size())) return;
  const int32_t f = card.tbl_port[0].width;
  const int32_t l = card.tbl_port[k - 1].width;
  if (f == l) return;
  const bool reversed = board.connDir == 1 || board.connDir == 3;
  const int32_t o = reversed ? (f > l ? spanWidth - l : 0) : (f > l ? spanWidth : f);
  const int32_t d = std::abs(f - l);
  auto setHigh = [&](int byte, int32_t bits) {
    out[byte] = static_cast<uint8_t>((out[byte] & 0x07) | ((bits & 0x1F) << 3));
  };
  setHigh(23, o & 0x1F);
  setHigh(25, (o >> 5) & 0x1F);
  setHigh(27, d & 0x0F);
  setHigh(29, (d >> 4) & 0x0F);
}

// What the sections of the control data read: the card's records and the
// values derived from them once.
struct ControlInputs {
  const CCardRecASIC& card;
  const DisplayObject& display;
  const StructBoardParam& B;
  const StructDispParam& D;
  const StructClockParam& C;
  const StructBitTiming& T;
  const uint8_t* R;  // the display's receiving-card defaults
  const WaveCodeLayout& W;
  StructDataLayout L;
  int workMode = 0;
  int32_t sw = 0;     // span width
  int32_t sh = 0;     // span height
  int32_t mw = 0;     // widest port
  int32_t chain = 0;  // longest data chain
  int32_t chipsPerLine = 0;
  bool front = false;
  bool pwm = false;
  bool singleWire = false;
  int32_t div = 1;  // 2 in the two-bank modes
  int32_t ext = 0;  // 16 in the two-bank modes
  int32_t clockFactor = 1;
  int x0 = 0;
  int y0 = 0;
};

// Bytes 0..21: the card's defaults, the frame flags and its addresses.
void PutHead(ByteWriter& w, const ControlInputs& in) {
  const uint8_t* R = in.R;
  const StructDispParam& D = in.D;
  w.PutU8(0, R[72]);
  w.PutU8(1, R[73]);
  w.PutU8(2, R[72]);
  w.PutU8(3, R[76]);
  w.PutU8(4, R[77]);
  w.PutU8(5, R[76]);
  w.PutBytes(6, R + 80, 9);
  const bool lightOrderFlag =
      in.B.uDataType != 1 && (in.front || (in.C.bPwmChip != 0 && in.B.uDataType == 0));
  uint32_t flags = ((D.uSpareByte * 2u + D.bFadeIn) * 2u + D.uNoSigDisp) * 8u + (R[89] & 1u);
  if (lightOrderFlag) flags |= 0x40;
  if (!(flags & 0x40)) flags |= 0x80;
  w.PutU8(15, flags);
  w.PutU8(16, 0x7F);
  w.PutU8(17, R[5] + 30u);
  w.PutU8(18, in.card.uScreenID);
  w.PutU8(19, in.card.cardAddress);
  w.PutU8(20, R[98]);
  w.PutU8(21, 0);
}

// Bytes 22..39: the card's window in the picture it receives and in the
// display.
void PutWindow(ByteWriter& w, const ControlInputs& in, uint8_t* out) {
  const int32_t sw = in.sw, sh = in.sh, x0 = in.x0, y0 = in.y0;
  const DisplayObject& display = in.display;
  w.PutU16(22, static_cast<uint32_t>(x0 / in.div));
  w.PutU16(24, static_cast<uint32_t>(y0));
  w.PutU16(26, static_cast<uint32_t>((sw + x0) / in.div - 1));
  w.PutU16(28, static_cast<uint32_t>(y0 + sh - 1));
  w.PutU16(30, static_cast<uint32_t>(display.left + x0));
  w.PutU16(32, static_cast<uint32_t>(display.top + y0));
  w.PutU16(34, static_cast<uint32_t>(display.left + sw + x0 - 1));
  w.PutU16(36, static_cast<uint32_t>(display.top + sh + y0 - 1));
  if (w.ok()) MarkUnevenPorts(in.card, in.B, in.D, sw, out);
  w.PutU16(38, static_cast<uint32_t>(in.L.xy_size - 1));
}

// Bytes 40..47: how a line is cut into pieces, the scan and data types.
void PutLine(ByteWriter& w, const ControlInputs& in) {
  const StructBoardParam& B = in.B;
  const StructDispParam& D = in.D;
  const StructClockParam& C = in.C;
  // A line goes out in n pieces of an even width pw, the last one rw wide. A
  // card without width still counts one piece.
  const int32_t pieces = OrOne(Ceil(in.sw, kMaxPieceWidth));
  const int32_t pw = (Div(in.sw, pieces) + 1) / 2 * 2;
  const int32_t rest = Mod(in.sw, pw);
  const int32_t rw = rest == 0 ? pw : rest;
  w.PutU8(40, static_cast<uint32_t>(pw - 1));
  w.PutU8(41, ((static_cast<uint32_t>(pw - 1) >> 8) & 1) |
                  (((static_cast<uint32_t>(rw - 1) >> 8) & 1) << 1));
  w.PutU8(42, static_cast<uint32_t>(rw - 1));
  w.PutU8(43, static_cast<uint32_t>(LessOne(pieces) * 64 + 47));
  w.PutU8(44,
          static_cast<uint32_t>((in.L.L_num_pw - 1) * 2 + B.bColScan + (in.chain > 256 ? 32 : 0)));
  w.PutU8(45, in.singleWire ? static_cast<uint32_t>(B.breakNum - 1 + D.bDmx512ReverseEven * 64 +
                                                    D.bDmx512ReverseOdd * 128)
                            : 0u);
  w.PutU8(46, (D.uCalType * 32u + C.bShiftChip * 2u + (B.uDataType == 0 ? 1u : 0u)) |
                  DataTypeCode(B, in.front));
  w.PutU8(47, static_cast<uint32_t>((C.uOptA * 32 + C.uBitCount + in.ext) * 2 + C.bPwmChip - 2));
}

// Bytes 48..71: the PSRAM layout and its read-back.
void PutPsramLayout(ByteWriter& w, const ControlInputs& in) {
  const StructBoardParam& B = in.B;
  const StructDispParam& D = in.D;
  const StructDataLayout& L = in.L;
  const int mode = in.workMode;
  const int32_t xblk = LessOne(L.xblk_len);
  const uint32_t signals =
      in.pwm ? (SignalCode(mode, B.ch1SigNo) << 6) | (SignalCode(mode, B.ch2SigNo) << 4) |
                   (SignalCode(mode, B.ch3SigNo) << 2)
             : (SignalCode(mode, B.ch1SigNo) << 2) | (SignalCode(mode, B.ch2SigNo) << 4) |
                   (SignalCode(mode, B.ch3SigNo) << 6);
  w.PutU8(48, static_cast<uint32_t>(xblk));
  w.PutU8(49, (Hi(xblk) & 3) | signals);
  const int32_t wlen0 = LessOne(L.psram_wlen0);
  const int32_t wlen1 = LessOne(L.psram_wlen1);
  const uint32_t rdlen1 = static_cast<uint32_t>(LessOne(L.rdlen_1));
  w.PutU8(50, static_cast<uint32_t>(wlen0));
  w.PutU8(51, (Hi(wlen0) & 3) | ((rdlen1 & 0x3F) << 2));
  w.PutU8(52, static_cast<uint32_t>(wlen1));
  w.PutU8(53, (Hi(wlen1) & 3) | (((rdlen1 >> 6) & 0x3F) << 2));
  const int32_t seg0 = LessOne(L.seg_len0);
  const int32_t seg1 = LessOne(L.seg_len1);
  w.PutU8(54, static_cast<uint32_t>(LessOne(L.seg_num)) + (Hi(seg0) & 3) * 8 + (Hi(seg1) & 3) * 32);
  w.PutU8(55, static_cast<uint32_t>(seg0));
  w.PutU8(56, static_cast<uint32_t>(seg1));
  const int32_t u = B.uDataType == 0 && in.front ? in.mw : B.width;
  w.PutU8(57, static_cast<uint32_t>(u - 1));
  w.PutU8(58, static_cast<uint32_t>(LessOne(L.pix_unit)) + in.C.uOptF * 16u +
                  (static_cast<uint32_t>(u - 1) >= 256 ? 64u : 0u));
  w.PutU8(59, static_cast<uint32_t>(L.rdlen - 1));
  w.PutU8(60, Hi(L.rdlen - 1) + L.col_one_scan_len * 4);
  w.PutU8(61, static_cast<uint32_t>(L.rdseg_len - 1));
  w.PutU8(62, Hi(L.rdseg_len - 1) | ((L.col_one_scan_len >> 4) & 0xFC));
  w.PutU8(63, static_cast<uint32_t>(LessOne(L.v_line_num)));
  w.PutU8(64, static_cast<uint32_t>(LessOne(L.rdnum_ppsline)));
  w.PutU8(65, static_cast<uint32_t>(LessOne(L.rdseg_num_ppsline)));
  w.PutU8(66, static_cast<uint32_t>(LessOne(L.rdseg_num_ppuc)));
  w.PutU8(67, in.singleWire ? static_cast<uint32_t>(LessOne(L.puc_vintvl))
                            : static_cast<uint32_t>((L.break_num_final - 1) * 16));
  w.PutU8(68, static_cast<uint32_t>(LessOne(D.uSubframe_num)));
  w.PutU8(69, static_cast<uint32_t>(B.scanNum - 1));
  w.PutU8(70, static_cast<uint32_t>(LessOne(in.T.tbl_sliceCount[0])));
  w.PutU8(71, static_cast<uint32_t>(LessOne(L.pic_len_133m_1) * 16 + LessOne(L.pic_len_133m)));
}

// Bytes 72..145: the clock dividers, the driver-chip settings and where
// the wave-code blocks start.
void PutClockAndChip(ByteWriter& w, const ControlInputs& in) {
  const StructBoardParam& B = in.B;
  const StructDispParam& D = in.D;
  const StructClockParam& C = in.C;
  const StructDataLayout& L = in.L;
  const uint32_t dclkLow = C.uDclkLow - 1u, dclkHigh = C.uDclkHigh - 1u;
  const uint32_t gclkLow = C.uGclkLow - 1u, gclkHigh = C.uGclkHigh - 1u;
  w.PutU8(72, (dclkHigh & 15) * 16 + (dclkLow & 15));
  w.PutU8(73, (gclkHigh & 15) * 16 + (gclkLow & 15));
  w.PutU8(74, ((dclkLow >> 4) & 3) | (((dclkHigh >> 4) & 3) << 2) | (((gclkLow >> 4) & 3) << 4) |
                  (((gclkHigh >> 4) & 3) << 6));
  w.PutU16(75, C.uOptK);
  w.PutU16(77, C.uOptL);
  w.PutU8(79, static_cast<uint32_t>(LessOne(C.uLatchCount)));
  w.PutU8(80, static_cast<uint32_t>(LessOne(C.uColourPasses) + LessOne(C.uLatchMode) * 4 +
                                    C.bSerialColour * 64));
  for (int i = 0; i < kWaveCodeBlocks; ++i) w.PutU16(81 + 2 * i, in.W.blockOffsets[i]);
  w.PutU8(113, C.uCodeSlots * 2u + C.bSingleWire - 2u);
  w.PutU16(114, C.uCode0Pattern);
  w.PutU16(116, C.uCode1Pattern);
  const int32_t v = in.clockFactor * in.chain;
  w.PutU8(118, in.singleWire ? kSingleWireChainByte
               : v > 256     ? 255u
                             : static_cast<uint32_t>(v - 1));
  w.PutU8(119, static_cast<uint32_t>(in.clockFactor * in.chipsPerLine - 1));
  w.PutU8(120, C.uChannels - 1u);
  w.PutU8(121, static_cast<uint32_t>(in.clockFactor * C.uClocksPerChip -
                                     (C.uClocksPerChip != 0 ? 1 : 0)));
  const bool partialWord = in.singleWire && Mod(B.width, L.psram_unit_p) != 0;
  const int32_t s = partialWord ? B.width * C.uCodeBits * 3 - 1 : 0;
  const bool wideType = B.uDataType >= 6 && B.uDataType <= 9;
  w.PutU8(122, static_cast<uint32_t>(s));
  w.PutU8(123, ((static_cast<uint32_t>(s) >> 8) & 0x3F) | (in.front && wideType ? 0x40u : 0u) |
                   (in.front && B.uDataType == 5 ? 0x80u : 0u));
  const uint32_t e = C.bDoubleEdge || B.bDoubleClk ? 2 : 0;
  const uint32_t r = s != 0 ? 1 : 0;
  w.PutU8(124, (((C.tbl_optD[0] * 4u + C.uOptH) * 2u + C.uOptI) * 4u + C.uOptB + e) * 4u + r);
  w.PutBytes(125, C.tbl_optM, sizeof C.tbl_optM);
  w.PutU8(133, C.uOptJ - 1u);
  w.PutU16(134, C.uSignalMask);
  w.PutU16(136, C.uSignalMaskExt);
  w.PutU16(138, C.uSignalMask2);
  w.PutU8(140, (D.uPhaseDCLK & 31u) + (B.bDoubleClk || D.bDClkCopy ? 32u : 0u));
  w.PutU8(141, D.uPhaseDCLK_2 & 31u);
  w.PutU16(142, C.uSignalMask3);
  const int32_t unitPixels = L.pix_num_one_unit_in_img_buf;
  const int32_t q = B.uDataType == 0 && in.front ? Div(in.mw, B.width) * unitPixels : unitPixels;
  w.PutU8(144, C.uOptE * 64u + ((static_cast<uint32_t>(q - 1) >> 8) & 1) * 2);
  w.PutU8(145, static_cast<uint32_t>(q - 1));
}

// Bytes 146..164: how often each wave-code block loops, then the tail. A
// chain longer than byte 118 holds carries its length in the spare bits of
// bytes 112 and 113.
void PutLoopsAndTail(ByteWriter& w, const ControlInputs& in, uint8_t* out) {
  for (int i = 0; i < kWaveCodeBlocks; ++i) {
    w.PutU8(146 + i, in.W.loopCounts[i] == 0 ? 0u : in.W.loopCounts[i] - 1u);
  }
  w.PutU16(162, kTailMarker);
  w.PutU8(164, kTailEnd);
  const int32_t v = in.clockFactor * in.chain;
  if (!in.singleWire && v > 256 && w.ok()) {
    const uint32_t y = v % 256 == 0 ? 255u : static_cast<uint32_t>(v % 256 - 1);
    out[112] = static_cast<uint8_t>(y * 8 + (in.W.blockOffsets[kWaveCodeBlocks - 1] >> 8));
    out[113] = static_cast<uint8_t>(out[113] | (y & 0xE0));
  }
}

}  // namespace

LineChips LineChipsOf(int icType) { return ChipColumn(kLineChips, icType, LineChips::OfTheRecord); }

void BuildControlData(const CCardRecASIC& card, uint8_t* out, DisplayObject& display,
                      const DisplayList& displays, const WaveCodeLayout& wave,
                      const CardTiming& timing) {
  const LibrarySettings& settings = Settings();
  const StructBoardParam& B = display.BoardParamOf(card);
  const StructClockParam& C = timing.clock;
  ControlInputs in{
      card, display, B, display.DispParamOf(card), C, timing.bitTiming, display.revDefaults.bytes,
      wave, {}};
  in.workMode = settings.workMode;
  in.sw = card.GetSpanWidth(false, B);
  in.sh = card.GetSpanHeight();
  in.mw = card.MaxPortWidth();
  in.chain = MaxPortChainLength(card, B, C, true);
  in.front = IsLightOrderFront(B);
  in.pwm = IsPwmChip(B.icType);
  in.singleWire = DataKindOf(C) == ChipDataKind::SingleWire;
  const bool twoBank = display.twoBankFlag != 0 && settings.workMode != 0 && settings.workMode != 1;
  in.div = twoBank ? 2 : 1;
  in.ext = twoBank ? 16 : 0;
  in.clockFactor = B.bDoubleClk ? 2 : 1;
  PictureOrigin(card, display, displays, in.x0, in.y0);
  ComputeDataLayout(card, display, C, in.L);
  // A single-wire chip counts no chips on a data line; its byte 119 has
  // always named the last shift or PWM card's count, so the display carries it.
  if (!in.singleWire) display.carriedChipsPerLine = static_cast<uint8_t>(ChipsPerLine(B, C, in.mw));
  in.chipsPerLine = display.carriedChipsPerLine;

  ByteWriter w(out, kControlDataSize);
  PutHead(w, in);
  PutWindow(w, in, out);
  PutLine(w, in);
  PutPsramLayout(w, in);
  PutClockAndChip(w, in);
  PutLoopsAndTail(w, in, out);
}

WaveCodeLayout DefaultWaveCodeLayout() {
  WaveCodeLayout w{};
  for (int i = 0; i < kWaveCodeBlocks; ++i) w.blockOffsets[i] = kDefaultBlockOffsets[i];
  return w;
}
