// The driver-chip catalogue: the three chip classes that most chip branches
// share, and the default driver-register rows a display record receives for
// its chip. Other per-chip aspects (clock step, bit-timing generator, field
// decoders, smart-setting defaults) have their own tables beside the code that
// reads them, because their groupings differ from these classes.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// Shift-register drivers without configuration registers.
bool IsPlainShiftChip(int icType);
// Shift-register drivers with configuration registers.
bool IsRegisterShiftChip(int icType);
// Drivers with their own grey-scale clock and frame memory.
bool IsPwmChip(int icType);

// Default configuration register of the row-decoder chip (`uMosReg`).
int32_t DefaultMosReg(int mosType);

// Number of default register words of a chip (0 for a chip without a row).
int DefaultDriverRegisterCount(int icType);

// Clears the three register tables and fills them with the chip's default
// row, sets `uMosReg` from the decoder, and runs the chips' post-steps that
// derive entries from the register decoders. Writes nothing else of disp.
void SetDefaultDriverRegisters(const StructBoardParam& board, StructDispParam& disp);
