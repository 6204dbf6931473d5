/*
 * Decides which bits each sub-frame shows and for how many units, from compact tables of bit
 * depth, mode and sub-frame count. Slice layouts and two-slice pairs are separate sets, each built
 * once on first use: most entries are generated, then hand-written ones replace those with the
 * same key. The finished maps are static and stay unchanged, so returned references and pointers
 * remain valid. Callers first turn nGray into a depth, with ShiftLayoutBits for ShiftChipLayout
 * and RegisterShiftBits for RegisterShiftPairs. A sub-frame count without an entry gets the
 * default layout in the first set and nullptr in the second.
 */
#include "core/engine/ShiftChipLayouts.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace {

// Cannot clash with a real key, since the listed sub-frame counts start at 1.
constexpr int kDefaultCase = 0;
// Only depths up to 13 bits have a cell for this mode; CellMode sends deeper ones elsewhere.
constexpr int kOtherMode = 3;

struct LayoutCase {
  // Also the lookup key for an entry of cases; a default layout is stored under kDefaultCase
  // instead and uses this only as its size.
  int subframes;
  int slices;  // per sub-frame
};

// One (depth, uMode) cell: its own sub-frame counts, its default layout and
// the units R[b] its layouts give each bit (empty: generated from the
// largest case).
struct LayoutCell {
  int bits;
  int mode;
  std::vector<LayoutCase> cases;
  LayoutCase defaultLayout;
  std::vector<int> totals;
};

// Layouts given slice by slice: sub-frames separated by '|', "9x2" a slice
// of bit 9 shown for 2 units.
struct FixedLayout {
  int bits;
  int mode;
  int subframes;  // kDefaultCase for the default layout
  const char* slices;
};

const std::vector<LayoutCell>& LayoutCells() {
  static const std::vector<LayoutCell> cells = {
      {10, 0, {{1, 10}, {2, 8}, {8, 5}, {16, 3}, {24, 2}}, {4, 6}, {1, 1, 1, 1, 2, 2, 8, 8, 8, 16}},
      {10, 1, {{1, 10}, {2, 9}, {8, 7}, {16, 6}, {24, 4}}, {4, 8}, {}},
      {10, 2, {{9, 4}, {12, 3}}, {4, 9}, {}},
      {10, kOtherMode, {}, {1, 10}, {}},
      {11, 0, {{1, 11}, {2, 8}, {8, 5}, {16, 3}, {24, 2}}, {4, 6}, {}},
      {11, 1, {{1, 11}, {2, 9}, {8, 7}, {16, 6}, {32, 3}}, {4, 6}, {}},
      {11, 2, {{8, 9}, {12, 6}}, {6, 12}, {}},
      {11, kOtherMode, {}, {1, 11}, {}},
      {12,
       0,
       {{1, 12}, {2, 9}, {8, 5}, {16, 3}, {24, 2}},
       {4, 7},
       {1, 1, 1, 1, 1, 1, 2, 4, 4, 8, 8, 16}},
      {12, 1, {{1, 12}, {2, 10}, {8, 7}, {16, 6}, {32, 3}}, {4, 8}, {}},
      {12, 2, {{8, 9}, {12, 6}}, {6, 12}, {}},
      {12, kOtherMode, {}, {1, 12}, {}},
      {13, 0, {{1, 13}, {2, 10}, {8, 6}, {16, 4}, {20, 4}}, {4, 8}, {}},
      {13, 1, {{1, 13}, {2, 11}, {8, 8}, {16, 7}, {32, 4}}, {4, 9}, {}},
      {13, 2, {{8, 9}, {12, 6}}, {6, 12}, {}},
      {13, kOtherMode, {}, {1, 13}, {}},
      {14, 0, {{1, 14}, {2, 10}, {8, 6}, {16, 4}, {20, 4}}, {4, 8}, {}},
      {14, 1, {{1, 14}, {2, 11}, {8, 8}, {16, 7}, {32, 4}}, {4, 9}, {}},
      {14, 2, {{8, 9}, {12, 6}}, {6, 12}, {}},
      {15, 0, {{1, 15}, {2, 11}, {8, 6}, {16, 4}, {20, 4}}, {4, 8}, {}},
      {15, 1, {{1, 15}, {2, 11}, {8, 8}, {16, 7}, {32, 4}}, {4, 9}, {}},
      {15, 2, {{8, 9}, {12, 6}}, {6, 12}, {}},
      {16,
       0,
       {{1, 16}, {2, 11}, {8, 6}, {16, 4}, {20, 4}},
       {4, 8},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 8, 8, 16, 32}},
      {16, 1, {{1, 16}, {2, 12}, {8, 8}, {16, 7}, {32, 4}}, {4, 10}, {}},
      {16, 2, {{13, 6}}, {6, 13}, {}},
  };
  return cells;
}

