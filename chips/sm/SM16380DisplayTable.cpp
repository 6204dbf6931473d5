/*
 * Describes a chip panel as compile-time data: rows place labelled widgets in two columns, fields
 * say what each widget shows or stores, and three name lists set the order of loading, refreshing
 * and saving. The field names link these tables, so renaming a widget means changing its row, its
 * field and each list that holds it. kDescription joins everything and is handed out by reference.
 */
#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;
using chip_kernels::BitRange;

namespace {

// Refresh times "2", "4", "8", "16" are codes 1, 2, 3, 0; a box without an
// item saves 0, the code of "16".
constexpr int kRefreshTimeCodes[] = {1, 2, 3, 0};
// The item index selects the code: "8" is index 2, so code 3 goes into bits 14-13 as 0x6000.
// Loading searches the other way, and code 0 finds index 3, "16". The four codes cover each value
// two bits can hold, so loadMiss is not reached from this field.
constexpr CodeTable kRefreshTimes = {
    .codes = listOf(kRefreshTimeCodes), .loadMiss = -1, .saveMiss = 0};

// The form and its texts, looked up in the form context.
namespace SM16380DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// These texts pair by index with kRefreshTimeCodes; reorder or extend both together.
constexpr const char* kRefreshRateTexts[] = {"2", "4", "8", "16"};

// The two disabled read-outs come last, after the fields that hold settings.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",    "cbbDCLKPhase",     "cbbGCLKRate",
                                      "cbbRefreshRate", "sbLineBlank",      "sbLineBreakTime",
                                      "sbLightEnd",     "cbbDispFrameRate", "cbbGrayLevel"};
// Just the two read-outs, whose values are worked out and not stored.
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGrayLevel"};
// The read-outs are left out because they have no binding to store to. Light end comes before line
// break here, the reverse of the load order.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",    "cbbDCLKPhase", "cbbGCLKRate",
                                      "cbbRefreshRate", "sbLineBlank",  "sbLightEnd",
                                      "sbLineBreakTime"};

// Position on the panel follows the order of entries within a column, not the numbers in the row
// names: rightItem_7 stands before rightItem_6 and rightItem_4.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "leftItem_0"}),
    dclkRateRow({.column = Column::Left, .rowName = "leftItem_1"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "leftItem_2"}),
    gclkRateRow({.column = Column::Left, .rowName = "leftItem_3"}, "grayOffset"),
    grayLevelRow({.column = Column::Right, .rowName = "rightItem_0"}),
    {.column = Column::Right,
     .rowName = "rightItem_1",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Times ："),
     .fieldName = "cbbRefreshRate",
     .kind = WidgetKind::Combo},
    lineBlankRow({.column = Column::Right,
                  .rowName = "rightItem_7",
                  .innerName = "rightItem_2",
                  .innerWidth = 310,
                  .innerFirst = true}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "rightItem_6",
                  .innerName = "rightItem_3",
                  .innerWidth = 310,
                  .innerFirst = true}),
    lightEndRow({.column = Column::Right,
                 .rowName = "rightItem_4",
                 .innerName = "rightItemContent_4",
                 .innerWidth = 310,
                 .innerFirst = true}),
};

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
    {.name = "cbbGrayLevel", .disabled = true, .readOut = ReadOut::BitCount, .disableOnFill = true},
    {.name = "cbbRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::CodeTable,
                 .reg = {.word = 0, .bits = BitRange{14, 13}, .codes = &kRefreshTimes}}},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
};

constexpr Description kDescription = {
    .formName = "SM16380DisplayClass",
    .windowTitle = QT_TR_NOOP("SM16380Display"),
    .frame = {.layoutName = "horizontalLayout",
              .margins = {10, 0, 10, 0},
              .spacing = 6,
              .left = {.name = "commonDoubleLeft",
                       .layoutName = "verticalLayout_2",
                       .labelWidth = 130,
                       .labelHeight = 30},
              .right = {.name = "commonDoubleRight",
                        .layoutName = "verticalLayout",
                        .labelWidth = 140,
                        .labelHeight = 30}},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
    // No load line.
};

}  // namespace SM16380DisplayClass

}  // namespace

const Description& sm16380DisplayTable() { return SM16380DisplayClass::kDescription; }
