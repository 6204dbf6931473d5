/*
 * Describes the HX8863 panel as constant data: where each row stands, how each widget is filled
 * and stored, and in which order widgets are loaded, refreshed and saved. The tables meet through
 * widget names, so a name must be spelled alike in rows, fields and order lists. HX8863Display
 * passes the description to its engine and finds the widgets to refill after a mode switch by the
 * hooks set here.
 */
#include "chips/hx8863/HX8863Descriptions.h"

#include <QtGlobal>

#include "chips/hx8863/HX8863Codecs.h"

using namespace panel_desc;

namespace {

// The form and its texts, looked up in the form context.
namespace HX8863DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// The box is a disabled read-out: it is filled from ReadOut::BitCount, and again after a mode
// switch.
constexpr const char* kGrayLevelTexts[] = {"13", "14"};

// The DCLK rate comes first because the list that cbbGCLKDivision is rebuilt from depends on the
// DCLK band. kRefreshStep is no widget name; it marks a place in the sequence, after the ratio and
// the refresh times.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",     "cbbDCLKPhase", "cbbGCLKDivision",
                                      "cbbRefreshRate",  kRefreshStep,   "sbLineBlank",
                                      "sbLineBreakTime", "sbLightEnd"};
// The three read-outs, which show derived values; the GCLK rate needs the ratio in
// cbbGCLKDivision.
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGrayLevel", "cbbGCLKRate"};
// Holds the same seven widgets as kLoadOrder, in another order and without the refresh step; a new
// stored setting needs an entry in both lists.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",    "cbbDCLKPhase",    "sbLineBlank",
                                      "sbLightEnd",     "sbLineBreakTime", "cbbRefreshRate",
                                      "cbbGCLKDivision"};

// Mind the names: cbbRefreshRate holds the refresh-times multiple, while the refresh rate itself
// is shown by cbbDispFrameRate.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "leftItem_0"}),
    dclkRateRow({.column = Column::Left, .rowName = "leftItem_1"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "leftItem_2"}),
    gclkRateRow({.column = Column::Left, .rowName = "leftItem_3"}),
    {.column = Column::Left,
     .rowName = "leftItem_4",
     .labelName = "gclkDivision",
     .labelText = QT_TR_NOOP("GCLK Division ："),
     .fieldName = "cbbGCLKDivision",
     .kind = WidgetKind::Combo},
    {.column = Column::Right,
     .rowName = "rightItem_0",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Times ："),
     .fieldName = "cbbRefreshRate",
     .kind = WidgetKind::Combo},
    grayLevelRow({.column = Column::Right, .rowName = "rightItem_1"}),
    lineBlankRow({.column = Column::Right,
                  .rowName = "rightItem_2",
                  .innerName = "widget_3",
                  .innerWidth = 310}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "rightItem_3",
                  .innerName = "widget_4",
                  .innerWidth = 310}),
    lightEndRow({.column = Column::Right,
                 .rowName = "rightItem_4",
                 .innerName = "widget_5",
                 .innerWidth = 310}),
    {.column = Column::Right,
     .rowName = "rightItem_5",
     .innerName = "widget_2",
     .innerWidth = 310,
     .labelName = "blankLabel",
     .labelText = "",
     .labelWidth = 115,
     .fieldName = "cbHighFrequency",
     .kind = WidgetKind::Check,
     .checkText = QT_TR_NOOP("High-Frequency Mode")},
};

// Table order counts on a mode switch: HX8863Display walks these fields twice, first rebuilding
// the ModeRatio lists, ratio before refresh times, then refilling the ModeReadOut gray level. The
// refresh times name no DCLK action because their list depends on the mode alone.
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate",
     .disabled = true,
     .readOut = ReadOut::RefreshRate,
     .disableOnFill = true},
    dclkRateField("onDClkChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .disabled = true,
     .readOut = ReadOut::GclkByRatio,
     .disableOnFill = true,
     .ratioField = "cbbGCLKDivision"},
    {.name = "cbbGCLKDivision",
     // The list of the DCLK band and the mode; a DCLK change keeps the
     // ratio shown where the new band offers it.
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Ratio,
                 .ratio = {.codec = &hx8863::gclkRatio,
                           .modeField = "cbHighFrequency",
                           .missIndex = 0,
                           .onLoad = RatioOnLoad::RebuildAndSelect,
                           .onDclkChange = RatioOnDclkChange::RebuildKeepingText}},
     .hook = Hook::ModeRatio},
    {.name = "cbbRefreshRate",
     // The multiples of the mode, kept as a code in word 4 bits 3-2.
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Ratio,
                 .ratio = {.codec = &hx8863::refreshTimes,
                           .modeField = "cbHighFrequency",
                           .missIndex = 0,
                           .onLoad = RatioOnLoad::RebuildAndSelect}},
     .hook = Hook::ModeRatio},
    {.name = "cbbGrayLevel",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kGrayLevelTexts)},
     .disabled = true,
     .readOut = ReadOut::BitCount,
     .disableOnFill = true,
     .hook = Hook::ModeReadOut},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
    // The panel's own setting: never loaded nor saved, kept across loads.
    {.name = "cbHighFrequency", .slotGroup = "onCheckBoxChecked", .hook = Hook::ModeSwitch},
};

// formName repeats the enclosing namespace, the context in which the QT_TR_NOOP texts are looked
// up, so the two must be renamed together. loadLog carries no such mark and is not offered for
// translation.
constexpr Description kDescription = {
    .formName = "HX8863DisplayClass",
    .windowTitle = QT_TR_NOOP("HX8863Display"),
    .frame = {.margins = {1, 0, 10, 0},
              .spacing = 6,
              .left = {.name = "displayLeft",
                       .spacing = 0,
                       .labelWidth = 130,
                       .labelHeight = 30,
                       .endSpacerHeight = 197},
              .right = {.name = "displayRight",
                        .spacing = 0,
                        .labelWidth = 140,
                        .labelHeight = 30,
                        .spacerFirst = true,
                        .endSpacerHeight = 197}},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
    .loadLog = "______HX8863/8864 数据已加载!",
};

}  // namespace HX8863DisplayClass

}  // namespace

// The description has static storage, so the reference stays valid for every panel built on it.
const Description& hx8863DisplayTable() { return HX8863DisplayClass::kDescription; }
