// The data layout of one receiving card: how the picture it receives is
// packed into PSRAM words, read back in segments and clocked out to its port
// chains. Every port and order block builder computes it first.
#pragma once

#include <cstdint>

#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

class CCardRecASIC;
class DisplayObject;

inline constexpr int kMaxImageBlocks = 32;

// Each builder computes its own copy on the stack; no layout is stored.
struct StructDataLayout {
  uint8_t L_num_pw = 1;
  uint8_t break_num_final = 1;
  int16_t pix_num_one_unit_in_img_buf = 0;
  int16_t pix_num_in_img_buf = 0;
  int16_t nBuf_w_pix_max = 256;
  int32_t seg_len0 = 0;
  int32_t seg_len1 = 0;
  uint8_t seg_num = 0;
  int32_t psram_wlen0 = 0;
  int32_t psram_wlen1 = 0;
  uint8_t pix_unit = 0;
  int16_t psram_unit_p = 0;
  int16_t psram_unit_c = 0;
  uint8_t nBit_width_psram = 8;
  int16_t nPix_max_per_line = 0;
  int32_t xblk_len = 0;
  int32_t xy_size = 0;
  int16_t nPort_num_h_psram = 0;
  int16_t nPort_num_v_psram = 0;
  int16_t vPort_num_of_img_blocks[kMaxImageBlocks] = {};
  int16_t nImg_blocks = 0;
  int32_t nCardWidthFinal = 0;
  int32_t nCardHeightFinal = 0;
  int32_t nPortWidthMaxFinal = 0;
  int32_t nPortHeightFinal = 0;
  int32_t rdlen = 0;
  int32_t rdlen_1 = 0;
  uint32_t col_one_scan_len = 0;
  uint8_t v_line_num = 1;
  int16_t dq_page_len_1 = 0;
  int32_t pic_len_133m = 0;
  int32_t pic_len_133m_1 = 0;
  int32_t rdseg_len = 0;
  uint8_t rdnum_ppsline = 1;
  uint8_t rdseg_num_ppsline = 1;
  uint8_t rdseg_num_ppuc = 1;
  uint8_t puc_vintvl = 1;
};

// How a chip's data leaves the card, read from its clock record.
enum class ChipDataKind { Shift, Pwm, SingleWire };
ChipDataKind DataKindOf(const StructClockParam& clock);

// Whether the light order is applied before the data reaches the card
// (library-wide lightOrderProcFront, data type and chip class).
bool IsLightOrderFront(const StructBoardParam& board);

// The lines one port drives: breakNum groups of scanNum lines, or of one line
// with column scan.
int32_t PortHeightOf(const StructBoardParam& board);

// False for the chips that take their grey levels in the top bits of 16.
bool IsGammaLsbAligned(const StructBoardParam& board);

// The longest chain (ComputePortChainLength) of any of the card's ports; 0
// for a card without ports.
int16_t MaxPortChainLength(const CCardRecASIC& card, const StructBoardParam& board,
                           const StructClockParam& clock, bool bounded);

// Packing of a PSRAM word for the card's chip.
void ComputePackGeometry(const CCardRecASIC& card, const DisplayObject& display,
                         const StructClockParam& clock, uint8_t& pixUnit, int16_t& psramUnitP,
                         int16_t& psramUnitC, int16_t& bufWidthMax);

// Folds data groups into one output line (L_num_pw) and gives the folded
// width and height.
void ComputeDataGroups(const CCardRecASIC& card, const DisplayObject& display,
                       const StructClockParam& clock, int32_t& width, int32_t& height,
                       StructDataLayout& layout);

// Fills the whole record from the card, its board and display records and
// its clock, in named steps: fold the card's extent, pack
// the PSRAM word, measure an output line, cut it into segments, group the
// port rows into image blocks, then size the reads. Zero counts from files
// never divide: a zero divisor counts as 1. False when the folded card, its
// ports or its output line are negative or beyond 16 bits: the record then
// holds bounded values, but no card can be given that layout.
bool ComputeDataLayout(const CCardRecASIC& card, const DisplayObject& display,
                       const StructClockParam& clock, StructDataLayout& layout);

// Appends the card's layout under the clock to the dump log, one
// "name=value" line per field, while revDataToFile is set.
void DumpDataLayout(const DisplayObject& display, const CCardRecASIC& card,
                    const StructClockParam& clock);
