/*
 * Hands the SM16207 description to the engine, then builds the editor from it.
 */
#include "chips/sm/WinRegister_SM16207.h"

#include "chips/sm/SM16207EditorTable.h"

WinRegister_SM16207::WinRegister_SM16207(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16207EditorDescription()) {
  // The engine base already holds the description at this point.
  build();
}
