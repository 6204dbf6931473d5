#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

using namespace panel_desc;

namespace {

// The form texts, looked up in the form context.
namespace FM6363DisplayClass {

#include "chips/icn/GclkListTexts.inc"

// Binding writes no debug line.
constexpr GclkListPanelTexts kTexts =
    gclkListTexts("FM6363DisplayClass", QT_TR_NOOP("FM6363Display"), nullptr);

#include "chips/icn/GclkListForm.inc"

}  // namespace FM6363DisplayClass

}  // namespace

const Description& fm6363DisplayTable() { return FM6363DisplayClass::kDescription; }
