#include "chips/registers/WinRegister_RT5965_5966.h"

#include "chips/engine/SmGainTables.h"

QString WinRegister_RT5965_5966::gainText(int value) { return sm_gains::textOrLowest(value); }
