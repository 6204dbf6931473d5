/*
 * Decodes timing and grey depth from a chip's driver registers. Each public getter finds the
 * chip's row in kDecoderRows and calls the rule in its own column; a missing row or a null rule
 * gives a plain default. Rules reach one another through the public functions: many grey counts
 * ask for the refresh multiple, which may divide the frame budget by the line period, which may
 * use the GCLK ratio. LineDp3264 is the one rule that writes, changing entry 2 of the tables, so
 * the line, refresh and grey calls take a record they may alter and their order can matter.
 */
#include "core/engine/RegisterDecoders.h"

#include <algorithm>
#include <cmath>

#include "core/engine/ChipRows.h"
#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"
#include "core/engine/FrameCycles.h"

namespace {

// Entry k of one colour's driver-register table (0 red, 1 green, 2 blue).
int32_t ColourReg(const StructDispParam& d, int colour, int k) {
  if (colour == 0) return d.tbl_DriverRegRed[k];
  if (colour == 1) return d.tbl_DriverRegGreen[k];
  return d.tbl_DriverRegBlue[k];
}
int32_t RedReg(const StructDispParam& d, int k) { return d.tbl_DriverRegRed[k]; }
int32_t GreenReg(const StructDispParam& d, int k) { return d.tbl_DriverRegGreen[k]; }
int32_t BlueReg(const StructDispParam& d, int k) { return d.tbl_DriverRegBlue[k]; }
int32_t LowByte(int32_t v) { return v & 0xFF; }
bool Bit(int32_t v, int bit) { return ((v >> bit) & 1) != 0; }

// The largest of a field of entry k over the three colour tables.
template <typename Field>
int32_t MaxOfEntry(const StructDispParam& d, int k, Field field) {
  // The field is cut out before comparing, so this is the largest field and not the field of the
  // largest register.
  return std::max(
      {field(ColourReg(d, 0, k)), field(ColourReg(d, 1, k)), field(ColourReg(d, 2, k))});
}

// The divider bytes of the two clocks. A larger byte means a slower clock in the conversions
// below.
struct Dividers {
  int32_t nD;
  int32_t nG;
};
Dividers DividersOf(const StructDispParam& d) {
  return {DividerByteOfIndex(d.uDclk), DividerByteOfIndex(d.uGclk)};
}
// Converts a cycle count between the GCLK and DCLK domains; results are
// truncated and saturated to int32, and a zero divisor counts as 1.
int32_t ToD(int32_t x, const Dividers& n) { return Sat(Div64Or1(int64_t(x) * n.nG, n.nD)); }
int32_t ToG(int32_t x, const Dividers& n) { return Sat(Div64Or1(int64_t(x) * n.nD, n.nG)); }

// A ratio of 0 (a zero register numerator) would divide by zero; the
// divisions count it as 1 like the chips' "or 1" fields.
float UsableRatio(float rho) { return (rho > 0.0f && std::isfinite(rho)) ? rho : 1.0f; }

// Adds a grey count in GCLK cycles to a blank in DCLK cycles, with rho GCLK cycles to one DCLK
// cycle. For g 300, blank 20 and rho 2 the line is 170 DCLK or 340 GCLK cycles. Only the DCLK form
// divides, so only it needs UsableRatio.
int32_t PwmPattern(int32_t g, int32_t lineBlank, float rho, bool inDclk) {
  const float fg = static_cast<float>(g);
  const float fl = static_cast<float>(lineBlank);
  if (inDclk) return TruncToInt(fg / UsableRatio(rho) + fl);
  return TruncToInt(fg + fl * rho);
}

// The same kind of sum made with divider bytes: v is in GCLK cycles, the blank and c in DCLK
// cycles. With v 138, c 8, blank 20 and bytes of 1 for GCLK and 2 for DCLK, it is 20 + 69 + 8 = 97
// DCLK or 138 + 56 = 194 GCLK cycles.
int32_t CyclePattern(int32_t v, int32_t c, int32_t lineBlank, const Dividers& n, bool inDclk) {
  if (inDclk) return Sat(int64_t(lineBlank) + ToD(v, n) + c);
  return Sat(int64_t(v) + ToG(Sat(int64_t(lineBlank) + c), n));
}

// PLL ratio tables of chips 1, 261, 274-276, 781.
float PllRatio(int32_t a, int32_t b, int32_t dclkHz) {
  // The low five bits of a pick the figure and the low two bits of b pick the table. A figure code
  // of 8 reads 1, 2, 4 and 8 in t1, t2, t4 and t3. Codes a table does not list take its last
  // figure.
  const int32_t a5 = a & 31;
  const int32_t e = a5 - 7;
  auto t1 = [&] { return a5 == 7 ? 0.875f : a5 == 8 ? 1.0f : a5 == 10 ? 1.25f : 1.5f; };
  auto t2 = [&] { return e == 0 ? 1.75f : e == 1 ? 2.0f : e == 3 ? 2.5f : 3.0f; };
  auto t3 = [&] { return a5 == 7 ? 7.0f : a5 == 8 ? 8.0f : a5 == 9 ? 9.0f : 10.0f; };
  auto t4 = [&] {
    constexpr float kT4[] = {3.5f, 4.0f, 4.5f, 5.0f, 5.5f};
    return (e >= 0 && e <= 4) ? kT4[e] : 6.0f;
  };
  const int32_t sel = b & 3;
  // From 8 MHz up the same selector reads a table with lower ratios: code 8 with selector 2 gives
  // 2.0 here and 4.0 at a slower DCLK.
  if (dclkHz > 7999999) return sel == 3 ? t1() : sel == 2 ? t2() : t4();
  return sel == 3 ? t2() : sel == 2 ? t4() : t3();
}

// 2^e of a two-bit register field.
float Pow2(int32_t e) { return static_cast<float>(1u << (e & 3)); }

int32_t ScanCount(const StructBoardParam& board) { return board.scanNum; }

// The rules below decode one quantity each for a family of chips; the chip's
// row of kDecoderRows, at the end, chooses its rule for every quantity.

int32_t FieldW281(int32_t y) {
  const int32_t t = (y >> 2) & 3;
  return t == 1 ? 64 : t == 2 ? 128 : 32;
}

int32_t Base1702(const StructDispParam& d) {
  constexpr int32_t kB[] = {520, 264, 136, 72};
  // Each figure is 8 more than the one Grey1702 uses for the same two bits.
  return kB[(RedReg(d, 0) >> 12) & 3];
}

int32_t MaxLow5(const StructDispParam& d, int k) {
  return MaxOfEntry(d, k, [](int32_t x) { return x & 31; });
}
int32_t MaxLow4(const StructDispParam& d, int k) {
  return MaxOfEntry(d, k, [](int32_t x) { return x & 15; });
}

// Serves twice, as a divisor of the frame budget in Line1054 and as the chip's refresh multiple,
// so the two stay in step.
int32_t Rows1054(const StructDispParam& d) {
  const int32_t t = (RedReg(d, 1) >> 6) & 3;
  return t == 2 ? 32 : 64;
}
int32_t Rows1055(const StructDispParam& d) {
  const int32_t t = (RedReg(d, 1) >> 6) & 3;
  return t == 2 ? 32 : t == 3 ? 128 : 64;
}

// Runs from 1 to 8, so it can be divided by without a zero check.
int32_t GclkPerDclk1054(const StructDispParam& d) { return ((RedReg(d, 5) >> 5) & 7) + 1; }

int32_t LitCount1054(const StructDispParam& d) {
  constexpr int32_t kCount[] = {128, 256, 512, 1024};
  return kCount[(RedReg(d, 5) >> 3) & 3];
}
int32_t LitCount1055(const StructDispParam& d) {
  constexpr int32_t kCount[] = {64, 128, 256, 512};
  return kCount[(RedReg(d, 5) >> 3) & 3];
}

// The GCLK multiplier in entry 4 of chips 1220 and 1230-1233.
int32_t GclkMultiplier1220(const StructDispParam& d) { return (RedReg(d, 4) & 7) + 1; }

// GCLK ratios.

float RatioPllR5R6(const StructDispParam& d) {
  return PllRatio(RedReg(d, 5), RedReg(d, 6), DclkOfIndex(d.uDclk));
}
float RatioPllR0G0(const StructDispParam& d) {
  return PllRatio(RedReg(d, 0), GreenReg(d, 0), DclkOfIndex(d.uDclk));
}
float RatioPllR3R4(const StructDispParam& d) {
  return PllRatio(RedReg(d, 3), RedReg(d, 4), DclkOfIndex(d.uDclk));
}
float Ratio277(const StructDispParam& d) {
  int32_t m = RedReg(d, 4) & 3;
  // Codes 0 to 3 mean 0, 1, 2 and 4, and code 0 leads to the zero denominator caught below. With
  // 30, 5 and 2 in entries 3, 2 and 4 the ratio is 30 / 10 = 3. The numerator may still be 0,
  // which UsableRatio handles where a rule divides by the ratio.
  if (m == 3) m = 4;
  // A zero denominator counts as 1, as the other chips' fields do.
  const int32_t den = OrOne((m * (RedReg(d, 2) & 31)) & 0xFF);
  return static_cast<float>(RedReg(d, 3) & 31) / static_cast<float>(den);
}
float Ratio281(const StructDispParam& d) {
  const int32_t t = (RedReg(d, 13) >> 8) & 3;
  // Codes 2 and 3 divide by 2 and 4; codes 0 and 1 both leave the ratio undivided.
  const int32_t q = t == 2 ? 2 : t == 3 ? 4 : 1;
  return static_cast<float>(OrOne(RedReg(d, 12) & 31)) /
         static_cast<float>(OrOne(RedReg(d, 13) & 31) * q);
}
float Ratio283(const StructDispParam& d) {
  return static_cast<float>(OrOne((RedReg(d, 2) >> 3) & 31)) /
         static_cast<float>(OrOne((RedReg(d, 2) >> 1) & 3));
}
float Ratio1053(const StructDispParam& d) {
  const int32_t t = RedReg(d, 6) & 3;
  const int32_t q = t == 2 ? 2 : t == 3 ? 4 : 1;
  return static_cast<float>(OrOne(RedReg(d, 5) & 31)) /
         static_cast<float>(OrOne(RedReg(d, 4) & 31) * q);
}
float Ratio1054(const StructDispParam& d) { return static_cast<float>(GclkPerDclk1054(d)); }
float Ratio1220(const StructDispParam& d) { return static_cast<float>(GclkMultiplier1220(d)); }
float Ratio1300(const StructDispParam& d) {
  const int32_t r8 = RedReg(d, 8);
  // The numerator runs from 9 to 16 and each of the two divisors from 1 to 8. An entry 8 of 0x5E
  // gives 16 / (2 * 2) = 4.
  return static_cast<float>(((r8 >> 1) & 7) + 9) / (Pow2((r8 >> 6) & 3) * Pow2((r8 >> 4) & 3));
}
float Ratio1301(const StructDispParam& d) {
  const int32_t r13 = RedReg(d, 13);
  // Differs from Pow2 in code 3, which means 1 here and not 8.
  auto u = [](int32_t x) { return (x & 3) == 1 ? 2.0f : (x & 3) == 2 ? 4.0f : 1.0f; };
  return static_cast<float>(((r13 >> 1) & 7) + 9) / (u(r13 >> 6) * u(r13 >> 4));
}
float Ratio1702(const StructDispParam& d) {
  return static_cast<float>((RedReg(d, 4) & 15) + 1) /
         static_cast<float>(((RedReg(d, 4) >> 6) & 3) + 1);
}

// Lit counts in GCLK cycles.

int32_t Lit4R7(const StructDispParam& d) { return 4 * LowByte(RedReg(d, 7)); }
int32_t Lit261(const StructDispParam& d) { return 4 * (RedReg(d, 1) & 0x7F); }
int32_t Lit4R5(const StructDispParam& d) { return 4 * LowByte(RedReg(d, 5)); }
int32_t Lit1053(const StructDispParam& d) {
  return 4 * LowByte(RedReg(d, 8)) + (RedReg(d, 9) & 3) + 3;
}
int32_t Lit1300(const StructDispParam& d) {
  return TruncToInt(1024.0 / Pow2((RedReg(d, 4) >> 2) & 3));
}
int32_t Lit1301(const StructDispParam& d) { return TruncToInt(1024.0 / Pow2(RedReg(d, 1) & 3)); }
int32_t Lit281(const StructDispParam& d) { return FieldW281(GreenReg(d, 3)); }
int32_t Lit280(const StructDispParam& d) {
  const int32_t t = (RedReg(d, 3) >> 2) & 3;
  return t == 1 ? 75 : t == 2 ? 139 : 43;
}

// Grey clock counts of the line of the PWM-pattern chips.

int32_t Count1(const StructDispParam& d) {
  // Four times entry 7 is the lit count Lit4R7 returns; the short fields count double. With 64 in
  // entry 7 and fields of 5, 3 and 2 the result is 256 + 20 + 1 = 277.
  return 4 * LowByte(RedReg(d, 7)) +
         2 * ((RedReg(d, 10) & 31) + (RedReg(d, 9) & 31) + (RedReg(d, 11) & 15)) + 1;
}
// The formula of Count1, with the short fields in entries 13 to 15 instead of 9 to 11.
int32_t Count274(const StructDispParam& d) {
  return 4 * LowByte(RedReg(d, 7)) +
         2 * ((RedReg(d, 14) & 31) + (RedReg(d, 13) & 31) + (RedReg(d, 15) & 15)) + 1;
}
int32_t Count261(const StructDispParam& d) {
  int32_t q = 0, a = 0, dd = 0;
  // The maxima of q, a and dd are taken separately, so the sum may combine fields from different
  // entries.
  for (int k : {4, 6, 8}) {
    const uint32_t bk = static_cast<uint32_t>(BlueReg(d, k));
    q = std::max(q, static_cast<int32_t>(((bk << 3) & 0x3F) | ((GreenReg(d, k) >> 14) & 3)));
    a = std::max(a, (GreenReg(d, k) >> 9) & 31);
  }
  for (int k : {5, 7, 9}) dd = std::max(dd, BlueReg(d, k) & 15);
  return 4 * (RedReg(d, 1) & 0x7F) + 2 * (dd + a + q) + 1;
}
int32_t Count275(const StructDispParam& d) {
  // Each field's maximum is taken over the colours on its own, so the sum may mix colours.
  // Count1053 instead adds up each colour and then takes the largest total.
  return 4 * LowByte(RedReg(d, 5)) + 2 * (MaxLow5(d, 7) + MaxLow4(d, 9) + MaxLow5(d, 8)) + 1;
}
int32_t Count283(const StructDispParam& d) {
  return 4 * LowByte(RedReg(d, 5)) + 2 * (MaxLow5(d, 7) + 2 * MaxLow4(d, 9) + MaxLow5(d, 8)) + 1;
}
int32_t Count1053(const StructDispParam& d) {
  int32_t best = 0;
  for (int c = 0; c < 3; ++c) {
    // With 100 in entry 8, 1 in entry 9 and 4, 3 and 2 in entries 14, 13 and 15, a colour gives 1
    // + 2 * 209 = 419, and the final 3 makes 422.
    const int32_t v = (ColourReg(d, c, 9) & 3) +
                      2 * ((ColourReg(d, c, 14) & 31) + 2 * LowByte(ColourReg(d, c, 8)) +
                           (ColourReg(d, c, 13) & 31) + (ColourReg(d, c, 15) & 15));
    best = c == 0 ? v : std::max(best, v);
  }
  return 3 + best;
}
int32_t Count1300(const StructDispParam& d) { return Lit1300(d) + 2 * MaxLow5(d, 1) + 16; }
int32_t Count1301(const StructDispParam& d) {
  int32_t c = 0;
  for (int col = 0; col < 3; ++col) {
    const int32_t v = (ColourReg(d, col, 4) & 31) + 2 * ((ColourReg(d, col, 5) >> 4) & 15) +
                      (ColourReg(d, col, 2) & 31);
    c = col == 0 ? v : std::max(c, v);
  }
  // Twice 8 is the same fixed 16 that Count1300 adds.
  return Lit1301(d) + 2 * (c + 8);
}

// GCLK counts v of the chips whose line is the cycle pattern; each chip
// selects v from its own register fields.

int32_t V138(const StructDispParam&) { return 138; }
int32_t V74(const StructDispParam&) { return 74; }
int32_t V525(const StructDispParam& d) {
  constexpr int32_t kWide[] = {1023, 4092, 16368, 65536};
  constexpr int32_t kNarrow[] = {63, 252, 1008, 4096};
  const int sel = (RedReg(d, 0) >> 11) & 3;
  // Grey525 reads the same bit 13, so the narrow counts go with 4096 levels and the wide ones with
  // 65536.
  return Bit(RedReg(d, 0), 13) ? kNarrow[sel] : kWide[sel];
}
int32_t V526(const StructDispParam& d) {
  const bool b6 = Bit(RedReg(d, 0), 6), b7 = Bit(RedReg(d, 0), 7);
  // Apart from the extra 1, each set bit halves the count: 1024, 512, 256.
  if (!b6 && !b7) return 1025;
  if (b6 && b7) return 257;
  return 513;
}
int32_t V530(const StructDispParam& d) {
  // The two halving bits sit in different entries here, bit 6 of entry 0 and bit 10 of entry 1.
  const bool b6 = Bit(RedReg(d, 0), 6), b10 = Bit(RedReg(d, 1), 10);
  if (!b6 && !b10) return 513;
  if (b6 && b10) return 129;
  return 257;
}
int32_t V1048(const StructDispParam& d) {
  constexpr int32_t kPlain[] = {1027, 515, 259, 131};
  constexpr int32_t kLong[] = {1041, 529, 273, 145};
  const int sel = (RedReg(d, 0) >> 13) & 3;
  // The long form is 14 cycles more than the plain one at each size.
  return Bit(RedReg(d, 3), 3) ? kLong[sel] : kPlain[sel];
}
int32_t V1049(const StructDispParam& d) {
  constexpr int32_t kV[] = {67, 515, 259, 131};
  return kV[(RedReg(d, 0) >> 13) & 3];
}
// Only bit 14 set with bit 13 clear gives 257; the other three codes give 129.
int32_t V1050(const StructDispParam& d) { return (RedReg(d, 0) & 0x6000) == 0x4000 ? 257 : 129; }
int32_t V1150(const StructDispParam& d) {
  constexpr int32_t kV[] = {36, 132, 20, 68, 20, 68, 12, 36};
  return kV[(RedReg(d, 0) >> 5) & 7];
}
int32_t V1151(const StructDispParam& d) {
  constexpr int32_t kPlain[] = {526, 270, 263, 135};
  constexpr int32_t kLong[] = {528, 272, 264, 136};
  const int sel = (RedReg(d, 0) >> 6) & 3;
  return Bit(RedReg(d, 0), 9) ? kLong[sel] : kPlain[sel];
}
int32_t V1680(const StructDispParam& d) {
  constexpr int32_t kV[] = {1041, 529, 273, 145};
  return kV[(RedReg(d, 0) >> 11) & 3];
}
int32_t V1700(const StructDispParam& d) {
  constexpr int32_t kH[] = {512, 256, 128, 64};
  const int32_t h = kH[(RedReg(d, 0) >> 11) & 3];
  // A set bit 2 halves the variable part: code 1 gives 17 + 256 = 273 with it and 17 + 512 = 529
  // without.
  return 17 + (Bit(RedReg(d, 2), 2) ? h : 2 * h);
}
int32_t V1701(const StructDispParam& d) {
  constexpr int32_t kW[] = {1024, 512, 256, 128};
  constexpr int32_t kShortW[] = {256, 128, 64, 32};
  // Extra cycles, with the row from bits 14-15 of entry 0 and the column from bits 12-14 of entry
  // 4. Eight columns cover the whole 3-bit range, so no code reads past a row.
  constexpr int32_t kD[4][8] = {
      {0, 0, 1, 0, 0, 0, 0, 0},
      {3, 1, 0, 2, 0, 0, 0, 0},
      {6, 2, 0, 3, 4, 0, 0, 0},
      {12, 4, 0, 5, 6, 8, 10, 0},
  };
  const int sel = (RedReg(d, 0) >> 12) & 3;
  if (Bit(RedReg(d, 2), 15)) {
    // Size code 0 with row 3 and column 1 gives 17 + 256 + 4 = 277. Bit 2 of entry 2 has no effect
    // in this form.
    return 17 + kShortW[sel] + kD[(RedReg(d, 0) >> 14) & 3][(RedReg(d, 4) >> 12) & 7];
  }
  const int32_t w = Bit(RedReg(d, 2), 2) ? kW[sel] / 2 : kW[sel];
  return 17 + w;
}

using CountFn = int32_t (*)(const StructDispParam&);

// Line periods.

// The PWM pattern: the grey clock count plus the line blank, converted by the
// GCLK ratio.
template <CountFn Count>
int32_t PwmLine(const StructBoardParam& board, StructDispParam& d, bool inDclk, float) {
  return PwmPattern(Count(d), d.nLineBlankLen, GetGclkDivider(board, d), inDclk);
}

// The cycle pattern: the GCLK count v plus the line blank and a blank
// constant, converted by the two clock dividers.
template <int32_t Blank, CountFn Count>
int32_t CycleLine(const StructBoardParam&, StructDispParam& d, bool inDclk, float) {
  return CyclePattern(Count(d), Blank, d.nLineBlankLen, DividersOf(d), inDclk);
}

int32_t Line1702(const StructBoardParam& board, StructDispParam& d, bool inDclk, float) {
  const float rho = GetGclkDivider(board, d);
  const int32_t b = Base1702(d);
  if (inDclk) {
    // Only b is scaled, because the blank and the 4 are already in DCLK cycles. With b 264, ratio
    // 2 and blank 20 this is 132 + 24 = 156, and the GCLK form gives 312.
    return Sat(int64_t(TruncToInt(static_cast<float>(b) / UsableRatio(rho))) + d.nLineBlankLen + 4);
  }
  return TruncToInt(rho * (static_cast<float>(d.nLineBlankLen) + 4.0f) + static_cast<float>(b));
}

int32_t Line280(const StructBoardParam& board, StructDispParam& d, bool inDclk, float frameRate) {
  const Dividers n = DividersOf(d);
  const int32_t clockDivider = inDclk ? n.nD : n.nG;
  // A fixed 79.17 over the divider byte of the chosen clock, rounded up: a byte of 4 gives 20. The
  // next line keeps it at 1 or more.
  const float xf = std::ceil(79166.664f / static_cast<float>(OrOne(clockDivider)) / 1000.0f);
  const int32_t x = std::max(1, TruncToInt(xf));
  const int32_t f = Lit280(d);
  int32_t g = inDclk ? ToD(f, n) : f;
  if (RedReg(d, 16) != 0) {
    g = g + x;
  } else {
    const int32_t rows = Bit(RedReg(d, 3), 1) ? 64 : 32;
    const int32_t m = DivOr1(FrameBudget(d, 840, inDclk, frameRate), ScanCount(board) * rows);
    // With entry 16 at 0 the line is stretched to its share of the frame budget, split over the
    // scans and 64 or 32 refreshes. It is never shorter than the lit count plus x at this point.
    g = x + g < m ? m : x + g;
  }
  // The limit holds for both forms and in either clock.
  return std::min(g, 255);
}

int32_t Line281(const StructBoardParam& board, StructDispParam& d, bool inDclk, float frameRate) {
  const float rho = GetGclkDivider(board, d);
  // A nonzero entry 16 takes the length from the registers, as the largest of the three colour
  // sums. The 2 cycles added to it are DCLK cycles, so the GCLK form scales them by the ratio.
  if (RedReg(d, 16) != 0) {
    int32_t p = 0;
    for (int c = 0; c < 3; ++c) {
      const int32_t x2 = ColourReg(d, c, 2), x3 = ColourReg(d, c, 3);
      const int32_t v = FieldW281(x3) + ((x2 >> 4) & 31) + ((x2 >> 9) & 7) + ((x3 >> 4) & 31);
      p = c == 0 ? v : std::max(p, v);
    }
    if (inDclk) return TruncToInt(static_cast<float>(p) / UsableRatio(rho) + 2.0f);
    return TruncToInt(static_cast<float>(p) + 2.0f * rho);
  }
  const int32_t rows = Bit(RedReg(d, 3), 1) ? 64 : 32;
  // The budget is read in DCLK cycles for either unit; a GCLK result is scaled from the truncated
  // DCLK one.
  const int32_t r = DivOr1(FrameBudget(d, 840, true, frameRate), rows * ScanCount(board));
  if (inDclk) return r;
  return TruncToInt(static_cast<float>(r) * rho);
}

// Chips 1054 and 1055 divide the frame budget into their row count.
template <CountFn Rows>
int32_t Line1054(const StructBoardParam& board, StructDispParam& d, bool inDclk, float frameRate) {
  // A budget of 400000 with 32 scans and 64 rows gives 195 DCLK cycles a line, or 780 GCLK cycles
  // at a ratio of 4.
  const int32_t r = DivOr1(FrameBudget(d, 913, true, frameRate), ScanCount(board) * Rows(d));
  return inDclk ? r : Sat(int64_t(GclkPerDclk1054(d)) * r);
}

int32_t Line1220(const StructBoardParam& board, StructDispParam& d, bool inDclk, float frameRate) {
  const int32_t q = GclkMultiplier1220(d);
  const int32_t s = ScanCount(board);
  // The bracket counts GCLK cycles, so it is divided by the multiplier before the blank, in DCLK
  // cycles, is added.
  int32_t c = Sat(
      ((RedReg(d, 2) & 0x7F) * 4 + 4 + 2 * ((RedReg(d, 3) & 15) + ((RedReg(d, 3) >> 4) & 15)) + 4) /
          q +
      int64_t(d.nLineBlankLen));
  const int32_t budget = FrameBudget(d, 843, true, frameRate);
  // When more than 64 scans would fit, the line is lengthened to fill the frame. A line of 100
  // with 32 scans and a budget of 320000 would fit 100 times, so it becomes 320000 / 2048 = 156.
  if (Div64Or1(budget, int64_t(c) * s) > 64) c = DivOr1(budget, s * 64);
  return inDclk ? c : Sat(int64_t(q) * c);
}

// Chips 1230-1233 fit at most 64 scans in a frame: a shorter line stretches
// to fill the frame and the chip's lit-time register (entry 2) follows.
int32_t LineDp3264(const StructBoardParam& board, StructDispParam& d, bool inDclk,
                   float frameRate) {
  const int32_t q = GclkMultiplier1220(d);
  const int32_t s = ScanCount(board);
  const int32_t L = d.nLineBlankLen;
  const int32_t b = 2 * ((RedReg(d, 3) & 15) + ((RedReg(d, 3) >> 4) & 15)) + 4;
  int32_t period = Sat(((RedReg(d, 2) & 0x7F) * 4 + 4 + b) / q + int64_t(L));
  const int32_t budget = FrameBudget(d, 913, true, frameRate);
  if (Div64Or1(budget, int64_t(period) * s) > 64) {
    period = DivOr1(budget, s * 64);
    // Solves the period formula above for the lit time. With q 2, b 20, L 10 and a period of 60 it
    // is (100 - 20) / 4 = 20, stored as 19; putting 19 back gives (76 + 4 + 20) / 2 + 10 = 60. The
    // limit of 64 keeps the stored value within the 6 bits Grey1230 reads.
    const int64_t c = std::min<int64_t>(64, (int64_t(q) * (int64_t(period) - L) - b) / 4);
    // The result worked out from red goes into the low 7 bits of all three tables. As this alters
    // the caller's record, a lit period or grey count read before any line period or refresh
    // multiple was asked for may still use the old entry.
    for (int32_t* table : {d.tbl_DriverRegRed, d.tbl_DriverRegGreen, d.tbl_DriverRegBlue}) {
      table[2] = Sat((table[2] & 0xFF80) + c - 1);
    }
  }
  return inDclk ? period : Sat(int64_t(q) * period);
}

// Lit periods.

// A lit count in GCLK cycles, converted by the GCLK ratio.
template <CountFn Value>
int32_t GclkLit(const StructBoardParam& board, const StructDispParam& d, bool inDclk) {
  const int32_t value = Value(d);
  if (!inDclk) return value;
  return TruncToInt(static_cast<float>(value) / UsableRatio(GetGclkDivider(board, d)));
}

// A lit count in GCLK cycles, converted by the two clock dividers.
template <CountFn Value>
int32_t DividerLit(const StructBoardParam&, const StructDispParam& d, bool inDclk) {
  const int32_t v = Value(d);
  return inDclk ? ToD(v, DividersOf(d)) : v;
}

template <CountFn Count>
int32_t Lit1054(const StructBoardParam&, const StructDispParam& d, bool inDclk) {
  const int32_t h = Count(d);
  return inDclk ? h / GclkPerDclk1054(d) : h;
}

int32_t Lit1220(const StructBoardParam&, const StructDispParam& d, bool inDclk) {
  const int32_t v = 4 * (RedReg(d, 2) & 0x7F) + 4;
  if (!inDclk) return v;
  return TruncToInt(static_cast<float>(v) / static_cast<float>(GclkMultiplier1220(d)));
}

// Refresh multiples.

int32_t Refresh1(const StructBoardParam&, StructDispParam& d, float) {
  return (RedReg(d, 3) & 0x7F) + 1;
}
int32_t Refresh280(const StructBoardParam&, StructDispParam& d, float) {
  return Bit(RedReg(d, 3), 1) ? 64 : 32;
}
template <CountFn Rows>
int32_t RefreshRows(const StructBoardParam&, StructDispParam& d, float) {
  return Rows(d);
}

// How many whole scans fit the frame budget less K; a Cap other than 0 bounds
// the count.
template <int32_t K, int32_t Cap = 0>
int32_t RefreshByBudget(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  // Asked for in DCLK cycles to match the budget below. On chips 1230-1233 this call may also
  // rewrite entry 2.
  const int64_t scanLength = int64_t(ScanCount(board)) * GetLinePeriod(board, d, 1, frameRate);
  // A line of 0 cycles (an unusable register set) leaves one scan per frame.
  if (scanLength == 0) return 1;
  // A partial scan is dropped: a line of 97 with 32 scans takes 3104 cycles, and a budget of
  // 400000 holds 128 of them.
  const int32_t n = Sat(FrameBudget(d, K, true, frameRate) / scanLength);
  // The stretched line periods are rounded down, so a few more than 64 scans may fit and the cap
  // brings them back. K has to equal the number the chip's own line rule passes to FrameBudget, or
  // the stretch and this count would disagree.
  return Cap != 0 ? std::min(n, Cap) : n;
}

// Grey level counts, formed in 64 bits: refresh multiples of unusable register
// sets can be huge.

int64_t Refreshes(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  return int64_t(GetRefreshMultiple(board, d, frameRate));
}
int64_t Grey1(const StructBoardParam&, StructDispParam& d, float) {
  // The first factor is what Refresh1 returns, read straight from entry 3.
  return ((RedReg(d, 3) & 0x7F) + 1) * 4 * LowByte(RedReg(d, 7));
}
int64_t Grey261(const StructBoardParam&, StructDispParam& d, float) {
  return ((BlueReg(d, 0) & 0x7F) + 1) * 4 * (RedReg(d, 1) & 0x7F);
}
template <int64_t Levels>
int64_t GreyPerRefresh(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  return Refreshes(board, d, frameRate) * Levels;
}
int64_t Grey274(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  // One refresh adds no levels: 65 refreshes with 64 in entry 7 give 64 * 256 = 16384. Grey277
  // counts them all.
  return (4 * Refreshes(board, d, frameRate) - 4) * LowByte(RedReg(d, 7));
}
int64_t Grey275(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  return (4 * Refreshes(board, d, frameRate) - 4) * LowByte(RedReg(d, 5));
}
int64_t Grey277(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  return 4 * Refreshes(board, d, frameRate) * LowByte(RedReg(d, 5));
}
int64_t Grey1053(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  return (4 * Refreshes(board, d, frameRate) - 4) * LowByte(RedReg(d, 8));
}
int64_t Grey280(const StructBoardParam&, StructDispParam& d, float) {
  const int32_t m = Bit(RedReg(d, 3), 1) ? 2 : 1;
  const int32_t t = (RedReg(d, 3) >> 2) & 3;
  // Codes 0 and 3 both mean 2048. The factor of 2 goes with the 64 refreshes that Refresh280
  // returns for the same bit.
  return (t == 1 ? 4096 : t == 2 ? 8192 : 2048) * m;
}
int64_t Grey281(const StructBoardParam&, StructDispParam& d, float) {
  const int32_t m = Bit(RedReg(d, 3), 1) ? 2 : 1;
  const int32_t t = (RedReg(d, 3) >> 2) & 3;
  return (t == 0 ? 2048 : t == 2 ? 8192 : 4096) * m;
}
int64_t Grey525(const StructBoardParam&, StructDispParam& d, float) {
  return Bit(RedReg(d, 0), 13) ? 4096 : 65536;
}
int64_t Grey526(const StructBoardParam&, StructDispParam& d, float) {
  return Bit(RedReg(d, 0), 7) ? 16384 : 65536;
}
int64_t Grey530(const StructBoardParam&, StructDispParam& d, float) {
  return Bit(RedReg(d, 0), 7) ? 8192 : 16384;
}
int64_t Grey1048(const StructBoardParam&, StructDispParam&, float) { return 16384; }
template <CountFn Rows, CountFn Count>
int64_t Grey1054(const StructBoardParam&, StructDispParam& d, float) {
  // 64 rows with a lit count of 512 make 32768 levels.
  return Rows(d) * Count(d);
}
int64_t Grey1150(const StructBoardParam&, StructDispParam& d, float) {
  constexpr int32_t kCount[] = {4096, 16384, 2048, 8192};
  return kCount[(RedReg(d, 0) >> 5) & 3];
}
int64_t Grey1151(const StructBoardParam& board, StructDispParam& d, float) {
  constexpr int32_t kCount[] = {16384, 8192, 65536, 32768};
  const int32_t n = kCount[(RedReg(d, 0) >> 8) & 3];
  // More than 32 scan lines halve the count, so 16384 becomes 8192.
  return board.scanNum > 32 ? n / 2 : n;
}
int64_t Grey1220(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  // The second factor is the lit count Lit1220 returns in GCLK cycles.
  return Refreshes(board, d, frameRate) * (4 * (RedReg(d, 2) & 0x7F) + 4);
}
int64_t Grey1230(const StructBoardParam&, StructDispParam& d, float) {
  // The refresh count is read back from entry 1, where the ScanE0RefreshE1 preparation stores it
  // minus 1; the cap of 64 lets it fit in 6 bits. Until that preparation has run, the result
  // reflects whatever the tables held.
  return 4 * ((RedReg(d, 2) & 0x3F) + 1) * ((RedReg(d, 1) & 0x3F) + 1);
}
int64_t Grey1300(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  // As in Grey274, one refresh adds no levels.
  return (Refreshes(board, d, frameRate) - 1) * Lit1300(d);
}
int64_t Grey1301(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  return (Refreshes(board, d, frameRate) - 1) * Lit1301(d);
}
int64_t Grey1680(const StructBoardParam&, StructDispParam& d, float) {
  constexpr int32_t kCount[] = {65536, 32768, 16384, 8192, 4096, 2048, 1024, 1024};
  return kCount[(RedReg(d, 0) >> 13) & 7];
}
int64_t Grey1700(const StructBoardParam&, StructDispParam& d, float) {
  constexpr int32_t kCount[] = {65536, 32768, 16384, 8192};
  return kCount[(RedReg(d, 1) & 0xC) >> 2];
}
int64_t Grey1702(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  constexpr int32_t kBase[] = {512, 256, 128, 64};
  // With bit 2 set, 40 refreshes and code 1 this gives 2 * 40 * 256 = 20480.
  return (Bit(RedReg(d, 5), 2) ? 2 : 1) * Refreshes(board, d, frameRate) *
         kBase[(RedReg(d, 0) >> 12) & 3];
}

// One row per chip with register decoders, one column per decoded quantity. A
// null entry gives the quantity's plain value: ratio 1.0, line and lit 0,
// refresh multiple 1, the display's own grey level count.
struct DecoderRow {
  int code;
  // Null on the chips whose rules convert by the divider bytes. Their ratio then reads 1.0 even if
  // the two clocks differ, so it must not be used to convert their periods.
  float (*gclkRatio)(const StructDispParam&);
  int32_t (*linePeriod)(const StructBoardParam&, StructDispParam&, bool inDclk, float frameRate);
  int32_t (*litPeriod)(const StructBoardParam&, const StructDispParam&, bool inDclk);
  int32_t (*refreshMultiple)(const StructBoardParam&, StructDispParam&, float frameRate);
  int64_t (*grayLevels)(const StructBoardParam&, StructDispParam&, float frameRate);
};

// Chips that differ only in a number share a rule and pass the number as a template argument. In
// the CycleLine rows one count function feeds both the line and the lit period, so changing it in
// one column alone would make the two disagree.
constexpr DecoderRow kDecoderRows[] = {
    {1, RatioPllR5R6, PwmLine<Count1>, GclkLit<Lit4R7>, Refresh1, Grey1},
    {261, RatioPllR0G0, PwmLine<Count261>, GclkLit<Lit261>, RefreshByBudget<988>, Grey261},
    {271, nullptr, CycleLine<8, V138>, DividerLit<V138>, RefreshByBudget<989>, GreyPerRefresh<128>},
    {272, nullptr, CycleLine<8, V138>, DividerLit<V138>, RefreshByBudget<989>, GreyPerRefresh<128>},
    {273, nullptr, CycleLine<4, V74>, DividerLit<V74>, RefreshByBudget<989>, GreyPerRefresh<64>},
    {274, RatioPllR5R6, PwmLine<Count274>, GclkLit<Lit4R7>, RefreshByBudget<988>, Grey274},
    {275, RatioPllR3R4, PwmLine<Count275>, GclkLit<Lit4R5>, RefreshByBudget<988>, Grey275},
    {276, RatioPllR3R4, PwmLine<Count275>, GclkLit<Lit4R5>, RefreshByBudget<988>, Grey275},
    {277, Ratio277, PwmLine<Count275>, GclkLit<Lit4R5>, RefreshByBudget<988>, Grey277},
    {280, nullptr, Line280, DividerLit<Lit280>, Refresh280, Grey280},
    {281, Ratio281, Line281, GclkLit<Lit281>, Refresh280, Grey281},
    {282, Ratio277, PwmLine<Count275>, GclkLit<Lit4R5>, RefreshByBudget<988>, Grey277},
    {283, Ratio283, PwmLine<Count283>, GclkLit<Lit4R5>, RefreshByBudget<988>, Grey277},
    {525, nullptr, CycleLine<8, V525>, DividerLit<V525>, RefreshByBudget<834>, Grey525},
    {526, nullptr, CycleLine<8, V526>, DividerLit<V526>, RefreshByBudget<912>, Grey526},
    {530, nullptr, CycleLine<8, V530>, DividerLit<V530>, RefreshByBudget<912>, Grey530},
    {531, nullptr, CycleLine<8, V530>, DividerLit<V530>, RefreshByBudget<912>, Grey530},
    {533, nullptr, CycleLine<8, V530>, DividerLit<V530>, RefreshByBudget<912>, Grey530},
    {781, RatioPllR5R6, PwmLine<Count274>, GclkLit<Lit4R7>, RefreshByBudget<988>, Grey274},
    {782, nullptr, CycleLine<4, V74>, DividerLit<V74>, RefreshByBudget<989>, GreyPerRefresh<64>},
    {783, nullptr, CycleLine<8, V138>, DividerLit<V138>, RefreshByBudget<989>, GreyPerRefresh<128>},
    {1048, nullptr, CycleLine<8, V1048>, DividerLit<V1048>, RefreshByBudget<2171>, Grey1048},
    {1049, nullptr, CycleLine<8, V1049>, DividerLit<V1049>, RefreshByBudget<2171>, Grey1048},
    {1050, nullptr, CycleLine<8, V1050>, DividerLit<V1050>, RefreshByBudget<912>, Grey530},
    {1051, nullptr, CycleLine<8, V1049>, DividerLit<V1049>, RefreshByBudget<913>, Grey1048},
    {1052, nullptr, CycleLine<8, V1049>, DividerLit<V1049>, RefreshByBudget<913>, Grey1048},
    {1053, Ratio1053, PwmLine<Count1053>, GclkLit<Lit1053>, RefreshByBudget<913>, Grey1053},
    {1054, Ratio1054, Line1054<Rows1054>, Lit1054<LitCount1054>, RefreshRows<Rows1054>,
     Grey1054<Rows1054, LitCount1054>},
    {1055, Ratio1054, Line1054<Rows1055>, Lit1054<LitCount1055>, RefreshRows<Rows1055>,
     Grey1054<Rows1055, LitCount1055>},
    {1056, Ratio1053, PwmLine<Count1053>, GclkLit<Lit1053>, RefreshByBudget<913>, Grey1053},
    {1150, nullptr, CycleLine<0, V1150>, DividerLit<V1150>, RefreshByBudget<2448>, Grey1150},
    {1151, nullptr, CycleLine<0, V1151>, DividerLit<V1151>, RefreshByBudget<1836>, Grey1151},
    {1220, Ratio1220, Line1220, Lit1220, RefreshByBudget<843, 64>, Grey1220},
    {1230, Ratio1220, LineDp3264, Lit1220, RefreshByBudget<913, 64>, Grey1230},
    {1231, Ratio1220, LineDp3264, Lit1220, RefreshByBudget<913, 64>, Grey1230},
    {1232, Ratio1220, LineDp3264, Lit1220, RefreshByBudget<913, 64>, Grey1230},
    {1233, Ratio1220, LineDp3264, Lit1220, RefreshByBudget<913, 64>, Grey1230},
    {1300, Ratio1300, PwmLine<Count1300>, GclkLit<Lit1300>, RefreshByBudget<913>, Grey1300},
    {1301, Ratio1301, PwmLine<Count1301>, GclkLit<Lit1301>, RefreshByBudget<913>, Grey1301},
    {1680, nullptr, CycleLine<4, V1680>, DividerLit<V1680>, RefreshByBudget<1503>, Grey1680},
    {1700, nullptr, CycleLine<4, V1700>, DividerLit<V1700>, RefreshByBudget<2171>, Grey1700},
    {1701, nullptr, CycleLine<4, V1701>, DividerLit<V1701>, RefreshByBudget<2505>, Grey1700},
    {1702, Ratio1702, Line1702, GclkLit<Base1702>, RefreshByBudget<2839>, Grey1702},
};

}  // namespace

