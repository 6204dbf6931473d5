#include "core/engine/RegisterDecoders.h"

#include <algorithm>
#include <cmath>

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
  return std::max(
      {field(ColourReg(d, 0, k)), field(ColourReg(d, 1, k)), field(ColourReg(d, 2, k))});
}

struct Dividers {
  int32_t nD;
  int32_t nG;
};
Dividers DividersOf(const StructDispParam& d) {
  return {DividerByteOfIndex(d.uDclk), DividerByteOfIndex(d.uGclk)};
}
// GCLK cycles in DCLK cycles and back, truncating int32 arithmetic.
int32_t ToD(int32_t x, const Dividers& n) { return Sat(Div64Or1(int64_t(x) * n.nG, n.nD)); }
int32_t ToG(int32_t x, const Dividers& n) { return Sat(Div64Or1(int64_t(x) * n.nD, n.nG)); }

// A ratio of 0 (a zero register numerator) would divide by zero; the
// divisions count it as 1 like the chips' "or 1" fields.
float UsableRatio(float rho) { return (rho > 0.0f && std::isfinite(rho)) ? rho : 1.0f; }

int32_t PwmPattern(int32_t g, int32_t lineBlank, float rho, bool inDclk) {
  const float fg = static_cast<float>(g);
  const float fl = static_cast<float>(lineBlank);
  if (inDclk) return TruncToInt(fg / UsableRatio(rho) + fl);
  return TruncToInt(fg + fl * rho);
}

int32_t CyclePattern(int32_t v, int32_t c, int32_t lineBlank, const Dividers& n, bool inDclk) {
  if (inDclk) return Sat(int64_t(lineBlank) + ToD(v, n) + c);
  return Sat(int64_t(v) + ToG(Sat(int64_t(lineBlank) + c), n));
}

// PLL ratio tables of chips 1, 261, 274-276, 781.
float PllRatio(int32_t a, int32_t b, int32_t dclkHz) {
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
  if (dclkHz > 7999999) return sel == 3 ? t1() : sel == 2 ? t2() : t4();
  return sel == 3 ? t2() : sel == 2 ? t4() : t3();
}

// 2^e of a two-bit register field.
float Pow2(int32_t e) { return static_cast<float>(1u << (e & 3)); }

int32_t ScanCount(const StructBoardParam& board) { return board.scanNum; }

bool InRange(int code, int first, int last) { return code >= first && code <= last; }
bool IsDp3264Group(int code) { return InRange(code, 1230, 1233); }

// Budget K of the chips whose refresh multiple is the frame budget over the
// scan length.
struct BudgetRow {
  int first;
  int last;
  int32_t k;
};
constexpr BudgetRow kRefreshBudgets[] = {
    {261, 261, 988},    {274, 277, 988},    {282, 283, 988},    {781, 781, 988},
    {271, 273, 989},    {782, 783, 989},    {525, 525, 834},    {526, 526, 912},
    {530, 531, 912},    {533, 533, 912},    {1050, 1050, 912},  {1051, 1053, 913},
    {1056, 1056, 913},  {1230, 1233, 913},  {1300, 1301, 913},  {1048, 1049, 2171},
    {1700, 1700, 2171}, {1150, 1150, 2448}, {1151, 1151, 1836}, {1220, 1220, 843},
    {1680, 1680, 1503}, {1701, 1701, 2505}, {1702, 1702, 2839},
};

const BudgetRow* FindBudget(int code) {
  for (const BudgetRow& row : kRefreshBudgets) {
    if (InRange(code, row.first, row.last)) return &row;
  }
  return nullptr;
}

// GCLK count v of the chips whose line is the cycle pattern, and its blank
// constant c. Each chip selects v from its own register fields.
struct CycleRule {
  int first;
  int last;
  int32_t c;
  int32_t (*v)(const StructDispParam&);
};

