// What the receiving-card page does for each driver-chip code, held as data:
// which panel of its stack shows and saves the chip's fields, whether that
// panel has read-only items to refresh after an edit, whether the minimum-OE
// read-out is shown, and which register editor the chip opens. One lookup,
// chipRow, answers every question the page asks about a code.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace chip_dispatch {

// The pages of the panel stack, in stack order.
enum ChipPage : int {
  CommonSingle,
  CommonDouble,
  ICN1063,
  ICN1065,
  ICN1065L,
  ICN1065S,
  ICN2053,
  ICN2065,
  ICN2153S,
  ICN2163,
  MBI5153,
  DP3153,
  DP3264,
  SM16169SH,
  SM16380,
  SM16380SH,
  SM16389,
  SM16509_389SF,
  FM6363,
  RT5965_5966,
  HX8863,
  ZeroChip,
  CFD455C,
  C8365,
  kChipPageCount
};

// A row whose codes bring no panel: the panel in front stays there.
constexpr int kNoPanel = -1;
// The stack page the form leaves current before the first dispatch.
constexpr int kFormStartPage = ICN1065L;

struct PanelPage {
  const char* objectName;
  const char* className;
};

// The object name and panel class of each stack page, by page index.
const std::array<PanelPage, kChipPageCount>& panelPages();

struct ChipRow {
  std::vector<uint16_t> codes;   // empty: every code no other row names
  int page = kNoPanel;           // the panel shown, bound and saved
  bool derived = false;          // that panel refreshes its read-only items after an edit
  bool minimumOE = false;        // the minimum-OE read-out is shown
  const char* editor = nullptr;  // the register editor's class name, if the chip has one
  bool editorConnected = false;  // the editor's Apply makes the page collect
  // The core sends a driver-register block for these codes, so an editor's
  // Send reaches the chips; asked only of rows with an editor.
  bool registerBlock = false;
};

// Every row, the default row last.
const std::vector<ChipRow>& chipRows();
// The row of a driver-chip code.
const ChipRow& chipRow(uint16_t icType);

// The row-decoder editor's class name for a decoder code, or nullptr.
const char* decoderEditor(uint16_t mosType);

}  // namespace chip_dispatch
