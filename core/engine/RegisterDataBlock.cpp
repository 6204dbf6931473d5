/*
 * Turns the three colour register tables into the byte block a chip is loaded with. The chip code
 * picks a row of kRows, which names the layout, the length and the preparation. BuildDriverRegData
 * checks that the block fits, lets Prepare patch the scan, refresh and grey fields in the caller's
 * tables, and only then copies words out, so the copied words carry the patched values. That order
 * matters because the refresh and grey figures come from the register decoders, which read the
 * same tables and on some chips also write to them.
 */
#include "core/engine/RegisterDataBlock.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/base/DebugLog.h"
#include "core/engine/ChipRows.h"
#include "core/engine/ClockTable.h"
#include "core/engine/RegisterDecoders.h"
#include "core/protocol/ByteWriter.h"

namespace {

constexpr int kFrameBytes = 64;
constexpr int kFrameWords = kFrameBytes / 2;

enum class Shape {
  Triplet,      // n registers, one word a colour slot
  TripletList,  // the listed registers, in that order
  Paired,       // 64-byte frames of two registers between markers
  Single,       // 64-byte frames of one register
  Fixed534,
  Layout261,
  Layout1537,
  Word1795,
  Word1797,
  Words1850,
};

// In-place preparations of the register tables before the block is written.
enum class Prep {
  None,
  ScanE2RefreshE3,  // entry 2 low byte s - 1, entry 3 bits 0-6 d - 1
  ScanE0RefreshE1,  // entry 0 low byte s - 1, entry 1 bits 0-6 d - 1
  Scan6E0,          // entry 0 bits 0-5 s - 1
  Chip261,
  Chip280,
  Chip283,
  Chip1150,
  Chip1151,
  Chip1300,
  Chip1700,
  Chip1701,
  Chip1702,
};

// The register order of the chips whose triplets are not in table order.
constexpr int kOrder1700[] = {0, 1, 2, 3};
// Entries 3 and 4 go out ahead of 0 to 2. A list needs at least as many entries as its row's
// count, which bounds the loop.
constexpr int kOrder1701[] = {3, 4, 0, 1, 2};
constexpr int kOrder1702[] = {0, 1, 2, 3, 4, 5};

// For triplet shapes bytes is count times 6. For framed shapes it is a multiple of 64 and may go
// past the frames in use: chip 277 fills 17 frames of 1344 / 64 = 21.
struct RegBlockRow {
  uint16_t code;
  Shape shape;
  int count;  // registers (triplets) or frames that carry registers
  int bytes;  // length returned (fixed shapes); frames past count stay zero
  Prep prep;
  const int* order = nullptr;   // TripletList: the registers in block order
  bool closeLastEarly = false;  // Paired: the last frame carries one register
};

// One row per chip code; codes without a row have no register data.
constexpr RegBlockRow kRows[] = {
    {0, Shape::Triplet, 1, 6, Prep::None},
    {1, Shape::Paired, 7, 448, Prep::None},
    {256, Shape::Triplet, 2, 12, Prep::None},
    {258, Shape::Triplet, 2, 12, Prep::None},
    {260, Shape::Triplet, 2, 12, Prep::None},
    {261, Shape::Layout261, 11, 704, Prep::Chip261},
    {271, Shape::Triplet, 5, 30, Prep::None},
    {272, Shape::Triplet, 5, 30, Prep::None},
    {273, Shape::Triplet, 5, 30, Prep::None},
    {274, Shape::Paired, 24, 1536, Prep::ScanE2RefreshE3, nullptr, true},
    {275, Shape::Paired, 21, 1344, Prep::ScanE0RefreshE1},
    {276, Shape::Paired, 21, 1344, Prep::ScanE0RefreshE1},
    {277, Shape::Paired, 17, 1344, Prep::ScanE0RefreshE1},
    {280, Shape::Single, 16, 1024, Prep::Chip280},
    {281, Shape::Single, 16, 1024, Prep::Scan6E0},
    {282, Shape::Paired, 17, 1344, Prep::ScanE0RefreshE1},
    {283, Shape::Paired, 11, 704, Prep::Chip283},
    {513, Shape::Triplet, 1, 6, Prep::None},
    {516, Shape::Triplet, 1, 6, Prep::None},
    {525, Shape::Triplet, 1, 6, Prep::None},
    {526, Shape::Triplet, 3, 18, Prep::None},
    {530, Shape::Triplet, 3, 18, Prep::None},
    {531, Shape::Triplet, 6, 36, Prep::None},
    {533, Shape::Triplet, 3, 18, Prep::None},
    {534, Shape::Fixed534, 16, 1024, Prep::None},
    {770, Shape::Triplet, 3, 18, Prep::None},
    {779, Shape::Triplet, 2, 12, Prep::None},
    {781, Shape::Paired, 24, 1536, Prep::ScanE2RefreshE3, nullptr, true},
    {782, Shape::Triplet, 5, 30, Prep::None},
    {783, Shape::Triplet, 5, 30, Prep::None},
    {1025, Shape::Triplet, 1, 6, Prep::None},
    {1026, Shape::Triplet, 1, 6, Prep::None},
    {1027, Shape::Triplet, 2, 12, Prep::None},
    {1031, Shape::Triplet, 1, 6, Prep::None},
    {1048, Shape::Triplet, 4, 24, Prep::None},
    {1049, Shape::Triplet, 4, 24, Prep::None},
    {1050, Shape::Triplet, 2, 12, Prep::None},
    {1051, Shape::Triplet, 7, 42, Prep::None},
    {1052, Shape::Triplet, 7, 42, Prep::None},
    {1053, Shape::Paired, 17, 1088, Prep::ScanE2RefreshE3},
    {1054, Shape::Paired, 16, 1024, Prep::Scan6E0},
    {1055, Shape::Paired, 16, 1024, Prep::Scan6E0},
    {1056, Shape::Paired, 17, 1088, Prep::ScanE2RefreshE3},
    {1150, Shape::Triplet, 5, 30, Prep::Chip1150},
    {1151, Shape::Triplet, 3, 18, Prep::Chip1151},
    {1220, Shape::Single, 21, 1344, Prep::ScanE0RefreshE1},
    {1230, Shape::Single, 13, 832, Prep::ScanE0RefreshE1},
    {1231, Shape::Single, 13, 832, Prep::ScanE0RefreshE1},
    {1232, Shape::Single, 13, 832, Prep::ScanE0RefreshE1},
    {1233, Shape::Single, 13, 832, Prep::ScanE0RefreshE1},
    {1300, Shape::Single, 11, 704, Prep::Chip1300},
    {1301, Shape::Single, 15, 960, Prep::Chip1300},
    {1537, Shape::Layout1537, 0, 0, Prep::None},
    {1664, Shape::Triplet, 1, 6, Prep::None},
    {1680, Shape::Triplet, 2, 12, Prep::None},
    {1700, Shape::TripletList, 4, 24, Prep::Chip1700, kOrder1700},
    {1701, Shape::TripletList, 5, 30, Prep::Chip1701, kOrder1701},
    {1702, Shape::TripletList, 6, 36, Prep::Chip1702, kOrder1702},
    {1795, Shape::Word1795, 0, 6, Prep::None},
    {1797, Shape::Word1797, 0, 2, Prep::None},
    {1850, Shape::Words1850, 0, 16, Prep::None},
};

// Words 0-2 of the 16 frames of chip 534, whatever its tables hold.
constexpr uint16_t kFixed534[16][3] = {
    {0xAF9B, 0xAF9B, 0xAF97},
    {0xC601, 0xC601, 0xC601},
    {0xFF9F, 0xFF9F, 0xFF9F},
    {0xE41F, 0xD411, 0xC411},
    {0x7279, 0x7277, 0x7277},
    {0x4000, 0x4000, 0x4000},
    {0x8500, 0x8600, 0x8000},
    {0x4025, 0x4025, 0x4005},
    {0x0125, 0x0125, 0x0105},
    {0xF0F0, 0xF0F0, 0xF0F0},
    {0x040C, 0x040C, 0x040C},
    {0x000C, 0x041C, 0x080C},
    {0xA6AB, 0xA6AB, 0xA6AB},
    {0x8401, 0x8401, 0x8401},
    {0, 0, 0},
    {0, 0, 0},
};

constexpr uint16_t kPairOpen0 = 0x00AA, kPairOpen1 = 0x01AA;
constexpr uint16_t kPairClose0 = 0x0055, kPairClose1 = 0x0155;

int32_t* TableOf(StructDispParam& disp, int signal) {
  if (signal == 0) return disp.tbl_DriverRegRed;
  if (signal == 1) return disp.tbl_DriverRegGreen;
  return disp.tbl_DriverRegBlue;
}

// Replaces exactly `width` bits at `shift` of entry `entry` in the three
// tables with value held within the field, keeping the bits of `keep`
// (which never include the field's own bits). Values beyond the field are
// capped rather than carried into the neighbouring bits.
void SetField(StructDispParam& disp, int entry, uint32_t keep, int shift, int width,
              int32_t value) {
  // A 7-bit field holds at most 127, so 200 refreshes, passed as 199, are written as 127. A
  // negative value becomes 0.
  const int32_t max = (1 << width) - 1;
  const uint32_t field = static_cast<uint32_t>(std::clamp(value, 0, max)) << shift;
  const uint32_t fieldMask = static_cast<uint32_t>(max) << shift;
  for (int32_t* t : {disp.tbl_DriverRegRed, disp.tbl_DriverRegGreen, disp.tbl_DriverRegBlue}) {
    const uint32_t old = static_cast<uint32_t>(t[entry]);
    // A keep mask such as 0xFF00 also clears bits 16-31, while ~0u leaves everything outside the
    // field as it was.
    t[entry] = static_cast<int32_t>((old & keep & ~fieldMask) | field);
  }
}

// Bits of a grey level count: ceil(ln g / ln 2) in double precision.
int GreyBits(int g) {
  // Counts below 1 have no logarithm. Above 1 the result is rounded up: 5000 levels give 12.3, so
  // 13 bits.
  if (g <= 1) return 0;
  return static_cast<int>(std::ceil(std::log(static_cast<double>(g)) / std::log(2.0)));
}

void Prepare(Prep prep, const StructBoardParam& board, StructDispParam& disp, float frameRate) {
  // Scan lines are stored as the count minus 1, so 32 lines are written as 31.
  const int32_t s1 = board.scanNum - 1;
  // Runs only in the cases that store the refresh count, because it can have a side effect: on
  // chips 1230-1233 it may rewrite entry 2 of disp. It has to run before the words are copied, or
  // the block would carry the old entry 2.
  auto refresh1 = [&] { return GetRefreshMultiple(board, disp, frameRate) - 1; };
  switch (prep) {
    case Prep::None:
      return;
    case Prep::ScanE2RefreshE3:
      SetField(disp, 2, 0xFF00, 0, 8, s1);
      SetField(disp, 3, 0xFF80, 0, 7, refresh1());
      return;
    case Prep::ScanE0RefreshE1:
      SetField(disp, 0, 0xFF00, 0, 8, s1);
      SetField(disp, 1, 0xFF80, 0, 7, refresh1());
      return;
    case Prep::Scan6E0:
      SetField(disp, 0, 0xFFC0, 0, 6, s1);
      return;
    case Prep::Chip261: {
      // s - 1 (6 bits) goes into bits 8-13 of the first green register.
      uint32_t g = static_cast<uint32_t>(disp.tbl_DriverRegGreen[0]);
      g = (g & ~(0x3Fu << 8)) | ((static_cast<uint32_t>(s1) & 0x3F) << 8);
      disp.tbl_DriverRegGreen[0] = static_cast<int32_t>(g);
      return;
    }
    case Prep::Chip280: {
      SetField(disp, 0, 0xFFC0, 0, 6, s1);
      const int mode = (disp.tbl_DriverRegRed[3] >> 2) & 3;
      // 0x4B, 0x8B and 0x2B are 75, 139 and 43, the counts Lit280 returns for the same two bits,
      // so both places have to change together. Red alone decides the value written to all three
      // tables.
      SetField(disp, 1, 0xFF00, 0, 8, mode == 1 ? 0x4B : mode == 2 ? 0x8B : 0x2B);
      return;
    }
    case Prep::Chip283: {
      SetField(disp, 0, 0xFF00, 0, 8, s1);
      SetField(disp, 1, 0xFF80, 0, 7, refresh1());
      const int red2 = disp.tbl_DriverRegRed[2];
      // Both fields count 0 as 1, as Ratio283 does with the same bits, which keeps the division
      // defined.
      const int m = ((red2 >> 3) & 31) == 0 ? 1 : (red2 >> 3) & 31;
      const int q = ((red2 >> 1) & 3) == 0 ? 1 : (red2 >> 1) & 3;
      const float ratio = static_cast<float>(m) / static_cast<float>(q) *
                          static_cast<float>(DclkOfIndex(disp.uDclk));
      SetField(disp, 2, ~0u, 0, 1, ratio > 50.0f ? 1 : 0);
      return;
    }
    case Prep::Chip1150:
      SetField(disp, 0, 0x01FF, 9, 7, s1);
      return;
    case Prep::Chip1151:
      SetField(disp, 0, 0x03FF, 10, 6, s1);
      return;
    case Prep::Chip1300: {
      SetField(disp, 0, 0xFF00, 0, 8, s1);
      const int b = GreyBits(GetGrayLevelCount(board, disp, frameRate));
      // Must follow the scan field, whose 8 bits also cover bits 6-7. With 32 scan lines and 13
      // grey bits the low byte becomes 0x1F, then 0xDF. Depths other than 13 to 15 write 0.
      SetField(disp, 0, 0xFF3F, 6, 2, b == 13 ? 3 : b == 14 ? 2 : b == 15 ? 1 : 0);
      return;
    }
    case Prep::Chip1700:
      SetField(disp, 0, 0xF83F, 6, 5, s1);
      return;
    case Prep::Chip1701:
      SetField(disp, 0, 0xF03F, 6, 6, s1);
      return;
    case Prep::Chip1702: {
      SetField(disp, 0, 0xF03F, 6, 6, s1);
      const int g = GetGrayLevelCount(board, disp, frameRate);
      // The scan write above keeps bits 12-13, and the grey count depends on them too.
      const int top = (disp.tbl_DriverRegRed[0] >> 12) & 3;
      int h = 0;
      if (top <= 1) {
        h = g < 16384 ? 3 : 2;
      } else {
        // A count of 8192 gives 1 here, but 3 when top is 0 or 1.
        h = g <= 4095 ? 3 : g <= 8191 ? 2 : g <= 16383 ? 1 : 0;
      }
      SetField(disp, 1, ~0u, 0, 2, h);
      SetField(disp, 1, ~0u, 4, 1, 1);
      return;
    }
  }
}

// Registers are held in 32 bits but sent as 16, so anything above bit 15 is dropped.
uint16_t Low16(int32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

// Writes register words in the board's slot order: ch1SigNo picks the table for the first slot, so
// a value of 2 puts blue first. It holds pointers into disp rather than copies, so disp has to
// outlive it.
class BlockWriter {
 public:
  BlockWriter(const StructBoardParam& board, StructDispParam& disp, uint8_t* out, int bytes)
      : w_(out, static_cast<size_t>(bytes)),
        slots_{TableOf(disp, board.ch1SigNo), TableOf(disp, board.ch2SigNo),
               TableOf(disp, board.ch3SigNo)} {}

  void Triplet(int entry) {
    for (const int32_t* t : slots_) w_.AppendU16(Low16(t[entry]));
  }
  void Repeat(uint16_t word, int n) {
    for (int i = 0; i < n; ++i) w_.AppendU16(word);
  }
  // Rounds the position up to a multiple of 64: 36 becomes 64, and 64 stays 64.
  void PadFrame() { w_.Seek((w_.position() + kFrameBytes - 1) / kFrameBytes * kFrameBytes); }

  // A frame uses 36 of its 64 bytes: opening markers, registers 2f and 2f + 1, closing markers.
  // closeLast puts a closing marker in place of the second register, so 24 frames carry 47
  // registers, 0 to 46.
  void PairedFrame(int f, bool closeLast) {
    Repeat(kPairOpen0, 3);
    Repeat(kPairOpen1, 3);
    Triplet(2 * f);
    if (closeLast) {
      Repeat(kPairClose1, 3);
    } else {
      Triplet(2 * f + 1);
    }
    Repeat(kPairClose0, 3);
    Repeat(kPairClose1, 3);
    PadFrame();
  }

  ByteWriter& raw() { return w_; }

 private:
  ByteWriter w_;
  const int32_t* slots_[3];
};

int BlockLength(const RegBlockRow& row, const StructBoardParam& board) {
  if (row.shape != Shape::Layout1537) return row.bytes;
  // Has to match what Write1537 emits: three words take 6 bytes, and three repeats of them take
  // 18.
  return !board.bDoubleClk && board.uDataType == 0 ? 18 : 6;
}

// Writes three words at the start of each frame in the fixed order red, green, blue, whatever the
// board's slot order. Only the low byte of blue is sent; the upper byte of the third word holds a
// check digit and the register number.
void Write261(StructDispParam& disp, ByteWriter& w) {
  for (int k = 0; k < 11; ++k) {
    const uint32_t r = Low16(disp.tbl_DriverRegRed[k]);
    const uint32_t g = Low16(disp.tbl_DriverRegGreen[k]);
    const uint32_t b = Low16(disp.tbl_DriverRegBlue[k]);
    // Chosen so that the twelve hex digits of the three words XOR to 0. For k 1, red 0x1234 and
    // the others 0, the red digits give 4, XOR with 1 gives 5, and the third word is 0x5100.
    const uint32_t x =
        (r ^ r >> 4 ^ r >> 8 ^ r >> 12 ^ g ^ g >> 4 ^ g >> 8 ^ g >> 12 ^ b ^ b >> 4 ^ k) & 0xF;
    const uint16_t w2 = static_cast<uint16_t>(k << 8 | x << 12 | (b & 0xFF));
    w.PutU16(k * kFrameBytes, r);
    w.PutU16(k * kFrameBytes + 2, g);
    w.PutU16(k * kFrameBytes + 4, w2);
    DebugLog("reg %d: %.4x%.4x%.4x\n", k, r, g, static_cast<unsigned>(w2));
  }
}

// Each bit of a 6-bit value doubled into a 12-bit one.
uint16_t DoubleBits(uint32_t v) {
  uint16_t out = 0;
  for (int j = 0; j < 6; ++j) {
    // Bit j lands on bits 2j and 2j + 1, so 000101 becomes 0x33.
    if (v >> j & 1) out = static_cast<uint16_t>(out | 3u << (2 * j));
  }
  return out;
}

// Sends the low 6 bits of entry 0, blue first and red last. With the double clock the bits are
// doubled; otherwise they move to bits 8-13, so 0x21 goes out as 0x2100.
void Write1537(const StructBoardParam& board, const StructDispParam& disp, ByteWriter& w) {
  const uint32_t values[3] = {static_cast<uint32_t>(disp.tbl_DriverRegBlue[0]) & 0x3F,
                              static_cast<uint32_t>(disp.tbl_DriverRegGreen[0]) & 0x3F,
                              static_cast<uint32_t>(disp.tbl_DriverRegRed[0]) & 0x3F};
  if (board.bDoubleClk) {
    for (uint32_t v : values) w.AppendU16(DoubleBits(v));
    return;
  }
  const int times = board.uDataType == 0 ? 3 : 1;
  for (int n = 0; n < times; ++n) {
    for (uint32_t v : values) w.AppendU16(v << 8);
  }
}

}  // namespace

int BuildDriverRegData(const StructBoardParam& board, StructDispParam& disp, uint8_t* out, int size,
                       float frameRate) {
  if (!out || size < 0) return 0;
  // Cleared before the chip is looked up, so an unknown chip or a block that does not fit still
  // leaves zeros in out, and so does the padding between frames.
  std::memset(out, 0, static_cast<size_t>(size));
  const RegBlockRow* row = FindChipRow(kRows, board.icType);
  if (!row) return 0;
  const int length = BlockLength(*row, board);
  // Tested before Prepare, so a buffer that is too small leaves the tables unchanged.
  if (length > size) return 0;

  Prepare(row->prep, board, disp, frameRate);

  BlockWriter block(board, disp, out, length);
  ByteWriter& w = block.raw();
  switch (row->shape) {
    case Shape::Triplet:
      for (int k = 0; k < row->count; ++k) block.Triplet(k);
      break;
    case Shape::TripletList:
      for (int k = 0; k < row->count; ++k) block.Triplet(row->order[k]);
      break;
    case Shape::Paired:
      for (int f = 0; f < row->count; ++f) {
        block.PairedFrame(f, row->closeLastEarly && f == row->count - 1);
      }
      break;
    case Shape::Single:
      for (int f = 0; f < row->count; ++f) {
        block.Triplet(f);
        block.PadFrame();
      }
      break;
    case Shape::Fixed534:
      for (int f = 0; f < 16; ++f) {
        // The tables are not read for this chip; each frame gets three constant words.
        for (int c = 0; c < 3; ++c) w.PutU16(f * kFrameBytes + 2 * c, kFixed534[f][c]);
      }
      break;
    case Shape::Layout261:
      Write261(disp, w);
      break;
    case Shape::Layout1537:
      Write1537(board, disp, w);
      break;
    case Shape::Word1795: {
      const int signals[3] = {board.ch1SigNo, board.ch2SigNo, board.ch3SigNo};
      for (int s : signals) {
        const uint32_t low = static_cast<uint32_t>(TableOf(disp, s)[0]) & 0xFF;
        // Moves the low 6 bits of the register to bits 10-15: 0x21 becomes 0x84, then 0x8400.
        w.AppendU16(((low * 4) & 0xFF) << 8);
      }
      break;
    }
    case Shape::Word1797: {
      // The colour positions are fixed, so the tables are read directly.
      const uint32_t g = static_cast<uint32_t>(disp.tbl_DriverRegGreen[0]) & 0x1F;
      const uint32_t r = static_cast<uint32_t>(disp.tbl_DriverRegRed[0]) & 0x1F;
      const uint32_t b = static_cast<uint32_t>(disp.tbl_DriverRegBlue[0]) & 0x1F;
      // Green takes bits 11-15, red 6-10 and blue 1-5. Red 1, green 2 and blue 3 give 0x1046.
      w.AppendU16(g << 11 | r << 6 | b << 1);
      break;
    }
    case Shape::Words1850:
      // The full 32 bits are sent here, high half first, and only from the red table: four entries
      // make the row's 16 bytes.
      for (int k = 0; k < 4; ++k) {
        const uint32_t v = static_cast<uint32_t>(disp.tbl_DriverRegRed[k]);
        w.AppendU16(v >> 16);
        w.AppendU16(v & 0xFFFF);
      }
      break;
  }
  return length;
}