int32_t V138(const StructDispParam&) { return 138; }
int32_t V74(const StructDispParam&) { return 74; }
int32_t V525(const StructDispParam& d) {
  constexpr int32_t kWide[] = {1023, 4092, 16368, 65536};
  constexpr int32_t kNarrow[] = {63, 252, 1008, 4096};
  const int sel = (RedReg(d, 0) >> 11) & 3;
  return Bit(RedReg(d, 0), 13) ? kNarrow[sel] : kWide[sel];
}
int32_t V526(const StructDispParam& d) {
  const bool b6 = Bit(RedReg(d, 0), 6), b7 = Bit(RedReg(d, 0), 7);
  if (!b6 && !b7) return 1025;
  if (b6 && b7) return 257;
  return 513;
}
int32_t V530(const StructDispParam& d) {
  const bool b6 = Bit(RedReg(d, 0), 6), b10 = Bit(RedReg(d, 1), 10);
  if (!b6 && !b10) return 513;
  if (b6 && b10) return 129;
  return 257;
}
int32_t V1048(const StructDispParam& d) {
  constexpr int32_t kPlain[] = {1027, 515, 259, 131};
  constexpr int32_t kLong[] = {1041, 529, 273, 145};
  const int sel = (RedReg(d, 0) >> 13) & 3;
  return Bit(RedReg(d, 3), 3) ? kLong[sel] : kPlain[sel];
}
int32_t V1049(const StructDispParam& d) {
  constexpr int32_t kV[] = {67, 515, 259, 131};
  return kV[(RedReg(d, 0) >> 13) & 3];
}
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
  return 17 + (Bit(RedReg(d, 2), 2) ? h : 2 * h);
}
int32_t V1701(const StructDispParam& d) {
  constexpr int32_t kW[] = {1024, 512, 256, 128};
  constexpr int32_t kShortW[] = {256, 128, 64, 32};
  constexpr int32_t kD[4][8] = {
      {0, 0, 1, 0, 0, 0, 0, 0},
      {3, 1, 0, 2, 0, 0, 0, 0},
      {6, 2, 0, 3, 4, 0, 0, 0},
      {12, 4, 0, 5, 6, 8, 10, 0},
  };
  const int sel = (RedReg(d, 0) >> 12) & 3;
  if (Bit(RedReg(d, 2), 15)) {
    return 17 + kShortW[sel] + kD[(RedReg(d, 0) >> 14) & 3][(RedReg(d, 4) >> 12) & 7];
  }
  const int32_t w = Bit(RedReg(d, 2), 2) ? kW[sel] / 2 : kW[sel];
  return 17 + w;
}

constexpr CycleRule kCycleRules[] = {
    {271, 272, 8, V138},    {783, 783, 8, V138},    {273, 273, 4, V74},     {782, 782, 4, V74},
    {525, 525, 8, V525},    {526, 526, 8, V526},    {530, 531, 8, V530},    {533, 533, 8, V530},
    {1048, 1048, 8, V1048}, {1049, 1049, 8, V1049}, {1051, 1052, 8, V1049}, {1050, 1050, 8, V1050},
    {1150, 1150, 0, V1150}, {1151, 1151, 0, V1151}, {1680, 1680, 4, V1680}, {1700, 1700, 4, V1700},
    {1701, 1701, 4, V1701},
};

const CycleRule* FindCycleRule(int code) {
  for (const CycleRule& rule : kCycleRules) {
    if (InRange(code, rule.first, rule.last)) return &rule;
  }
  return nullptr;
}

int32_t FieldW281(int32_t y) {
  const int32_t t = (y >> 2) & 3;
  return t == 1 ? 64 : t == 2 ? 128 : 32;
}

int32_t Base1702(const StructDispParam& d) {
  constexpr int32_t kB[] = {520, 264, 136, 72};
  return kB[(RedReg(d, 0) >> 12) & 3];
}

