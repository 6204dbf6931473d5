/*
 * Builds the description of a two-column settings form whose wording, lists and subframe codes
 * come from the caller's Texts. rows() turns those into widget rows with their register or scalar
 * bindings, and describe() joins the rows with the frame and the three step orders. The caller has
 * to run rows() first and keep its vector, because describe() takes that vector's storage by
 * pointer. Field names are the only link between the rows and the order lists, so a renamed field
 * has to change in both.
 */
#include "chips/sm/DivisionSubframeForm.h"

using namespace panel_desc;
using chip_kernels::BitRange;

namespace division_subframe {

// The refresh step stands last, so the bound fields listed before it are in place when the
// read-outs are worked out. Names must equal a fieldName in rows().
constexpr const char* kLoadOrder[] = {"cbbDCLKRate",       "cbbDCLKPhase", "cbbSubFrameRate",
                                      "cbbGrayScaleOfRow", "sbLineBlank",  "sbLineBreakTime",
                                      "sbLightEnd",        kRefreshStep};
// The division comes before cbbGCLKRate, whose ratioField names it: turned round, the rate would
// be worked out from the division selected earlier.
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGrayLevel", "cbbGCLKDivision",
                                         "cbbGCLKRate"};
// Holds the eight fields that have a binding, including the division; the three disabled read-outs
// have nothing to store and stay out. A new bound row must be added here, or its edits are not
// saved.
constexpr const char* kSaveOrder[] = {"cbbDCLKRate",       "cbbDCLKPhase",    "cbbGCLKDivision",
                                      "cbbGrayScaleOfRow", "cbbSubFrameRate", "sbLineBlank",
                                      "sbLightEnd",        "sbLineBreakTime"};

