/*
 * Feeds the ICN2153S description to the engine and builds the finished editor.
 */
#include "chips/icn/WinRegister_ICN2153S.h"

#include "chips/icn/ICN2153SEditorTable.h"

WinRegister_ICN2153S::WinRegister_ICN2153S(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn2153sEditorDescription()) {
  build();
}