const FixedLayout kFixedLayouts[] = {
    {10, 0, 1, "0 1 2 3 4x2 5x2 6x8 7x8 8x8 9x16"},
    {12, 0, 16,
     "0 9 11|1 10 11|2 9 11|3 10 11|4 9 11|5 10 11|6 9 11|7 10 11|8 9 11|6 10 11|7 9 11|"
     "8 10 11|7 9 11|8 10 11|7 9 11|8 10 11"},
    {12, 0, kDefaultCase,
     "0 4 7 8 9x2 10x2 11x4|1 6 7 8 9x2 10x2 11x4|2 5 7 8 9x2 10x2 11x4|3 6 7 8 9x2 10x2 11x4"},
    {16, 0, 16,
     "0 12 14 15x2|1 13 14 15x2|2 12 14 15x2|3 13 14 15x2|4 12 14 15x2|5 13 14 15x2|"
     "6 12 14 15x2|7 13 14 15x2|8 12 14 15x2|9 13 14 15x2|10 12 14 15x2|11 13 14 15x2|"
     "11 12 14 15x2|10 13 14 15x2|11 12 14 15x2|11 13 14 15x2"},
};

// The layouts that do not share their cell's totals, with the totals they
// are generated from.
struct ExceptionLayout {
  int bits;
  int mode;
  int subframes;
  int total;
};
// Each total equals sub-frames times slices, 16 * 4 = 64 and 4 * 8 = 32, so every slice of these
// layouts lasts one unit.
constexpr ExceptionLayout kExceptions[] = {{13, 0, 16, 64}, {15, 0, kDefaultCase, 32}};

// "0 4x2|1" becomes two sub-frames: bit 0 for 1 unit and bit 4 for 2, then bit 1 for 1. A trailing
// '|' would add an empty sub-frame, and a token that does not start with a number makes std::stoi
// throw.
SliceLayout ParseLayout(const char* text) {
  SliceLayout layout(1);
  std::string token;
  auto flush = [&] {
    if (token.empty()) return;
    const size_t x = token.find('x');
    const int bit = std::stoi(token.substr(0, x));
    const int repeat = x == std::string::npos ? 1 : std::stoi(token.substr(x + 1));
    layout.back().push_back({static_cast<uint8_t>(bit), static_cast<int16_t>(repeat)});
    token.clear();
  };
  for (const char* p = text; *p; ++p) {
    if (*p == ' ') {
      flush();
    } else if (*p == '|') {
      flush();
      layout.emplace_back();
    } else {
      token += *p;
    }
  }
  // No separator follows the last slice, so it is still pending here.
  flush();
  return layout;
}

// Units per bit summing to total: every bit starts with one unit and the bit
// with the longest unit (2^b / R[b]) keeps doubling its count.
std::vector<int> GenerateTotals(int bits, int total) {
  std::vector<int> r(bits, 1);
  int sum = bits;
  // A total no larger than bits leaves one unit per bit. For 10 bits and a total of 36 the result,
  // from bit 0 up, is 1 1 1 1 1 1 2 4 8 16.
  while (sum < total) {
    int best = 0;
    for (int b = 1; b < bits; ++b) {
      // On a tie the higher bit wins.
      if (double(1 << b) / r[b] >= double(1 << best) / r[best]) best = b;
    }
    // The last step may fall short of doubling so that the sum lands exactly on total: with 10
    // bits and a total of 12, bit 9 goes 1, 2, 3.
    const int add = std::min(r[best], total - sum);
    r[best] += add;
    sum += add;
  }
  return r;
}

// Lays totals out as `subframes` sub-frames of `slices` slices: each bit gets
// slices in proportion to its units (at least one), its units are split
// evenly over them, and the slices are dealt to the sub-frames round-robin,
// highest bit first, so every sub-frame gets the same count.
SliceLayout GenerateLayout(const std::vector<int>& totals, int subframes, int slices) {
  // For 10 bits in mode 0, two sub-frames of 8 slices split bit 9's 16 units into four slices of 4
  // and the 8 units of bits 8, 7 and 6 into two of 4 each. Dealing and sorting then give "1 3 5x2
  // 6x4 7x4 8x4 9x4 9x4" and "0 2 4x2 6x4 7x4 8x4 9x4 9x4".
  const int bits = static_cast<int>(totals.size());
  const int n = subframes * slices;
  std::vector<int> parts(bits, 1);
  for (int used = bits; used < n; ++used) {
    int best = -1;
    for (int b = 0; b < bits; ++b) {
      // More slices than units would leave a slice with a repeat of 0.
      if (parts[b] >= totals[b]) continue;
      if (best < 0 || double(totals[b]) / parts[b] >= double(totals[best]) / parts[best]) best = b;
    }
    // Every bit is down to single units, so fewer than n slices exist. Totals summing to at least
    // n avoid this, which is why CellTotal takes the largest case.
    if (best < 0) break;
    ++parts[best];
  }
  std::vector<LayoutSlice> order;
  for (int b = bits - 1; b >= 0; --b) {
    for (int i = 0; i < parts[b]; ++i) {
      // The first slices take the remainder: 16 units over 13 slices give three of 2 and ten of 1.
      const int repeat = totals[b] / parts[b] + (i < totals[b] % parts[b] ? 1 : 0);
      order.push_back({static_cast<uint8_t>(b), static_cast<int16_t>(repeat)});
    }
  }
  SliceLayout layout(subframes);
  for (size_t i = 0; i < order.size(); ++i) layout[i % subframes].push_back(order[i]);
  for (auto& sub : layout) {
    // Stable, so that slices of the same bit keep their order, the longer ones first.
    std::stable_sort(sub.begin(), sub.end(),
                     [](const LayoutSlice& a, const LayoutSlice& b) { return a.bit < b.bit; });
  }
  return layout;
}

