#include "core/blocks/CardDataLayout.h"

#include <algorithm>
#include <cmath>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/cards/CardRecASIC.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/PortChainLength.h"
#include "core/model/DisplayObject.h"

namespace {

// Chips whose grey levels sit in the top bits of the 16-bit gamma words.
constexpr uint16_t kGammaMsbAlignedChips[] = {271,  272,  525,  526,  530,  531,  533,
                                              534,  783,  1048, 1049, 1050, 1051, 1052,
                                              1150, 1151, 1300, 1301, 1680, 1700, 1701};

// The layout arithmetic truncates toward zero; record values from files may be
// zero, and a zero divisor then counts as 1 rather than trapping.
int32_t Div(int32_t a, int32_t b) { return b == 0 ? a : a / b; }
int32_t Mod(int32_t a, int32_t b) { return b == 0 ? 0 : a % b; }
// ceil(a / b) in double precision, truncated afterwards.
int32_t Ceil(int32_t a, int32_t b) {
  if (b == 0) b = 1;
  return static_cast<int32_t>(std::ceil(static_cast<double>(a) / b));
}

bool IsShiftClass(int icType) { return IsPlainShiftChip(icType) || IsRegisterShiftChip(icType); }

// Divisor and multiplier of the jump-mode chain length by data type.
void JumpScale(int dataType, int32_t& divisor, int32_t& factor) {
  switch (dataType) {
    case 4:
      divisor = 48;
      factor = 16;
      return;
    case 5:
      divisor = 36;
      factor = 12;
      return;
    case 6:
      divisor = 24;
      factor = 8;
      return;
    case 7:
      divisor = 12;
      factor = 4;
      return;
    case 8:
      divisor = 6;
      factor = 2;
      return;
    default:
      divisor = 3;
      factor = 1;
      return;
  }
}

bool JumpMode(const StructBoardParam& b) { return b.bJump != 0 && b.uDriverChipCnt != 0; }

// R lines split into `parts` groups, the earlier ones taking the larger share.
void SplitLineGroups(int32_t lines, int parts, StructDataLayout& L) {
  int32_t rest = lines;
  for (int k = 0; k < parts; ++k) {
    const int32_t share = Ceil(rest, parts - k);
    L.vPort_num_of_img_blocks[k] = static_cast<int16_t>(share);
    rest -= share;
  }
}

void ShiftSegments(const StructBoardParam& B, bool front, int32_t lineU, int32_t h,
                   StructDataLayout& L) {
  const int32_t unit = L.pix_num_one_unit_in_img_buf;
  const int32_t perWord = B.uDataType != 0
                              ? Ceil(unit, L.pix_unit) * Ceil(L.pix_unit, L.psram_unit_p)
                              : Ceil(unit, L.psram_unit_p);
  L.xblk_len = std::min(Div(lineU, unit) * perWord * L.psram_unit_c, h);
  int32_t seg = 0;
  if (L.nBuf_w_pix_max < lineU) {
    seg = unit * (front ? Div(L.nBuf_w_pix_max, unit)
                        : Div(L.nBuf_w_pix_max, L.pix_unit * Ceil(unit, L.pix_unit)));
  }
  if (seg <= 0) {
    // One segment; also when a row holds less than one unit, which leaves no
    // segment length to split by.
    L.seg_len0 = L.seg_len1 = lineU;
    L.psram_wlen0 = L.psram_wlen1 = L.xblk_len;
    L.seg_num = 1;
    return;
  }
  const int32_t step = static_cast<int16_t>(L.psram_unit_c * Ceil(L.pix_unit, L.psram_unit_p));
  L.seg_len0 = seg;
  L.seg_num = static_cast<uint8_t>(Ceil(lineU, seg));
  L.psram_wlen0 = Div(seg, unit) * Ceil(unit, L.pix_unit) * step;
  const int32_t rest = lineU % seg;
  L.seg_len1 = rest != 0 ? rest : seg;
  L.psram_wlen1 = rest != 0 ? Ceil(unit, L.pix_unit) * Div(rest, unit) * step : L.psram_wlen0;
}

void PwmSegments(const StructBoardParam& B, const StructClockParam& C, int32_t lineU, int32_t h,
                 StructDataLayout& L) {
  const int32_t unit = L.pix_num_one_unit_in_img_buf;
  L.xblk_len = B.uDataType == 0 ? Div(lineU, unit) * Ceil(unit, C.uBitCount) * L.psram_unit_c : 0;
  L.xblk_len = std::min(L.xblk_len, h);
  const int32_t seg = L.nBuf_w_pix_max < lineU ? unit * Div(L.nBuf_w_pix_max, unit) : 0;
  if (seg <= 0) {
    L.seg_len0 = L.seg_len1 = lineU;
    L.psram_wlen0 = L.psram_wlen1 = L.xblk_len;
    L.seg_num = 1;
    return;
  }
  L.seg_len0 = seg;
  L.seg_num = static_cast<uint8_t>(Ceil(lineU, seg));
  L.psram_wlen0 = Div(L.psram_unit_c * Ceil(seg, L.psram_unit_p), C.uBitCount);
  const int32_t rest = lineU % seg;
  L.seg_len1 = rest != 0 ? rest : seg;
  L.psram_wlen1 =
      rest != 0 ? Div(L.psram_unit_c * Ceil(rest, L.psram_unit_p), C.uBitCount) : L.psram_wlen0;
}

void SingleWireSegments(int32_t c, int32_t d, StructDataLayout& L) {
  L.xblk_len = 0;
  const int32_t maxPix = L.nPix_max_per_line;
  const int32_t portW = L.nPortWidthMaxFinal;
  const int32_t cardW = L.nCardWidthFinal;
  if (maxPix >= cardW) {
    L.seg_len0 = L.seg_len1 = cardW;
    L.psram_wlen0 = L.psram_wlen1 = d;
    L.seg_num = 1;
    return;
  }
  if (maxPix < portW) {
    L.seg_len0 = L.seg_len1 = portW;
    L.psram_wlen0 = L.psram_wlen1 = Mod(portW, maxPix) * c;
    L.seg_num = 1;
    return;
  }
  // A card less than two ports wide stops at k = 2 with one port a segment.
  const int32_t F = Div(cardW, portW);
  int32_t k = 2;
  while (!(Ceil(F, k) == 1 || maxPix >= portW * Ceil(F, k) || F / k == 0)) ++k;
  L.seg_len0 = portW * Ceil(F, k);
  const int32_t rest = Mod(cardW, L.seg_len0);
  L.seg_len1 = rest != 0 ? rest : L.seg_len0;
  L.psram_wlen0 = c * L.seg_len0;
  L.psram_wlen1 = c * L.seg_len1;
  L.seg_num = static_cast<uint8_t>(Ceil(cardW, L.seg_len0));
}

}  // namespace

