/*
 * Forwards gain codes to the shared table; codes outside 0-63 read "12.50".
 */
#include "chips/sm/WinRegister_RT5965_5966.h"

#include "chips/sm/SmGainTables.h"

QString WinRegister_RT5965_5966::gainText(int value) { return sm_gains::textOrLowest(value); }
