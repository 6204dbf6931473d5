/*
 * Supplies the name and texts of one chip's panel and leaves the rows and bindings to the shared
 * gclkListPanel() builder.
 */
#include "chips/tables/ICN2163DisplayTable.h"

#include <QtGlobal>

#include "chips/tables/FM6363DisplayTable.h"

namespace {

// The form texts, looked up in the form context.
namespace ICN2163DisplayClass {

// The formName repeats the namespace name, which is the context the marked texts are collected
// under.
constexpr GclkListPanelTexts kTexts = {
    .formName = "ICN2163DisplayClass",
    .windowTitle = QT_TR_NOOP("ICN2163Display"),
    .refreshRate = QT_TR_NOOP("Refresh Rate(Hz) ："),
    .dclkRate = QT_TR_NOOP("DCLK Freq(MHz) ："),
    .dclkPhase = QT_TR_NOOP("DCLK Phase ："),
    .gclkRate = QT_TR_NOOP("GCLK Freq(MHz) ："),
    .grayLevel = QT_TR_NOOP("Grayscale Bits ："),
    .lineBlank = QT_TR_NOOP("Row Blank Time ："),
    .lineBreak = QT_TR_NOOP("Line Change Time ："),
    .lightEnd = QT_TR_NOOP("Lighting End Time ："),
    .loadLog = "______ICN2163 数据已加载!",
};

}  // namespace ICN2163DisplayClass

}  // namespace

// Built on the first call, then shared by later callers.
const panel_desc::Description& icn2163DisplayTable() {
  static const panel_desc::Description description = gclkListPanel(ICN2163DisplayClass::kTexts);
  return description;
}
