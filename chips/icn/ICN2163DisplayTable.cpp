#include "chips/icn/ICN2163DisplayTable.h"

#include <QtGlobal>

#include "chips/icn/FM6363DisplayTable.h"

namespace {

// The form texts, looked up in the form context.
namespace ICN2163DisplayClass {

#include "chips/icn/GclkListTexts.inc"

constexpr GclkListPanelTexts kTexts =
    gclkListTexts("ICN2163DisplayClass", QT_TR_NOOP("ICN2163Display"), "______ICN2163 数据已加载!");

}  // namespace ICN2163DisplayClass

}  // namespace

const panel_desc::Description& icn2163DisplayTable() {
  static const std::vector<panel_desc::Row> rows = gclkListRows(ICN2163DisplayClass::kTexts);
  static const panel_desc::Description description =
      gclkListPanel(ICN2163DisplayClass::kTexts, rows);
  return description;
}
