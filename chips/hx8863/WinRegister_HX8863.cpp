/*
 * Builds the HX8863 register editor by giving the shared engine its description.
 */
#include "chips/hx8863/WinRegister_HX8863.h"

#include "chips/hx8863/HX8863EditorTable.h"

WinRegister_HX8863::WinRegister_HX8863(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, hx8863EditorDescription()) {
  build();
}
