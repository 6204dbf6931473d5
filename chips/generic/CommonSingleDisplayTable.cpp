/*
 * Describes the fallback panel as constant data, with layout rows, field bindings and separate
 * load and save orders joined by field name. Four fields carry hooks, through which the panel
 * class finds the boxes whose contents depend on one another. Two namespaces keep the translation
 * contexts apart: the priority modes belong to the panel class, the remaining texts to the form.
 */
#include "chips/generic/GenericDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;

namespace {

// The translated items, looked up in the panel class's context.
namespace CommonSingleDisplay {

// The position is the mode's number: the panel passes the box's index where it passes the record's
// uMode when loading. Reordering these texts would change the meaning of stored records.
constexpr const char* kPriorityModes[] = {QT_TR_NOOP("Refreshing Rate First"),
                                          QT_TR_NOOP("Grayscale First"),
                                          QT_TR_NOOP("Brightness First")};

// QT_TR_NOOP only marks the literals and leaves them untranslated, so the context must travel with
// them for the later lookup. It has to equal the one they were collected under, or the lookup
// finds no translation.
constexpr Items priorityModes() {
  return {.kind = ItemsKind::Texts,
          .texts = listOf(kPriorityModes),
          .context = "CommonSingleDisplay",
          .retextOnLanguageChange = true};
}

}  // namespace CommonSingleDisplay

// The form and its texts, looked up in the form context.
namespace CommonSingleDisplayClass {

#include "chips/engine/SharedPanelRows.inc"

// This is the starting list of refresh times. The panel replaces it before loading with the
// options for the record's gray level and mode, and it stays in use when there are none.
constexpr const char* kRefreshRateTexts[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",
                                             "8",  "9",  "10", "11", "12", "13", "14",
                                             "15", "16", "20", "24", "32"};
// The panel parses these texts as integers to look up the refresh times, so they must remain plain
// numbers without separators or units.
constexpr const char* kGrayLevelTexts[] = {"1024",  "2048",  "4096", "8192",
                                           "16384", "32768", "65536"};

// cppRefreshRate has to precede cbbDispFrameRate, as the rates are computed from the times then
// shown. The times themselves do not depend on the two boxes before them, because while loading
// their list comes from the record.
constexpr const char* kLoadOrder[] = {
    "cbbDCLKRate",      "cbbDCLKPhase", "cbbPriorityMode", "cbbGrayLevel", "cppRefreshRate",
    "cbbDispFrameRate", "sbLineBlank",  "sbLineBreakTime", "sbLightEnd",   "sbGrayOffset"};
// The same ten names as above in another sequence: here the rate precedes the times, and the light
// end precedes the line break. A new field belongs in both lists.
constexpr const char* kSaveOrder[] = {
    "cbbDCLKRate",    "cbbDCLKPhase", "cbbPriorityMode", "cbbGrayLevel",    "cbbDispFrameRate",
    "cppRefreshRate", "sbLineBlank",  "sbLightEnd",      "sbLineBreakTime", "sbGrayOffset"};

// A row finds its field through fieldName, so rows can be moved without touching kFields. The spin
// box's holder is 180 wide, equal to the frame's comboWidth; changing one alone would make the
// right column uneven.
constexpr Row kRows[] = {
    refreshRateRow({.column = Column::Left, .rowName = "widget"}),
    dclkRateRow({.column = Column::Left, .rowName = "widget_2"}),
    {.column = Column::Left,
     .rowName = "widget_3",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Times ："),
     .fieldName = "cppRefreshRate",
     .kind = WidgetKind::Combo},
    lineBlankRow({.column = Column::Left, .rowName = "widget_4"}),
    lineBreakRow({.column = Column::Left, .rowName = "widget_5"}),
    lightEndRow({.column = Column::Left, .rowName = "widget_6"}),
    {.column = Column::Right,
     .rowName = "widget_7",
     .labelName = "grayLevel",
     .labelText = QT_TR_NOOP("Gray Level ："),
     .fieldName = "cbbGrayLevel",
     .kind = WidgetKind::Combo},
    dclkPhaseRow({.column = Column::Right, .rowName = "widget_8"}),
    {.column = Column::Right,
     .rowName = "widget_9",
     .labelName = "priorityMode",
     .labelText = QT_TR_NOOP("Priority Mode ："),
     .fieldName = "cbbPriorityMode",
     .kind = WidgetKind::Combo},
    {.column = Column::Right,
     .rowName = "widget_10",
     .labelName = "grayOffset",
     .labelText = QT_TR_NOOP("Gray Offset ："),
     .fieldName = "sbGrayOffset",
     .kind = WidgetKind::Spin,
     .holderName = "widget_11",
     .holderWidth = 180},
};

// Gray level and priority mode share a slot group, but the panel tells fields apart by their
// hooks, so dropping a hook stops the dependent lists from following. The rate box begins with 1
// to 16 and gets 32 computed rates before it loads. Its stored value is index plus one, so with
// times 8 the item "1440" has index 2 and stands for 3.
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate",
     .items = {.kind = ItemsKind::IntRange, .low = 1, .high = 16},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::IndexPlusOne,
                 .scalar = Scalar::ufresh_num,
                 .clampToItems = true},
     .hook = Hook::RefreshRates},
    dclkRateField("onComboBoxIndexChanged"),
    {.name = "cppRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onRefreshRateIndexChanged",
     .binding = {Coding::DecimalText, Scalar::uSubframe_num, TextMiss::FirstItem},
     .hook = Hook::RefreshTimes},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
    {.name = "cbbGrayLevel",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kGrayLevelTexts)},
     .slotGroup = "onGrayLevelOrPriorityModeChanged",
     .binding = {Coding::DecimalText, Scalar::nGray, TextMiss::KeepSelection},
     .hook = Hook::GrayLevel},
    dclkPhaseField(),
    {.name = "cbbPriorityMode",
     .items = CommonSingleDisplay::priorityModes(),
     .slotGroup = "onGrayLevelOrPriorityModeChanged",
     .binding = {Coding::Plain, Scalar::uMode},
     .hook = Hook::PriorityMode},
    {.name = "sbGrayOffset",
     .range = {0, 31},
     .slotGroup = "onSpinBoxValueChanged",
     .binding = {Coding::Plain, Scalar::uGrayOffset}},
};

// Rows, fields and orders are held as views of the static arrays above, not as copies, so those
// arrays must keep static storage.
constexpr Description kDescription = {
    .formName = "CommonSingleDisplayClass",
    .windowTitle = QT_TR_NOOP("CommonSingleDisplay"),
    .frame = {.margins = {10, 0, 10, 0},
              .spacing = 0,
              .left = {.name = "commonSignalLeft",
                       .rowWidth = 330,
                       .rowSpacing = 0,
                       .labelWidth = 130,
                       .endSpacerHeight = 101},
              .right = {.name = "commonSingleRight",
                        .gridName = "gridLayout_2",
                        .gridSpacing = 0,
                        .rowWidth = 300,
                        .labelWidth = 115,
                        .spacerFirst = true,
                        .endSpacerHeight = 193},
              .comboWidth = 180},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .loadOrder = listOf(kLoadOrder),
    .saveOrder = listOf(kSaveOrder),
    .loadLog = "______CommonSignal 数据已加载!",
    .emitAfterLoad = true,
};

}  // namespace CommonSingleDisplayClass

}  // namespace

// The description has static storage, so callers may hold the reference for as long as the program
// runs.
const Description& commonSingleDisplayTable() { return CommonSingleDisplayClass::kDescription; }
