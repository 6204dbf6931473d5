/*
 * Describes the C8365 panel as constant data for the panel engine: rows lay out the widgets,
 * fields give their items and register bits, and three order lists name the fields to load,
 * refresh and save. The widget name is the key that joins all of these, so a name has to be
 * spelled alike wherever it appears, odd spellings included.
 */
#include "chips/c8365/C8365Descriptions.h"

#include <QtGlobal>

using namespace panel_desc;
using chip_kernels::BitRange;

namespace {

// The form and its texts, looked up in the form context.
namespace C8365DisplayClass {

#include "chips/engine/GclkPanelRows.inc"

// Four texts for the two bits 7 to 6 of word 4, as many as those bits can tell apart; a fifth
// would have no code.
constexpr const char* kGCLKDivisionTexts[] = {"1", "2", "3", "4"};
// Each text doubles the one before, so the entry at index i reads 2 << i: index 3 gives 16. The
// field has two bits, 13 to 12 of word 0.
constexpr const char* kRefreshRateTexts[] = {"2", "4", "8", "16"};
constexpr const char* kGrayLevelTexts[] = {"16", "15", "14", "13"};

// The GCLK division and multiple are missing here because they belong to the refresh order, and
// both reselect from the record. The refresh step stands last, after the fields named before it.
constexpr const char* kLoadOrder[] = {
    "cbbDCLKRate", "cbbDCLKPhase",    "cbbRefreshRate", "cbGrayscaleEnhancement",
    "sbLineBlank", "sbLineBreakTime", "sbLightEnd",     kRefreshStep};
// cbbGCLKRate comes after the division and the multiple because its read-out is worked out from
// those two fields; placed earlier, it could show a rate for their previous selections.
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate",       "cbbGrayLevel",
                                         "cbGrayscaleEnhancement", "cbbGCLKDivision",
                                         "cbbGCLKMultiolier",      "cbbGCLKRate"};
// Nine of the twelve fields. The refresh rate, the gray level and the GCLK rate are read-outs
// without a binding, so they have nothing to save. A new editable field has to be added here as
// well as to kFields.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",
                                      "cbbDCLKPhase",
                                      "sbLineBlank",
                                      "sbLightEnd",
                                      "sbLineBreakTime",
                                      "cbbRefreshRate",
                                      "cbGrayscaleEnhancement",
                                      "cbbGCLKDivision",
                                      "cbbGCLKMultiolier"};

// Rows 0 to 5 stand in the left column, 6 to 11 in the right. The names mislead in one place:
// cbbRefreshRate is the editable "Refresh Times" choice, while the refresh rate itself is shown by
// cbbDispFrameRate. QT_TR_NOOP only marks a text for translation and leaves it as it is, so the
// source text is the key of its translations and changing it loses them.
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
     .rowName = "displayItem_5",
     .labelName = "gclkMultiolier",
     .labelText = QT_TR_NOOP("GCLK Multiolier ："),
     .fieldName = "cbbGCLKMultiolier",
     .kind = WidgetKind::Combo},
    {.column = Column::Right,
     .rowName = "displayItem_6",
     .labelName = "refreshRate",
     .labelText = QT_TR_NOOP("Refresh Times ："),
     .fieldName = "cbbRefreshRate",
     .kind = WidgetKind::Combo},
    grayLevelRow({.column = Column::Right, .rowName = "displayItem_7"}),
    {.column = Column::Right,
     .rowName = "displayItem_8",
     .labelName = "grayscaleEnhancement",
     .labelText = QT_TR_NOOP("Grayscale Enhance ："),
     .fieldName = "cbGrayscaleEnhancement",
     .kind = WidgetKind::Check,
     .checkText = QT_TR_NOOP("Open"),
     .fieldWidth = 100,
     .holderName = "widget_17",
     .holderWidth = 170},
    lineBlankRow({.column = Column::Right,
                  .rowName = "displayItem_9",
                  .holderName = "widget_14",
                  .holderWidth = 170}),
    lineBreakRow({.column = Column::Right,
                  .rowName = "displayItem_10",
                  .holderName = "widget_15",
                  .holderWidth = 170}),
    lightEndRow({.column = Column::Right,
                 .rowName = "displayItem_11",
                 .holderName = "widget_16",
                 .holderWidth = 170}),
};

// The division and the multiple share register word 4, in bits 7 to 6 and 3 to 0. The ranges have
// to stay apart, or saving one field would overwrite the other. The multiple offers 1 to 16,
// sixteen choices for four bits, although the number 16 itself would need a fifth bit. The
// grayscale enhancement is a single bit, bit 2 of word 5, bound for red only.
constexpr Field kFields[] = {
    {.name = "cbbDispFrameRate",
     .disabled = true,
     .readOut = ReadOut::RefreshRate,
     .disableOnFill = true},
    dclkRateField("onComboBoxIndexChanged"),
    dclkPhaseField(),
    {.name = "cbbGCLKRate",
     .readOut = ReadOut::GclkByProduct,
     .disableOnFill = true,
     .multipleField = "cbbGCLKMultiolier",
     .divisionField = "cbbGCLKDivision"},
    {.name = "cbbGCLKDivision",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kGCLKDivisionTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 4, .bits = BitRange{7, 6}}},
     .reselect = Reselect::FromRecord},
    {.name = "cbbGCLKMultiolier",
     .items = {.kind = ItemsKind::IntRange, .low = 1, .high = 16},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 4, .bits = BitRange{3, 0}}},
     .reselect = Reselect::FromRecord},
    {.name = "cbbRefreshRate",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kRefreshRateTexts)},
     .slotGroup = "onComboBoxIndexChanged",
     .binding = {.coding = Coding::Plain, .reg = {.word = 0, .bits = BitRange{13, 12}}}},
    {.name = "cbbGrayLevel",
     // Shown until the first refresh replaces them.
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kGrayLevelTexts)},
     .readOut = ReadOut::BitCount,
     .disableOnFill = true},
    {.name = "cbGrayscaleEnhancement",
     .slotGroup = "onCheckBoxChecked",
     .binding = {.coding = Coding::Plain,
                 .reg = {.word = 5, .bits = BitRange{2, 2}, .colours = Colours::RedOnly}},
     .reselect = Reselect::FromRecord},
    lineBlankField("onSpinBoxValueChanged"),
    lineBreakField(),
    lightEndField(),
};

// formName repeats the name of the enclosing namespace, the context the marked texts belong to;
// renaming only one of them would separate the labels from their translations.
constexpr Description kDescription = {
    .formName = "C8365DisplayClass",
    // The form's title stays empty.
    .frame = {.layoutName = "horizontalLayout",
              .margins = {10, 0, 10, 0},
              .left = {.name = "displayLeft", .labelWidth = 130, .endSpacerHeight = 197},
              .right = {.name = "displayRight",
                        .labelWidth = 140,
                        .spacerFirst = true,
                        .endSpacerHeight = 197}},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
    .loadLog = "______C8365 数据已加载!",
};

}  // namespace C8365DisplayClass

}  // namespace

// The description and the arrays it lists have static storage, so the reference stays valid for as
// long as a panel uses it.
const Description& c8365DisplayTable() { return C8365DisplayClass::kDescription; }
