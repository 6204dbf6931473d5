#include "chips/registers/WinRegister_CFD455C.h"

#include "chips/engine/RegisterGains.h"
#include "chips/registers/CFD455CEditorTable.h"

WinRegister_CFD455C::WinRegister_CFD455C(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, cfd455cEditorDescription()) {
  build();
}

QString WinRegister_CFD455C::gainText(int value) { return register_gains::cfd455c().text(value); }