// Grey clock count of the PWM-pattern chips' line.
bool PwmLineCount(int code, const StructDispParam& d, int32_t& g) {
  auto m7 = [&] { return MaxOfEntry(d, 7, [](int32_t x) { return x & 31; }); };
  auto m8 = [&] { return MaxOfEntry(d, 8, [](int32_t x) { return x & 31; }); };
  auto m9 = [&] { return MaxOfEntry(d, 9, [](int32_t x) { return x & 15; }); };
  switch (code) {
    case 1:
      g = 4 * LowByte(RedReg(d, 7)) +
          2 * ((RedReg(d, 10) & 31) + (RedReg(d, 9) & 31) + (RedReg(d, 11) & 15)) + 1;
      return true;
    case 274:
    case 781:
      g = 4 * LowByte(RedReg(d, 7)) +
          2 * ((RedReg(d, 14) & 31) + (RedReg(d, 13) & 31) + (RedReg(d, 15) & 15)) + 1;
      return true;
    case 261: {
      int32_t q = 0, a = 0, dd = 0;
      for (int k : {4, 6, 8}) {
        const uint32_t bk = static_cast<uint32_t>(BlueReg(d, k));
        q = std::max(q, static_cast<int32_t>(((bk << 3) & 0x3F) | ((GreenReg(d, k) >> 14) & 3)));
        a = std::max(a, (GreenReg(d, k) >> 9) & 31);
      }
      for (int k : {5, 7, 9}) dd = std::max(dd, BlueReg(d, k) & 15);
      g = 4 * (RedReg(d, 1) & 0x7F) + 2 * (dd + a + q) + 1;
      return true;
    }
    case 275:
    case 276:
    case 277:
    case 282:
      g = 4 * LowByte(RedReg(d, 5)) + 2 * (m7() + m9() + m8()) + 1;
      return true;
    case 283:
      g = 4 * LowByte(RedReg(d, 5)) + 2 * (m7() + 2 * m9() + m8()) + 1;
      return true;
    case 1053:
    case 1056: {
      int32_t best = 0;
      for (int c = 0; c < 3; ++c) {
        const int32_t v = (ColourReg(d, c, 9) & 3) +
                          2 * ((ColourReg(d, c, 14) & 31) + 2 * LowByte(ColourReg(d, c, 8)) +
                               (ColourReg(d, c, 13) & 31) + (ColourReg(d, c, 15) & 15));
        best = c == 0 ? v : std::max(best, v);
      }
      g = 3 + best;
      return true;
    }
    case 1300: {
      const int32_t b = TruncToInt(1024.0 / Pow2((RedReg(d, 4) >> 2) & 3));
      g = b + 2 * MaxOfEntry(d, 1, [](int32_t x) { return x & 31; }) + 16;
      return true;
    }
    case 1301: {
      const int32_t b = TruncToInt(1024.0 / Pow2(RedReg(d, 1) & 3));
      int32_t c = 0;
      for (int col = 0; col < 3; ++col) {
        const int32_t v = (ColourReg(d, col, 4) & 31) + 2 * ((ColourReg(d, col, 5) >> 4) & 15) +
                          (ColourReg(d, col, 2) & 31);
        c = col == 0 ? v : std::max(c, v);
      }
      g = b + 2 * (c + 8);
      return true;
    }
    default:
      return false;
  }
}

int32_t LinePeriod280(const StructBoardParam& board, const StructDispParam& d, bool inDclk) {
  const Dividers n = DividersOf(d);
  const int32_t clockDivider = inDclk ? n.nD : n.nG;
  const float xf = std::ceil(79166.664f / static_cast<float>(OrOne(clockDivider)) / 1000.0f);
  const int32_t x = std::max(1, TruncToInt(xf));
  const int32_t t = (RedReg(d, 3) >> 2) & 3;
  const int32_t f = t == 1 ? 75 : t == 2 ? 139 : 43;
  int32_t g = inDclk ? ToD(f, n) : f;
  if (RedReg(d, 16) != 0) {
    g = g + x;
  } else {
    const int32_t rows = Bit(RedReg(d, 3), 1) ? 64 : 32;
    const int32_t m = DivOr1(FrameBudget(d, 840, inDclk), ScanCount(board) * rows);
    g = x + g < m ? m : x + g;
  }
  return std::min(g, 255);
}

int32_t LinePeriod281(const StructBoardParam& board, const StructDispParam& d, bool inDclk) {
  const float rho = GetGclkDivider(board, d);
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
  const int32_t r = DivOr1(FrameBudget(d, 840, true), rows * ScanCount(board));
  if (inDclk) return r;
  return TruncToInt(static_cast<float>(r) * rho);
}

int32_t RowsOf1054(int code, const StructDispParam& d) {
  const int32_t t = (RedReg(d, 1) >> 6) & 3;
  if (t == 2) return 32;
  if (code == 1055 && t == 3) return 128;
  return 64;
}

int32_t GclkPerDclk1054(const StructDispParam& d) { return ((RedReg(d, 5) >> 5) & 7) + 1; }

int32_t LitCount1054(int code, const StructDispParam& d) {
  constexpr int32_t k1054[] = {128, 256, 512, 1024};
  constexpr int32_t k1055[] = {64, 128, 256, 512};
  const int sel = (RedReg(d, 5) >> 3) & 3;
  return code == 1054 ? k1054[sel] : k1055[sel];
}

