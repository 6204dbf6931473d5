/*
 * Constructs the editor engine over the DP3265 description, then runs build() on it.
 */
#include "chips/dp/WinRegister_DP3265.h"

#include "chips/dp/DP3265EditorTable.h"

WinRegister_DP3265::WinRegister_DP3265(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, dp3265EditorDescription()) {
  build();
}
