#include "chips/icn/ICN2153SDisplayTable.h"

#include <QtGlobal>
#include <algorithm>
#include <string_view>
#include <vector>

#include "chips/icn/EnhancedPllCodecs.h"

using namespace panel_desc;
using chip_kernels::BitRange;
using chip_kernels::WriteForm;

namespace {

// Refresh items "1", "2", "4", "8" and the code each keeps in word 5; an
// unknown code shows "1", a box without an item writes 255.
constexpr int kRefreshCodeValues[] = {255, 128, 64, 32};
const CodeTable kRefreshCodes{.codes = listOf(kRefreshCodeValues), .loadMiss = 0, .saveMiss = 255};

// The form and its texts, looked up in the form context.
namespace ICN2153SDisplayClass {

#include "chips/engine/SharedPanelRows.inc"

#include "chips/icn/ICN1065SPanelForm.inc"

constexpr const char* kRefreshItems[] = {"1", "2", "4", "8"};

constexpr const char* kHiddenOnLoad[] = {"displayItem_6"};

// The ICN1065S's rows with a frame-insertion row before the refresh rate.
std::vector<Row> rowsWithFrameInsertion(const Own& own) {
  std::vector<Row> rows = formRows(own);
  const auto refreshRow = std::find_if(rows.begin(), rows.end(), [](const Row& row) {
    return row.rowName && std::string_view(row.rowName) == "displayItem_7";
  });
  rows.insert(refreshRow, {.column = Column::Right,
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
                           .slotGroup = "onCheckBoxChecked"});
  return rows;
}

// The ICN1065S's form with four refresh items, a custom refresh from 1 and the
// frame-insertion row, which every load hides.
Description describe() {
  static const Own own = {.formName = "ICN2153SDisplayClass",
                          .windowTitle = QT_TR_NOOP("Form"),
                          .pll = enhanced_pll::icn2153s(),
                          .refreshItems = listOf(kRefreshItems),
                          .refreshCodes = kRefreshCodes,
                          .customRefreshLow = 1,
                          .loadLog = "______ICN2153S 数据已加载!"};
  static const std::vector<Row> rows = rowsWithFrameInsertion(own);
  Description d = describeForm(own, rows);
  d.hiddenOnLoad = listOf(kHiddenOnLoad);
  return d;
}

}  // namespace ICN2153SDisplayClass

}  // namespace

const Description& icn2153sDisplayTable() {
  static const Description description = ICN2153SDisplayClass::describe();
  return description;
}
