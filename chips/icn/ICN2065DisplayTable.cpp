/*
 * Describes the ICN2065 panel as constant tables, which reach the shared panel engine through
 * icn2065DisplayTable(). The user picks a GCLK division, stored through the PLL codec, and the
 * resulting GCLK is only read out, together with the refresh rate and grayscale bits. The refresh
 * times pass through a code table on their way to and from the register words. Rows, fields and
 * order lists are tied together by object name, so a renamed box has to change in each of them.
 */
#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/icn/ICN2065PllCodec.h"

using namespace panel_desc;
using chip_kernels::BitRange;

namespace {

// The refresh times as the chip's one-byte code; a code of no item shows
// "32", and a box without an item saves its code.
constexpr int kRefreshCodeValues[] = {255, 128, 64, 32, 16, 8};
// loadMiss is a position in the list, saveMiss a code. A stored 16 is found at position 4 and
// shows "16"; a stored 100 matches nothing and takes position 5, "32", whose own code is 8, the
// same as saveMiss.
constexpr CodeTable kRefreshCodes = {
    .codes = listOf(kRefreshCodeValues), .loadMiss = 5, .saveMiss = 8};

// The form and its texts, looked up in the form context.
namespace ICN2065DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// Runs parallel to kRefreshCodeValues, so entries must be added, removed or moved in both. From
// "2" on, the code is 256 divided by the times: "8" goes with 32 and "32" with 8. For "1" that
// would be 256, which does not fit the byte, and the code is 255.
constexpr const char* kRefreshRateTexts[] = {"1", "2", "4", "8", "16", "32"};

// kRefreshStep stands where the ICN2053 list names its read-outs one by one; the three read-outs
// here appear only in kRefreshOrder. The DCLK rate comes before the GCLK division, whose items
// depend on the band.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",     "cbbDCLKPhase", "cbbGCLKDivision",
                                      "cbbRefreshRate",  kRefreshStep,   "sbLineBlank",
                                      "sbLineBreakTime", "sbLightEnd"};
// GCLK is a read-out on this panel, so it is listed here beside the refresh rate and the grayscale
// bits.
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGrayLevel", "cbbGCLKRate"};
// Seven of the ten fields: the three read-outs have nothing to store. GCLK is saved only through
// its division, which comes last.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",    "cbbDCLKPhase",    "sbLineBlank",
                                      "sbLightEnd",     "sbLineBreakTime", "cbbRefreshRate",
                                      "cbbGCLKDivision"};

// The GCLK row shows a result and the division row below it the choice behind it. As on the
// ICN2053 panel, cbbRefreshRate is the refresh times, not the rate.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "widget_3"}),
    dclkRateRow({.column = Column::Left, .rowName = "widget_4"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "widget_5"}),
    gclkRateRow({.column = Column::Left, .rowName = "widget_2"}),
    {.column = Column::Left,
     .rowName = "widget_6",
     .labelName = "gclkDivision",
     .labelText = QT_TR_NOOP("GCLK Division ："),
     .fieldName = "cbbGCLKDivision",
     .kind = WidgetKind::Combo},
    grayLevelRow({.column = Column::Right, .rowName = "rightItem_0"}),
    {.column = Column::Right,
     .rowName = "rightItem_1",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Times ："),
     .fieldName = "cbbRefreshRate",
     .kind = WidgetKind::Combo},
    lineBlankRow({.column = Column::Right,
                  .rowName = "rightItem_2",
                  .innerName = "widget_14",
                  .innerWidth = 310}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "rightItem_3",
                  .innerName = "widget_15",
                  .innerWidth = 310}),
    lightEndRow({.column = Column::Right,
                 .rowName = "rightItem_4",
                 .innerName = "widget_16",
                 .innerWidth = 310}),
};

// ratioField ties the GCLK read-out to the division box by name, so renaming cbbGCLKDivision means
// changing it there too. The DCLK rate has a slot group of its own, apart from the other combo
// boxes, as a change of DCLK also rebuilds the division list. The refresh code fills bits 7 to 0,
// so 255 is the largest code the table may hold.
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate",
     .disabled = true,
     .readOut = ReadOut::RefreshRate,
     .disableOnFill = true},
    dclkRateField("onDclkRateIndexChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .disabled = true,
     .readOut = ReadOut::GclkByRatio,
     .disableOnFill = true,
     .ratioField = "cbbGCLKDivision"},
    {.name = "cbbGCLKDivision",
     .slotGroup = "onComboBoxIndexChanged",
     // Empty until the first load; built for the band at every load and on
     // the user's DCLK change, selected from the red dividers each time.
     .binding = {.coding = Coding::Ratio,
                 .ratio = {.codec = &icn2065_pll::codec,
                           .missIndex = 0,
                           .onLoad = RatioOnLoad::RebuildAndSelect,
                           .onDclkChange = RatioOnDclkChange::RebuildFromRecord,
                           .quietRebuild = true}}},
    {.name = "cbbGrayLevel", .disabled = true, .readOut = ReadOut::BitCount, .disableOnFill = true},
    {.name = "cbbRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     // Red words 7 and 8 alike; green and blue keep theirs.
     .binding = {.coding = Coding::CodeTable,
                 .reg = {.word = 7,
                         .bits = BitRange{7, 0},
                         .colours = Colours::RedOnly,
                         .codes = &kRefreshCodes,
                         .alsoWord = 8}}},
    lineBlankField("onLineBlankChanged"),
    lineBreakField(),
    lightEndField(),
};

// Designated initialisers must keep the order in which the members are declared. The formName has
// to match the enclosing namespace's name, the context for the form's texts.
constexpr Description kDescription = {
    .formName = "ICN2065DisplayClass",
    .windowTitle = QT_TR_NOOP("ICN2065Display"),
    .frame = {.layoutName = "horizontalLayout",
              .margins = {10, 0, 10, 0},
              .spacing = 6,
              .left = {.name = "displayLeft",
                       .gridName = "gridLayout",
                       .gridSpacing = 0,
                       .gridRowsFirst = true,
                       .rowWidth = 330,
                       .labelWidth = 130,
                       .endSpacerHeight = 155},
              .right = {.name = "displayRight",
                        .labelWidth = 140,
                        .spacerFirst = true,
                        .endSpacerHeight = 195}},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
    .loadLog = "______ICN2065 数据已加载!",
};

}  // namespace ICN2065DisplayClass

}  // namespace

// The table has static storage, so the reference stays valid for as long as the program runs.
const Description& icn2065DisplayTable() { return ICN2065DisplayClass::kDescription; }