int32_t LinePeriod1220(const StructBoardParam& board, const StructDispParam& d, bool inDclk) {
  const int32_t q = (RedReg(d, 4) & 7) + 1;
  const int32_t s = ScanCount(board);
  int32_t c = Sat(
      ((RedReg(d, 2) & 0x7F) * 4 + 4 + 2 * ((RedReg(d, 3) & 15) + ((RedReg(d, 3) >> 4) & 15)) + 4) /
          q +
      int64_t(d.nLineBlankLen));
  const int32_t budget = FrameBudget(d, 843, true);
  if (Div64Or1(budget, int64_t(c) * s) > 64) c = DivOr1(budget, s * 64);
  return inDclk ? c : Sat(int64_t(q) * c);
}

// Chips 1230-1233 fit at most 64 scans in a frame: a shorter line stretches
// to fill the frame and the chip's lit-time register (entry 2) follows.
int32_t LinePeriodDp3264(const StructBoardParam& board, StructDispParam& d, bool inDclk) {
  const int32_t q = (RedReg(d, 4) & 7) + 1;
  const int32_t s = ScanCount(board);
  const int32_t L = d.nLineBlankLen;
  const int32_t b = 2 * ((RedReg(d, 3) & 15) + ((RedReg(d, 3) >> 4) & 15)) + 4;
  int32_t period = Sat(((RedReg(d, 2) & 0x7F) * 4 + 4 + b) / q + int64_t(L));
  const int32_t budget = FrameBudget(d, 913, true);
  if (Div64Or1(budget, int64_t(period) * s) > 64) {
    period = DivOr1(budget, s * 64);
    const int64_t c = std::min<int64_t>(64, (int64_t(q) * (int64_t(period) - L) - b) / 4);
    for (int32_t* table : {d.tbl_DriverRegRed, d.tbl_DriverRegGreen, d.tbl_DriverRegBlue}) {
      table[2] = Sat((table[2] & 0xFF80) + c - 1);
    }
  }
  return inDclk ? period : Sat(int64_t(q) * period);
}

// Lit count in GCLK cycles of the chips whose lit period is a GCLK value.
bool LitGclkValue(int code, const StructDispParam& d, int32_t& value) {
  switch (code) {
    case 1:
    case 274:
    case 781:
      value = 4 * LowByte(RedReg(d, 7));
      return true;
    case 261:
      value = 4 * (RedReg(d, 1) & 0x7F);
      return true;
    case 275:
    case 276:
    case 277:
    case 282:
    case 283:
      value = 4 * LowByte(RedReg(d, 5));
      return true;
    case 1053:
    case 1056:
      value = 4 * LowByte(RedReg(d, 8)) + (RedReg(d, 9) & 3) + 3;
      return true;
    case 1300:
      value = TruncToInt(1024.0 / Pow2((RedReg(d, 4) >> 2) & 3));
      return true;
    case 1301:
      value = TruncToInt(1024.0 / Pow2(RedReg(d, 1) & 3));
      return true;
    case 1702:
      value = Base1702(d);
      return true;
    case 281:
      value = FieldW281(GreenReg(d, 3));
      return true;
    default:
      return false;
  }
}

}  // namespace

float GetGclkDivider(const StructBoardParam& board, const StructDispParam& d) {
  const int code = board.icType;
  switch (code) {
    case 1:
    case 274:
    case 781:
      return PllRatio(RedReg(d, 5), RedReg(d, 6), DclkOfIndex(d.uDclk));
    case 261:
      return PllRatio(RedReg(d, 0), GreenReg(d, 0), DclkOfIndex(d.uDclk));
    case 275:
    case 276:
      return PllRatio(RedReg(d, 3), RedReg(d, 4), DclkOfIndex(d.uDclk));
    case 277:
    case 282: {
      int32_t m = RedReg(d, 4) & 3;
      if (m == 3) m = 4;
      // A zero denominator counts as 1, as the other chips' fields do.
      const int32_t den = OrOne((m * (RedReg(d, 2) & 31)) & 0xFF);
      return static_cast<float>(RedReg(d, 3) & 31) / static_cast<float>(den);
    }
    case 281: {
      const int32_t t = (RedReg(d, 13) >> 8) & 3;
      const int32_t q = t == 2 ? 2 : t == 3 ? 4 : 1;
      return static_cast<float>(OrOne(RedReg(d, 12) & 31)) /
             static_cast<float>(OrOne(RedReg(d, 13) & 31) * q);
    }
    case 283:
      return static_cast<float>(OrOne((RedReg(d, 2) >> 3) & 31)) /
             static_cast<float>(OrOne((RedReg(d, 2) >> 1) & 3));
    case 1053:
    case 1056: {
      const int32_t t = RedReg(d, 6) & 3;
      const int32_t q = t == 2 ? 2 : t == 3 ? 4 : 1;
      return static_cast<float>(OrOne(RedReg(d, 5) & 31)) /
             static_cast<float>(OrOne(RedReg(d, 4) & 31) * q);
    }
    case 1054:
    case 1055:
      return static_cast<float>(GclkPerDclk1054(d));
    case 1220:
    case 1230:
    case 1231:
    case 1232:
    case 1233:
      return static_cast<float>((RedReg(d, 4) & 7) + 1);
    case 1300: {
      const int32_t r8 = RedReg(d, 8);
      return static_cast<float>(((r8 >> 1) & 7) + 9) / (Pow2((r8 >> 6) & 3) * Pow2((r8 >> 4) & 3));
    }
    case 1301: {
      const int32_t r13 = RedReg(d, 13);
      auto u = [](int32_t x) { return (x & 3) == 1 ? 2.0f : (x & 3) == 2 ? 4.0f : 1.0f; };
      return static_cast<float>(((r13 >> 1) & 7) + 9) / (u(r13 >> 6) * u(r13 >> 4));
    }
    case 1702:
      return static_cast<float>((RedReg(d, 4) & 15) + 1) /
             static_cast<float>(((RedReg(d, 4) >> 6) & 3) + 1);
    default:
      return 1.0f;
  }
}

