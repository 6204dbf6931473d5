/*
 * Turns a receiving card's board, display and clock records into the numbers that say how its
 * picture is folded, packed into PSRAM words, cut into segments and read back. ComputeDataLayout
 * runs the steps in a fixed order over one shared StructDataLayout: card extent, pack geometry,
 * output line, segments, line groups, read steps. Later steps read fields that earlier ones wrote,
 * so moving a step would feed it unset values. The chip kind (shift, PWM or single-wire) and the
 * board's data type choose the formulas throughout. Several answers also depend on the library
 * settings, so the same card can get another layout once those change.
 */
#include "core/blocks/CardDataLayout.h"

#include <algorithm>
#include <limits>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/LayoutArithmetic.h"
#include "core/cards/CardRecASIC.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/PortChainLength.h"
#include "core/model/DisplayObject.h"

namespace {

using layout_math::Ceil;
using layout_math::Div;
using layout_math::Mod;

// Chips whose grey levels sit in the top bits of the 16-bit gamma words.
constexpr uint16_t kGammaMsbAlignedChips[] = {271,  272,  525,  526,  530,  531,  533,
                                              534,  783,  1048, 1049, 1050, 1051, 1052,
                                              1150, 1151, 1300, 1301, 1680, 1700, 1701};

// The longest line the card's fold may produce, in pixels.
constexpr int32_t kMaxFoldedLine = 1024;

// Judges by the board's icType, while DataKindOf judges by flags of the clock record. The two
// tests are separate and both shape a layout.
bool IsShiftClass(int icType) { return IsPlainShiftChip(icType) || IsRegisterShiftChip(icType); }

// Divisor and multiplier of the jump-mode chain length by data type.
void JumpScale(int dataType, int32_t& divisor, int32_t& factor) {
  // Every pair is a 3:1 ratio, but the caller divides before it multiplies, so the result also
  // drops to a multiple of the factor. With data type 4, 160 outputs give 160 / 48 * 16 = 48,
  // where 160 / 3 would give 53.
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

bool JumpMode(const StructBoardParam& board) {
  // A jump flag with a chip count of zero counts as no jump mode; the lengths then come from the
  // board's width instead of a product that would be zero.
  return board.bJump != 0 && board.uDriverChipCnt != 0;
}

// What the steps of ComputeDataLayout read: the card's records and the
// quantities derived from them once.
struct LayoutInputs {
  // The three records are held by reference, so an instance must not outlive the display and clock
  // it was built from.
  const StructBoardParam& board;
  const StructDispParam& disp;
  const StructClockParam& clock;
  ChipDataKind kind;
  bool front;  // IsLightOrderFront
  bool jump;   // JumpMode
  int32_t channels;
  int32_t spanWidth;     // GetSpanWidth, not module-aligned
  int32_t maxPortWidth;  // MaxPortWidth
  int32_t portsAcross;   // ports side by side: the irregular count or portBreakNum
  int32_t longestChain;  // MaxPortChainLength, bounded
  int32_t maxPortCount;  // nMaxPortCnt
  // PSRAM words one segment of a line may take, by chip kind and uCalType.
  int32_t wordBudget;
  int32_t clockFactor;  // 2 with double clock, else 1
};

// Caps xblk_len for shift and PWM chips; for single-wire chips it sets how many pixels a line may
// hold. A uCalType other than 0 and 1 gets the smallest budget.
int32_t WordBudget(ChipDataKind kind, int calType) {
  if (kind == ChipDataKind::SingleWire) return calType == 0 ? 768 : 384;
  return calType == 0 ? 960 : calType == 1 ? 672 : 384;
}

LayoutInputs InputsOf(const CCardRecASIC& card, const DisplayObject& display,
                      const StructClockParam& clock) {
  const StructBoardParam& board = display.BoardParamOf(card);
  const StructDispParam& disp = display.DispParamOf(card);
  const ChipDataKind kind = DataKindOf(clock);
  // The initialiser is positional and must follow the field order of LayoutInputs. Many neighbours
  // share the type int32_t, so two swapped entries would still compile.
  return LayoutInputs{
      board,
      disp,
      clock,
      kind,
      IsLightOrderFront(board),
      JumpMode(board),
      clock.uChannels,
      card.GetSpanWidth(false, board),
      card.MaxPortWidth(),
      disp.bIrregular ? disp.nPortNumH_Irregular : disp.portBreakNum,
      MaxPortChainLength(card, board, clock, true),
      disp.nMaxPortCnt,
      WordBudget(kind, disp.uCalType),
      board.bDoubleClk ? 2 : 1,
  };
}

// One output line of the card as the later steps see it.
struct OutputLine {
  // Stays 0 for single-wire chips, whose segments are worked out from the card width and lineWords
  // instead.
  int32_t units = 0;  // lineU: the line's length in picture units
  // Single-wire chips only: PSRAM words a pixel takes, and a whole line takes.
  int32_t wordsPerPixel = 0;
  int32_t lineWords = 0;
};

// The card's extent, folded: card and port sizes after the data groups are
// folded into one output line.
void FoldCardExtent(const CCardRecASIC& card, const DisplayObject& display, const LayoutInputs& in,
                    StructDataLayout& layout) {
  const StructBoardParam& board = in.board;
  layout.nCardWidthFinal = in.spanWidth;
  layout.nCardHeightFinal = card.GetSpanHeight();
  layout.nPortWidthMaxFinal = in.maxPortWidth;
  layout.nPortHeightFinal = PortHeightOf(board);
  layout.break_num_final = board.breakNum;
  ComputeDataGroups(card, display, in.clock, layout.nCardWidthFinal, layout.nCardHeightFinal,
                    layout);
  // Reads the L_num_pw that ComputeDataGroups has just set. In a folded card the breaks of a port
  // lie side by side, so its width grows by what its height loses: breakNum 2 turns a port of 128
  // by 32 into 256 by 16.
  if (layout.L_num_pw > 1 && board.breakNum > 1) {
    layout.nPortWidthMaxFinal *= board.breakNum;
    layout.break_num_final = 1;
    layout.nPortHeightFinal /= board.breakNum;
  }
  // Replaces the width from ComputeDataGroups: each port across counts as wide as the widest, so a
  // card with uneven ports gets a line longer than its span.
  if (board.uDataType == 0) {
    layout.nCardWidthFinal = Sat(int64_t{in.portsAcross} * layout.nPortWidthMaxFinal);
  }
}

// Units of one output line: the unit the image buffer holds and the line's
// length in those units.
OutputLine ComputeOutputLine(const LayoutInputs& in, StructDataLayout& layout) {
  const StructBoardParam& board = in.board;
  OutputLine line;
  if (in.kind == ChipDataKind::SingleWire) {
    line.wordsPerPixel = Div(layout.psram_unit_c, layout.psram_unit_p);
    // With 8 code bits a pixel takes 32 / 8 = 4 words, so a budget of 768 holds 192 pixels;
    // otherwise it takes 24 / 4 = 6 words and 128 pixels fit.
    layout.nPix_max_per_line = static_cast<int16_t>(Div(in.wordBudget, line.wordsPerPixel));
    layout.pix_num_one_unit_in_img_buf = static_cast<int16_t>(board.width);
    line.lineWords = Sat(int64_t{layout.nCardWidthFinal} * line.wordsPerPixel);
  } else if (board.uDataType != 0) {
    if (in.front) {
      // Outputs are counted in whole chips, three colours to a pixel. Width 32, 8 scans, 2 breaks
      // and 16 channels need 4 * 2 * 3 = 24 outputs, hence 2 chips, and 16 * 2 / 3 = 10 pixels;
      // the next step pads these to a multiple of pix_unit.
      const int32_t outputs =
          in.jump ? board.uDriverChipCnt * in.channels
                  : in.channels *
                        Ceil(Div(board.width, board.scanNum) * board.breakNum * 3, in.channels) / 3;
      layout.pix_num_one_unit_in_img_buf =
          static_cast<int16_t>(layout.pix_unit * Ceil(in.clockFactor * outputs, layout.pix_unit));
      // ComputeDataGroups doubles L_num_pw for a double clock and the padded unit already holds
      // both halves, so clockFactor is divided out here to keep them from counting twice.
      const int32_t unitsAcross = Ceil(in.spanWidth, board.width) *
                                  Div(Div(layout.L_num_pw, board.breakNum), in.clockFactor);
      line.units = Sat(int64_t{layout.pix_num_one_unit_in_img_buf} * unitsAcross * board.scanNum);
    } else {
      line.units = layout.nCardWidthFinal;
      layout.pix_num_one_unit_in_img_buf = static_cast<int16_t>(Div(board.width, board.scanNum));
    }
  } else if (in.front) {
    // The unit may not exceed the buffer width; otherwise no whole unit would fit a segment.
    layout.pix_num_one_unit_in_img_buf = static_cast<int16_t>(
        std::min<int32_t>(layout.nBuf_w_pix_max, in.jump ? board.uDriverChipCnt * in.channels
                                                         : board.breakNum * board.width));
    // Shorter chains are padded to the longest, so each port takes the same share of the line.
    line.units = in.portsAcross * in.longestChain;
  } else {
    layout.pix_num_one_unit_in_img_buf = static_cast<int16_t>(board.width);
    line.units = layout.nCardWidthFinal;
  }
  // The cast may wrap for a very long line. ComputeDataLayout therefore checks line.units, which
  // keeps the full value, and not this field.
  layout.pix_num_in_img_buf = static_cast<int16_t>(line.units);
  return line;
}

// Fills both the first and the last segment's fields, so a single segment reads the same from
// either.
void OneSegment(int32_t units, int32_t words, StructDataLayout& layout) {
  layout.seg_len0 = layout.seg_len1 = units;
  layout.psram_wlen0 = layout.psram_wlen1 = words;
  layout.seg_num = 1;
}

void ShiftSegments(const LayoutInputs& in, int32_t lineUnits, StructDataLayout& layout) {
  const int32_t unit = layout.pix_num_one_unit_in_img_buf;
  // For data types other than 0 the unit is padded to pix_unit before it is counted in PSRAM
  // groups. A unit of 20 with pix_unit 16 and psram_unit_p 8 takes 2 * 2 = 4 groups, not the 3
  // that 20 pixels alone would need.
  const int32_t groupsPerUnit =
      in.board.uDataType != 0
          ? Ceil(unit, layout.pix_unit) * Ceil(layout.pix_unit, layout.psram_unit_p)
          : Ceil(unit, layout.psram_unit_p);
  layout.xblk_len = Sat(std::min<int64_t>(
      int64_t{Div(lineUnits, unit)} * groupsPerUnit * layout.psram_unit_c, in.wordBudget));
  int32_t segment = 0;
  if (layout.nBuf_w_pix_max < lineUnits) {
    // A segment holds whole units only. Without front processing each unit is counted at its
    // padded size: a buffer of 128 and a unit of 20 padded to 32 give 4 units, a segment of 80.
    segment = unit * (in.front ? Div(layout.nBuf_w_pix_max, unit)
                               : Div(layout.nBuf_w_pix_max,
                                     layout.pix_unit * Ceil(unit, layout.pix_unit)));
  }
  if (segment <= 0) {
    // One segment; also when a row holds less than one unit, which leaves no
    // segment length to split by.
    OneSegment(lineUnits, layout.xblk_len, layout);
    return;
  }
  const int32_t wordsPerPixUnit =
      static_cast<int16_t>(layout.psram_unit_c * Ceil(layout.pix_unit, layout.psram_unit_p));
  // Continues the example with psram_unit_c 4, so 8 words per pix_unit: a line of 200 becomes 3
  // segments of 80, 80 and 40 units. The full ones take 4 * 2 * 8 = 64 words and the last takes
  // 32.
  layout.seg_len0 = segment;
  layout.seg_num = static_cast<uint8_t>(Ceil(lineUnits, segment));
  layout.psram_wlen0 = Div(segment, unit) * Ceil(unit, layout.pix_unit) * wordsPerPixUnit;
  // The early return above guarantees a positive segment, so the plain remainder cannot divide by
  // zero. A line that divides evenly has a last segment of full length, not of zero.
  const int32_t rest = lineUnits % segment;
  layout.seg_len1 = rest != 0 ? rest : segment;
  layout.psram_wlen1 = rest != 0 ? Ceil(unit, layout.pix_unit) * Div(rest, unit) * wordsPerPixUnit
                                 : layout.psram_wlen0;
}

void PwmSegments(const LayoutInputs& in, int32_t lineUnits, StructDataLayout& layout) {
  const int32_t unit = layout.pix_num_one_unit_in_img_buf;
  const int32_t bitCount = in.clock.uBitCount;
  // Data types other than 0 get no xblk_len here. For type 0, a line of 512 in units of 64 with a
  // bit count of 16 takes 8 * 4 * 6 = 192 words.
  const int64_t words = in.board.uDataType == 0 ? int64_t{Div(lineUnits, unit)} *
                                                      Ceil(unit, bitCount) * layout.psram_unit_c
                                                : 0;
  layout.xblk_len = Sat(std::min<int64_t>(words, in.wordBudget));
  // Unlike in ShiftSegments, the light order plays no part. A line of 512 in units of 96 against a
  // buffer of 256 gives a segment of 192, so 3 segments, the last of 128; at a bit count of 16
  // they take 72 and 48 words.
  const int32_t segment =
      layout.nBuf_w_pix_max < lineUnits ? unit * Div(layout.nBuf_w_pix_max, unit) : 0;
  if (segment <= 0) {
    OneSegment(lineUnits, layout.xblk_len, layout);
    return;
  }
  layout.seg_len0 = segment;
  layout.seg_num = static_cast<uint8_t>(Ceil(lineUnits, segment));
  layout.psram_wlen0 = Div(layout.psram_unit_c * Ceil(segment, layout.psram_unit_p), bitCount);
  const int32_t rest = lineUnits % segment;
  layout.seg_len1 = rest != 0 ? rest : segment;
  layout.psram_wlen1 = rest != 0
                           ? Div(layout.psram_unit_c * Ceil(rest, layout.psram_unit_p), bitCount)
                           : layout.psram_wlen0;
}

void SingleWireSegments(const OutputLine& line, StructDataLayout& layout) {
  layout.xblk_len = 0;
  const int32_t maxPix = layout.nPix_max_per_line;
  const int32_t portWidth = layout.nPortWidthMaxFinal;
  const int32_t cardWidth = layout.nCardWidthFinal;
  if (maxPix >= cardWidth) {
    OneSegment(cardWidth, line.lineWords, layout);
    return;
  }
  // A port that does not fit a line cannot be grouped with others, so the segment is one port wide
  // and puc_vintvl, set in SingleWireReads, accounts for the extra lines.
  if (maxPix < portWidth) {
    OneSegment(portWidth, Mod(portWidth, maxPix) * line.wordsPerPixel, layout);
    return;
  }
  // The fewest parts of whole ports that fit a line; a card less than two
  // ports wide stops at two parts with one port a segment.
  const int32_t portsInCard = Div(cardWidth, portWidth);
  int32_t parts = 2;
  // Ends at the latest when there is one part per port, which fits because maxPix is at least a
  // port's width here. With maxPix 192 and 8 ports of 64, two parts need 4 * 64 = 256, three need
  // 3 * 64 = 192, so it stops at 3.
  while (!(Ceil(portsInCard, parts) == 1 ||
           maxPix >= int64_t{portWidth} * Ceil(portsInCard, parts) || portsInCard / parts == 0)) {
    ++parts;
  }
  // In that example the segments are 192, 192 and 128 pixels wide, and at 4 words a pixel they
  // take 768 words, or 512 for the last.
  layout.seg_len0 = Sat(int64_t{portWidth} * Ceil(portsInCard, parts));
  const int32_t rest = Mod(cardWidth, layout.seg_len0);
  layout.seg_len1 = rest != 0 ? rest : layout.seg_len0;
  layout.psram_wlen0 = line.wordsPerPixel * layout.seg_len0;
  layout.psram_wlen1 = line.wordsPerPixel * layout.seg_len1;
  layout.seg_num = static_cast<uint8_t>(Ceil(cardWidth, layout.seg_len0));
}

// The blocks carry the folded extents and the line's length in 16-bit
// fields: a card beyond that has no layout a card could be given.
bool FitsSixteenBits(int32_t v) { return v >= 0 && v <= std::numeric_limits<int16_t>::max(); }

// Segments of a line: how a line is cut into the pieces one PSRAM read
// serves.
void ComputeSegments(const LayoutInputs& in, const OutputLine& line, StructDataLayout& layout) {
  switch (in.kind) {
    case ChipDataKind::Shift:
      ShiftSegments(in, line.units, layout);
      return;
    case ChipDataKind::Pwm:
      PwmSegments(in, line.units, layout);
      return;
    case ChipDataKind::SingleWire:
      SingleWireSegments(line, layout);
      return;
  }
}

// The port rows split into `parts` groups, the earlier ones taking the larger
// share.
void SplitLineGroups(int32_t portRows, int parts, StructDataLayout& layout) {
  // Dividing what is left by the groups still to fill uses up all rows exactly: 7 rows in 3 groups
  // give 3, then 2, then 2. Group 0 is thus the largest, which ComputeLineGroups relies on for
  // nPort_num_v_psram.
  int32_t rest = portRows;
  for (int k = 0; k < parts; ++k) {
    const int32_t share = Ceil(rest, parts - k);
    layout.vPort_num_of_img_blocks[k] = static_cast<int16_t>(share);
    rest -= share;
  }
}

// Line groups: how the card's rows of ports are grouped into image blocks of
// PSRAM.
void ComputeLineGroups(const LayoutInputs& in, const StructRevDefaults& revDefaults,
                       StructDataLayout& layout) {
  const StructBoardParam& board = in.board;
  // At least one row, even where the card is lower than a port, so that there is always a block to
  // fill.
  const int32_t portRows =
      std::max<int32_t>(Div(layout.nCardHeightFinal, layout.nPortHeightFinal), 1);
  const int32_t portColumns = Ceil(layout.nCardWidthFinal, layout.nPortWidthMaxFinal);
  if (in.kind == ChipDataKind::SingleWire) {
    layout.nPort_num_h_psram = static_cast<int16_t>(
        std::max<int32_t>(Div(layout.nCardWidthFinal, layout.nPortWidthMaxFinal), 1));
    // Columns beyond the whole ports go into further rows. A card of 300 with ports of 128 has 2
    // whole ports but 3 columns, so the row count doubles.
    layout.nPort_num_v_psram = static_cast<int16_t>(
        int64_t{portRows} * Ceil(std::max<int32_t>(portColumns, 1), layout.nPort_num_h_psram));
    layout.vPort_num_of_img_blocks[0] = layout.nPort_num_v_psram;
    layout.v_line_num = static_cast<uint8_t>(layout.nPort_num_v_psram);
    layout.xy_size = layout.nCardHeightFinal;
    layout.nImg_blocks = 1;
    return;
  }
  // A block holds at most 128 port lines, 256 on cards of more than 16 ports;
  // with data type 0 its rows times the break count also stay within the
  // limit in byte 16 of the card defaults.
  const uint8_t maxBlockLines = revDefaults.bytes[16];
  int32_t rowsPerBlock =
      std::min(portRows, Div(in.maxPortCount <= 16 ? 128 : 256, layout.nPortHeightFinal));
  if (board.uDataType == 0) {
    // With a limit of 6 and 2 breaks, 4 rows shrink to 3. A single row stays even when it exceeds
    // the limit, since a block cannot hold less.
    while (rowsPerBlock > 1 && rowsPerBlock * layout.break_num_final > maxBlockLines) {
      --rowsPerBlock;
    }
  }
  // A port taller than the line limit makes the quotient 0; one row per block is then the least
  // that can be laid out.
  rowsPerBlock = std::max<int32_t>(rowsPerBlock, 1);
  // When the cap on blocks takes effect, blocks hold more rows than rowsPerBlock, because
  // SplitLineGroups still shares out all port rows.
  layout.nImg_blocks =
      static_cast<int16_t>(std::min(Ceil(portRows, rowsPerBlock), kMaxImageBlocks));
  SplitLineGroups(portRows, layout.nImg_blocks, layout);
  // Sized by the largest block, so the smaller ones fit the same space. Blocks lie side by side: 2
  // blocks of 4 port columns make nPort_num_h_psram 8.
  layout.nPort_num_v_psram = layout.vPort_num_of_img_blocks[0];
  layout.nPort_num_h_psram =
      static_cast<int16_t>(int64_t{layout.nImg_blocks} * std::max<int32_t>(portColumns, 1));
  layout.v_line_num = static_cast<uint8_t>(layout.nPort_num_v_psram * layout.break_num_final);
  layout.xy_size = Sat(int64_t{layout.nPort_num_v_psram} * layout.nPortHeightFinal);
  if (board.uDataType == 0) {
    // Holds for chains of up to 256 outputs; for longer ones ShiftPwmReads overwrites it
    // afterwards.
    layout.rdseg_num_ppuc = static_cast<uint8_t>(layout.nPort_num_h_psram);
  } else {
    layout.rdseg_num_ppuc = static_cast<uint8_t>(
        board.bDoubleClk ? 1 : Ceil(layout.nCardWidthFinal, layout.nPortWidthMaxFinal));
  }
}

void SingleWireReads(const OutputLine& line, StructDataLayout& layout) {
  layout.rdlen = layout.psram_unit_c;
  const int32_t portWidth = layout.nPortWidthMaxFinal;
  const int32_t maxPix = layout.nPix_max_per_line;
  layout.rdseg_num_ppsline =
      static_cast<uint8_t>(Ceil(std::min(portWidth, maxPix), layout.psram_unit_p));
  layout.rdseg_num_ppuc = static_cast<uint8_t>(Ceil(portWidth, layout.psram_unit_p));
  // Counts the lines needed to cover the card's ports. With maxPix 192, a card of 512 takes 2 * 2
  // = 4 lines with ports of 256, but 3 with ports of 64, as three of those share a line.
  layout.puc_vintvl = static_cast<uint8_t>(
      maxPix < portWidth ? int64_t{Div(layout.nCardWidthFinal, portWidth)} * Ceil(portWidth, maxPix)
                         : Ceil(Div(layout.nCardWidthFinal, portWidth), Div(maxPix, portWidth)));
  layout.rdseg_len = Sat(int64_t{line.wordsPerPixel} * layout.nPortWidthMaxFinal);
  layout.pic_len_133m = layout.psram_unit_c / 2;
  const uint8_t perLine = static_cast<uint8_t>(Div(layout.seg_len0, layout.nPortWidthMaxFinal));
  // The quotient is 0 when the only segment is narrower than a port; one read is still needed.
  layout.rdnum_ppsline = perLine == 0 ? 1 : perLine;
}

void ShiftPwmReads(const LayoutInputs& in, StructDataLayout& layout) {
  const StructBoardParam& board = in.board;
  // Chains above 256 outputs are read in chunks of whole PSRAM words.
  const bool chunked = in.longestChain > 256;
  const int32_t wordsPerRead = board.uDataType != 0 ? 2 : 6;
  const int32_t allWords = Sat(int64_t{layout.nImg_blocks} * layout.xblk_len);
  if (!chunked) {
    layout.rdlen = board.uDataType != 0 ? Div(allWords, board.scanNum) : allWords;
  } else {
    int32_t chunk = board.uDataType != 0 ? 256 : 768;
    const int32_t grain = layout.nBit_width_psram * layout.psram_unit_c;
    // Rounds the chunk down to a whole number of PSRAM groups, then turns it into words. With a
    // bit width of 16 and psram_unit_c 6 the grain is 96, so 256 drops to 192, which is 12 words.
    chunk = Div(chunk - Mod(chunk, grain), layout.nBit_width_psram);
    layout.rdlen = chunk;
    // The last read takes what is left, or a full chunk if nothing is: 40 words in chunks of 12
    // leave 4.
    const int32_t rest = Mod(allWords, chunk);
    layout.rdlen_1 = rest != 0 ? rest : chunk;
  }
  const int32_t unit = layout.pix_num_one_unit_in_img_buf;
  const int32_t modulesInPort = Ceil(in.maxPortWidth, board.width);
  if (in.kind == ChipDataKind::Shift) {
    layout.pic_len_133m =
        board.uDataType != 0
            ? Ceil(layout.pix_unit, layout.psram_unit_p) * Ceil(unit, layout.pix_unit) *
                  layout.psram_unit_c / 2
            : modulesInPort * Ceil(unit, layout.psram_unit_p) * layout.psram_unit_c / 6;
  } else {
    layout.pic_len_133m = Ceil(unit, in.clock.uBitCount) * modulesInPort;
  }
  if (!chunked) return;
  // Must come before the next line: rdseg_len needs the length of the whole segment, which
  // pic_len_133m gives up for the length of one chunk. With data type 0, a length of 16 makes 96
  // words; chunks of 48 then give pic_len_133m 8 and 2 reads per segment.
  layout.rdseg_len = Sat(int64_t{layout.pic_len_133m} * wordsPerRead);
  layout.pic_len_133m = layout.rdlen / wordsPerRead;
  layout.pic_len_133m_1 = layout.rdlen_1 / wordsPerRead;
  layout.rdnum_ppsline = static_cast<uint8_t>(layout.nPort_num_h_psram);
  layout.rdseg_num_ppsline = layout.rdseg_num_ppuc =
      static_cast<uint8_t>(Ceil(layout.rdseg_len, layout.rdlen));
  layout.col_one_scan_len =
      board.uDataType != 0
          ? static_cast<uint32_t>(int64_t{layout.rdseg_len} * layout.nPort_num_h_psram)
          : 0;
}

// Transfer chunks and read steps: how much one PSRAM read fetches and how the
// reads step through a line.
void ComputeReadSteps(const LayoutInputs& in, const OutputLine& line, StructDataLayout& layout) {
  if (in.kind == ChipDataKind::SingleWire) {
    SingleWireReads(line, layout);
  } else {
    ShiftPwmReads(in, layout);
  }
}

}  // namespace

ChipDataKind DataKindOf(const StructClockParam& clock) {
  // The shift flag wins when both flags are set, and a clock with neither counts as single-wire.
  if (clock.bShiftChip) return ChipDataKind::Shift;
  if (clock.bPwmChip) return ChipDataKind::Pwm;
  return ChipDataKind::SingleWire;
}

bool IsLightOrderFront(const StructBoardParam& board) {
  const bool frontSetting = Settings().lightOrderProcFront != 0;
  const bool shift = IsShiftClass(board.icType);
  // For data type 1 the setting alone decides, whatever the chip. For the other types it matters
  // only to shift chips; the rest always process the light order in front.
  if (board.uDataType == 1) return frontSetting;
  if (board.uDataType == 0) return shift ? frontSetting : true;
  return shift ? (board.bMultiFormat != 0 || frontSetting) : true;
}

int32_t PortHeightOf(const StructBoardParam& board) {
  // With column scan each break counts as one line: 2 breaks of 16 scans are 32 lines high, but
  // only 2 with bColScan set.
  return board.breakNum * (board.bColScan ? 1 : board.scanNum);
}

bool IsGammaLsbAligned(const StructBoardParam& board) {
  // A chip absent from the table counts as LSB aligned, so a new chip of the other kind has to be
  // added there.
  return std::find(std::begin(kGammaMsbAlignedChips), std::end(kGammaMsbAlignedChips),
                   board.icType) == std::end(kGammaMsbAlignedChips);
}

int16_t MaxPortChainLength(const CCardRecASIC& card, const StructBoardParam& board,
                           const StructClockParam& clock, bool bounded) {
  int16_t longest = 0;
  // Bounded by the table as well as by portNum, so a count larger than the table reads nothing
  // past its end. A card without ports answers 0.
  for (int k = 0; k < card.portNum && k < static_cast<int>(card.tbl_port.size()); ++k) {
    const int16_t len = ComputePortChainLength(board, clock, card.tbl_port[k].width, bounded);
    if (k == 0 || len > longest) longest = len;
  }
  return longest;
}

void ComputePackGeometry(const CCardRecASIC& card, const DisplayObject& display,
                         const StructClockParam& clock, uint8_t& pixUnit, int16_t& psramUnitP,
                         int16_t& psramUnitC, int16_t& bufWidthMax) {
  const StructBoardParam& board = display.BoardParamOf(card);
  switch (DataKindOf(clock)) {
    case ChipDataKind::Shift:
      if (board.uDataType == 0 || board.uDataType == 4 || board.uDataType == 5) {
        pixUnit = 16, psramUnitP = 16, psramUnitC = 6, bufWidthMax = 256;
      } else {
        psramUnitP = 8, psramUnitC = 4, bufWidthMax = 128;
        const int32_t pixelsPerScan = Div(board.width, board.scanNum);
        if (IsLightOrderFront(board)) {
          // Up to 8 pixels fit the small unit. In front processing the breaks share one chain and
          // count together: 4 pixels per scan give a unit of 8 with 2 breaks but 16 with 3.
          pixUnit = pixelsPerScan * board.breakNum < 9 ? 8 : 16;
        } else {
          pixUnit = pixelsPerScan > 8 ? 16 : 8;
        }
      }
      return;
    case ChipDataKind::Pwm:
      pixUnit = 16, psramUnitP = 1, psramUnitC = 6, bufWidthMax = 256;
      return;
    case ChipDataKind::SingleWire:
      // A pixUnit of 0 marks that single-wire chips have no such unit; code that divides by it
      // must stay on the paths of the other kinds.
      pixUnit = 0, bufWidthMax = 256;
      if (clock.uCodeBits == 8) {
        psramUnitP = 8, psramUnitC = 32;
      } else {
        psramUnitP = 4, psramUnitC = 24;
      }
      return;
  }
}

void ComputeDataGroups(const CCardRecASIC& card, const DisplayObject& display,
                       const StructClockParam& clock, int32_t& width, int32_t& height,
                       StructDataLayout& layout) {
  const StructBoardParam& board = display.BoardParamOf(card);
  // Takes the span with the flag set, whereas InputsOf passes false, so this width can differ from
  // LayoutInputs::spanWidth.
  const int32_t spanWidth = card.GetSpanWidth(true, board);
  const int32_t spanHeight = card.GetSpanHeight();
  const int32_t portHeight = PortHeightOf(board);
  const bool front = IsLightOrderFront(board);
  layout.L_num_pw = 1;
  if (DataKindOf(clock) == ChipDataKind::SingleWire) {
    width = spanWidth;
    height = spanHeight;
    return;
  }
  if (board.uDataType != 0 && front) {
    int32_t groupOutputs = 0;
    if (JumpMode(board)) {
      int32_t divisor = 3, factor = 1;
      JumpScale(board.uDataType, divisor, factor);
      groupOutputs = board.uDriverChipCnt * clock.uChannels / divisor * factor;
    } else {
      groupOutputs = Div(board.width, board.scanNum) * board.breakNum;
    }
    // Worked out into locals because the layout's own pix_unit is not filled until after
    // FoldCardExtent, which calls this function.
    uint8_t pixUnit = 0;
    int16_t unusedP = 0, unusedC = 0, unusedWidth = 0;
    ComputePackGeometry(card, display, clock, pixUnit, unusedP, unusedC, unusedWidth);
    const int32_t paddedGroup = pixUnit * Ceil((board.bDoubleClk ? 2 : 1) * groupOutputs, pixUnit);
    // Doubles the fold while the folded line stays within the limit.
    if (2 * spanWidth == kMaxFoldedLine || 2 * spanWidth <= kMaxFoldedLine - 2) {
      // The first step that fails ends the search, and the fold stops at 4. With port height 2,
      // one break, span 128, modules of 32, 2 scans and a padded group of 16, folds 2 and 4 give
      // 256 and 512, within the limit. A port height above 2 fails at the first step and leaves
      // the fold at 1.
      for (int32_t fold = 1; fold * 2 * spanWidth <= kMaxFoldedLine;) {
        const int32_t next = 2 * fold;
        if (Mod(next, portHeight) != 0 || Div(next, portHeight) < 1 || fold > 3 ||
            int64_t{Div(next, board.breakNum)} * Div(spanWidth, board.width) * board.scanNum *
                    paddedGroup >
                kMaxFoldedLine) {
          break;
        }
        fold = next;
        layout.L_num_pw = static_cast<uint8_t>(fold);
      }
    }
    if (board.bDoubleClk) layout.L_num_pw = static_cast<uint8_t>(layout.L_num_pw * 2);
  } else if (board.uDataType != 0) {
    // Here a fold that does not suit is skipped, not final, and the largest that suits wins. With
    // port height 4 and span 128, 2 is too small, 4 suits, and 8 replaces it at exactly 1024
    // pixels.
    for (int32_t fold = 2; fold <= 8 && fold * spanWidth < kMaxFoldedLine + 1; fold *= 2) {
      if (fold >= portHeight && Mod(fold, portHeight) == 0) {
        layout.L_num_pw = static_cast<uint8_t>(fold);
      }
    }
  } else if (front) {
    layout.L_num_pw = board.breakNum;
  }
  // Folding trades height for width: 128 by 64 with a fold of 8 becomes 1024 by 8.
  width = spanWidth * layout.L_num_pw;
  height = Div(spanHeight, layout.L_num_pw);
}

bool ComputeDataLayout(const CCardRecASIC& card, const DisplayObject& display,
                       const StructClockParam& clock, StructDataLayout& layout) {
  const LayoutInputs in = InputsOf(card, display, clock);
  FoldCardExtent(card, display, in, layout);
  ComputePackGeometry(card, display, clock, layout.pix_unit, layout.psram_unit_p,
                      layout.psram_unit_c, layout.nBuf_w_pix_max);
  const OutputLine line = ComputeOutputLine(in, layout);
  ComputeSegments(in, line, layout);
  ComputeLineGroups(in, display.revDefaults, layout);
  ComputeReadSteps(in, line, layout);
  // A false answer comes after all steps have run, so the layout is filled but must not be sent to
  // a card. The tested values are 32 bits wide, so an overflow shows here before a block field
  // could cut it off.
  return FitsSixteenBits(layout.nCardWidthFinal) && FitsSixteenBits(layout.nCardHeightFinal) &&
         FitsSixteenBits(layout.nPortWidthMaxFinal) && FitsSixteenBits(layout.nPortHeightFinal) &&
         FitsSixteenBits(line.units);
}

void DumpDataLayout(const DisplayObject& display, const CCardRecASIC& card,
                    const StructClockParam& clock) {
  if (Settings().revDataToFile == 0) return;
  StructDataLayout layout;
  // The answer is dropped on purpose of the dump: a layout that does not fit 16 bits is written
  // out as well. It is computed afresh into a local, so no caller's layout is touched.
  ComputeDataLayout(card, display, clock, layout);
  // Widening each field to long long lets one format string print them all, including the uint8_t
  // fields, which a stream would print as characters.
  const struct {
    const char* name;
    long long value;
  } rows[] = {
      {"break_num_final", layout.break_num_final},
      {"col_one_scan_len", layout.col_one_scan_len},
      {"dq_page_len_1", layout.dq_page_len_1},
      {"L_num_pw", layout.L_num_pw},
      {"nBit_width_psram", layout.nBit_width_psram},
      {"nBuf_w_pix_max", layout.nBuf_w_pix_max},
      {"nCardHeightFinal", layout.nCardHeightFinal},
      {"nCardWidthFinal", layout.nCardWidthFinal},
      {"nImg_blocks", layout.nImg_blocks},
      {"nPix_max_per_line", layout.nPix_max_per_line},
      {"nPortHeightFinal", layout.nPortHeightFinal},
      {"nPortWidthMaxFinal", layout.nPortWidthMaxFinal},
      {"nPort_num_h_psram", layout.nPort_num_h_psram},
      {"nPort_num_v_psram", layout.nPort_num_v_psram},
      {"pic_len_133m", layout.pic_len_133m},
      {"pic_len_133m_1", layout.pic_len_133m_1},
      {"pix_num_in_img_buf", layout.pix_num_in_img_buf},
      {"pix_num_one_unit_in_img_buf", layout.pix_num_one_unit_in_img_buf},
      {"pix_unit", layout.pix_unit},
      {"psram_unit_c", layout.psram_unit_c},
      {"psram_unit_p", layout.psram_unit_p},
      {"psram_wlen0", layout.psram_wlen0},
      {"psram_wlen1", layout.psram_wlen1},
      {"puc_vintvl", layout.puc_vintvl},
      {"rdlen", layout.rdlen},
      {"rdlen_1", layout.rdlen_1},
      {"rdnum_ppsline", layout.rdnum_ppsline},
      {"rdseg_num_ppuc", layout.rdseg_num_ppuc},
      {"rdseg_len", layout.rdseg_len},
      {"rdseg_num_ppsline", layout.rdseg_num_ppsline},
      {"seg_len0", layout.seg_len0},
      {"seg_len1", layout.seg_len1},
      {"seg_num", layout.seg_num},
      {"vPort_num_of_img_blocks[0]", layout.vPort_num_of_img_blocks[0]},
      {"v_line_num", layout.v_line_num},
      {"xblk_len", layout.xblk_len},
      {"xy_size", layout.xy_size},
  };
  std::string text;
  for (const auto& row : rows) text += FormatText("%s=%lld\n", row.name, row.value);
  AppendDumpText(kDumpLogFile, text);
}
