// The three families of driver chips that many rules of the engine ask about.
#pragma once

// Shift registers and nothing else: data in, latch, output enable.
bool IsPlainShiftChip(int icType);
// Shift registers that also take register writes before the data.
bool IsRegisterShiftChip(int icType);
// Drivers that keep a frame in memory and make their own grey-scale clock.
bool IsPwmChip(int icType);
