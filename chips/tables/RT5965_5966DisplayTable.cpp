/*
 * Describes a two-column chip panel in which the DCLK and the GCLK are chosen separately from the
 * same kind of list, with no ratio between them. Most settings live in record scalars; the refresh
 * times and the super grayscale switch are bit fields of register word 0. The description is
 * filled in one go and kept by the accessor at the end, and its order lists refer to the rows by
 * field name.
 */
#include "chips/tables/RT5965_5966DisplayTable.h"

#include <QtGlobal>

using namespace panel_desc;
using chip_kernels::BitRange;

namespace {

// The form and its texts, looked up in the form context.
namespace RT5965_5966DisplayClass {

// Members not set here, such as the layout name, customise, hiddenOnLoad and loadLog, keep the
// defaults of Description.
Description describe() {
  Description d;
  d.formName = "RT5965_5966DisplayClass";
  d.windowTitle = QT_TR_NOOP("RT5965_5966Display");
  d.frame.margins = {10, 0, 10, 0};
  d.frame.spacing = 6;
  d.frame.left = {.name = "commonDoubleLeft",
                  .spacing = 6,
                  .labelWidth = 130,
                  .labelHeight = 30,
                  .endSpacerHeight = 157};
  d.frame.right = {.name = "commonDoubleRight",
                   .spacing = 0,
                   .labelWidth = 140,
                   .labelHeight = 30,
                   .spacerFirst = true,
                   .endSpacerHeight = 217};
  // The numbers in the row names do not give the position: the right column runs 8, 9, 7, 6, 4,
  // and the order of the entries is what counts. The phase list starts at 0, so its index equals
  // the phase; another lower bound would shift what is stored. Refresh times take bits 7 to 6 of
  // word 0 and the switch bit 9, so "3", index 2, contributes 0x80 and the switch 0x200. Each must
  // leave the other's bits alone.
  d.rows = {
      {.column = Column::Left,
       .rowName = "leftItem_0",
       .labelName = "dispFrameRate",
       .labelText = QT_TR_NOOP("Refresh Rate(Hz) ："),
       .fieldName = "cbbDispFrameRate",
       .kind = FieldKind::Combo,
       .disabled = true,
       .readOut = ReadOut::RefreshRate,
       .disableOnFill = true},
      {.column = Column::Left,
       .rowName = "leftItem_1",
       .labelName = "dclkRate",
       .labelText = QT_TR_NOOP("DCLK Freq(MHz) ："),
       .fieldName = "cbbDCLKRate",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::DclkList},
       .slotGroup = "onComboBoxIndexChanged",
       .binding = {.kind = BindKind::Index, .scalar = Scalar::uDclk}},
      {.column = Column::Left,
       .rowName = "leftItem_2",
       .labelName = "dclkPhase",
       .labelText = QT_TR_NOOP("DCLK Phase ："),
       .fieldName = "cbbDCLKPhase",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::IntRange, .low = 0, .high = 15},
       .binding = {.kind = BindKind::Index, .scalar = Scalar::uPhaseDCLK}},
      {.column = Column::Left,
       .rowName = "leftItem_3",
       .labelName = "grayOffset",
       .labelText = QT_TR_NOOP("GCLK Freq(MHz) ："),
       .fieldName = "cbbGCLKRate",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::DclkList},
       .slotGroup = "onComboBoxIndexChanged",
       .binding = {.kind = BindKind::Index, .scalar = Scalar::uGclk}},
      // The switch's row sits in the left column under a right-column name.
      {.column = Column::Left,
       .rowName = "rightItem_10",
       .placeholderName = "widget",
       .placeholderWidth = 130,
       .fieldName = "cb_superGray",
       .kind = FieldKind::Check,
       .checkText = QT_TR_NOOP("Super Grayscale Mode"),
       .slotGroup = "onSuperGrayChecked",
       .binding = {.kind = BindKind::Checked, .reg = {.word = 0, .bits = BitRange{9, 9}}}},
      {.column = Column::Right,
       .rowName = "rightItem_8",
       .labelName = "grayLevel",
       .labelText = QT_TR_NOOP("Grayscale Bits ："),
       .fieldName = "cbbGrayLevel",
       .kind = FieldKind::Combo,
       .disabled = true,
       .readOut = ReadOut::BitCount,
       .disableOnFill = true},
      {.column = Column::Right,
       .rowName = "rightItem_9",
       .labelName = "refreshRate",
       .labelText = QT_TR_NOOP("Refresh Times ："),
       .fieldName = "cbbRefreshRate",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::Texts, .texts = {"1", "2", "3", "4"}},
       .slotGroup = "onComboBoxIndexChanged",
       .binding = {.kind = BindKind::Index, .reg = {.word = 0, .bits = BitRange{7, 6}}}},
      {.column = Column::Right,
       .rowName = "rightItem_7",
       .innerName = "rightItem_2",
       .innerWidth = 310,
       .labelName = "lineBlankTime",
       .labelText = QT_TR_NOOP("Row Blank Time ："),
       .fieldName = "sbLineBlank",
       .kind = FieldKind::Spin,
       .low = 3,
       .high = 255,
       .slotGroup = "onSpinBoxValueChanged",
       .binding = {.kind = BindKind::Value, .scalar = Scalar::nLineBlankLen}},
      {.column = Column::Right,
       .rowName = "rightItem_6",
       .innerName = "rightItem_3",
       .innerWidth = 310,
       .labelName = "lineBreakTime",
       .labelText = QT_TR_NOOP("Line Change Time ："),
       .fieldName = "sbLineBreakTime",
       .kind = FieldKind::Spin,
       .low = 1,
       .high = 255,
       .binding = {.kind = BindKind::Value, .scalar = Scalar::nCrTime}},
      {.column = Column::Right,
       .rowName = "rightItem_4",
       .innerName = "rightItemContent_4",
       .innerWidth = 310,
       .labelName = "lightEnd",
       .labelText = QT_TR_NOOP("Lighting End Time ："),
       .fieldName = "sbLightEnd",
       .kind = FieldKind::Spin,
       .low = 2,
       .high = 255,
       .binding = {.kind = BindKind::Value, .scalar = Scalar::nLightEndTime}},
  };
  // The refresh step stands last, so the read-outs are filled once the stored settings are in
  // their fields.
  d.loadOrder = {"cbbDCLKRate", "cbbDCLKPhase",    "cbbGCLKRate", "cbbRefreshRate", "cb_superGray",
                 "sbLineBlank", "sbLineBreakTime", "sbLightEnd",  kRefreshStep};
  // Both are disabled read-outs without a binding: they are shown but have nothing to save, which
  // is why they are absent from the list below.
  d.refreshOrder = {"cbbDispFrameRate", "cbbGrayLevel"};
  // Holds the same eight bound fields as loadOrder. A new bound row has to be added to both lists,
  // or it would be shown without being stored, or stored without being loaded.
  d.saveOrder = {"cbbDCLKRate",  "cbbDCLKPhase", "cbbGCLKRate", "cbbRefreshRate",
                 "cb_superGray", "sbLineBlank",  "sbLightEnd",  "sbLineBreakTime"};
  return d;
}

}  // namespace RT5965_5966DisplayClass

}  // namespace

// The description is built on the first call and the same object is returned from then on, so
// callers may keep the reference.
const Description& rt5965_5966DisplayTable() {
  static const Description description = RT5965_5966DisplayClass::describe();
  return description;
}
