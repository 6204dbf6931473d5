/*
 * Builds the chip's register editor from the shared engine and its description, and gives a gain
 * code's text through sm_gains::textOrUnity.
 */
#include "chips/registers/WinRegister_SM16169SH.h"

#include "chips/engine/SmGainTables.h"
#include "chips/registers/SM16169SHEditorTable.h"

WinRegister_SM16169SH::WinRegister_SM16169SH(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16169shEditorDescription()) {
  build();
}

QString WinRegister_SM16169SH::gainText(int code) { return sm_gains::textOrUnity(code); }
