// Every chip code the engine names, in ascending order: the one list that the
// per-code tests, the hostile-record test and the benchmark walk.
#pragma once

#include <utility>
#include <vector>

inline const std::vector<int>& NamedChipCodes() {
  static const std::vector<int> codes = [] {
    const std::pair<int, int> ranges[] = {{0, 1},       {128, 128},   {250, 283},   {310, 310},
                                          {512, 534},   {768, 784},   {1024, 1056}, {1150, 1151},
                                          {1200, 1233}, {1280, 1280}, {1300, 1301}, {1536, 1537},
                                          {1664, 1681}, {1700, 1702}, {1792, 1798}, {1850, 1850}};
    std::vector<int> out;
    for (auto [first, last] : ranges) {
      for (int c = first; c <= last; ++c) out.push_back(c);
    }
    return out;
  }();
  return codes;
}
