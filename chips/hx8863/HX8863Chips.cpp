/*
 * Ties the HX8863 editor to its description and registers the chip's panel and editor.
 */
#include "chips/hx8863/HX8863Chips.h"

#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipFamilyRegistrar.h"
#include "chips/hx8863/HX8863Descriptions.h"

WinRegister_HX8863::WinRegister_HX8863(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, hx8863EditorDescription()) {
  // Called here because virtual calls made during the base constructor would not yet reach this
  // class.
  build();
}

void registerHX8863Chips(const ChipFamilyRegistrar& add) {
  add.panel<HX8863Display>(chip_dispatch::HX8863);
  add.editor<WinRegister_HX8863>();
}
