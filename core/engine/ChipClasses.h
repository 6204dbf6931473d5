// The three families of driver chips that many rules of the engine ask about.
#pragma once

// Shift-register drivers without configuration registers.
bool IsPlainShiftChip(int icType);
// Shift-register drivers with configuration registers.
bool IsRegisterShiftChip(int icType);
// Drivers that keep a frame in memory and make their own grey-scale clock.
bool IsPwmChip(int icType);
