/*
 * Joins the RT5967 description to the register editor engine and builds the form.
 */
#include "chips/sm/WinRegister_RT5967.h"

#include "chips/sm/RT5967EditorTable.h"

WinRegister_RT5967::WinRegister_RT5967(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, rt5967EditorDescription()) {
  // Runs after the engine base has received its description.
  build();
}
