/*
 * Describes one panel as constant data for a shared engine, with no logic of its own. Rows place
 * the widgets in two columns, fields tie them to register bits or mark them as read-outs, and
 * three lists of names fix the sequence for load, refresh and save. The widget name, a plain
 * string, is the joint between these tables, so a renamed control has to change in its row, its
 * field, the order lists and any ratioField that points at it. The accessor at the end hands out
 * the finished description.
 */
#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/icn/ICN1065PllCodec.h"

using namespace panel_desc;
using chip_kernels::BitRange;
using chip_kernels::WriteForm;

namespace {

// Refresh-times codes of "16", "8", "4"; a code 3 leaves the box as it was.
constexpr int kRefreshTimeCodeValues[] = {0, 1, 2};
// The position in the list is the item and the number there is the stored code. With bits 3 to 2
// of word 3 holding 10 the code is 2, which selects item 2, "4". The two bits can hold four codes
// and three are listed, so the load miss concerns code 3 alone.
constexpr CodeTable kRefreshTimesCodes{.codes = listOf(kRefreshTimeCodeValues),
                                       .keepOnLoadMiss = true};

// The translated items, looked up in the panel class's context.
namespace ICN1065Display {

// QT_TR_NOOP marks the literals and returns them unchanged; the translation comes at lookup. The
// namespace name and the context string in controlModes() therefore have to stay the same word.
constexpr const char* kControlModes[] = {QT_TR_NOOP("Mode 1"), QT_TR_NOOP("Mode 2")};

// Being constexpr, this can feed the compile-time field table. Item order is the register value:
// bit 0 of word 16 clear is "Mode 1", set is "Mode 2". These texts are words, so they ask to be
// set again when the language changes, which the lists of digits do not need.
constexpr Items controlModes() {
  return {.kind = ItemsKind::Texts,
          .texts = listOf(kControlModes),
          .context = "ICN1065Display",
          .retextOnLanguageChange = true};
}

}  // namespace ICN1065Display

// The form and its texts, looked up in the form context.
namespace ICN1065DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// The item index is bit 1 of word 3: 0 shows "32", 1 shows "64".
constexpr const char* kRefreshNumTexts[] = {"32", "64"};
// Must keep the order of kRefreshTimeCodeValues, since text and code meet by index.
constexpr const char* kRefreshRateTexts[] = {"16", "8", "4"};

// The DCLK rate comes first because the GCLK division offers the list of the DCLK band. The
// division in turn stands before the refresh step, as the GCLK read-out is worked out from the
// chosen ratio.
constexpr const char* kLoadOrder[] = {
    "cbbDCLKRate", "cbbDCLKPhase",   "cbbGCLKDivision", "cbbRefreshNum",   "cbbRefreshRate",
    kRefreshStep,  "cbbControlMode", "sbLineBlank",     "sbLineBreakTime", "sbLightEnd"};
// These three are read-outs without a register binding, which is why they appear neither among the
// loaded nor among the saved names.
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGCLKRate", "cbbGrayLevel"};
// The same nine controls as in the load order, without the refresh step. The refresh count and the
// refresh times share word 3 but use separate bits, so their order between themselves does not
// matter.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",   "cbbDCLKPhase",   "cbbControlMode",
                                      "sbLineBlank",   "sbLightEnd",     "sbLineBreakTime",
                                      "cbbRefreshNum", "cbbRefreshRate", "cbbGCLKDivision"};

