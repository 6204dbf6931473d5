/*
 * Sets up the engine with the ICN2038S description before calling its build().
 */
#include "chips/icn/WinRegister_ICN2038S.h"

#include "chips/icn/ICN2038SEditorTable.h"

WinRegister_ICN2038S::WinRegister_ICN2038S(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn2038sEditorDescription()) {
  build();
}
