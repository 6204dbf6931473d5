/*
 * Passes the ICN1065S description to the engine, whose build() then runs here.
 */
#include "chips/icn/WinRegister_ICN1065S.h"

#include "chips/icn/ICN1065SEditorTable.h"

WinRegister_ICN1065S::WinRegister_ICN1065S(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn1065sEditorDescription()) {
  build();
}
