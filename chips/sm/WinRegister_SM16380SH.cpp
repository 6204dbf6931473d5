/*
 * Pairs the engine with the SM16380SH description, a separate one from the SM16380's.
 */
#include "chips/sm/WinRegister_SM16380SH.h"

#include "chips/sm/SM16380SHEditorTable.h"

WinRegister_SM16380SH::WinRegister_SM16380SH(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16380shEditorDescription()) {
  // Runs with this class, not the base, as dynamic type.
  build();
}
