/*
 * Passes the chip's description to the shared engine, builds the form during construction and
 * takes gain texts from the codec.
 */
#include "chips/cfd455c/WinRegister_CFD455C.h"

#include "chips/cfd455c/CFD455CEditorTable.h"
#include "chips/cfd455c/CFD455CGain.h"

WinRegister_CFD455C::WinRegister_CFD455C(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, cfd455cEditorDescription()) {
  build();
}

QString WinRegister_CFD455C::gainText(int value) { return register_gains::cfd455c().text(value); }