// The numbers in the row names are identifiers, not positions: the right column lists 10, 6, 5, 7,
// 8, 9. The full-width colon belongs to each label's source text, which is the translation key, so
// altering it loses the translation.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "displayItem_0"}),
    dclkRateRow({.column = Column::Left, .rowName = "displayItem_1"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "displayItem_2"}),
    gclkRateRow({.column = Column::Left, .rowName = "displayItem_3"}),
    {.column = Column::Left,
     .rowName = "displayItem_4",
     .labelName = "gclkDivision",
     .labelText = QT_TR_NOOP("GCLK Division ："),
     .fieldName = "cbbGCLKDivision",
     .kind = WidgetKind::Combo},
    {.column = Column::Left,
     .rowName = "displayItem_11",
     .labelName = "controlMode",
     .labelText = QT_TR_NOOP("Control Mode ："),
     .fieldName = "cbbControlMode",
     .kind = WidgetKind::Combo},
    {.column = Column::Right,
     .rowName = "displayItem_10",
     .labelName = "refreshNum",
     .labelText = QT_TR_NOOP("Refreshes ："),
     .fieldName = "cbbRefreshNum",
     .kind = WidgetKind::Combo},
    {.column = Column::Right,
     .rowName = "displayItem_6",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Times ："),
     .fieldName = "cbbRefreshRate",
     .kind = WidgetKind::Combo},
    grayLevelRow({.column = Column::Right, .rowName = "displayItem_5"}),
    lineBlankRow({.column = Column::Right,
                  .rowName = "displayItem_7",
                  .holderName = "widget_14",
                  .holderWidth = 170}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "displayItem_8",
                  .holderName = "widget_15",
                  .holderWidth = 170}),
    lightEndRow({.column = Column::Right,
                 .rowName = "displayItem_9",
                 .holderName = "widget_16",
                 .holderWidth = 170}),
};

// The two fields on word 3 must not use the whole-word form that the control mode has, or saving
// one would wipe the other. With the low bits of word 3 at 1010, bit 1 gives "64" refreshes and
// bits 3 to 2 give code 2, "4".
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate", .readOut = ReadOut::RefreshRate, .disableOnFill = true},
    dclkRateField("onDCLKRateIndexChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .readOut = ReadOut::GclkByRatio,
     .disableOnFill = true,
     .ratioField = "cbbGCLKDivision"},
    {.name = "cbbGCLKDivision",
     // The list of the DCLK band; a load or a focused DCLK change selects
     // what the stored dividers stand for in it.
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Ratio,
                 .ratio = {.codec = &icn1065::pll,
                           .missIndex = 0,
                           .onLoad = RatioOnLoad::RebuildAndSelect,
                           .onDclkChange = RatioOnDclkChange::RebuildFromRecord}}},
    {.name = "cbbControlMode",
     .items = ICN1065Display::controlModes(),
     .slotGroup = "onComboBoxIndexChanged",
     // Loaded from bit 0, saved as the whole word.
     .binding = {.coding = Coding::Plain,
                 .reg = {.word = 16, .bits = BitRange{0, 0}, .form = WriteForm::WholeWord}}},
    {.name = "cbbRefreshNum",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshNumTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 3, .bits = BitRange{1, 1}}}},
    {.name = "cbbRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::CodeTable,
                 .reg = {.word = 3, .bits = BitRange{3, 2}, .codes = &kRefreshTimesCodes}}},
    {.name = "cbbGrayLevel", .readOut = ReadOut::BitCount, .disableOnFill = true},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
};

// formName repeats the surrounding namespace because the marked texts are looked up under it.
// Designated initialisers have to follow the declaration order of the members, so a new entry
// cannot go just anywhere. No customise block is given, since this panel has no typed-in refresh
// value.
constexpr Description kDescription = {
    .formName = "ICN1065DisplayClass",
    .windowTitle = QT_TR_NOOP("ICN1065Display"),
    .frame = {.layoutName = "horizontalLayout",
              .margins = {10, 0, 10, 0},
              .spacing = 6,
              .left = {.name = "displayLeft", .layoutName = "verticalLayout", .labelWidth = 130},
              .right = {.name = "displayRight",
                        .layoutName = "verticalLayout_2",
                        .labelWidth = 140,
                        .spacerFirst = true}},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
    .loadLog = "______ICN1065 数据已加载!",
};

}  // namespace ICN1065DisplayClass

}  // namespace

// The description has static storage, so the reference stays valid for the whole run and the
// caller owns nothing.
const Description& icn1065DisplayTable() { return ICN1065DisplayClass::kDescription; }
