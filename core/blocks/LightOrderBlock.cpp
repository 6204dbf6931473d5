#include "core/blocks/LightOrderBlock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/blocks/CardDataLayout.h"
#include "core/cards/CardRecASIC.h"
#include "core/engine/ChipCatalogue.h"
#include "core/model/DisplayObject.h"

namespace {

constexpr int N = kLightOrderEntries;
using Table = std::array<uint16_t, N>;

// Single-wire chips whose colours take the slots the signal numbers name.
constexpr uint16_t kSignalSlotChips[] = {1792, 1793, 1798};

int32_t Div(int32_t a, int32_t b) { return b == 0 ? a : a / b; }
int32_t Mod(int32_t a, int32_t b) { return b == 0 ? 0 : a % b; }
int32_t Ceil(int32_t a, int32_t b) {
  if (b == 0) b = 1;
  return static_cast<int32_t>(std::ceil(static_cast<double>(a) / b));
}

// A copy of a light-order table with the positions the jump table leaves out
// (entry 0) skipped: every entry at or above such a position moves up one.
Table JumpAdjusted(const uint16_t* order, const uint8_t* jump) {
  Table copy;
  std::copy(order, order + N, copy.begin());
  for (int i = 0; i < N; ++i) {
    if (jump[i] != 0) continue;
    for (uint16_t& e : copy) {
      if (e >= i) ++e;
    }
  }
  return copy;
}

void Set(uint16_t* out, int32_t at, int32_t value) {
  if (at >= 0 && at < N) out[at] = static_cast<uint16_t>(value);
}

uint16_t At(const Table& t, int32_t i) { return i >= 0 && i < N ? t[i] : 0; }

// Entry i becomes the pair (2i, 2i + 1); widened from the top so nothing is
// overwritten before it is read.
void WidenToPairs(uint16_t* out, int count, int32_t second, bool swap) {
  count = std::min(count, N / 2);
  for (int i = count - 1; i >= 0; --i) {
    const int32_t e = out[i];
    Set(out, 2 * i, swap ? e + second : e);
    Set(out, 2 * i + 1, swap ? e : e + second);
  }
}

void SerialVariant(const StructBoardParam& B, const StructDataLayout& L, int32_t mw, int32_t chain,
                   uint16_t* out) {
  const int32_t W = B.width;
  const int32_t k = std::max<int32_t>(Div(mw, W), 1);
  const int32_t n = std::min<int32_t>(W * B.breakNum, N);
  const int32_t u = L.psram_unit_p * Ceil(L.pix_num_one_unit_in_img_buf, L.psram_unit_p);
  const int32_t h = std::max<int32_t>(chain / k, 1);
  const bool downward = B.connDir == 0 || B.connDir == 2;
  int32_t c = 0;
  for (int32_t i = 0; i < chain; ++i) {
    out[i] = 0;
    if (B.tbl_JumpOrder[i % h] == 0) continue;
    const int32_t want = Mod(c, n);
    for (int32_t j = 0; j < n; ++j) {
      if (B.tbl_LightOrder[j] != want) continue;
      int32_t t = i / h;
      if (downward) t = k - t - 1;
      Set(out, i, Mod(j, W) + (t + k * Div(j, W)) * u);
      break;
    }
    ++c;
  }
  if (B.bDoubleClk) WidenToPairs(out, chain, 0, false);
}

void ModuleVariant(const StructBoardParam& B, int32_t mw, int32_t chain, uint16_t* out) {
  const int32_t W = B.width;
  if (W <= 0) return;
  const int32_t k = W < mw ? mw / W : 1;
  const int32_t n = W * B.breakNum;
  const int32_t per = chain / k;
  const Table A = JumpAdjusted(B.tbl_LightOrder, B.tbl_JumpOrder);
  // connDir 1 or 3, or any value beyond 0..3, numbers the modules upward.
  const bool downward = B.connDir == 0 || B.connDir == 2;
  const int32_t positions = std::min<int32_t>(n * k, N);
  for (int32_t p = 0; p < positions; ++p) {
    const int32_t m = p % (k * W);
    const int32_t i = m % W + W * (p / (k * W));
    if (i >= n) continue;
    const int32_t module = downward ? k - m / W - 1 : m / W;
    Set(out, p, At(A, i) + module * per);
  }
}

void ParallelFront(const CCardRecASIC& card, const StructBoardParam& B, const StructDataLayout& L,
                   uint16_t* out) {
  const int32_t W = B.width;
  const int32_t s = B.scanNum;
  const int32_t sw = card.GetSpanWidth(false, B);
  if (s <= 0 || W <= 0 || sw <= 0 || B.breakNum == 0) return;
  const Table A = JumpAdjusted(B.tbl_LightOrder, B.tbl_JumpOrder);
  const Table Bt = JumpAdjusted(B.tbl_LightOrder_B, B.tbl_JumpOrder_B);
  const int32_t v = W / s;
  const int32_t unit = L.pix_num_one_unit_in_img_buf;
  const int32_t end = std::min<int32_t>(L.L_num_pw * sw, N * s);
  for (int32_t sum = 0; sum < end; sum += s) {
    const int32_t inSpan = sum % sw;
    int32_t entry = 0;
    if (B.bDoubleClk) {
      const int32_t second = inSpan / W == 0 ? 0 : 1;
      const int32_t X = second ? At(Bt, (sum % W) / s) : At(A, (sum % W) / s);
      entry =
          (second + sum / sw / (2 * B.breakNum) * (sw / W)) * unit + 2 * X + ((sum / W / 2) & 1);
    } else {
      entry = ((sum / sw / B.breakNum) * (sw / W) + inSpan / W) * unit +
              At(A, ((sum / sw) % B.breakNum) * v + (sum % W) / s);
    }
    Set(out, sum / s, entry);
  }
}

void ParallelBehind(const CCardRecASIC& card, const StructBoardParam& B, const StructDispParam& D,
                    const StructClockParam& C, const StructDataLayout& L, uint16_t* out) {
  constexpr uint16_t kLeftOut = 255;
  Table P{};
  for (int i = 0; i < N; ++i) {
    if (B.tbl_LightOrder[i] < N) P[B.tbl_LightOrder[i]] = static_cast<uint16_t>(i);
  }
  Table Q{};
  for (int i = 0, next = 0; i < N; ++i) Q[i] = B.tbl_JumpOrder[i] != 0 ? P[next++] : kLeftOut;

  int32_t M = 16, R = 0;
  switch (B.uDataType) {
    case 4:
      M = 16, R = 16;
      break;
    case 5:
      M = 12, R = 16;
      break;
    case 6:
      M = 8, R = 8;
      break;
    case 7:
      M = 4, R = 4;
      break;
    case 8:
      M = 2, R = 2;
      break;
    case 9:
      M = 1, R = 1;
      break;
    default:
      break;
  }
  const int32_t p = L.psram_unit_p;
  const int32_t v = Div(B.width, B.scanNum);
  const int32_t J = Ceil(v, L.pix_unit) * Ceil(L.pix_unit, p);
  const int32_t g = MaxPortChainLength(card, B, C, true) / 3;
  const int32_t group = p * J;
  // The places of the PSRAM word a break group's v pixels take, in order.
  std::vector<bool> mark(static_cast<size_t>(std::max<int32_t>(B.breakNum * group, 0)), false);
  for (int32_t b = 0; b < B.breakNum; ++b) {
    for (int32_t j = b * group; j < b * group + v && j < static_cast<int32_t>(mark.size()); ++j) {
      mark[j] = true;
    }
  }
  std::vector<int32_t> marked;
  for (size_t j = 0; j < mark.size(); ++j) {
    if (mark[j]) marked.push_back(static_cast<int32_t>(j));
  }
  for (int32_t q = 0; q < g; ++q) {
    if (Q[q] >= marked.size()) continue;
    const int32_t j = marked[Q[q]];
    const int32_t O = Mod(j, p) * 3 + L.psram_unit_c * Div(j, p) * 8 - Mod(Mod(j, p), M) * 2;
    const int32_t x = 3 * q - 2 * (q % M);
    Set(out, x, O);
    Set(out, x + M, O + R);
    Set(out, x + 2 * M, O + 2 * R);
  }
  if (B.bDoubleClk) {
    WidenToPairs(out, 3 * g, L.psram_unit_c * L.nBit_width_psram * J, D.tbl_portClk[0] != 0);
  }
}

void SingleWireVariant(const StructBoardParam& B, const StructClockParam& C,
                       const StructDataLayout& L, uint16_t* out) {
  const int32_t b = C.uCodeBits;
  const int32_t q = b == 8 ? 32 : 48;
  const bool bySignal = std::find(std::begin(kSignalSlotChips), std::end(kSignalSlotChips),
                                  B.icType) != std::end(kSignalSlotChips);
  const int32_t slots[3] = {bySignal ? B.ch1SigNo : 0, bySignal ? B.ch2SigNo : 1,
                            bySignal ? B.ch3SigNo : 2};
  for (int32_t i = 0; i < L.psram_unit_p && i < N; ++i) {
    const int32_t base = B.tbl_LightOrder[i] * q;
    for (int32_t c = 0; c < 3; ++c) {
      const int32_t first = 3 * b * i + slots[c] * b;
      for (int32_t k = 0; k < b; ++k) {
        Set(out, first + (C.uOptG != 0 ? k : b - 1 - k), base + c * b + k);
      }
    }
  }
}

}  // namespace

void BuildLightOrderData(const CCardRecASIC& card, uint16_t* out, const DisplayObject& display) {
  std::fill(out, out + N, 0);
  const StructBoardParam& B = display.BoardParamOf(card);
  const StructDispParam& D = display.DispParamOf(card);
  const StructClockParam& C = display.clockParam;
  StructDataLayout L;
  ComputeDataLayout(card, display, L);
  const int32_t mw = card.MaxPortWidth();
  const int32_t chain = MaxPortChainLength(card, B, C, true);
  if (DataKindOf(C) == ChipDataKind::SingleWire) {
    SingleWireVariant(B, C, L, out);
  } else if (IsPwmChip(B.icType)) {
    ModuleVariant(B, mw, chain, out);
  } else if (B.uDataType != 0) {
    if (IsLightOrderFront(B)) {
      ParallelFront(card, B, L, out);
    } else {
      ParallelBehind(card, B, D, C, L, out);
    }
  } else if (IsLightOrderFront(B)) {
    ModuleVariant(B, mw, chain, out);
  } else {
    SerialVariant(B, L, mw, chain, out);
  }
}
