/*
 * Describes the DP3264 panel as constant data for the panel engine. Rows place the widgets, fields
 * give them their items, ranges, bits or read-outs, and the order lists steer load, refresh and
 * save, all joined by widget name strings. Registers are loaded first and the refresh comes last,
 * filling the read-outs and the division from what is then in place.
 */
#include "chips/dp/DpDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;
using chip_kernels::BitRange;

namespace {

// The form and its texts, looked up in the form context.
namespace DP3264DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// Eight texts for the three bits 2-0 of word 4. The refresh reselects through FromDivisionText, so
// the texts themselves matter as well as their order.
constexpr const char* kGCLKDivisionTexts[] = {"1", "2", "3", "4", "5", "6", "7", "8"};

// The refresh stands at the end, after the row timings and the GCLK count per row, so it works
// with values from this load and not from the one before.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",     "cbbDCLKPhase", "sbLineBlank",
                                      "sbLineBreakTime", "sbLightEnd",   "sbRowGclkCount",
                                      kRefreshStep};
// The division has to be selected before the GCLK rate, which uses it as its ratio.
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGrayLevel", "cbbGCLKDivision",
                                         "cbbGCLKRate"};
// The division is written here even though the load skips its bits, so a save stores whatever the
// refresh or the user last selected. The three read-outs have no bits and are absent.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",   "cbbDCLKPhase",    "sbLineBlank",
                                      "sbLightEnd",    "sbLineBreakTime", "cbbGCLKDivision",
                                      "sbRowGclkCount"};

// The object names do not run in sequence: the first row is widget_3 and the fourth widget_2. Go
// by fieldName, which is what matches a row to its entry in kFields.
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
    grayLevelRow({.column = Column::Right, .rowName = "widget_10"}),
    {.column = Column::Right,
     .rowName = "widget_11",
     .innerName = "widget_11_0",
     .innerWidth = 310,
     .labelName = "rowGclkCount",
     .labelText = QT_TR_NOOP("GCLK Num Per Row ："),
     .fieldName = "sbRowGclkCount",
     .kind = WidgetKind::Spin,
     .holderName = "widget_8",
     .holderWidth = 170},
    lineBlankRow({.column = Column::Right,
                  .rowName = "widget_12",
                  .innerName = "widget_12_0",
                  .innerWidth = 310,
                  .holderName = "widget_14",
                  .holderWidth = 170}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "widget_13",
                  .innerName = "widget_13_0",
                  .innerWidth = 310,
                  .holderName = "widget_15",
                  .holderWidth = 170}),
    lightEndRow({.column = Column::Right,
                 .rowName = "widget_17",
                 .innerName = "widget_14_0",
                 .innerWidth = 310,
                 .holderName = "widget_16",
                 .holderWidth = 170}),
};

// The GCLK count per row has six bits here: with offset 1, stored 0 to 63 stands for 1 to 64, so
// 64 is kept as 63. A larger upper limit would overflow the bits.
constexpr Field kFields[] = {
    // The read-outs stay enabled until the first refresh fills them.
    {.name = "cbbDispFrameRate", .readOut = ReadOut::RefreshRate, .disableOnFill = true},
    dclkRateField("onComboBoxIndexChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .readOut = ReadOut::GclkByRatio,
     .disableOnFill = true,
     .ratioField = "cbbGCLKDivision"},
    {.name = "cbbGCLKDivision",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kGCLKDivisionTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 4, .bits = BitRange{2, 0}}},
     .reselect = Reselect::FromDivisionText},
    {.name = "cbbGrayLevel", .readOut = ReadOut::BitCount, .disableOnFill = true},
    {.name = "sbRowGclkCount",
     .range = {1, 64},
     .slotGroup = "onSpinBoxValueChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 2, .bits = BitRange{5, 0}, .offset = 1}}},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
};

// The right column's labelWidth of 140 and the rows' 170 holder make up their 310 inner width.
// formName has to stay equal to the namespace name for the texts to be found.
constexpr Description kDescription = {
    .formName = "DP3264DisplayClass",
    .windowTitle = QT_TR_NOOP("DP3264Display"),
    .frame = {.layoutName = "horizontalLayout_8",
              .margins = {10, 0, 10, 0},
              .spacing = 6,
              .left = {.name = "widget",
                       .layoutName = "verticalLayout",
                       .gridName = "gridLayout",
                       .gridSpacing = 0,
                       .gridRowsFirst = true,
                       .rowWidth = 330,
                       .labelWidth = 130},
              .right = {.name = "widget_9",
                        .layoutName = "verticalLayout_2",
                        .labelWidth = 140,
                        .spacerFirst = true}},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    // The division is never loaded from the record: the refresh shows the
    // core's figure for it.
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
    .loadLog = "______DP3246 数据已加载!",
};

}  // namespace DP3264DisplayClass

}  // namespace

// Returns a reference to a compile-time constant, valid for the whole program.
const Description& dp3264DisplayTable() { return DP3264DisplayClass::kDescription; }