// The getters below return plain defaults for a chip without a row, so this tells a default from a
// decoded value.
bool HasRegisterDecoders(int icType) { return FindChipRow(kDecoderRows, icType) != nullptr; }

float GetGclkDivider(const StructBoardParam& board, const StructDispParam& d) {
  const DecoderRow* row = FindChipRow(kDecoderRows, board.icType);
  return row && row->gclkRatio ? row->gclkRatio(d) : 1.0f;
}

// An inDclk of 0 asks for GCLK cycles and any other value for DCLK cycles, as in GetLitPeriod.
int GetLinePeriod(const StructBoardParam& board, StructDispParam& d, int inDclk, float frameRate) {
  const DecoderRow* row = FindChipRow(kDecoderRows, board.icType);
  return row && row->linePeriod ? row->linePeriod(board, d, inDclk != 0, frameRate) : 0;
}

int GetLitPeriod(const StructBoardParam& board, const StructDispParam& d, int inDclk) {
  const DecoderRow* row = FindChipRow(kDecoderRows, board.icType);
  return row && row->litPeriod ? row->litPeriod(board, d, inDclk != 0) : 0;
}

int GetRefreshMultiple(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  const DecoderRow* row = FindChipRow(kDecoderRows, board.icType);
  return row && row->refreshMultiple ? row->refreshMultiple(board, d, frameRate) : 1;
}

int GetGrayLevelCount(const StructBoardParam& board, StructDispParam& d, float frameRate) {
  const DecoderRow* row = FindChipRow(kDecoderRows, board.icType);
  // Held to the int32 range.
  return Sat(row && row->grayLevels ? row->grayLevels(board, d, frameRate) : d.nGray);
}
