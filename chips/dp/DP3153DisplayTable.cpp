/*
 * Describes the DP3153 panel as constant data for the panel engine. Rows lay out labelled widgets
 * in two columns, fields give the same widgets their items, ranges, register bits or read-outs,
 * and three order lists name what the load, the refresh and the save visit. Widget name strings
 * tie these tables together, so a rename has to reach each table that uses the name.
 */
#include "chips/dp/DpDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;
using chip_kernels::BitRange;

namespace {

// The translated items, looked up in the panel class's context.
namespace DP3153Display {

// Two texts for the single bit, word 21 bit 0, behind the edge selection. QT_TR_NOOP only marks
// them for extraction; the array holds the source texts.
constexpr const char* kLineModes[] = {QT_TR_NOOP("Single"), QT_TR_NOOP("Double")};

// The context repeats the enclosing namespace's name, under which Qt's extraction files the texts.
// If the two differ, the lookup finds no translation and the source text is shown.
constexpr Items lineModes() {
  return {.kind = ItemsKind::Texts, .texts = listOf(kLineModes), .context = "DP3153Display"};
}

}  // namespace DP3153Display

// The form and its texts, looked up in the form context.
namespace DP3153DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// The division has no entry of its own: kRefreshStep, fifth in the list, selects it once the DCLK
// pair is in place.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",      "cbbDCLKPhase", "sbRowGclkCount",
                                      "cbbEdgeSelection", kRefreshStep,   "sbLineBlank",
                                      "sbLineBreakTime",  "sbLightEnd"};
// The division goes before the GCLK rate, because that read-out takes cbbGCLKDivision as its ratio
// and would otherwise work from the previous selection.
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGrayLevel", "cbbGCLKDivision",
                                         "cbbGCLKRate"};
// The refresh rate, gray level and GCLK rate are left out, being read-outs without register bits.
// The division is named here although the load reaches it only through the refresh.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",      "cbbDCLKPhase",    "sbRowGclkCount",
                                      "cbbEdgeSelection", "cbbGCLKDivision", "sbLineBlank",
                                      "sbLightEnd",       "sbLineBreakTime"};

// The widths of the right-hand spin rows add up: the frame's 140 for the label plus 170 for the
// holder make the 310 of the inner widget, so change them together.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "widget_0"}),
    dclkRateRow({.column = Column::Left, .rowName = "widget_1"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "widget_2"}),
    gclkRateRow({.column = Column::Left, .rowName = "widget_3"}),
    {.column = Column::Left,
     .rowName = "widget_4",
     .labelName = "gclkDivision",
     .labelText = QT_TR_NOOP("GCLK Division ："),
     .fieldName = "cbbGCLKDivision",
     .kind = WidgetKind::Combo},
    grayLevelRow({.column = Column::Right, .rowName = "widget_5"}),
    {.column = Column::Right,
     .rowName = "widget_6",
     .labelName = "edgeSelection",
     .labelText = QT_TR_NOOP("Edge Selection ："),
     .fieldName = "cbbEdgeSelection",
     .kind = WidgetKind::Combo},
    {.column = Column::Right,
     .rowName = "widget_7",
     .innerName = "widget_7_0",
     .innerWidth = 310,
     .labelName = "rowGclkCount",
     .labelText = QT_TR_NOOP("GCLK Num Per Row ："),
     .fieldName = "sbRowGclkCount",
     .kind = WidgetKind::Spin,
     .holderName = "widget_7_1",
     .holderWidth = 170},
    lineBlankRow({.column = Column::Right,
                  .rowName = "widget_8",
                  .innerName = "widget_8_0",
                  .innerWidth = 310,
                  .holderName = "widget_8_1",
                  .holderWidth = 170}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "widget_9",
                  .innerName = "widget_9_0",
                  .innerWidth = 310,
                  .holderName = "widget_9_1",
                  .holderWidth = 170}),
    lightEndRow({.column = Column::Right,
                 .rowName = "widget_10",
                 .innerName = "widget_10_0",
                 .innerWidth = 310,
                 .holderName = "widget_10_1",
                 .holderWidth = 170}),
};

// The GCLK count per row is stored one below the number shown: bits 6-0 hold 0 to 127, so offset 1
// gives the range 1 to 128, and 128 is kept as 127. The division's eight items likewise fill its
// three bits.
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
     .items = {.kind = ItemsKind::IntRange, .low = 1, .high = 8},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 4, .bits = BitRange{2, 0}}},
     .reselect = Reselect::FromRecord},
    {.name = "cbbGrayLevel", .disabled = true, .readOut = ReadOut::BitCount, .disableOnFill = true},
    {.name = "cbbEdgeSelection",
     // Translated once, in the panel's own context: a language change
     // leaves them as built.
     .items = DP3153Display::lineModes(),
     .binding = {.coding = Coding::Plain, .reg = {.word = 21, .bits = BitRange{0, 0}}}},
    {.name = "sbRowGclkCount",
     .range = {1, 128},
     .slotGroup = "onLineBlankChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 2, .bits = BitRange{6, 0}, .offset = 1}}},
    lineBlankField("onLineBlankChanged"),
    lineBreakField(),
    lightEndField(),
};

// formName has to equal the enclosing namespace's name, the context in which the row labels and
// the window title are filed.
constexpr Description kDescription = {
    .formName = "DP3153DisplayClass",
    .windowTitle = QT_TR_NOOP("DP3153Display"),
    .frame = {.layoutName = "horizontalLayout_8",
              .margins = {10, 0, 10, 0},
              .spacing = 6,
              .left = {.name = "displayLeft",
                       .layoutName = "verticalLayout",
                       .rowWidth = 330,
                       .labelWidth = 130},
              .right = {.name = "displayRight",
                        .layoutName = "verticalLayout_2",
                        .labelWidth = 140,
                        .spacerFirst = true}},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    // The refresh runs before the row timings load: it picks the division
    // from the record and works the GCLK out from the DCLK just loaded.
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
};

}  // namespace DP3153DisplayClass

}  // namespace

// The constexpr object lives as long as the program, so the reference stays valid.
const Description& dp3153DisplayTable() { return DP3153DisplayClass::kDescription; }