int CellTotal(const LayoutCell& cell) {
  int total = 0;
  for (const LayoutCase& c : cell.cases) {
    if (!IsShiftLayoutException(cell.bits, cell.mode, c.subframes)) {
      total = std::max(total, c.subframes * c.slices);
    }
  }
  if (!IsShiftLayoutException(cell.bits, cell.mode, kDefaultCase)) {
    total = std::max(total, cell.defaultLayout.subframes * cell.defaultLayout.slices);
  }
  return total;
}

using LayoutKey = std::tuple<int, int, int>;

std::map<LayoutKey, SliceLayout> BuildLayouts() {
  std::map<LayoutKey, SliceLayout> layouts;
  for (const LayoutCell& cell : LayoutCells()) {
    const std::vector<int> totals =
        cell.totals.empty() ? GenerateTotals(cell.bits, CellTotal(cell)) : cell.totals;
    auto build = [&](int key, const LayoutCase& c) {
      // A copy, so that an exception's totals do not carry over to the cell's other cases.
      std::vector<int> own = totals;
      for (const ExceptionLayout& e : kExceptions) {
        if (e.bits == cell.bits && e.mode == cell.mode && e.subframes == key) {
          own = GenerateTotals(cell.bits, e.total);
        }
      }
      layouts[{cell.bits, cell.mode, key}] = GenerateLayout(own, c.subframes, c.slices);
    };
    for (const LayoutCase& c : cell.cases) build(c.subframes, c);
    build(kDefaultCase, cell.defaultLayout);
  }
  // 11 bits uMode 1 has no default of its own; its S = 8 layout carries
  // counts for 16 sub-frames, the second half repeating the first.
  layouts[{11, 1, kDefaultCase}] = layouts[{11, 0, kDefaultCase}];
  SliceLayout& eight = layouts[{11, 1, 8}];
  // The copy is needed because a vector must not insert a range of its own elements.
  const SliceLayout firstHalf = eight;
  eight.insert(eight.end(), firstHalf.begin(), firstHalf.end());
  // Runs last so that the written-out layouts replace the generated ones.
  for (const FixedLayout& f : kFixedLayouts) {
    layouts[{f.bits, f.mode, f.subframes}] = ParseLayout(f.slices);
  }
  return layouts;
}

const std::map<LayoutKey, SliceLayout>& Layouts() {
  static const std::map<LayoutKey, SliceLayout> layouts = BuildLayouts();
  return layouts;
}

// Maps onto a mode that has a cell for the depth: a uMode of 5 becomes 2 at 14 bits and above,
// kOtherMode below. ShiftChipLayout relies on this to find a default.
int CellMode(int bits, int uMode) {
  if (uMode >= 0 && uMode <= 2) return uMode;
  return bits >= 14 ? 2 : kOtherMode;
}

using PairTable = std::vector<std::pair<uint8_t, uint8_t>>;

constexpr int kPairSubframes[] = {8, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 64, 80, 128};

struct FixedPairs {
  int bits;
  int subframes;
  const char* pairs;
};

const FixedPairs kFixedPairs[] = {
    {13, 8, "12,0 11,1 10,2 9,3 8,4 7,5 12,6 11,10"},
    {13, 16, "12,0 11,5 12,3 10,7 12,2 11,6 12,4 9,8 12,1 11,5 12,3 10,7 12,2 11,6 12,4 9,8"},
    {12, 16, "11,0 10,6 11,3 9,5 11,2 10,6 11,4 8,7 11,1 10,6 11,3 9,5 11,2 10,6 11,4 8,7"},
    {16, 16, "15,0 14,8 15,4 13,10 15,2 14,9 15,6 12,11 15,1 14,8 15,5 13,10 15,3 14,9 15,7 12,11"},
};

