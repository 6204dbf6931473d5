/*
 * Describes a driver panel as constant data: the rows of its two columns, the register bits behind
 * its fields, and the order in which fields are loaded, refreshed and saved. Rows and order lists
 * refer to fields by name, so a renamed field has to be renamed in each of them. The multiple in
 * cbbGCLKDivision links the dividers to the GCLK read-out: it is selected on load, and the rate is
 * then worked out from it.
 */
#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/sm/PllMultipleCodecs.h"

using namespace panel_desc;
using chip_kernels::BitRange;

namespace {

// The form and its texts, looked up in the form context.
namespace SM16389DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// cbbGCLKDivision has to come before kRefreshStep, because the refresh computes cbbGCLKRate from
// the selected multiple; with the refresh first, it would work from an earlier selection.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",       "cbbDCLKPhase", "cbbGCLKDivision",
                                      "cbbGrayScaleOfRow", kRefreshStep,   "sbLineBlank",
                                      "sbLineBreakTime",   "sbLightEnd"};
constexpr const char* kRefreshOrder[] = {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"};
// The three read-outs are left out because they bind no register bits; the multiple is written
// here although it is never refreshed.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",       "cbbDCLKPhase", "cbbGCLKDivision",
                                      "cbbGrayScaleOfRow", "sbLineBlank",  "sbLightEnd",
                                      "sbLineBreakTime"};

// A row written out in full finds its field through fieldName, which must match a name in kFields
// letter for letter.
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
    grayLevelRow({.column = Column::Right, .rowName = "rightItem_0"}),
    {.column = Column::Right,
     .rowName = "rightItem_1",
     .labelName = "grayScaleOfRow",
     .labelText = QT_TR_NOOP("Row Scan Grayscale ："),
     .fieldName = "cbbGrayScaleOfRow",
     .kind = WidgetKind::Combo},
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
};

// The row-scan list runs from 0 to 512 in steps of 4. Counting 512 itself, that makes 129 items,
// whose positions 0-128 fit the eight bits of word 8, while the value 512 would not. Designated
// members must keep the order in which Field declares them, or the table does not compile.
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate", .disabled = true, .readOut = ReadOut::RefreshRate},
    dclkRateField("onComboBoxIndexChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .disabled = true,
     .readOut = ReadOut::GclkByRatio,
     .ratioField = "cbbGCLKDivision"},
    {.name = "cbbGCLKDivision",
     // Selected at load from the ratio the dividers give; a ratio of no
     // item leaves it without one.
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Ratio,
                 .ratio = {.codec = &pll_multiples::byRatio,
                           .missIndex = -1,
                           .onLoad = RatioOnLoad::Select}}},
    {.name = "cbbGrayLevel", .disabled = true, .readOut = ReadOut::BitCount},
    {.name = "cbbGrayScaleOfRow",
     .items = {.kind = ItemsKind::IntSteps, .low = 0, .high = 512, .step = 4},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 8, .bits = BitRange{7, 0}}}},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
};

// formName repeats the enclosing namespace's name as a string. The compiler does not tie the two
// together, so renaming only one would part the marked texts from the context they are looked up
// in.
constexpr Description kDescription = {
    .formName = "SM16389DisplayClass",
    .windowTitle = QT_TR_NOOP("SM16389Display"),
    .frame = {.margins = {10, 0, 10, 0},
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
};

}  // namespace SM16389DisplayClass

}  // namespace

const Description& sm16389DisplayTable() { return SM16389DisplayClass::kDescription; }
