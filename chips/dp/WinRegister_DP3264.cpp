/*
 * Hands the DP3264 description to the editor engine, then runs build() on it.
 */
#include "chips/dp/WinRegister_DP3264.h"

#include "chips/dp/DP3264EditorTable.h"

WinRegister_DP3264::WinRegister_DP3264(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, dp3264EditorDescription()) {
  build();
}
