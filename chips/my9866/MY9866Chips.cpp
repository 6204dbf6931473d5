/*
 * Joins the MY9866 description to the register editor engine and hands the resulting class to the
 * chip registrar.
 */
#include "chips/my9866/MY9866Chips.h"

#include "chips/engine/ChipFamilyRegistrar.h"
#include "chips/my9866/MY9866Descriptions.h"

WinRegister_MY9866::WinRegister_MY9866(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, my9866EditorDescription()) {
  build();
}

void registerMY9866Chips(const ChipFamilyRegistrar& add) { add.editor<WinRegister_MY9866>(); }
