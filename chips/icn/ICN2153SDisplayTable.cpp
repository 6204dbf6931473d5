#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/icn/EnhancedPllCodecs.h"
#include "chips/icn/ICN1065SPanelForm.h"

using namespace panel_desc;
using chip_kernels::BitRange;
using chip_kernels::WriteForm;

namespace {

// Refresh items "1", "2", "4", "8" and the code each keeps in word 5; an
// unknown code shows "1", a box without an item writes 255.
constexpr int kRefreshCodeValues[] = {255, 128, 64, 32};
constexpr CodeTable kRefreshCodes{
    .codes = listOf(kRefreshCodeValues), .loadMiss = 0, .saveMiss = 255};

// The form and its texts, looked up in the form context.
namespace ICN2153SDisplayClass {

#include "chips/engine/GclkPanelRows.inc"

constexpr const char* kRefreshItems[] = {"1", "2", "4", "8"};

constexpr const char* kHiddenOnLoad[] = {"displayItem_6"};

// Four refresh items, a custom refresh from 1 and the frame-insertion row,
// which every load hides.
constexpr icn1065s_form::Own kOwn = {.formName = "ICN2153SDisplayClass",
                                     .windowTitle = QT_TR_NOOP("Form"),
                                     .pll = &enhanced_pll::icn2153s,
                                     .refreshItems = listOf(kRefreshItems),
                                     .refreshCodes = kRefreshCodes,
                                     .customRefreshLow = 1,
                                     .loadLog = "______ICN2153S 数据已加载!",
                                     .hiddenOnLoad = listOf(kHiddenOnLoad)};

#include "chips/icn/ICN1065SPanelForm.inc"

// The ICN1065S's rows and fields with a frame-insertion row and its field
// before the refresh rate.
constexpr Row kFrameInsertionRow[] = {
    {.column = Column::Right,
     .rowName = "displayItem_6",
     .labelName = "frameInsertion",
     .labelText = QT_TR_NOOP("Frame Insertion ："),
     .fieldName = "cbFrameInsertionMode",
     .kind = WidgetKind::Check,
     .checkText = QT_TR_NOOP("Open"),
     .holderName = "item_6_Content",
     .holderWidth = 170},
};

constexpr Field kFrameInsertionField[] = {
    {.name = "cbFrameInsertionMode",
     // Every load hides the row, and the box would reach word 23 only while
     // it shows: it is bound to nothing.
     .slotGroup = "onCheckBoxChecked"},
};

constexpr auto kRows = joined(kHeadRows, kFrameInsertionRow, kTailRows);
constexpr auto kFields = joined(kHeadFields, kFrameInsertionField, kTailFields);

constexpr Description kDescription = describeForm(kOwn, listOf(kRows), listOf(kFields));

}  // namespace ICN2153SDisplayClass

}  // namespace

const Description& icn2153sDisplayTable() { return ICN2153SDisplayClass::kDescription; }
