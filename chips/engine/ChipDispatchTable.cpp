/*
 * Decides from static tables which panel page, register editor and flags go with a chip code. A
 * lookup goes through chipRow(), which scans chipRows() for the code and falls back to the last
 * row. The row carries a page constant and, where it has one, the class name of an editor;
 * panelPages() holds the pair of names for the pages. decoderEditor() is a separate lookup keyed
 * by mosType and does not touch the rows. The two tables are built on first use and returned by
 * const reference, so the results stay valid until the program exits.
 */
#include "chips/engine/ChipDispatchTable.h"

#include <algorithm>

namespace chip_dispatch {

// The array is sized by kChipPageCount: an extra entry fails to compile, but a missing one
// compiles and leaves a default entry at the end, so the constant and the list must change
// together.
const std::array<PanelPage, kChipPageCount>& panelPages() {
  static const std::array<PanelPage, kChipPageCount> pages = {{
      {"display_CommonSingle", "CommonSingleDisplay"},
      {"display_CommonDouble", "CommonDoubleDisplay"},
      {"display1063", "ICN1063Display"},
      {"display1065", "ICN1065Display"},
      {"display1065L", "ICN1065LDisplay"},
      {"display1065S", "ICN1065SDisplay"},
      {"display2053_2153_6353", "ICN2053Display"},
      {"display2065_6565", "ICN2065Display"},
      {"displayICN2153S", "ICN2153SDisplay"},
      {"display2163", "ICN2163Display"},
      {"display5153_5253", "MBI5153Display"},
      {"display3153", "DP3153Display"},
      {"display3264_3265", "DP3264Display"},
      {"display16169SH", "SM16169SHDisplay"},
      {"display16380", "SM16380Display"},
      {"display16380SH", "SM16380SHDisplay"},
      {"display16389", "SM16389Display"},
      {"display16509_389SF", "SM16509_389SFDisplay"},
      {"display6363", "FM6363Display"},
      {"displayRT5965_5966", "RT5965_5966Display"},
      {"display8863_8865", "HX8863Display"},
      {"displayZeroIC", "ZeroChipDisplay"},
      {"displayCFD455C", "CFD455CDisplay"},
      {"displayC8365", "C8365Display"},
  }};
  return pages;
}

namespace {

// The generic panels have no read-only items and show the minimum OE; every
// chip panel of its own refreshes its read-only items and hides it.
// Whether the core sends a driver-register block for a row's codes.
enum Block : bool { NoBlock = false, SendsBlock = true };

// With the defaults a row gets no editor and sends no block, as for 257 to 260. The codes are
// taken by value and moved into the row.
ChipRow generic(std::vector<uint16_t> codes, int page, const char* editor = nullptr,
                Block block = NoBlock) {
  return {.codes = std::move(codes),
          .page = page,
          .minimumOE = true,
          .editor = editor,
          .registerBlock = block};
}

// Block is a type of its own, so a plain bool passed in its place does not compile. The last flag
// stays false unless given, as it is for 277, 282 and 283.
ChipRow chipPanel(std::vector<uint16_t> codes, int page, const char* editor, Block block,
                  bool connected = false) {
  return {.codes = std::move(codes),
          .page = page,
          .derived = true,
          .editor = editor,
          .editorConnected = connected,
          .registerBlock = block};
}

}  // namespace

// Rows may share a page and still differ in their editor: 1230 and 1231 both show DP3264 but open
// different editors. The row with the empty code list must stay last, because chipRow() uses the
// last row for a code it does not find; append new rows above it.
const std::vector<ChipRow>& chipRows() {
  static const std::vector<ChipRow> rows = {
      generic({256}, CommonDouble, "WinRegister_ICN2038S", SendsBlock),
      generic({257, 258, 259, 260}, CommonDouble),
      generic({770, 778, 779, 1032, 1208, 1209, 1210}, CommonDouble),
      // The core builds no block for 780: the editor's Send sends nothing.
      generic({780}, CommonDouble, "WinRegister_MY9866", NoBlock),
      generic({1537}, CommonDouble, "WinRegister_MY9866", SendsBlock),
      generic({1025}, CommonDouble, "WinRegister_SM16207", SendsBlock),
      generic({1026}, CommonDouble, "WinRegister_SM16227", SendsBlock),
      generic({1027}, CommonDouble, "WinRegister_SM16237", SendsBlock),
      chipPanel({271, 272, 783}, ICN2053, "WinRegister_ICN2053", SendsBlock),
      chipPanel({273}, ICN2163, "WinRegister_ICN2163", SendsBlock),
      chipPanel({274, 781}, ICN2065, "WinRegister_ICN2065", SendsBlock),
      // Nor for 784.
      chipPanel({784}, ICN2065, "WinRegister_ICN2065", NoBlock),
      chipPanel({277}, ICN2153S, "WinRegister_ICN2153S", SendsBlock, true),
      chipPanel({280}, ICN1063, "WinRegister_ICN1063", SendsBlock),
      chipPanel({281}, ICN1065, "WinRegister_ICN1065", SendsBlock),
      chipPanel({282}, ICN1065S, "WinRegister_ICN1065S", SendsBlock, true),
      chipPanel({283}, ICN1065L, "WinRegister_ICN1065L", SendsBlock, true),
      // No panel of their own: the panel in front stays, saving nothing.
      {.codes = {310, 1280}},
      generic({513}, CommonSingle, "WinRegister_MBI5124", SendsBlock),
      generic({516}, CommonSingle, "WinRegister_MBI5034B", SendsBlock),
      chipPanel({531}, MBI5153, "WinRegister_MBI5253", SendsBlock),
      chipPanel({533}, MBI5153, "WinRegister_MBI5153", SendsBlock),
      chipPanel({782}, FM6363, "WinRegister_FM6363", SendsBlock),
      chipPanel({1052}, SM16380, "WinRegister_SM16380", SendsBlock),
      chipPanel({1053}, SM16389, "WinRegister_SM16389", SendsBlock),
      chipPanel({1054}, SM16169SH, "WinRegister_SM16169SH", SendsBlock),
      chipPanel({1055}, SM16380SH, "WinRegister_SM16380SH", SendsBlock),
      chipPanel({1056}, SM16509_389SF, "WinRegister_SM16509_389SF", SendsBlock),
      chipPanel({1150}, RT5965_5966, "WinRegister_RT5967", SendsBlock),
      chipPanel({1151}, RT5965_5966, nullptr, NoBlock),
      chipPanel({1220}, DP3153, "WinRegister_DP3153", SendsBlock),
      chipPanel({1230, 1233}, DP3264, "WinRegister_DP3264", SendsBlock),
      chipPanel({1231, 1232}, DP3264, "WinRegister_DP3265", SendsBlock),
      chipPanel({1300}, HX8863, "WinRegister_HX8863", SendsBlock),
      chipPanel({1701}, CFD455C, "WinRegister_CFD455C", SendsBlock),
      chipPanel({1702}, C8365, "WinRegister_C8365", SendsBlock),
      chipPanel({1797}, ZeroChip, "WinRegister_zeroChip", SendsBlock),
      chipPanel({1792, 1793, 1794, 1795, 1796, 1798}, ZeroChip, nullptr, NoBlock),
      generic({}, CommonSingle),
  };
  return rows;
}

// The first row holding the code wins, so a code listed twice would use only its earlier row. For
// example, 1232 gives the DP3264 page with the WinRegister_DP3265 editor.
const ChipRow& chipRow(uint16_t icType) {
  const std::vector<ChipRow>& rows = chipRows();
  const auto found = std::find_if(rows.begin(), rows.end(), [icType](const ChipRow& row) {
    return std::find(row.codes.begin(), row.codes.end(), icType) != row.codes.end();
  });
  // An empty code list matches nothing, so the last row is reached only here: code 0, which no row
  // lists, gets CommonSingle with no editor and no block.
  return found != rows.end() ? *found : rows.back();
}

// Returns the same editor name for 3, 10, 11 and 16 and null for other values, so a caller must
// test the result before using it as a string.
const char* decoderEditor(uint16_t mosType) {
  static const uint16_t codes[] = {3, 10, 11, 16};
  return std::find(std::begin(codes), std::end(codes), mosType) != std::end(codes)
             ? "WinRegister_mosChip"
             : nullptr;
}

}  // namespace chip_dispatch
