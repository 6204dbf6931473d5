/*
 * Constructs the SM16237 editor as an engine over that chip's own description.
 */
#include "chips/sm/WinRegister_SM16237.h"

#include "chips/sm/SM16237EditorTable.h"

WinRegister_SM16237::WinRegister_SM16237(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16237EditorDescription()) {
  // In this body, virtual calls already resolve to this class.
  build();
}