int GetLinePeriod(const StructBoardParam& board, StructDispParam& d, int inDclk) {
  const int code = board.icType;
  const bool dclk = inDclk != 0;
  int32_t g = 0;
  if (PwmLineCount(code, d, g))
    return PwmPattern(g, d.nLineBlankLen, GetGclkDivider(board, d), dclk);
  if (const CycleRule* rule = FindCycleRule(code)) {
    return CyclePattern(rule->v(d), rule->c, d.nLineBlankLen, DividersOf(d), dclk);
  }
  switch (code) {
    case 1702: {
      const float rho = GetGclkDivider(board, d);
      const int32_t b = Base1702(d);
      if (dclk) {
        return Sat(int64_t(TruncToInt(static_cast<float>(b) / UsableRatio(rho))) + d.nLineBlankLen +
                   4);
      }
      return TruncToInt(rho * (static_cast<float>(d.nLineBlankLen) + 4.0f) + static_cast<float>(b));
    }
    case 280:
      return LinePeriod280(board, d, dclk);
    case 281:
      return LinePeriod281(board, d, dclk);
    case 1054:
    case 1055: {
      const int32_t r = DivOr1(FrameBudget(d, 913, true), ScanCount(board) * RowsOf1054(code, d));
      return dclk ? r : Sat(int64_t(GclkPerDclk1054(d)) * r);
    }
    case 1220:
      return LinePeriod1220(board, d, dclk);
    default:
      if (IsDp3264Group(code)) return LinePeriodDp3264(board, d, dclk);
      return 0;
  }
}

int GetLitPeriod(const StructBoardParam& board, const StructDispParam& d, int inDclk) {
  const int code = board.icType;
  const bool dclk = inDclk != 0;
  int32_t value = 0;
  if (LitGclkValue(code, d, value)) {
    if (!dclk) return value;
    return TruncToInt(static_cast<float>(value) / UsableRatio(GetGclkDivider(board, d)));
  }
  if (const CycleRule* rule = FindCycleRule(code)) {
    const int32_t v = rule->v(d);
    return dclk ? ToD(v, DividersOf(d)) : v;
  }
  if (code == 280) {
    const int32_t t = (RedReg(d, 3) >> 2) & 3;
    const int32_t f = t == 1 ? 75 : t == 2 ? 139 : 43;
    return dclk ? ToD(f, DividersOf(d)) : f;
  }
  if (code == 1054 || code == 1055) {
    const int32_t h = LitCount1054(code, d);
    return dclk ? h / GclkPerDclk1054(d) : h;
  }
  if (code == 1220 || IsDp3264Group(code)) {
    const int32_t v = 4 * (RedReg(d, 2) & 0x7F) + 4;
    if (!dclk) return v;
    return TruncToInt(static_cast<float>(v) / static_cast<float>((RedReg(d, 4) & 7) + 1));
  }
  return 0;
}

