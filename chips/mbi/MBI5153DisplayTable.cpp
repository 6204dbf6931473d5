/*
 * Describes the panel as constant data for the engine: rows say where each widget sits, fields say
 * what it holds and which bits or scalar it is bound to, and three lists name the fields to load,
 * refresh and save. The tables meet only through widget names, which are plain strings, so a
 * rename has to be made in each table that uses the name. No state of a running panel is kept
 * here.
 */
#include "chips/mbi/MbiDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;
using chip_kernels::BitRange;
using chip_kernels::WriteForm;

namespace {

// The form and its texts, looked up in the form context.
namespace MBI5253DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// The list position is what word 0 bit 7 holds: "14" stands for 0 and "13" for 1, so swapping the
// texts would reverse the setting.
constexpr const char* kGrayLevelTexts[] = {"14", "13"};
// Position, not text, goes into word 1 bit 10: "1" is stored as 0 and "2" as 1.
constexpr const char* kRefreshRateTexts[] = {"1", "2"};

// Names all ten fields, the read-out cbbDispFrameRate among them.
constexpr const char* kLoadOrder[] = {
    "cbbDCLKRate",    "cbbDCLKPhase",     "cbbGCLKRate", "cbbGrayLevel",    "cbbRefreshRate",
    "cbGCLKMultiply", "cbbDispFrameRate", "sbLineBlank", "sbLineBreakTime", "sbLightEnd"};
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate"};
// The nine fields that have something to store. cbbDispFrameRate is left out because it is a
// disabled read-out without a binding.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",  "cbbGCLKRate",    "cbbDCLKPhase",
                                      "cbbGrayLevel", "cbbRefreshRate", "cbGCLKMultiply",
                                      "sbLineBlank",  "sbLightEnd",     "sbLineBreakTime"};

// Five rows go left, then five right. The names mislead: cbbRefreshRate is the "Refresh Times"
// choice, while the refresh rate itself is read out in cbbDispFrameRate. The multiplier's check
// box carries its own text, so a placeholder 135 wide takes the place of a label.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "widget_3"}),
    dclkRateRow({.column = Column::Left, .rowName = "widget_4"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "widget_5"}),
    gclkRateRow({.column = Column::Left, .rowName = "widget_6"}),
    {.column = Column::Left,
     .rowName = "widget_11",
     .placeholderName = "widget_12",
     .placeholderWidth = 135,
     .fieldName = "cbGCLKMultiply",
     .kind = WidgetKind::Check,
     .checkText = QT_TR_NOOP("GCLK Mult-Frequency")},
    grayLevelRow({.column = Column::Right, .rowName = "rightItem_0"}),
    {.column = Column::Right,
     .rowName = "rightItem_1",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Times ："),
     .fieldName = "cbbRefreshRate",
     .kind = WidgetKind::Combo},
    lineBlankRow({.column = Column::Right,
                  .rowName = "rightItem_2",
                  .innerName = "widget_13",
                  .innerWidth = 310}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "rightItem_3",
                  .innerName = "widget_14",
                  .innerWidth = 310}),
    lightEndRow({.column = Column::Right,
                 .rowName = "rightItem_4",
                 .innerName = "widget_15",
                 .innerWidth = 310}),
};

// The multiplier and the gray level are neighbouring bits 6 and 7 of word 0, so a write of one
// must leave the other alone. cbbGCLKRate is bound to the scalar uGclk instead of register bits.
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate", .disabled = true, .readOut = ReadOut::RefreshRate},
    dclkRateField("onComboBoxIndexChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .items = {.kind = ItemsKind::DclkList},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .scalar = Scalar::uGclk}},
    {.name = "cbGCLKMultiply",
     .slotGroup = "onGlckMultiplyChecked",
     .binding = {.coding = Coding::Plain,
                 .reg = {.word = 0, .bits = BitRange{6, 6}, .form = WriteForm::KeepHigh}}},
    {.name = "cbbGrayLevel",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kGrayLevelTexts)},
     .binding = {.coding = Coding::Plain,
                 .reg = {.word = 0, .bits = BitRange{7, 7}, .form = WriteForm::KeepHigh}}},
    {.name = "cbbRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain,
                 .reg = {.word = 1, .bits = BitRange{10, 10}, .form = WriteForm::KeepHigh}}},
    lineBlankField("onLineBlankChanged"),
    lineBreakField(),
    lightEndField(),
};

constexpr Description kDescription = {
    // The form carries the sibling chip's name; texts are translated under it.
    .formName = "MBI5253DisplayClass",
    .windowTitle = QT_TR_NOOP("MBI5253Display"),
    .frame = {.layoutName = "horizontalLayout",
              .margins = {10, 0, 10, 0},
              .spacing = 6,
              .left = {.name = "displayLeft",
                       .gridName = "gridLayout",
                       .gridSpacing = 0,
                       .gridRowsFirst = true,
                       .rowWidth = 330,
                       .labelWidth = 130,
                       .endSpacerHeight = 195},
              .right = {.name = "displayRight",
                        .labelWidth = 140,
                        .spacerFirst = true,
                        .endSpacerHeight = 195}},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
    .loadLog = "______MBI5153 数据已加载!",
};

}  // namespace MBI5253DisplayClass

}  // namespace

// The table is a compile-time constant with static storage, so the reference stays valid for the
// whole run.
const Description& mbi5153DisplayTable() { return MBI5253DisplayClass::kDescription; }
