/*
 * Describes a two-column chip panel as data: the rows with their fields, the register bits or
 * read-out behind a field, and the orders in which fields load, refresh and save. One function
 * fills the description, taking five rows from shared helpers, and the accessor at the end builds
 * it on first use and hands out that same object afterwards. The GCLK multiple depends on the DCLK
 * band and on the Enhancement box, so the save order stores both before the multiple.
 */
#include "chips/tables/ICN2153SDisplayTable.h"

#include <QtGlobal>

#include "chips/tables/EnhancedPllCodecs.h"

using namespace panel_desc;
using chip_kernels::BitRange;
using chip_kernels::WriteForm;

namespace {

// Refresh items "1", "2", "4", "8" and the code each keeps in word 5; an
// unknown code shows "1", a box without an item writes 255.
const CodeTable kRefreshCodes{.codes = {255, 128, 64, 32}, .loadMiss = 0, .saveMiss = 255};

// The form and its texts, looked up in the form context.
namespace ICN2153SDisplayClass {

#include "chips/tables/SharedPanelRows.inc"

// Fields are tied together by plain strings that the compiler cannot check. Renaming a fieldName
// or rowName means changing it in ratioField, modeField, customise, hiddenOnLoad and the three
// order lists as well.
Description describe() {
  Description d;
  // Must stay equal to the name of the enclosing namespace. QT_TR_NOOP only marks a text and
  // leaves it untranslated, so the later lookup has to use the context the texts were collected
  // under.
  d.formName = "ICN2153SDisplayClass";
  d.windowTitle = QT_TR_NOOP("Form");
  d.frame.layoutName = "horizontalLayout";
  d.frame.margins = {10, 0, 10, 0};
  d.frame.left = {.name = "displayLeft", .labelWidth = 130, .endSpacerHeight = 197};
  d.frame.right = {
      .name = "displayRight", .labelWidth = 140, .spacerFirst = true, .endSpacerHeight = 197};
  // Order matters here: a row with joinsPreviousHolder has no rowName and goes into the holder of
  // the entry before it, so Enhancement must follow the GCLK division list and Customize the
  // refresh list. The holder has to fit both: 75 for the list, 7 of spacing and 85 for the box
  // make 167 of the 170 available. The DCLK and line timing fields that the order lists name come
  // from the helper rows.
  d.rows = {
      {.column = Column::Left,
       .rowName = "displayItem_0",
       .labelName = "dispFrameRate",
       .labelText = QT_TR_NOOP("Refresh Rate(Hz) ："),
       .fieldName = "cbbDispFrameRate",
       .kind = FieldKind::Combo,
       .disabled = true,
       .readOut = ReadOut::RefreshRate,
       .disableOnFill = true},
      {.column = Column::Left,
       .rowName = "displayItem_1",
       .labelName = "grayLevel",
       .labelText = QT_TR_NOOP("Grayscale Bits ："),
       .fieldName = "cbbGrayLevel",
       .kind = FieldKind::Combo,
       .disabled = true,
       .readOut = ReadOut::BitCount,
       .disableOnFill = true},
      dclkRateRow({.column = Column::Left,
                   .rowName = "displayItem_2",
                   .slotGroup = "onDclkRateComboBoxIndexChanged"}),
      dclkPhaseRow({.column = Column::Left, .rowName = "displayItem_3"}),
      {.column = Column::Left,
       .rowName = "displayItem_4",
       .labelName = "gclkRate",
       .labelText = QT_TR_NOOP("GCLK Freq(MHz) ："),
       .fieldName = "cbbGCLKRate",
       .kind = FieldKind::Combo,
       .disabled = true,
       .readOut = ReadOut::GclkByRatio,
       .disableOnFill = true,
       .ratioField = "cbbGCLKDivision"},
      {.column = Column::Left,
       .rowName = "displayItem_5",
       .labelName = "gclkDivision",
       .labelText = QT_TR_NOOP("GCLK Division ："),
       .fieldName = "cbbGCLKDivision",
       .kind = FieldKind::Combo,
       .fieldWidth = 75,
       .holderName = "item_4_Content",
       .holderWidth = 170,
       .holderSpacing = 7,
       .slotGroup = "onGclkDivisionComboBoxIndexChanged",
       // Empty until the first refresh, which builds the band's list and
       // selects what words 2-4 read back to (else the first item).
       .binding = {.kind = BindKind::Ratio,
                   .ratio = {.codec = &enhanced_pll::icn2153s(),
                             .modeField = "cbDivisionEnhancement",
                             .missIndex = 0,
                             .onRefresh = RatioOnRefresh::RebuildUnlessFocused}}},
      {.column = Column::Left,
       .fieldName = "cbDivisionEnhancement",
       .kind = FieldKind::Check,
       .checkText = QT_TR_NOOP("Enhancement"),
       .fieldWidth = 85,
       .joinsPreviousHolder = true,
       .slotGroup = "onCheckBoxChecked",
       // The whole word: 1 on, 0 off; set from the record with the list.
       .binding = {.kind = BindKind::Checked,
                   .reg = {.word = 35, .bits = BitRange{0, 0}, .form = WriteForm::WholeWord}}},
      {.column = Column::Right,
       .rowName = "displayItem_6",
       .labelName = "frameInsertion",
       .labelText = QT_TR_NOOP("Frame Insertion ："),
       .fieldName = "cbFrameInsertionMode",
       .kind = FieldKind::Check,
       .checkText = QT_TR_NOOP("Open"),
       .holderName = "item_6_Content",
       .holderWidth = 170,
       // Every load hides the row, and the box would reach word 23 only
       // while it shows: it is bound to nothing.
       .slotGroup = "onCheckBoxChecked"},
      {.column = Column::Right,
       .rowName = "displayItem_7",
       .labelName = "refreshRate",
       .labelText = QT_TR_NOOP("Refresh Rate ："),
       .fieldName = "cbbRefreshRate",
       .kind = FieldKind::Combo,
       .fieldWidth = 60,
       .holderName = "item_7_Content",
       .holderWidth = 170,
       .holderSpacing = 8,
       .items = {.kind = ItemsKind::Texts, .texts = {"1", "2", "4", "8"}},
       .slotGroup = "onRefreshRateComboBoxIndexChanged",
       .binding = {.kind = BindKind::Index,
                   .reg = {.word = 5, .bits = BitRange{7, 0}, .codes = &kRefreshCodes}}},
      {.column = Column::Right,
       .fieldName = "cbCustomizeRefreshRate",
       .kind = FieldKind::Check,
       .checkText = QT_TR_NOOP("Customize"),
       .joinsPreviousHolder = true,
       .slotGroup = "onCustomizeRefreshRateChecked",
       // The flag is the whole word: 1 customised, 0 not.
       .binding = {.kind = BindKind::Checked,
                   .reg = {.word = 34, .bits = BitRange{0, 0}, .form = WriteForm::WholeWord}}},
      {.column = Column::Right,
       .rowName = "displayItem_8",
       .labelName = "customRefreshRate",
       .labelText = QT_TR_NOOP("Cust-Refresh Rate ："),
       .fieldName = "sbCustomRefreshRate",
       .kind = FieldKind::Spin,
       .holderName = "item_8_Content",
       .holderWidth = 170,
       .low = 1,
       .high = 255,
       .slotGroup = "onSpinBoxValueChanged",
       .binding = {.kind = BindKind::Value, .reg = {.word = 5, .bits = BitRange{7, 0}}}},
      lineBlankRow({.column = Column::Right,
                    .rowName = "displayItem_9",
                    .holderName = "item_9_Content",
                    .holderWidth = 170,
                    .slotGroup = "onSpinBoxValueChanged"}),
      lineBreakRow({.column = Column::Right,
                    .rowName = "displayItem_10",
                    .holderName = "item_10_Content",
                    .holderWidth = 170}),
      lightEndRow({.column = Column::Right,
                   .rowName = "displayItem_11",
                   .holderName = "item_11_Content",
                   .holderWidth = 170}),
  };
  // The list and the spin box are bound to the same low byte of word 5, the list through
  // kRefreshCodes and the spin box as a plain number. With 64 in that byte the list shows "4", the
  // item at index 2, while the spin box shows 64. The Customize flag in word 34 tells the two
  // readings apart, and it comes before both fields in the load and save orders.
  d.customise = {.flagField = "cbCustomizeRefreshRate",
                 .listField = "cbbRefreshRate",
                 .valueField = "sbCustomRefreshRate",
                 .valueRow = "displayItem_8"};
  // This is a row name, not a field name, so the label goes together with the box. The box has no
  // binding and therefore appears in none of the order lists.
  d.hiddenOnLoad = {"displayItem_6"};
  // The refresh loads the Enhancement box and the multiple.
  d.loadOrder = {"cbbDCLKRate",         "cbbDCLKPhase",    "cbCustomizeRefreshRate",
                 "sbCustomRefreshRate", "cbbRefreshRate",  kRefreshStep,
                 "sbLineBlank",         "sbLineBreakTime", "sbLightEnd"};
  // The multiple comes before the GCLK frequency because that read-out names it as its ratioField;
  // the other way round, the frequency would be worked out from the previous selection. The
  // read-outs have no binding, so they are missing from the save order.
  d.refreshOrder = {"cbbDispFrameRate", "cbbGrayLevel", "cbbGCLKDivision", "cbbGCLKRate"};
  // The dividers last: they follow the band of the DCLK stored first.
  d.saveOrder = {"cbbDCLKRate",         "cbbDCLKPhase",    "sbLineBlank",
                 "sbLightEnd",          "sbLineBreakTime", "cbCustomizeRefreshRate",
                 "sbCustomRefreshRate", "cbbRefreshRate",  "cbDivisionEnhancement",
                 "cbbGCLKDivision"};
  // Not marked with QT_TR_NOOP, so this text is not collected for translation.
  d.loadLog = "______ICN2153S 数据已加载!";
  return d;
}

}  // namespace ICN2153SDisplayClass

}  // namespace

// The static is built once, on the first call, and the reference stays valid until the program
// ends. The description holds a bare pointer to kRefreshCodes, so that table has to stay at
// namespace scope and not become a local of describe().
const Description& icn2153sDisplayTable() {
  static const Description description = ICN2153SDisplayClass::describe();
  return description;
}
