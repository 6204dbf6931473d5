/*
 * Describes a panel as constant data: rows for the layout, fields for the register bindings, and
 * lists of names for the load, refresh and save sequences. Two controls stand for the same bits of
 * word 5, a list box with fixed refresh items and a spin box for a typed value; the flag in word
 * 21 and the customise block tie them together. The GCLK division is not loaded by name but chosen
 * again from word 2 by the refresh step, which the load order contains. Names are the link between
 * the tables.
 */
#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/icn/ICN1065LPllCodec.h"

using namespace panel_desc;
using chip_kernels::BitRange;
using chip_kernels::WriteForm;

namespace {

// Refresh items "4", "8", "16", "32" and the value each keeps in word 5;
// an unknown value shows "4", a box without an item writes 64.
constexpr int kRefreshValueList[] = {64, 32, 16, 8};
// Item and stored value multiply to 256: "4" keeps 64, "32" keeps 8. The two miss entries are in
// different units. loadMiss is an item index, so a stored 20, which is not in the list, shows item
// 0, "4"; saveMiss is the register value written when the box has no item.
constexpr CodeTable kRefreshValues{
    .codes = listOf(kRefreshValueList), .loadMiss = 0, .saveMiss = 64};

// The form and its texts, looked up in the form context.
namespace ICN1065LDisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// Matched by index with kRefreshValueList, so both lists have to be reordered or extended
// together.
constexpr const char* kRefreshRateTexts[] = {"4", "8", "16", "32"};

// The customise flag comes before the two controls of word 5, whose use depends on it. The refresh
// step follows them and the DCLK, and it also brings in the GCLK division, which is why that name
// is missing here.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",
                                      "cbbDCLKPhase",
                                      "cbFrameInsertionMode",
                                      "sbGroupsNumber",
                                      "cbCustomizeRefreshRate",
                                      "sbCustomRefreshRate",
                                      "cbbRefreshRate",
                                      kRefreshStep,
                                      "sbLineBlank",
                                      "sbLineBreakTime",
                                      "sbLightEnd"};
// The division stands before the GCLK rate because the rate is worked out from the ratio then
// selected. The other way round it would show the rate of the previous choice.
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGrayLevel", "cbbGCLKDivision",
                                         "cbbGCLKRate"};
// Unlike the load order this names the GCLK division, since a refresh reads word 2 but does not
// store it. The customise flag is again ahead of the two controls that share word 5.
constexpr const char* kSaveOrder[] = {
    "cbbDCLKRate",         "cbbDCLKPhase",         "sbLineBlank",    "sbLightEnd",
    "sbLineBreakTime",     "cbFrameInsertionMode", "sbGroupsNumber", "cbCustomizeRefreshRate",
    "sbCustomRefreshRate", "cbbRefreshRate",       "cbbGCLKDivision"};

// A check box with joinsPreviousHolder has no row name or label and sits in the holder of the
// entry just before it. "Fra-Insert" must therefore stay directly after the group count and
// "Customize" directly after the refresh list; a row put between them would take the check box
// over.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "displayItem_0"}),
    grayLevelRow({.column = Column::Left, .rowName = "displayItem_1"}),
    dclkRateRow({.column = Column::Left, .rowName = "displayItem_2"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "displayItem_3"}),
    gclkRateRow({.column = Column::Left, .rowName = "displayItem_4"}),
    {.column = Column::Left,
     .rowName = "displayItem_5",
     .labelName = "gclkDivision",
     .labelText = QT_TR_NOOP("GCLK Division ："),
     .fieldName = "cbbGCLKDivision",
     .kind = WidgetKind::Combo},
    {.column = Column::Right,
     .rowName = "displayItem_6",
     .labelName = "frameInsertion",
     .labelText = QT_TR_NOOP("Groups Num ："),
     .fieldName = "sbGroupsNumber",
     .kind = WidgetKind::Spin,
     .fieldWidth = 60,
     .holderName = "item_6_Content",
     .holderWidth = 170,
     .holderSpacing = 5},
    {.column = Column::Right,
     .fieldName = "cbFrameInsertionMode",
     .kind = WidgetKind::Check,
     .checkText = QT_TR_NOOP("Fra-Insert"),
     .joinsPreviousHolder = true},
    {.column = Column::Right,
     .rowName = "displayItem_7",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Rate ："),
     .fieldName = "cbbRefreshRate",
     .kind = WidgetKind::Combo,
     .fieldWidth = 60,
     .holderName = "item_7_Content",
     .holderWidth = 170,
     .holderSpacing = 5},
    {.column = Column::Right,
     .fieldName = "cbCustomizeRefreshRate",
     .kind = WidgetKind::Check,
     .checkText = QT_TR_NOOP("Customize"),
     .joinsPreviousHolder = true},
    {.column = Column::Right,
     .rowName = "displayItem_8",
     .labelName = "customRefreshRate",
     .labelText = QT_TR_NOOP("Cust-Refresh Rate ："),
     .fieldName = "sbCustomRefreshRate",
     .kind = WidgetKind::Spin,
     .holderName = "item_8_Content",
     .holderWidth = 170},
    lineBlankRow({.column = Column::Right,
                  .rowName = "displayItem_9",
                  .holderName = "item_9_Content",
                  .holderWidth = 170}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "displayItem_10",
                  .holderName = "item_10_Content",
                  .holderWidth = 170}),
    lightEndRow({.column = Column::Right,
                 .rowName = "displayItem_11",
                 .holderName = "item_11_Content",
                 .holderWidth = 170}),
};

