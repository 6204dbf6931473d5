#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;

namespace {

// The form texts, looked up in the form context.
namespace ICN2163DisplayClass {

#include "chips/icn/GclkListTexts.inc"

constexpr GclkListPanelTexts kTexts =
    gclkListTexts("ICN2163DisplayClass", QT_TR_NOOP("ICN2163Display"), "______ICN2163 数据已加载!");

#include "chips/icn/GclkListForm.inc"

}  // namespace ICN2163DisplayClass

}  // namespace

const Description& icn2163DisplayTable() { return ICN2163DisplayClass::kDescription; }
