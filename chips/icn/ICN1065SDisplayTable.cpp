#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/icn/EnhancedPllCodecs.h"
#include "chips/icn/ICN1065SPanelForm.h"

using namespace panel_desc;
using chip_kernels::BitRange;
using chip_kernels::WriteForm;

namespace {

// Refresh items "1", "2", "4", "8", "16" and the code each keeps in word 5; an
// unknown code shows "1", a box without an item writes 255.
constexpr int kRefreshCodeValues[] = {255, 128, 64, 32, 16};
constexpr CodeTable kRefreshCodes{
    .codes = listOf(kRefreshCodeValues), .loadMiss = 0, .saveMiss = 255};

// The form and its texts, looked up in the form context.
namespace ICN1065SDisplayClass {

#include "chips/engine/GclkPanelRows.inc"

constexpr const char* kRefreshItems[] = {"1", "2", "4", "8", "16"};

constexpr icn1065s_form::Own kOwn = {.formName = "ICN1065SDisplayClass",
                                     .pll = &enhanced_pll::icn1065s,
                                     .refreshItems = listOf(kRefreshItems),
                                     .refreshCodes = kRefreshCodes,
                                     .customRefreshLow = 16,
                                     .loadLog = "______ICN1065S 数据已加载!"};

#include "chips/icn/ICN1065SPanelForm.inc"

constexpr auto kRows = joined(kHeadRows, kTailRows);
constexpr auto kFields = joined(kHeadFields, kTailFields);

constexpr Description kDescription = describeForm(kOwn, listOf(kRows), listOf(kFields));

}  // namespace ICN1065SDisplayClass

}  // namespace

const Description& icn1065sDisplayTable() { return ICN1065SDisplayClass::kDescription; }
