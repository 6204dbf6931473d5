// The register editors the chip table registers, one case per editor, over
// the first driver-chip code of the chip row that opens it (the row-decoder
// editor over decoder 3).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "chips/engine/ChipDispatchTable.h"

struct EditorCase {
  std::string className;
  uint16_t icType = 0;
  uint16_t mosType = 0;
};

inline std::vector<EditorCase> registeredEditors() {
  std::vector<EditorCase> cases;
  std::set<std::string> seen;
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows())
    if (row.editor && !row.codes.empty() && seen.insert(row.editor).second)
      cases.push_back({row.editor, row.codes.front(), 0});
  constexpr uint16_t kDecoder = 3;
  if (const char* decoder = chip_dispatch::decoderEditor(kDecoder))
    cases.push_back({decoder, 0, kDecoder});
  return cases;
}