int GetRefreshMultiple(const StructBoardParam& board, StructDispParam& d) {
  const int code = board.icType;
  switch (code) {
    case 1:
      return (RedReg(d, 3) & 0x7F) + 1;
    case 280:
    case 281:
      return Bit(RedReg(d, 3), 1) ? 64 : 32;
    case 1054:
    case 1055:
      return RowsOf1054(code, d);
    default:
      break;
  }
  const BudgetRow* budget = FindBudget(code);
  if (!budget) return 1;
  const int64_t scanLength = int64_t(ScanCount(board)) * GetLinePeriod(board, d, 1);
  // A line of 0 cycles (an unusable register set) leaves one scan per frame.
  if (scanLength == 0) return 1;
  int32_t n = Sat(FrameBudget(d, budget->k, true) / scanLength);
  if (code == 1220 || IsDp3264Group(code)) n = std::min(n, 64);
  return n;
}

namespace {

int64_t GrayLevelCount64(const StructBoardParam& board, StructDispParam& d) {
  const int code = board.icType;
  auto c = [&] { return int64_t(GetRefreshMultiple(board, d)); };
  const int32_t r0 = RedReg(d, 0);
  switch (code) {
    case 1:
      return ((RedReg(d, 3) & 0x7F) + 1) * 4 * LowByte(RedReg(d, 7));
    case 261:
      return ((BlueReg(d, 0) & 0x7F) + 1) * 4 * (RedReg(d, 1) & 0x7F);
    case 271:
    case 272:
    case 783:
      return c() * 128;
    case 273:
    case 782:
      return c() * 64;
    case 274:
    case 781:
      return (4 * c() - 4) * LowByte(RedReg(d, 7));
    case 275:
    case 276:
      return (4 * c() - 4) * LowByte(RedReg(d, 5));
    case 277:
    case 282:
    case 283:
      return 4 * c() * LowByte(RedReg(d, 5));
    case 1053:
    case 1056:
      return (4 * c() - 4) * LowByte(RedReg(d, 8));
    case 280:
    case 281: {
      const int32_t m = Bit(RedReg(d, 3), 1) ? 2 : 1;
      const int32_t t = (RedReg(d, 3) >> 2) & 3;
      if (code == 280) return (t == 1 ? 4096 : t == 2 ? 8192 : 2048) * m;
      return (t == 0 ? 2048 : t == 2 ? 8192 : 4096) * m;
    }
    case 525:
      return Bit(r0, 13) ? 4096 : 65536;
    case 526:
      return Bit(r0, 7) ? 16384 : 65536;
    case 530:
    case 531:
    case 533:
    case 1050:
      return Bit(r0, 7) ? 8192 : 16384;
    case 1048:
    case 1049:
    case 1051:
    case 1052:
      return 16384;
    case 1054:
    case 1055:
      return RowsOf1054(code, d) * LitCount1054(code, d);
    case 1150: {
      constexpr int32_t kCount[] = {4096, 16384, 2048, 8192};
      return kCount[(r0 >> 5) & 3];
    }
    case 1151: {
      // Indexed by bits 9 and 8 of entry 0.
      constexpr int32_t kCount[] = {16384, 8192, 65536, 32768};
      const int32_t n = kCount[(r0 >> 8) & 3];
      return board.scanNum > 32 ? n / 2 : n;
    }
    case 1220:
      return c() * (4 * (RedReg(d, 2) & 0x7F) + 4);
    case 1230:
    case 1231:
    case 1232:
    case 1233:
      return 4 * ((RedReg(d, 2) & 0x3F) + 1) * ((RedReg(d, 1) & 0x3F) + 1);
    case 1300:
      return (c() - 1) * TruncToInt(1024.0 / Pow2((RedReg(d, 4) >> 2) & 3));
    case 1301:
      return (c() - 1) * TruncToInt(1024.0 / Pow2(RedReg(d, 1) & 3));
    case 1680: {
      constexpr int32_t kCount[] = {65536, 32768, 16384, 8192, 4096, 2048, 1024, 1024};
      return kCount[(r0 >> 13) & 7];
    }
    case 1700:
    case 1701: {
      constexpr int32_t kCount[] = {65536, 32768, 16384, 8192};
      return kCount[(RedReg(d, 1) & 0xC) >> 2];
    }
    case 1702: {
      constexpr int32_t kBase[] = {512, 256, 128, 64};
      return (Bit(RedReg(d, 5), 2) ? 2 : 1) * c() * kBase[(r0 >> 12) & 3];
    }
    default:
      return d.nGray;
  }
}

}  // namespace

int GetGrayLevelCount(const StructBoardParam& board, StructDispParam& d) {
  // Refresh multiples of unusable register sets can be huge: the products
  // are formed in 64 bits and held to the int32 range.
  return Sat(GrayLevelCount64(board, d));
}
