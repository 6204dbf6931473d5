// Every chip code the engine names, in ascending order: the one list that the
// per-code tests, the hostile-record test and the benchmark walk. It holds the
// blocks of codes the engine's chips stand in, and every code one of the
// engine's chip tables answers otherwise than a code no chip has, so a chip
// added to the tables is walked with no edit here.
#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/blocks/SmartSettingRecord.h"
#include "core/engine/BitTimingComputation.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ClockComputation.h"
#include "core/engine/RegisterDecoders.h"

// Whether a table of the engine answers the code as no chip's.
inline bool NamedByTheEngine(int code) {
  constexpr int kNoChip = 0xFFFF;
  const auto differs = [&](auto lookup) { return lookup(code) != lookup(kNoChip); };
  return differs(IsPlainShiftChip) || differs(IsRegisterShiftChip) || differs(IsPwmChip) ||
         differs(WaveFamilyOf) || differs(DefaultDriverRegisterCount) || differs(TimingPathOf) ||
         differs(ClockGroupOf) || differs(HasRegisterDecoders) || differs(SmartSearchOf);
}

inline const std::vector<int>& NamedChipCodes() {
  static const std::vector<int> codes = [] {
    const std::pair<int, int> blocks[] = {{0, 1},       {128, 128},   {250, 283},   {310, 310},
                                          {512, 534},   {768, 784},   {1024, 1056}, {1150, 1151},
                                          {1200, 1233}, {1280, 1280}, {1300, 1301}, {1536, 1537},
                                          {1664, 1681}, {1700, 1702}, {1792, 1798}, {1850, 1850}};
    std::set<int> named;
    for (auto [first, last] : blocks) {
      for (int c = first; c <= last; ++c) named.insert(c);
    }
    for (int c = 0; c < 0xFFFF; ++c) {
      if (NamedByTheEngine(c)) named.insert(c);
    }
    return std::vector<int>(named.begin(), named.end());
  }();
  return codes;
}