// The label texts and the subframe code table are passed on from t as pointers, so what they point
// to must live as long as the rows are in use.
std::vector<Row> rows(const Texts& t) {
  // The division and the row grayscale share word 5 without overlap: division item 2 in bits 7-5
  // and grayscale item 1 in bits 4-3 give 64 + 8 = 72. Three bits leave room for eight divisions,
  // two bits for four grayscales. The phase list starts at 0, so its index is also its value.
  return {
      {.column = Column::Left,
       .rowName = "leftItem_0",
       .labelName = "dispFrameRate",
       .labelText = t.refreshRate,
       .fieldName = "cbbDispFrameRate",
       .kind = FieldKind::Combo,
       .disabled = true,
       .readOut = ReadOut::RefreshRate,
       .disableOnFill = true},
      {.column = Column::Left,
       .rowName = "leftItem_1",
       .labelName = "dclkRate",
       .labelText = t.dclkRate,
       .fieldName = "cbbDCLKRate",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::DclkList},
       .slotGroup = "onComboBoxIndexChanged",
       .binding = {.kind = BindKind::Index, .scalar = Scalar::uDclk}},
      {.column = Column::Left,
       .rowName = "leftItem_2",
       .labelName = "dclkPhase",
       .labelText = t.dclkPhase,
       .fieldName = "cbbDCLKPhase",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::IntRange, .low = 0, .high = 15},
       .binding = {.kind = BindKind::Index, .scalar = Scalar::uPhaseDCLK}},
      {.column = Column::Left,
       .rowName = "leftItem_3",
       .labelName = "grayOffset",
       .labelText = t.gclkRate,
       .fieldName = "cbbGCLKRate",
       .kind = FieldKind::Combo,
       .disabled = true,
       .readOut = ReadOut::GclkByRatio,
       .disableOnFill = true,
       .ratioField = "cbbGCLKDivision"},
      {.column = Column::Left,
       .rowName = "leftItem_4",
       .labelName = "gclkDivision",
       .labelText = t.gclkDivision,
       .fieldName = "cbbGCLKDivision",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::Texts, .texts = t.divisions},
       .slotGroup = "onComboBoxIndexChanged",
       .binding = {.kind = BindKind::Index, .reg = {.word = 5, .bits = BitRange{7, 5}}},
       .reselect = Reselect::FromDivisionText},
      {.column = Column::Right,
       .rowName = "rightItem_0",
       .labelName = "grayLevel",
       .labelText = t.grayLevel,
       .fieldName = "cbbGrayLevel",
       .kind = FieldKind::Combo,
       .disabled = true,
       .readOut = ReadOut::BitCount,
       .disableOnFill = true},
      {.column = Column::Right,
       .rowName = "rightItem_1",
       .labelName = "grayScaleOfRow",
       .labelText = t.grayScaleOfRow,
       .fieldName = "cbbGrayScaleOfRow",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::Texts, .texts = t.rowGrayscales},
       .slotGroup = "onComboBoxIndexChanged",
       .binding = {.kind = BindKind::Index, .reg = {.word = 5, .bits = BitRange{4, 3}}}},
      {.column = Column::Right,
       .rowName = "rightItem_2",
       .labelName = "subFrameRate",
       .labelText = t.subFrameRate,
       .fieldName = "cbbSubFrameRate",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::Texts, .texts = t.subFrames},
       .slotGroup = "onComboBoxIndexChanged",
       .binding = {.kind = BindKind::Index,
                   .reg = {.word = 1, .bits = BitRange{7, 6}, .codes = t.subFrameCodes}}},
      {.column = Column::Right,
       .rowName = "rightItem_3",
       .innerName = "itemContent_0",
       .innerWidth = 310,
       .innerFirst = true,
       .labelName = "lineBlankTime",
       .labelText = t.lineBlank,
       .fieldName = "sbLineBlank",
       .kind = FieldKind::Spin,
       .low = 3,
       .high = 255,
       .slotGroup = "onSpinBoxValueChanged",
       .binding = {.kind = BindKind::Value, .scalar = Scalar::nLineBlankLen}},
      {.column = Column::Right,
       .rowName = "rightItem_4",
       .innerName = "itemContent_1",
       .innerWidth = 310,
       .innerFirst = true,
       .labelName = "lineBreakTime",
       .labelText = t.lineBreak,
       .fieldName = "sbLineBreakTime",
       .kind = FieldKind::Spin,
       .low = 1,
       .high = 255,
       .binding = {.kind = BindKind::Value, .scalar = Scalar::nCrTime}},
      {.column = Column::Right,
       .rowName = "rightItem_5",
       .innerName = "itemContent_2",
       .innerWidth = 310,
       .innerFirst = true,
       .labelName = "lightEnd",
       .labelText = t.lightEnd,
       .fieldName = "sbLightEnd",
       .kind = FieldKind::Spin,
       .low = 2,
       .high = 255,
       .binding = {.kind = BindKind::Value, .scalar = Scalar::nLightEndTime}},
  };
}

// The result depends on the rows passed in: a temporary vector, or one that grows afterwards,
// would leave it pointing at freed storage.
Description describe(const Texts& t, const std::vector<Row>& rows) {
  Description d;
  d.formName = t.formName;
  d.windowTitle = t.windowTitle;
  d.frame.layoutName = "horizontalLayout";
  d.frame.margins = {10, 0, 10, 0};
  d.frame.spacing = 6;
  d.frame.left = {.name = "commonDoubleLeft",
                  .layoutName = "verticalLayout",
                  .labelWidth = 130,
                  .labelHeight = 30};
  d.frame.right = {.name = "commonDoubleRight",
                   .layoutName = "verticalLayout_2",
                   .labelWidth = 140,
                   .labelHeight = 30};
  d.rows = {rows.data(), static_cast<int>(rows.size())};
  // The division is not loaded from the record: the refresh selects it from
  // the division the core reads back.
  d.loadOrder = listOf(kLoadOrder);
  // The order lists are arrays of static storage, so they outlast this call, unlike the rows,
  // which belong to the caller.
  d.refreshOrder = listOf(kRefreshOrder);
  d.saveOrder = listOf(kSaveOrder);
  // No load line.
  return d;
}

}  // namespace division_subframe