ChipDataKind DataKindOf(const StructClockParam& clock) {
  if (clock.bShiftChip) return ChipDataKind::Shift;
  if (clock.bPwmChip) return ChipDataKind::Pwm;
  return ChipDataKind::SingleWire;
}

bool IsLightOrderFront(const StructBoardParam& board) {
  const bool F = Settings().lightOrderProcFront != 0;
  const bool shift = IsShiftClass(board.icType);
  if (board.uDataType == 1) return F;
  if (board.uDataType == 0) return shift ? F : true;
  return shift ? (board.bMultiFormat != 0 || F) : true;
}

bool IsGammaLsbAligned(const StructBoardParam& board) {
  return std::find(std::begin(kGammaMsbAlignedChips), std::end(kGammaMsbAlignedChips),
                   board.icType) == std::end(kGammaMsbAlignedChips);
}

int16_t MaxPortChainLength(const CCardRecASIC& card, const StructBoardParam& board,
                           const StructClockParam& clock, bool bounded) {
  int16_t longest = 0;
  for (int k = 0; k < card.portNum && k < static_cast<int>(card.tbl_port.size()); ++k) {
    const int16_t len = ComputePortChainLength(board, clock, card.tbl_port[k].width, bounded);
    if (k == 0 || len > longest) longest = len;
  }
  return longest;
}

