/*
 * Describes the ICN1063 panel as constant data. kRows places the widgets in two columns, kFields
 * gives their items and the register bits or scalar behind them, and three lists name the fields
 * to load, refresh and save, in order. kDescription ties these together and icn1063DisplayTable()
 * returns it. Field names are plain strings repeated across the tables, so a rename has to reach
 * each list that holds the name.
 */
#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;
using chip_kernels::BitRange;
using chip_kernels::WriteForm;

namespace {

// The translated items, looked up in the panel class's context.
namespace ICN1063Display {

constexpr const char* kControlModes[] = {QT_TR_NOOP("Mode 1"), QT_TR_NOOP("Mode 2")};

// The context is named here because these items are marked in the panel class's namespace, not the
// form's. Unlike the numeric lists below, they are words, so they are set again when the language
// changes.
constexpr Items controlModes() {
  return {.kind = ItemsKind::Texts,
          .texts = listOf(kControlModes),
          .context = "ICN1063Display",
          .retextOnLanguageChange = true};
}

}  // namespace ICN1063Display

// The form and its texts, looked up in the form context.
namespace ICN1063DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

constexpr const char* kDispFrameRateTexts[] = {"1920", "3840"};
// The index is the stored code, not the number shown: "4" is item 2, which in bits 3 to 2 of word
// 3 is 2 << 2 = 0x8.
constexpr const char* kRefreshRateTexts[] = {"16", "8", "4"};

constexpr const char* kLoadOrder[] = {
    "cbbDCLKRate",  "cbbDCLKPhase",   "cbbGCLKRate", "cbbDispFrameRate", "cbbRefreshRate",
    "cbbGrayLevel", "cbbControlMode", "sbLineBlank", "sbLineBreakTime",  "sbLightEnd"};
// The grayscale box displays a bit count and has no binding, so it is loaded and refreshed but
// left out of kSaveOrder.
constexpr const char* kRefreshOrder[] = {"cbbGrayLevel"};
// cbbDispFrameRate and cbbRefreshRate both write into word 3, at bit 1 and bits 3 to 2, so each
// must leave the other's bits alone.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",    "cbbGCLKRate",      "cbbDCLKPhase",
                                      "cbbControlMode", "cbbDispFrameRate", "cbbRefreshRate",
                                      "sbLineBlank",    "sbLightEnd",       "sbLineBreakTime"};

// Field names and labels differ here: cbbRefreshRate is the box labelled Refresh Times, while the
// choice of 1920 or 3840 belongs to cbbDispFrameRate.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "widget_0"}),
    dclkRateRow({.column = Column::Left, .rowName = "widget_1"}),
    dclkPhaseRow({.column = Column::Left, .rowName = "widget_2"}),
    gclkRateRow({.column = Column::Left, .rowName = "widget_3"}),
    {.column = Column::Left,
     .rowName = "widget_4",
     .labelName = "controlMode",
     .labelText = QT_TR_NOOP("Control Mode ："),
     .fieldName = "cbbControlMode",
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

constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kDispFrameRateTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 3, .bits = BitRange{1, 1}}}},
    dclkRateField("onComboBoxIndexChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .items = {.kind = ItemsKind::DclkList},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .scalar = Scalar::uGclk}},
    {.name = "cbbControlMode",
     .items = ICN1063Display::controlModes(),
     .slotGroup = "onComboBoxIndexChanged",
     // Loaded from bit 0; saved as the whole word, every other bit cleared.
     .binding = {.coding = Coding::Plain,
                 .reg = {.word = 16, .bits = BitRange{0, 0}, .form = WriteForm::WholeWord}}},
    {.name = "cbbRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     // Code 3 has no item: the box stays empty and a save keeps the bits.
     .binding = {.coding = Coding::Plain, .reg = {.word = 3, .bits = BitRange{3, 2}}}},
    {.name = "cbbGrayLevel",
     // Nothing shown, and editable-looking, before a service is bound.
     .readOut = ReadOut::BitCount,
     .disableOnFill = true},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
};

// The form name equals the enclosing namespace, under which the row labels and window title are
// marked for translation; rename both together.
constexpr Description kDescription = {
    .formName = "ICN1063DisplayClass",
    .windowTitle = QT_TR_NOOP("ICN1063Display"),
    .frame = {.layoutName = "horizontalLayout",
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
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
    .loadLog = "______ICN1063 数据已加载!",
};

}  // namespace ICN1063DisplayClass

}  // namespace

const Description& icn1063DisplayTable() { return ICN1063DisplayClass::kDescription; }