// The group count runs from 2 to 128 and is stored less one, as 1 to 127, which just fits the
// seven bits 6 to 0 of word 1. Both refresh fields use bits 7 to 0 of word 5: a stored 32 is item
// "8" in the list and plain 32 in the spin box. The four list values, 8 to 64, lie within the spin
// box's range of 1 to 64.
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate", .disabled = true, .readOut = ReadOut::RefreshRate},
    {.name = "cbbGrayLevel", .disabled = true, .readOut = ReadOut::BitCount},
    dclkRateField("onDclkRateComboBoxIndexChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .disabled = true,
     .readOut = ReadOut::GclkByRatio,
     .ratioField = "cbbGCLKDivision"},
    {.name = "cbbGCLKDivision",
     .slotGroup = "onGclkDivisionComboBoxIndexChanged",
     // Chosen again from word 2 by every refresh; the load runs one.
     .binding = {.coding = Coding::Ratio,
                 .ratio = {.codec = &icn1065l_pll::codec,
                           .missIndex = 0,
                           .onRefresh = RatioOnRefresh::Reselect}}},
    {.name = "sbGroupsNumber",
     .range = {2, 128},
     // The count less one.
     .binding = {.coding = Coding::Plain, .reg = {.word = 1, .bits = BitRange{6, 0}, .offset = 1}}},
    {.name = "cbFrameInsertionMode",
     .slotGroup = "onCheckBoxChecked",
     .binding = {.coding = Coding::Plain, .reg = {.word = 18, .bits = BitRange{0, 0}}}},
    {.name = "cbbRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onRefreshRateComboBoxIndexChanged",
     .binding = {.coding = Coding::CodeTable,
                 .reg = {.word = 5, .bits = BitRange{7, 0}, .codes = &kRefreshValues}}},
    {.name = "cbCustomizeRefreshRate",
     .slotGroup = "onCustomizeRefreshRateChecked",
     // The flag is the whole word: 1 customised, 0 not.
     .binding = {.coding = Coding::Plain,
                 .reg = {.word = 21, .bits = BitRange{0, 0}, .form = WriteForm::WholeWord}}},
    {.name = "sbCustomRefreshRate",
     .range = {1, 64},
     .slotGroup = "onSpinBoxValueChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 5, .bits = BitRange{7, 0}}}},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
};

// The customise block refers to three fields and one row by name: the flag, the list it replaces,
// the typed value and the row that holds it. Renaming displayItem_8 or one of these controls in
// the tables above has to be repeated here, as the compiler does not compare the strings.
constexpr Description kDescription = {
    .formName = "ICN1065LDisplayClass",
    // The form's title stays empty.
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
    // The refresh value goes last but one, the PLL word last: its above-50-MHz
    // bit follows the DCLK stored first.
    .saveOrder = listOf(kSaveOrder),
    .loadLog = "______ICN1065L 数据已加载!",
    .customise = {.flagField = "cbCustomizeRefreshRate",
                  .listField = "cbbRefreshRate",
                  .valueField = "sbCustomRefreshRate",
                  .valueRow = "displayItem_8"},
};

}  // namespace ICN1065LDisplayClass

}  // namespace

// Returns a reference to constant data with static storage; it stays valid for the whole run and
// is not the caller's to free.
const Description& icn1065lDisplayTable() { return ICN1065LDisplayClass::kDescription; }
