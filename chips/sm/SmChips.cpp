/*
 * Turns the chip descriptions into concrete panel and editor classes and hands those classes to
 * the registrar. A panel passes its table to ChipPanelEngine and has nothing left to do, while an
 * editor passes its description to RegisterEditorEngine and then calls build() itself. The two
 * gain text functions stand apart from this: they are static and read the shared six-bit table
 * without needing an editor object.
 */
#include "chips/sm/SmChips.h"

#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipFamilyRegistrar.h"
#include "chips/sm/SmDescriptions.h"
#include "chips/sm/SmGainTables.h"

SM16169SHDisplay::SM16169SHDisplay(QWidget* parent)
    : ChipPanelEngine(sm16169shDisplayTable(), parent) {}

SM16380Display::SM16380Display(QWidget* parent) : ChipPanelEngine(sm16380DisplayTable(), parent) {}

SM16380SHDisplay::SM16380SHDisplay(QWidget* parent)
    : ChipPanelEngine(sm16380shDisplayTable(), parent) {}

SM16389Display::SM16389Display(QWidget* parent) : ChipPanelEngine(sm16389DisplayTable(), parent) {}

SM16509_389SFDisplay::SM16509_389SFDisplay(QWidget* parent)
    : ChipPanelEngine(sm16509_389SFDisplayTable(), parent) {}

RT5965_5966Display::RT5965_5966Display(QWidget* parent)
    : ChipPanelEngine(rt5965_5966DisplayTable(), parent) {}

WinRegister_RT5967::WinRegister_RT5967(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, rt5967EditorDescription()) {
  // Called here rather than left to the base constructor, because virtual calls such as
  // metaObject() resolve to this class only once its own constructor body runs. The other editors
  // below follow the same order.
  build();
}

WinRegister_SM16169SH::WinRegister_SM16169SH(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16169shEditorDescription()) {
  build();
}

WinRegister_SM16380SH::WinRegister_SM16380SH(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16380shEditorDescription()) {
  build();
}

WinRegister_SM16389::WinRegister_SM16389(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16389EditorDescription()) {
  build();
}

WinRegister_SM16509_389SF::WinRegister_SM16509_389SF(QWidget* parent,
                                                     ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16509_389sfEditorDescription()) {
  build();
}

WinRegister_SM16207::WinRegister_SM16207(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16207EditorDescription()) {
  build();
}

WinRegister_SM16227::WinRegister_SM16227(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16227EditorDescription()) {
  build();
}

WinRegister_SM16237::WinRegister_SM16237(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16237EditorDescription()) {
  build();
}

WinRegister_SM16380::WinRegister_SM16380(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16380EditorDescription()) {
  build();
}

// Differs from the RT5965_5966 reader only outside 0-63: code 64 gives "100.00" here and "12.50"
// there.
QString WinRegister_SM16169SH::gainText(int code) { return sm_gains::textOrUnity(code); }

// Codes 0-63 give the same texts as the reader above, for instance "25.00" for 16; -1 falls back
// to "12.50".
QString WinRegister_RT5965_5966::gainText(int value) { return sm_gains::textOrLowest(value); }

// Panels are registered under a chip_dispatch key, editors by their type alone.
// WinRegister_RT5965_5966 is not among the editors, since it only holds a text function and does
// not derive from the engine.
void registerSmChips(const ChipFamilyRegistrar& add) {
  add.panel<SM16169SHDisplay>(chip_dispatch::SM16169SH);
  add.panel<SM16380Display>(chip_dispatch::SM16380);
  add.panel<SM16380SHDisplay>(chip_dispatch::SM16380SH);
  add.panel<SM16389Display>(chip_dispatch::SM16389);
  add.panel<SM16509_389SFDisplay>(chip_dispatch::SM16509_389SF);
  add.panel<RT5965_5966Display>(chip_dispatch::RT5965_5966);
  add.editor<WinRegister_RT5967>();
  add.editor<WinRegister_SM16169SH>();
  add.editor<WinRegister_SM16380SH>();
  add.editor<WinRegister_SM16389>();
  add.editor<WinRegister_SM16509_389SF>();
  add.editor<WinRegister_SM16207>();
  add.editor<WinRegister_SM16227>();
  add.editor<WinRegister_SM16237>();
  add.editor<WinRegister_SM16380>();
}
