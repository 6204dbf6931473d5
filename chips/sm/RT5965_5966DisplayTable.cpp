/*
 * Describes one driver-chip panel as compile-time data for the panel engine. The rows say where
 * each widget sits and the fields say what fills it and where its value is stored; the two are
 * joined by widget name, as are the load, refresh and save orders. Editable values go to scalars
 * of the record or to bits of register word 0, while the refresh rate and gray level are disabled
 * read-outs.
 */
#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;
using chip_kernels::BitRange;

namespace {

// The form and its texts, looked up in the form context.
namespace RT5965_5966DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// Four items, as many as bits 7-6 of word 0 can tell apart; a fifth would not fit the field.
constexpr const char* kRefreshRateTexts[] = {"1", "2", "3", "4"};

// The RT5967's core writes the scan count over bits 9-15 of word 0, so that
// chip has no bit of its own for the switch.
constexpr int kScanCountOverBitNine[] = {1150};

// The refresh step closes the list so that the read-outs follow the loaded values. The two
// read-outs themselves are named in kRefreshOrder instead.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",     "cbbDCLKPhase", "cbbGCLKRate",
                                      "cbbRefreshRate",  "cb_superGray", "sbLineBlank",
                                      "sbLineBreakTime", "sbLightEnd",   kRefreshStep};
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGrayLevel"};
// The same eight editable fields as in kLoadOrder, without the refresh step; a field missing here
// would be shown but not stored.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",    "cbbDCLKPhase",   "cbbGCLKRate",
                                      "cbbRefreshRate", "cb_superGray",   "sbLineBlank",
                                      "sbLightEnd",     "sbLineBreakTime"};

// The numbers in the row names do not follow the array: the right column runs 8, 9, 7, 6, 4. The
// switch has no label, and its placeholder is 130 wide like the left column's labels, which lines
// the check box up with the fields above it.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "leftItem_0"}),
    dclkRateRow({.column = Column::Left, .rowName = "leftItem_1"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "leftItem_2"}),
    gclkRateRow({.column = Column::Left, .rowName = "leftItem_3"}, "grayOffset"),
    // The switch's row sits in the left column under a right-column name.
    {.column = Column::Left,
     .rowName = "rightItem_10",
     .placeholderName = "widget",
     .placeholderWidth = 130,
     .fieldName = "cb_superGray",
     .kind = WidgetKind::Check,
     .checkText = QT_TR_NOOP("Super Grayscale Mode")},
    grayLevelRow({.column = Column::Right, .rowName = "rightItem_8"}),
    {.column = Column::Right,
     .rowName = "rightItem_9",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Times ："),
     .fieldName = "cbbRefreshRate",
     .kind = WidgetKind::Combo},
    lineBlankRow({.column = Column::Right,
                  .rowName = "rightItem_7",
                  .innerName = "rightItem_2",
                  .innerWidth = 310}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "rightItem_6",
                  .innerName = "rightItem_3",
                  .innerWidth = 310}),
    lightEndRow({.column = Column::Right,
                 .rowName = "rightItem_4",
                 .innerName = "rightItemContent_4",
                 .innerWidth = 310}),
};

// The switch and the refresh times share word 0: the switch on with code 2 gives 512 + 128 = 640.
// For the chip code in kScanCountOverBitNine, bit 9 is the lowest bit of the scan count, so
// storing the switch there would change the count by one. The GCLK offers the DCLK list but keeps
// its choice in a scalar of its own.
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate",
     .disabled = true,
     .readOut = ReadOut::RefreshRate,
     .disableOnFill = true},
    dclkRateField("onComboBoxIndexChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .items = {.kind = ItemsKind::DclkList},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .scalar = Scalar::uGclk}},
    {.name = "cb_superGray",
     .slotGroup = "onSuperGrayChecked",
     .binding = {.coding = Coding::Plain, .reg = {.word = 0, .bits = BitRange{9, 9}}},
     .leftToCoreForChipCodes = listOf(kScanCountOverBitNine)},
    {.name = "cbbGrayLevel", .disabled = true, .readOut = ReadOut::BitCount, .disableOnFill = true},
    {.name = "cbbRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 0, .bits = BitRange{7, 6}}}},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
};

constexpr Description kDescription = {
    .formName = "RT5965_5966DisplayClass",
    .windowTitle = QT_TR_NOOP("RT5965_5966Display"),
    .frame = {.margins = {10, 0, 10, 0},
              .spacing = 6,
              .left = {.name = "commonDoubleLeft",
                       .spacing = 6,
                       .labelWidth = 130,
                       .labelHeight = 30,
                       .endSpacerHeight = 157},
              .right = {.name = "commonDoubleRight",
                        .spacing = 0,
                        .labelWidth = 140,
                        .labelHeight = 30,
                        .spacerFirst = true,
                        .endSpacerHeight = 217}},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
};

}  // namespace RT5965_5966DisplayClass

}  // namespace

// The object is a compile-time constant with static storage, so the reference stays valid for the
// whole run.
const Description& rt5965_5966DisplayTable() { return RT5965_5966DisplayClass::kDescription; }
