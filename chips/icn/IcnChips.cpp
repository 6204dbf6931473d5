/*
 * Ties the ICN and FM6363 classes to the data that drives them. A panel constructor hands its
 * display table to ChipPanelEngine and does nothing more, while an editor constructor hands its
 * description to RegisterEditorEngine and then calls build() itself. registerIcnChips makes the
 * classes known to the registrar, so a new chip needs a line there as well as a class.
 */
#include "chips/icn/IcnChips.h"

#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipFamilyRegistrar.h"
#include "chips/icn/IcnDescriptions.h"

ICN1063Display::ICN1063Display(QWidget* parent) : ChipPanelEngine(icn1063DisplayTable(), parent) {}

ICN1065Display::ICN1065Display(QWidget* parent) : ChipPanelEngine(icn1065DisplayTable(), parent) {}

ICN1065LDisplay::ICN1065LDisplay(QWidget* parent)
    : ChipPanelEngine(icn1065lDisplayTable(), parent) {}

ICN2053Display::ICN2053Display(QWidget* parent) : ChipPanelEngine(icn2053DisplayTable(), parent) {}

ICN2065Display::ICN2065Display(QWidget* parent) : ChipPanelEngine(icn2065DisplayTable(), parent) {}

ICN2163Display::ICN2163Display(QWidget* parent) : ChipPanelEngine(icn2163DisplayTable(), parent) {}

FM6363Display::FM6363Display(QWidget* parent) : ChipPanelEngine(fm6363DisplayTable(), parent) {}

WinRegister_ICN1063::WinRegister_ICN1063(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn1063EditorDescription()) {
  // build() runs in this body, once the engine base is complete, because here virtual calls reach
  // the class's own versions. Called from the engine's constructor, they would stop at the
  // engine's. The editors below follow the same order.
  build();
}

WinRegister_ICN1065L::WinRegister_ICN1065L(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn1065lEditorDescription()) {
  build();
}

WinRegister_ICN1065S::WinRegister_ICN1065S(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn1065sEditorDescription()) {
  build();
}

WinRegister_ICN2153S::WinRegister_ICN2153S(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn2153sEditorDescription()) {
  build();
}

WinRegister_ICN2038S::WinRegister_ICN2038S(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn2038sEditorDescription()) {
  build();
}

WinRegister_ICN2053::WinRegister_ICN2053(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn2053EditorDescription()) {
  build();
}

WinRegister_ICN2163::WinRegister_ICN2163(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn2163EditorDescription()) {
  build();
}

WinRegister_FM6363::WinRegister_FM6363(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, fm6363EditorDescription()) {
  build();
}

void registerIcnChips(const ChipFamilyRegistrar& add) {
  // Each panel class is tied to its own dispatch constant, so change both together when copying a
  // line for a new chip.
  add.panel<ICN1063Display>(chip_dispatch::ICN1063);
  add.panel<ICN1065Display>(chip_dispatch::ICN1065);
  add.panel<ICN1065LDisplay>(chip_dispatch::ICN1065L);
  add.panel<ICN1065SDisplay>(chip_dispatch::ICN1065S);
  add.panel<ICN2053Display>(chip_dispatch::ICN2053);
  add.panel<ICN2065Display>(chip_dispatch::ICN2065);
  add.panel<ICN2153SDisplay>(chip_dispatch::ICN2153S);
  add.panel<ICN2163Display>(chip_dispatch::ICN2163);
  add.panel<FM6363Display>(chip_dispatch::FM6363);
  // Editors are entered by type alone, without a constant. Those of the ICN1065 and ICN2065
  // override engine hooks; the other eight add nothing to the engine but their description.
  add.editor<WinRegister_FM6363>();
  add.editor<WinRegister_ICN1063>();
  add.editor<WinRegister_ICN1065>();
  add.editor<WinRegister_ICN1065L>();
  add.editor<WinRegister_ICN1065S>();
  add.editor<WinRegister_ICN2153S>();
  add.editor<WinRegister_ICN2065>();
  add.editor<WinRegister_ICN2038S>();
  add.editor<WinRegister_ICN2053>();
  add.editor<WinRegister_ICN2163>();
}
