/*
 * Describes the ICN2053 panel as constant tables, which reach the shared panel engine through
 * icn2053DisplayTable(). Rows place labelled widgets in two columns, and fields give those widgets
 * their items, slots and storage. Rows, fields and the three order lists refer to one another by
 * object name, as plain strings the compiler cannot match up, so a renamed box has to change in
 * each list that mentions it. GCLK and the refresh times are bound to scalars, while the refresh
 * rate and grayscale bits are read-outs.
 */
#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;

namespace {

// The form and its texts, looked up in the form context.
namespace ICN2053DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

constexpr const char* kGrayLevelTexts[] = {"4096", "8192", "16384", "32768", "65536"};
// The binding is FirstItemText, so this one text also supplies the value for uSubframe_num;
// editing it changes more than the display.
constexpr const char* kRefreshRateTexts[] = {"8"};

// Names all nine fields, with the clock and refresh-times boxes ahead of the two read-outs.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",    "cbbDCLKPhase",     "cbbGCLKRate",
                                      "cbbRefreshRate", "cbbDispFrameRate", "cbbGrayLevel",
                                      "sbLineBlank",    "sbLineBreakTime",  "sbLightEnd"};
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGrayLevel"};
// The seven fields a user can set: cbbDispFrameRate and cbbGrayLevel are missing because they are
// read-outs without a binding.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",    "cbbGCLKRate", "cbbDCLKPhase",
                                      "cbbRefreshRate", "sbLineBlank", "sbLightEnd",
                                      "sbLineBreakTime"};

// Despite its name, cbbRefreshRate holds the refresh times; the refresh rate itself is read out in
// cbbDispFrameRate.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "widget_3"}),
    dclkRateRow({.column = Column::Left, .rowName = "widget_4"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "widget_5"}),
    gclkRateRow({.column = Column::Left, .rowName = "widget_2"}),
    grayLevelRow({.column = Column::Right, .rowName = "rightItem_0"}),
    {.column = Column::Right,
     .rowName = "rightItem_1",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Times ："),
     .fieldName = "cbbRefreshRate",
     .kind = WidgetKind::Combo},
    lineBlankRow({.column = Column::Right,
                  .rowName = "rightItem_2",
                  .innerName = "widget_12",
                  .innerWidth = 310}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "rightItem_3",
                  .innerName = "widget_13",
                  .innerWidth = 310}),
    lightEndRow({.column = Column::Right,
                 .rowName = "rightItem_4",
                 .innerName = "widget_14",
                 .innerWidth = 310}),
};

// A field carries either a binding or a readOut in the entries spelled out here, and the read-outs
// are disabled so that the user cannot edit them.
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate", .disabled = true, .readOut = ReadOut::RefreshRate},
    dclkRateField("onComboBoxIndexChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .items = {.kind = ItemsKind::DclkList},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .scalar = Scalar::uGclk}},
    {.name = "cbbGrayLevel",
     // Shown until the first load replaces them.
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kGrayLevelTexts)},
     .disabled = true,
     .readOut = ReadOut::BitCount},
    {.name = "cbbRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::FirstItemText, .scalar = Scalar::uSubframe_num}},
    lineBlankField("onLineBlankChanged"),
    lineBreakField(),
    lightEndField(),
};

// Designated initialisers must keep the order in which the members are declared. The formName
// repeats the enclosing namespace's name, the context its texts are looked up in, so the two
// change together.
constexpr Description kDescription = {
    .formName = "ICN2053DisplayClass",
    .windowTitle = QT_TR_NOOP("ICN2053Display"),
    .frame = {.layoutName = "horizontalLayout",
              .margins = {10, 0, 10, 0},
              .spacing = 6,
              .left = {.name = "displayLeft",
                       .spacing = 6,
                       .rowWidth = 330,
                       .labelWidth = 130,
                       .endSpacerHeight = 235},
              .right = {.name = "displayRight",
                        .labelWidth = 140,
                        .spacerFirst = true,
                        .endSpacerHeight = 195}},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
    .loadLog = "______ICN2053 数据已加载!",
};

}  // namespace ICN2053DisplayClass

}  // namespace

const Description& icn2053DisplayTable() { return ICN2053DisplayClass::kDescription; }