void ComputePackGeometry(const CCardRecASIC& card, const DisplayObject& display, uint8_t& pixUnit,
                         int16_t& psramUnitP, int16_t& psramUnitC, int16_t& bufWidthMax) {
  const StructBoardParam& B = display.BoardParamOf(card);
  const StructClockParam& C = display.clockParam;
  switch (DataKindOf(C)) {
    case ChipDataKind::Shift:
      if (B.uDataType == 0 || B.uDataType == 4 || B.uDataType == 5) {
        pixUnit = 16, psramUnitP = 16, psramUnitC = 6, bufWidthMax = 256;
      } else {
        psramUnitP = 8, psramUnitC = 4, bufWidthMax = 128;
        const int32_t b = Div(B.width, B.scanNum);
        if (IsLightOrderFront(B)) {
          pixUnit = b * B.breakNum < 9 ? 8 : 16;
        } else {
          pixUnit = b > 8 ? 16 : 8;
        }
      }
      return;
    case ChipDataKind::Pwm:
      pixUnit = 16, psramUnitP = 1, psramUnitC = 6, bufWidthMax = 256;
      return;
    case ChipDataKind::SingleWire:
      pixUnit = 0, bufWidthMax = 256;
      if (C.uCodeBits == 8) {
        psramUnitP = 8, psramUnitC = 32;
      } else {
        psramUnitP = 4, psramUnitC = 24;
      }
      return;
  }
}

void ComputeDataGroups(const CCardRecASIC& card, const DisplayObject& display, int32_t& width,
                       int32_t& height, StructDataLayout& layout) {
  const StructBoardParam& B = display.BoardParamOf(card);
  const StructClockParam& C = display.clockParam;
  const int32_t b = card.GetSpanWidth(true, B);
  const int32_t c = card.GetSpanHeight();
  const int32_t ph = B.breakNum * (B.bColScan ? 1 : B.scanNum);
  const bool front = IsLightOrderFront(B);
  layout.L_num_pw = 1;
  if (DataKindOf(C) == ChipDataKind::SingleWire) {
    width = b;
    height = c;
    return;
  }
  if (B.uDataType != 0 && front) {
    int32_t l = 0;
    if (JumpMode(B)) {
      int32_t divisor = 3, factor = 1;
      JumpScale(B.uDataType, divisor, factor);
      l = B.uDriverChipCnt * C.uChannels / divisor * factor;
    } else {
      l = Div(B.width, B.scanNum) * B.breakNum;
    }
    uint8_t m = 0;
    int16_t p = 0, u = 0, w = 0;
    ComputePackGeometry(card, display, m, p, u, w);
    const int32_t q = m * Ceil((B.bDoubleClk ? 2 : 1) * l, m);
    if (2 * b == 1024 || 2 * b <= 1022) {
      for (int32_t v = 1; v * 2 * b <= 1024;) {
        const int32_t t = 2 * v;
        if (Mod(t, ph) != 0 || Div(t, ph) < 1 || v > 3 ||
            Div(t, B.breakNum) * Div(b, B.width) * B.scanNum * q > 1024) {
          break;
        }
        v = t;
        layout.L_num_pw = static_cast<uint8_t>(v);
      }
    }
    if (B.bDoubleClk) layout.L_num_pw = static_cast<uint8_t>(layout.L_num_pw * 2);
  } else if (B.uDataType != 0) {
    for (int32_t t = 2; t <= 8 && t * b < 1025; t *= 2) {
      if (t >= ph && Mod(t, ph) == 0) layout.L_num_pw = static_cast<uint8_t>(t);
    }
  } else if (front) {
    layout.L_num_pw = B.breakNum;
  }
  width = b * layout.L_num_pw;
  height = Div(c, layout.L_num_pw);
}

