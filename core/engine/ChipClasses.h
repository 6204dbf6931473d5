// The three driver-chip classes that many chip branches share.
#pragma once

// Shift-register drivers without configuration registers.
bool IsPlainShiftChip(int icType);
// Shift-register drivers with configuration registers.
bool IsRegisterShiftChip(int icType);
// Drivers with their own grey-scale clock and frame memory.
bool IsPwmChip(int icType);
