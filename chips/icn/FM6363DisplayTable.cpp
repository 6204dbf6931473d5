#include "chips/icn/FM6363DisplayTable.h"

#include <QtGlobal>

using namespace panel_desc;

constexpr const char* kGrayLevelTexts[] = {"4096", "8192", "16384", "32768", "65536"};

constexpr const char* kLoadOrder[] = {"cbbDCLKRate",      "cbbDCLKPhase", "cbbGCLKRate",
                                      "cbbDispFrameRate", "cbbGrayLevel", "sbLineBlank",
                                      "sbLineBreakTime",  "sbLightEnd"};
constexpr const char* kRefreshOrder[] = {"cbbDispFrameRate", "cbbGrayLevel"};
constexpr const char* kSaveOrder[] = {"cbbDCLKRate", "cbbGCLKRate", "cbbDCLKPhase",
                                      "sbLineBlank", "sbLightEnd",  "sbLineBreakTime"};

std::vector<Row> gclkListRows(const GclkListPanelTexts& t) {
  return {
      {.column = Column::Left,
       .rowName = "widget_3",
       .labelName = "dispFrameRate",
       .labelText = t.refreshRate,
       .fieldName = "cbbDispFrameRate",
       .kind = FieldKind::Combo,
       .disabled = true,
       .readOut = ReadOut::RefreshRate},
      {.column = Column::Left,
       .rowName = "widget_5",
       .labelName = "dclkRate",
       .labelText = t.dclkRate,
       .fieldName = "cbbDCLKRate",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::DclkList},
       .slotGroup = "onComboBoxIndexChanged",
       .binding = {.kind = BindKind::Index, .scalar = Scalar::uDclk}},
      {.column = Column::Left,
       .rowName = "widget_6",
       .labelName = "dclkPhase",
       .labelText = t.dclkPhase,
       .fieldName = "cbbDCLKPhase",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::IntRange, .low = 0, .high = 15},
       .binding = {.kind = BindKind::Index, .scalar = Scalar::uPhaseDCLK}},
      {.column = Column::Left,
       .rowName = "widget_7",
       .labelName = "gclkRate",
       .labelText = t.gclkRate,
       .fieldName = "cbbGCLKRate",
       .kind = FieldKind::Combo,
       .items = {.kind = ItemsKind::DclkList},
       .slotGroup = "onComboBoxIndexChanged",
       .binding = {.kind = BindKind::Index, .scalar = Scalar::uGclk}},
      {.column = Column::Right,
       .rowName = "rightItem_0",
       .labelName = "grayLevel",
       .labelText = t.grayLevel,
       .fieldName = "cbbGrayLevel",
       .kind = FieldKind::Combo,
       // Shown until the first load replaces them.
       .items = {.kind = ItemsKind::Texts, .texts = listOf(kGrayLevelTexts)},
       .disabled = true,
       .readOut = ReadOut::BitCount},
      {.column = Column::Right,
       .rowName = "rightItem_1",
       .innerName = "widget_12",
       .innerWidth = 310,
       .labelName = "lineBlankTime",
       .labelText = t.lineBlank,
       .fieldName = "sbLineBlank",
       .kind = FieldKind::Spin,
       .low = 3,
       .high = 255,
       .slotGroup = "onLineBlankChanged",
       .binding = {.kind = BindKind::Value, .scalar = Scalar::nLineBlankLen}},
      {.column = Column::Right,
       .rowName = "rightItem_2",
       .innerName = "widget_11",
       .innerWidth = 310,
       .labelName = "lineBreakTime",
       .labelText = t.lineBreak,
       .fieldName = "sbLineBreakTime",
       .kind = FieldKind::Spin,
       .low = 1,
       .high = 255,
       .binding = {.kind = BindKind::Value, .scalar = Scalar::nCrTime}},
      {.column = Column::Right,
       .rowName = "rightItem_3",
       .innerName = "widget_13",
       .innerWidth = 310,
       .labelName = "lightEnd",
       .labelText = t.lightEnd,
       .fieldName = "sbLightEnd",
       .kind = FieldKind::Spin,
       .fieldHeight = 30,
       .low = 2,
       .high = 255,
       .binding = {.kind = BindKind::Value, .scalar = Scalar::nLightEndTime}},
  };
}

panel_desc::Description gclkListPanel(const GclkListPanelTexts& t, const std::vector<Row>& rows) {
  Description d;
  d.formName = t.formName;
  d.windowTitle = t.windowTitle;
  d.frame.layoutName = "horizontalLayout";
  d.frame.margins = {10, 0, 10, 0};
  d.frame.left = {
      .name = "displayLeft", .rowWidth = 330, .labelWidth = 130, .endSpacerHeight = 235};
  d.frame.right = {
      .name = "displayRight", .labelWidth = 140, .spacerFirst = true, .endSpacerHeight = 235};
  d.rows = {rows.data(), static_cast<int>(rows.size())};
  d.loadOrder = listOf(kLoadOrder);
  d.refreshOrder = listOf(kRefreshOrder);
  d.saveOrder = listOf(kSaveOrder);
  d.loadLog = t.loadLog;
  return d;
}

namespace {

// The form texts, looked up in the form context.
namespace FM6363DisplayClass {

#include "chips/icn/GclkListTexts.inc"

// Binding writes no debug line.
constexpr GclkListPanelTexts kTexts =
    gclkListTexts("FM6363DisplayClass", QT_TR_NOOP("FM6363Display"), nullptr);

}  // namespace FM6363DisplayClass

}  // namespace

const Description& fm6363DisplayTable() {
  static const std::vector<Row> rows = gclkListRows(FM6363DisplayClass::kTexts);
  static const Description description = gclkListPanel(FM6363DisplayClass::kTexts, rows);
  return description;
}