// The loop also handles the terminating null as a separator, which stores the last pair before the
// break. A number without a comma is dropped.
PairTable ParsePairs(const char* text) {
  PairTable table;
  int first = 0, value = 0;
  bool haveFirst = false;
  for (const char* p = text;; ++p) {
    if (*p >= '0' && *p <= '9') {
      value = value * 10 + (*p - '0');
    } else if (*p == ',') {
      first = value;
      value = 0;
      haveFirst = true;
    } else {
      if (haveFirst) table.push_back({static_cast<uint8_t>(first), static_cast<uint8_t>(value)});
      haveFirst = false;
      value = 0;
      if (!*p) break;
    }
  }
  return table;
}

// Two slices per sub-frame: every bit once, the spare slots to the bits with
// the longest unit, and the longest slots paired with the shortest so that
// the sub-frames stay even.
PairTable GeneratePairs(int bits, int subframes) {
  // Needs 2 * subframes to be at least bits, or the shortest bits would find no slot. For 12 bits
  // and 8 sub-frames, the 4 spare slots raise bit 11 to four and bit 10 to two, giving 11,0 11,1
  // 11,2 11,3 10,4 10,5 9,6 8,7.
  std::vector<int> count(bits, 1);
  for (int used = bits; used < 2 * subframes; ++used) {
    int best = 0;
    for (int b = 1; b < bits; ++b) {
      if (double(1 << b) / count[b] >= double(1 << best) / count[best]) best = b;
    }
    ++count[best];
  }
  std::vector<int> slots;
  for (int b = bits - 1; b >= 0; --b) slots.insert(slots.end(), count[b], b);
  // Bits with equal units stay in descending order because the sort is stable.
  std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
    return double(1 << a) / count[a] > double(1 << b) / count[b];
  });
  PairTable table;
  for (int s = 0; s < subframes; ++s) {
    table.push_back(
        {static_cast<uint8_t>(slots[s]), static_cast<uint8_t>(slots[2 * subframes - 1 - s])});
  }
  return table;
}

std::map<std::pair<int, int>, PairTable> BuildPairs() {
  std::map<std::pair<int, int>, PairTable> tables;
  for (int bits = 12; bits <= 16; ++bits) {
    for (int s : kPairSubframes) {
      // Depths 15 and 16 get no table for 8 sub-frames, so RegisterShiftPairs returns nullptr for
      // them.
      if (s == 8 && bits > 14) continue;
      tables[{bits, s}] = GeneratePairs(bits, s);
    }
  }
  for (const FixedPairs& f : kFixedPairs) tables[{f.bits, f.subframes}] = ParsePairs(f.pairs);
  return tables;
}

}  // namespace

// Only these exact values are matched; 4096 and everything else count as 12 bits.
int ShiftLayoutBits(int32_t nGray) {
  switch (nGray) {
    case 1024:
      return 10;
    case 2048:
      return 11;
    case 8192:
      return 13;
    case 16384:
      return 14;
    case 32768:
      return 15;
    case 65536:
      return 16;
    default:
      return 12;
  }
}

// Unlike ShiftLayoutBits, 1024 and 2048 also give 12, the smallest depth with pair tables.
int RegisterShiftBits(int32_t nGray) {
  switch (nGray) {
    case 8192:
      return 13;
    case 16384:
      return 14;
    case 32768:
      return 15;
    case 65536:
      return 16;
    default:
      return 12;
  }
}

// Takes bits from 10 to 16, for which a default is always present. The result can have a different
// number of sub-frames than asked for: an unlisted count of 3 at 10 bits in mode 0 gets the
// default of 4.
const SliceLayout& ShiftChipLayout(int bits, int uMode, int subframes) {
  const int mode = CellMode(bits, uMode);
  const auto& layouts = Layouts();
  auto it = layouts.find({bits, mode, subframes});
  if (it == layouts.end() || subframes == kDefaultCase)
    it = layouts.find({bits, mode, kDefaultCase});
  return it->second;
}

// A table that is found holds exactly subframes pairs, so callers may index it up to that count;
// they must handle nullptr themselves.
const std::vector<std::pair<uint8_t, uint8_t>>* RegisterShiftPairs(int bits, int subframes) {
  static const std::map<std::pair<int, int>, PairTable> tables = BuildPairs();
  auto it = tables.find({bits, subframes});
  return it == tables.end() ? nullptr : &it->second;
}

// Compares uMode as given, without CellMode, and knows a default layout only by a subframes of 0,
// not by the count it falls back for. The last case is the default that BuildLayouts copies from
// mode 0.
bool IsShiftLayoutException(int bits, int uMode, int subframes) {
  for (const ExceptionLayout& e : kExceptions) {
    if (e.bits == bits && e.mode == uMode && e.subframes == subframes) return true;
  }
  return bits == 11 && uMode == 1 && subframes == kDefaultCase;
}
