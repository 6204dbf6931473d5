/*
 * Describes the dual-latch panel as constant data: rows give the layout, fields give each widget's
 * items and record binding, and two name lists give the load and save order. The parts refer to
 * one another by field name, so a renamed field must change in its row, its field entry and both
 * orders. Hooks mark the two boxes that the panel class works on in code. The shared rows are
 * included inside the namespace, which gives this table its own copy of them.
 */
#include "chips/generic/GenericDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;

namespace {

// The form and its texts, looked up in the form context.
namespace CommonDoubleDisplayClass {

#include "chips/engine/SharedPanelRows.inc"

// These are the refresh times, not the rates, despite the name. Each must be a plain decimal
// number, as the panel multiplies it: "48" gives rates from 2880 to 92160.
constexpr const char* kRefreshRateTexts[] = {"16", "20", "24", "28", "32", "36", "40",
                                             "44", "48", "52", "56", "64", "80", "128"};
constexpr const char* kGrayLevelTexts[] = {"4096", "8192", "16384", "32768", "65536"};

// cppRefreshRate must load before cbbDispFrameRate, whose list is rebuilt from the times shown
// just before it loads. The other way round, the rates would be built from the previous times.
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",     "cbbDCLKPhase",     "cbbGrayLevel",
                                      "cppRefreshRate",  "cbbDispFrameRate", "sbLineBlank",
                                      "sbLineBreakTime", "sbLightEnd",       "sbGrayOffset"};
// Holds the same nine names as the load order but in another sequence, so a new field has to be
// entered in both lists.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",    "cbbDCLKPhase",    "cbbDispFrameRate",
                                      "cppRefreshRate", "cbbGrayLevel",    "sbLineBlank",
                                      "sbLightEnd",     "sbLineBreakTime", "sbGrayOffset"};

// Order here is the order on screen within each column and is independent of the load and save
// orders. The box labelled Refresh Times is cppRefreshRate; cbbDispFrameRate holds the rates.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "widget_3"}),
    {.column = Column::Left,
     .rowName = "widget_5",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Times ："),
     .fieldName = "cppRefreshRate",
     .kind = WidgetKind::Combo},
    dclkRateRow({.column = Column::Left, .rowName = "widget_10"}),
    lineBlankRow({.column = Column::Left, .rowName = "widget_6"}),
    lineBreakRow({.column = Column::Left, .rowName = "widget_8"}),
    lightEndRow({.column = Column::Left, .rowName = "widget_9"}),
    {.column = Column::Right,
     .rowName = "widget",
     .labelName = "grayLevel",
     .labelText = QT_TR_NOOP("Gray Level ："),
     .fieldName = "cbbGrayLevel",
     .kind = WidgetKind::Combo},
    dclkPhaseRow({.column = Column::Right, .rowName = "widget_4"}),
    // An empty row keeps the gray offset at the bottom of the column.
    {.column = Column::Right, .rowName = "widget_7"},
    {.column = Column::Right,
     .rowName = "widget_2",
     .labelName = "grayOffset",
     .labelText = QT_TR_NOOP("Gray Offset ："),
     .fieldName = "sbGrayOffset",
     .kind = WidgetKind::Spin,
     .holderName = "widget_11",
     .holderWidth = 180},
};

// The range 1 to 16 is only the rate box's first content; the panel replaces it with 32 computed
// rates before loading. What is stored is the multiplier, index plus one: with times 16, the item
// "3840" has index 3 and stands for 4.
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate",
     .items = {.kind = ItemsKind::IntRange, .low = 1, .high = 16},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::IndexPlusOne,
                 .scalar = Scalar::ufresh_num,
                 .clampToItems = true},
     .hook = Hook::RefreshRates},
    {.name = "cppRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onRefreshRateIndexChanged",
     .binding = {Coding::DecimalText, Scalar::uSubframe_num, TextMiss::FirstItem},
     .hook = Hook::RefreshTimes},
    dclkRateField("onComboBoxIndexChanged"),
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
    {.name = "cbbGrayLevel",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kGrayLevelTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {Coding::DecimalText, Scalar::nGray, TextMiss::KeepSelection}},
    dclkPhaseField(),
    {.name = "sbGrayOffset",
     .range = {0, 31},
     .slotGroup = "onSpinBoxValueChanged",
     .binding = {Coding::Plain, Scalar::uGrayOffset}},
};

// The lists are views of the arrays above, which live in static storage, so a copied description
// still points to valid rows and fields.
constexpr Description kDescription = {
    .formName = "CommonDoubleDisplayClass",
    .windowTitle = QT_TR_NOOP("CommonDoubleDisplay"),
    .frame = {.margins = {10, 0, 10, 0},
              .spacing = 6,
              .left = {.name = "commonDoubleLeft",
                       .rowWidth = 330,
                       .labelWidth = 130,
                       .endSpacerHeight = 157},
              .right = {.name = "commonDoubleRight",
                        .gridName = "gridLayout_2",
                        .rowWidth = 300,
                        .labelWidth = 115,
                        .spacerFirst = true,
                        .endSpacerHeight = 217},
              .comboWidth = 180},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .loadOrder = listOf(kLoadOrder),
    .saveOrder = listOf(kSaveOrder),
    .emitAfterLoad = true,
};

}  // namespace CommonDoubleDisplayClass

}  // namespace

const Description& commonDoubleDisplayTable() { return CommonDoubleDisplayClass::kDescription; }