void ComputeDataLayout(const CCardRecASIC& card, const DisplayObject& display,
                       StructDataLayout& L) {
  const StructBoardParam& B = display.BoardParamOf(card);
  const StructDispParam& D = display.DispParamOf(card);
  const StructClockParam& C = display.clockParam;
  const ChipDataKind kind = DataKindOf(C);
  const bool front = IsLightOrderFront(B);
  const bool J = JumpMode(B);
  const int32_t ch = C.uChannels;
  const int32_t P = card.GetSpanWidth(false, B);
  const int32_t a = card.MaxPortWidth();
  const int32_t e = D.bIrregular ? D.nPortNumH_Irregular : D.portBreakNum;
  const int32_t U = MaxPortChainLength(card, B, C, true);
  const int32_t V = D.nMaxPortCnt;
  int32_t h = 0;
  if (kind == ChipDataKind::SingleWire) {
    h = D.uCalType == 0 ? 768 : 384;
  } else {
    h = D.uCalType == 0 ? 960 : D.uCalType == 1 ? 672 : 384;
  }
  const int32_t dbl = B.bDoubleClk ? 2 : 1;

  // 1-3: the card's extent, folded.
  L.nCardWidthFinal = P;
  L.nCardHeightFinal = card.GetSpanHeight();
  L.nPortWidthMaxFinal = a;
  L.nPortHeightFinal = B.breakNum * (B.bColScan ? 1 : B.scanNum);
  L.break_num_final = B.breakNum;
  ComputeDataGroups(card, display, L.nCardWidthFinal, L.nCardHeightFinal, L);
  if (L.L_num_pw > 1 && B.breakNum > 1) {
    L.nPortWidthMaxFinal *= B.breakNum;
    L.break_num_final = 1;
    L.nPortHeightFinal /= B.breakNum;
  }
  if (B.uDataType == 0) L.nCardWidthFinal = e * L.nPortWidthMaxFinal;

  // 4: packing.
  ComputePackGeometry(card, display, L.pix_unit, L.psram_unit_p, L.psram_unit_c, L.nBuf_w_pix_max);

  // 5: units of one output line.
  int32_t lineU = 0;
  int32_t swRatio = 0;  // single-wire words per pixel
  int32_t swWords = 0;
  if (kind == ChipDataKind::SingleWire) {
    swRatio = Div(L.psram_unit_c, L.psram_unit_p);
    L.nPix_max_per_line = static_cast<int16_t>(Div(h, swRatio));
    L.pix_num_one_unit_in_img_buf = static_cast<int16_t>(B.width);
    swWords = L.nCardWidthFinal * swRatio;
  } else if (B.uDataType != 0) {
    if (front) {
      const int32_t o =
          J ? B.uDriverChipCnt * ch : ch * Ceil(Div(B.width, B.scanNum) * B.breakNum * 3, ch) / 3;
      L.pix_num_one_unit_in_img_buf = static_cast<int16_t>(L.pix_unit * Ceil(dbl * o, L.pix_unit));
      const int32_t bb = Ceil(P, B.width) * Div(Div(L.L_num_pw, B.breakNum), dbl);
      lineU = L.pix_num_one_unit_in_img_buf * bb * B.scanNum;
    } else {
      lineU = L.nCardWidthFinal;
      L.pix_num_one_unit_in_img_buf = static_cast<int16_t>(Div(B.width, B.scanNum));
    }
  } else if (front) {
    L.pix_num_one_unit_in_img_buf = static_cast<int16_t>(
        std::min<int32_t>(L.nBuf_w_pix_max, J ? B.uDriverChipCnt * ch : B.breakNum * B.width));
    lineU = e * U;
  } else {
    L.pix_num_one_unit_in_img_buf = static_cast<int16_t>(B.width);
    lineU = L.nCardWidthFinal;
  }
  L.pix_num_in_img_buf = static_cast<int16_t>(lineU);

  // 6-8: segments of a line.
  switch (kind) {
    case ChipDataKind::Shift:
      ShiftSegments(B, front, lineU, h, L);
      break;
    case ChipDataKind::Pwm:
      PwmSegments(B, C, lineU, h, L);
      break;
    case ChipDataKind::SingleWire:
      SingleWireSegments(swRatio, swWords, L);
      break;
  }

  // 9: line groups.
  const int32_t R = std::max<int32_t>(Div(L.nCardHeightFinal, L.nPortHeightFinal), 1);
  const int32_t L2 = Ceil(L.nCardWidthFinal, L.nPortWidthMaxFinal);
  if (kind != ChipDataKind::SingleWire) {
    int32_t n = std::min(R, Div(V <= 16 ? 128 : 256, L.nPortHeightFinal));
    if (B.uDataType == 0) {
      while (n > 1 && n * L.break_num_final > display.revDefaults.bytes[16]) --n;
    }
    n = std::max<int32_t>(n, 1);
    L.nImg_blocks = static_cast<int16_t>(std::min(Ceil(R, n), kMaxImageBlocks));
    SplitLineGroups(R, L.nImg_blocks, L);
    L.nPort_num_v_psram = L.vPort_num_of_img_blocks[0];
    L.nPort_num_h_psram = static_cast<int16_t>(L.nImg_blocks * std::max<int32_t>(L2, 1));
    L.v_line_num = static_cast<uint8_t>(L.nPort_num_v_psram * L.break_num_final);
    L.xy_size = L.nPort_num_v_psram * L.nPortHeightFinal;
    if (B.uDataType == 0) {
      L.rdseg_num_ppuc = static_cast<uint8_t>(L.nPort_num_h_psram);
    } else {
      L.rdseg_num_ppuc =
          static_cast<uint8_t>(B.bDoubleClk ? 1 : Ceil(L.nCardWidthFinal, L.nPortWidthMaxFinal));
    }
  } else {
    L.nPort_num_h_psram =
        static_cast<int16_t>(std::max<int32_t>(Div(L.nCardWidthFinal, L.nPortWidthMaxFinal), 1));
    L.nPort_num_v_psram =
        static_cast<int16_t>(R * Ceil(std::max<int32_t>(L2, 1), L.nPort_num_h_psram));
    L.vPort_num_of_img_blocks[0] = L.nPort_num_v_psram;
    L.v_line_num = static_cast<uint8_t>(L.nPort_num_v_psram);
    L.xy_size = L.nCardHeightFinal;
    L.nImg_blocks = 1;
  }

  // 10-11: transfer chunks and read steps.
  const int32_t readWords = B.uDataType != 0 ? 2 : 6;
  if (kind == ChipDataKind::SingleWire) {
    L.rdlen = L.psram_unit_c;
    const int32_t E = L.nPortWidthMaxFinal;
    const int32_t F = L.nPix_max_per_line;
    L.rdseg_num_ppsline = static_cast<uint8_t>(Ceil(std::min(E, F), L.psram_unit_p));
    L.rdseg_num_ppuc = static_cast<uint8_t>(Ceil(E, L.psram_unit_p));
    L.puc_vintvl = static_cast<uint8_t>(F < E ? Div(L.nCardWidthFinal, E) * Ceil(E, F)
                                              : Ceil(Div(L.nCardWidthFinal, E), Div(F, E)));
    L.rdseg_len = swRatio * L.nPortWidthMaxFinal;
    L.pic_len_133m = L.psram_unit_c / 2;
    const uint8_t perLine = static_cast<uint8_t>(Div(L.seg_len0, L.nPortWidthMaxFinal));
    L.rdnum_ppsline = perLine == 0 ? 1 : perLine;
    return;
  }
  const int32_t allWords = L.nImg_blocks * L.xblk_len;
  if (U <= 256) {
    L.rdlen = B.uDataType != 0 ? Div(allWords, B.scanNum) : allWords;
  } else {
    int32_t E = B.uDataType != 0 ? 256 : 768;
    const int32_t grain = L.nBit_width_psram * L.psram_unit_c;
    E = Div(E - Mod(E, grain), L.nBit_width_psram);
    L.rdlen = E;
    const int32_t rest = Mod(allWords, E);
    L.rdlen_1 = rest != 0 ? rest : E;
  }
  const int32_t unit = L.pix_num_one_unit_in_img_buf;
  if (kind == ChipDataKind::Shift) {
    L.pic_len_133m =
        B.uDataType != 0
            ? Ceil(L.pix_unit, L.psram_unit_p) * Ceil(unit, L.pix_unit) * L.psram_unit_c / 2
            : Ceil(a, B.width) * Ceil(unit, L.psram_unit_p) * L.psram_unit_c / 6;
  } else {
    L.pic_len_133m = Ceil(unit, C.uBitCount) * Ceil(a, B.width);
  }
  if (U > 256) {
    L.rdseg_len = L.pic_len_133m * readWords;
    L.pic_len_133m = L.rdlen / readWords;
    L.pic_len_133m_1 = L.rdlen_1 / readWords;
    L.rdnum_ppsline = static_cast<uint8_t>(L.nPort_num_h_psram);
    L.rdseg_num_ppsline = L.rdseg_num_ppuc = static_cast<uint8_t>(Ceil(L.rdseg_len, L.rdlen));
    L.col_one_scan_len =
        B.uDataType != 0 ? static_cast<uint32_t>(L.rdseg_len * L.nPort_num_h_psram) : 0;
  }
}

