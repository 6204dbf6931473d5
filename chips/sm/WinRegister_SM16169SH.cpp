/*
 * Builds the SM16169SH editor from its description and offers its gain texts as a static function,
 * usable without an editor.
 */
#include "chips/sm/WinRegister_SM16169SH.h"

#include "chips/sm/SM16169SHEditorTable.h"
#include "chips/sm/SmGainTables.h"

WinRegister_SM16169SH::WinRegister_SM16169SH(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16169shEditorDescription()) {
  build();
}

// Code 0 gives "12.50"; code 64 or -1 gives "100.00".
QString WinRegister_SM16169SH::gainText(int code) { return sm_gains::textOrUnity(code); }
