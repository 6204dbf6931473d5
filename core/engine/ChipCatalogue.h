// The driver-chip catalogue: the default driver-register rows a display record
// receives for its chip, with the chip classes of ChipClasses.h that the
// callers of the catalogue also ask. Other per-chip aspects (clock step,
// bit-timing generator, field decoders, smart-setting defaults) have their own
// tables beside the code that reads them, because their groupings differ.
#pragma once

#include <cstdint>
#include <vector>

#include "core/engine/ChipClasses.h"
#include "vantor/VantorRecords.h"

// The register words a default row's tokens make. A token that does not parse
// throws std::invalid_argument naming it, here and at the first use of the
// rows.
int ParseDefaultRegisterRow(const char* words);

// The tokens of every default register row, in table order.
std::vector<const char*> DefaultRegisterRowWords();

// Default configuration register of the row-decoder chip (`uMosReg`).
int32_t DefaultMosReg(int mosType);

// Number of default register words of a chip (0 for a chip without a row).
int DefaultDriverRegisterCount(int icType);

// Clears the three register tables and fills them with the chip's default
// row, sets `uMosReg` from the decoder, and runs the chips' post-steps that
// derive entries from the register decoders. Writes nothing else of disp.
void SetDefaultDriverRegisters(const StructBoardParam& board, StructDispParam& disp);
