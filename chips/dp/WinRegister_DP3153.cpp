/*
 * Builds the DP3153 editor by handing its description to the engine and running build(), and
 * offers two static conversions that delegate to shared codecs.
 */
#include "chips/dp/WinRegister_DP3153.h"

#include "chips/dp/DP3153EditorTable.h"
#include "chips/dp/DP3153Gain.h"
#include "chips/engine/RegisterCodecs.h"

WinRegister_DP3153::WinRegister_DP3153(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, dp3153EditorDescription()) {
  build();
}

int WinRegister_DP3153::mapFieldCode(int tenths) {
  return register_codecs::coefficientCode(tenths);
}

QString WinRegister_DP3153::gainText(int value) { return register_gains::dp3153().text(value); }
