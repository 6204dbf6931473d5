/*
 * Describes a driver panel as constant data, with rows, fields and order lists that refer to each
 * other by field name. Loading fills the plain fields first and ends with a refresh; the refresh
 * selects the GCLK multiple from the dividers and then derives the GCLK rate from it. Saving
 * writes the multiple back with the other bound fields, while the read-outs are only shown.
 */
#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/sm/PllMultipleCodecs.h"

using namespace panel_desc;
using chip_kernels::BitRange;

namespace {

// The form and its texts, looked up in the form context.
namespace SM16509_389SFDisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// cbbGCLKDivision is absent because the closing kRefreshStep selects it through kRefreshOrder.
// Without that step a loaded panel would show neither the multiple nor its read-outs.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate", "cbbDCLKPhase",    "cbbGrayScaleOfRow",
                                      "sbLineBlank", "sbLineBreakTime", "sbLightEnd",
                                      kRefreshStep};
// cbbGCLKDivision must stay ahead of cbbGCLKRate, which names it as its ratioField; swapped, the
// rate would be computed from the selection made before this refresh.
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGrayLevel", "cbbGCLKDivision",
                                         "cbbGCLKRate"};
// The multiple is named here although the load list leaves it out: it is read through the refresh
// but has to be written like the other bound fields.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",       "cbbDCLKPhase", "cbbGCLKDivision",
                                      "cbbGrayScaleOfRow", "sbLineBlank",  "sbLightEnd",
                                      "sbLineBreakTime"};

// The fieldName of a written-out row must match a name in kFields exactly. Row names on the right
// go from rightItem_1 to rightItem_3, so a row's name is not its position.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "leftItem_0"}),
    dclkRateRow({.column = Column::Left, .rowName = "leftItem_1"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "leftItem_2"}),
    gclkRateRow({.column = Column::Left, .rowName = "leftItem_3"}, "grayOffset"),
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
                  .rowName = "rightItem_3",
                  .innerName = "itemContent_0",
                  .innerWidth = 310}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "rightItem_4",
                  .innerName = "itemContent_1",
                  .innerWidth = 310}),
    lightEndRow({.column = Column::Right,
                 .rowName = "rightItem_5",
                 .innerName = "itemContent_2",
                 .innerWidth = 310}),
};

// A divider pair that matches no item selects index 0, the first item, so the combo box shows a
// multiple even then; a missIndex of -1 would leave it without a selection. As the refresh selects
// again, a choice not yet in the registers can be replaced by the one the dividers give.
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate",
     .disabled = true,
     .readOut = ReadOut::RefreshRate,
     .disableOnFill = true},
    dclkRateField("onComboBoxIndexChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .disabled = true,
     .readOut = ReadOut::GclkByRatio,
     .disableOnFill = true,
     .ratioField = "cbbGCLKDivision"},
    {.name = "cbbGCLKDivision",
     // Chosen by every refresh from the divider pair of the red words.
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Ratio,
                 .ratio = {.codec = &pll_multiples::byPair,
                           .missIndex = 0,
                           .onLoad = RatioOnLoad::Select,
                           .onRefresh = RatioOnRefresh::Reselect}}},
    {.name = "cbbGrayLevel", .disabled = true, .readOut = ReadOut::BitCount, .disableOnFill = true},
    {.name = "cbbGrayScaleOfRow",
     .items = {.kind = ItemsKind::IntSteps, .low = 0, .high = 512, .step = 4},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 8, .bits = BitRange{7, 0}}}},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
};

// formName has to equal the enclosing namespace's name, under which the texts are extracted. The
// lists take the arrays themselves, so a new row or field needs no count changed here.
constexpr Description kDescription = {
    .formName = "SM16509_389SFDisplayClass",
    .windowTitle = QT_TR_NOOP("SM16509_389SFDisplay"),
    .frame = {.margins = {10, 0, 10, 0},
              .spacing = 6,
              .left = {.name = "commonDoubleLeft",
                       .spacing = 0,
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

}  // namespace SM16509_389SFDisplayClass

}  // namespace

const Description& sm16509_389SFDisplayTable() { return SM16509_389SFDisplayClass::kDescription; }
