/*
 * Ties each MBI class to its data by passing the panel's table or the editor's description to the
 * engine base. registerMbiChips then hands the classes to the registrar, the panel under a
 * dispatch code, the editors by type alone.
 */
#include "chips/mbi/MbiChips.h"

#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipFamilyRegistrar.h"
#include "chips/mbi/MbiDescriptions.h"

MBI5153Display::MBI5153Display(QWidget* parent) : ChipPanelEngine(mbi5153DisplayTable(), parent) {}

WinRegister_MBI5034B::WinRegister_MBI5034B(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, mbi5034bEditorDescription()) {
  // Called after the base constructor has finished, when virtual calls already resolve to this
  // class.
  build();
}

WinRegister_MBI5124::WinRegister_MBI5124(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, mbi5124EditorDescription()) {
  build();
}

WinRegister_MBI5153::WinRegister_MBI5153(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, mbi5153EditorDescription()) {
  build();
}

WinRegister_MBI5253::WinRegister_MBI5253(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, mbi5253EditorDescription()) {
  build();
}

void registerMbiChips(const ChipFamilyRegistrar& add) {
  add.panel<MBI5153Display>(chip_dispatch::MBI5153);
  add.editor<WinRegister_MBI5034B>();
  add.editor<WinRegister_MBI5253>();
  add.editor<WinRegister_MBI5153>();
  add.editor<WinRegister_MBI5124>();
}