void DumpDataLayout(const DisplayObject& display, const CCardRecASIC& card) {
  if (Settings().revDataToFile == 0) return;
  StructDataLayout L;
  ComputeDataLayout(card, display, L);
  const struct {
    const char* name;
    long long value;
  } rows[] = {
      {"break_num_final", L.break_num_final},
      {"col_one_scan_len", L.col_one_scan_len},
      {"dq_page_len_1", L.dq_page_len_1},
      {"L_num_pw", L.L_num_pw},
      {"nBit_width_psram", L.nBit_width_psram},
      {"nBuf_w_pix_max", L.nBuf_w_pix_max},
      {"nCardHeightFinal", L.nCardHeightFinal},
      {"nCardWidthFinal", L.nCardWidthFinal},
      {"nImg_blocks", L.nImg_blocks},
      {"nPix_max_per_line", L.nPix_max_per_line},
      {"nPortHeightFinal", L.nPortHeightFinal},
      {"nPortWidthMaxFinal", L.nPortWidthMaxFinal},
      {"nPort_num_h_psram", L.nPort_num_h_psram},
      {"nPort_num_v_psram", L.nPort_num_v_psram},
      {"pic_len_133m", L.pic_len_133m},
      {"pic_len_133m_1", L.pic_len_133m_1},
      {"pix_num_in_img_buf", L.pix_num_in_img_buf},
      {"pix_num_one_unit_in_img_buf", L.pix_num_one_unit_in_img_buf},
      {"pix_unit", L.pix_unit},
      {"psram_unit_c", L.psram_unit_c},
      {"psram_unit_p", L.psram_unit_p},
      {"psram_wlen0", L.psram_wlen0},
      {"psram_wlen1", L.psram_wlen1},
      {"puc_vintvl", L.puc_vintvl},
      {"rdlen", L.rdlen},
      {"rdlen_1", L.rdlen_1},
      {"rdnum_ppsline", L.rdnum_ppsline},
      {"rdseg_num_ppuc", L.rdseg_num_ppuc},
      {"rdseg_len", L.rdseg_len},
      {"rdseg_num_ppsline", L.rdseg_num_ppsline},
      {"seg_len0", L.seg_len0},
      {"seg_len1", L.seg_len1},
      {"seg_num", L.seg_num},
      {"vPort_num_of_img_blocks[0]", L.vPort_num_of_img_blocks[0]},
      {"v_line_num", L.v_line_num},
      {"xblk_len", L.xblk_len},
      {"xy_size", L.xy_size},
  };
  std::string text;
  for (const auto& row : rows) text += FormatText("%s=%lld\n", row.name, row.value);
  AppendDumpText(kDumpLogFile, text);
}
