/*
 * Describes the CFD455C panel as compile-time tables: rows lay out the widgets, fields give them
 * items, slots and storage, and three order lists say in which sequence fields are loaded,
 * refreshed and saved. Widget names tie the tables together, so a name must be spelled alike in
 * each of them. The namespace has the same name as formName, which keeps the marked texts in the
 * context where they are looked up.
 */
#include "chips/cfd455c/CFD455CDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;
using chip_kernels::BitRange;

namespace {

// The form and its texts, looked up in the form context.
namespace CFD455CDisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// Falling order, so the entry at index i reads 16 - i: index 0 is "16" and index 3 is "13". Two
// bits, word 1 bits 3 to 2, cover the four entries.
constexpr const char* kGrayLevelTexts[] = {"16", "15", "14", "13"};
// Each entry is 1 << index, so index 3 reads "8"; the field is word 0, bits 13 to 12.
constexpr const char* kRefreshRateTexts[] = {"1", "2", "4", "8"};

// cbbDCLKRate comes before cbbGCLKRate, whose items are taken from the DCLK list. The read-out
// cbbDispFrameRate stands last, after the fields that hold settings.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",          "cbbDCLKPhase",    "cbbGCLKRate",
                                      "cbbRefreshRate",       "cbbGrayLevel",    "cbFreqMixing",
                                      "cbFreqMultiplication", "sbLineBlank",     "sbLineBreakTime",
                                      "sbLightEnd",           "cbbDispFrameRate"};
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate"};
// The same names as in kLoadOrder except cbbDispFrameRate, which has no binding and so nothing to
// save.
constexpr const char* kSaveOrder[] = {
    "cbbRefreshRate", "cbbGrayLevel", "cbFreqMixing", "cbFreqMultiplication", "cbbDCLKRate",
    "cbbDCLKPhase",   "cbbGCLKRate",  "sbLineBlank",  "sbLightEnd",           "sbLineBreakTime"};

// The Mix-Freq entry has no row name and joins the previous holder, so it must directly follow the
// Mult-Freq entry; both boxes share that holder's width of 180.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "displayItem_0"}),
    dclkRateRow({.column = Column::Left, .rowName = "displayItem_1"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "displayItem_2"}),
    gclkRateRow({.column = Column::Left, .rowName = "displayItem_3"}),
    {.column = Column::Left,
     .rowName = "displayItem_4",
     .placeholderName = "widget_12",
     .placeholderWidth = 120,
     .fieldName = "cbFreqMultiplication",
     .kind = WidgetKind::Check,
     .checkText = QT_TR_NOOP("Mult-Freq"),
     .holderName = "widget_9",
     .holderWidth = 180,
     .holderSpacing = 10},
    {.column = Column::Left,
     .fieldName = "cbFreqMixing",
     .kind = WidgetKind::Check,
     .checkText = QT_TR_NOOP("Mix-Freq"),
     .joinsPreviousHolder = true},
    grayLevelRow({.column = Column::Right, .rowName = "displayItem_5"}),
    {.column = Column::Right,
     .rowName = "displayItem_6",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Times ："),
     .fieldName = "cbbRefreshRate",
     .kind = WidgetKind::Combo},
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

// cbbGCLKRate is bound to the scalar uGclk, while the two switches, the grayscale depth and the
// refresh times are bound to register bits. Each switch takes one bit: word 2 bit 2 is mask
// 0x0004, word 4 bit 10 is mask 0x0400.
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
    {.name = "cbFreqMultiplication",
     .slotGroup = "onFreqMultiplicationChecked",
     .binding = {.coding = Coding::Plain, .reg = {.word = 2, .bits = BitRange{2, 2}}}},
    {.name = "cbFreqMixing",
     .slotGroup = "onFreqMixingChecked",
     .binding = {.coding = Coding::Plain, .reg = {.word = 4, .bits = BitRange{10, 10}}}},
    {.name = "cbbGrayLevel",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kGrayLevelTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 1, .bits = BitRange{3, 2}}}},
    {.name = "cbbRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 0, .bits = BitRange{13, 12}}}},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
};

// Being constexpr, the description is complete before any code runs, so a panel can be constructed
// at any time.
constexpr Description kDescription = {
    .formName = "CFD455CDisplayClass",
    .windowTitle = QT_TR_NOOP("CFD455CDisplay"),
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
    .loadLog = "______CFD455C 数据已加载!",
};

}  // namespace CFD455CDisplayClass

}  // namespace

const Description& cfd455cDisplayTable() { return CFD455CDisplayClass::kDescription; }
