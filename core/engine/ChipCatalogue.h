// What the catalogue knows of each chip code: its default register row and
// its wave family; the chip classes (ChipClasses.h) come with it because its
// callers ask them too. Other per-chip aspects (clock step,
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

// Initial `uMosReg` value for a given decoder type.
int32_t DefaultMosReg(int mosType);

// Number of default register words of a chip (0 for a chip without a row).
int DefaultDriverRegisterCount(int icType);

// Which of the wave generator's families draws a chip's waveforms. ICN1063
// and ICN1065 each have two forms, which a register field of the display
// record chooses.
enum class WaveFamily : uint8_t {
  None,
  PlainShift,
  RegisterShift,
  ICN2046,
  ICN2047,
  DP3246,
  SingleWireWindow,
  Chip1,
  ICN2076,
  ICN2053,
  ICN2163,
  PwmCommon,
  ICN1063,
  ICN1065,
  ICN2110,
  MBI5030,
  MBI5153,
  MBI5253,
  MBI5268,
  Channel18,
  SM16259,
  SM16169,
  SM16369,
  RT5967,
  RT5965,
  DP3153,
  DB8023,
  SUM2030,
  Chip1700,
  CFD455C,
  C8365,
  SingleWireA,
  GW6606,
  SK9818,
  Chip1850,
};

// The chip's wave family; a code without a row of its own is a plain
// shift-register chip. Code 0 has no waveform.
WaveFamily WaveFamilyOf(int icType);

// Clears the three register tables and fills them with the chip's default
// row, sets `uMosReg` from the decoder, and runs the chips' post-steps that
// derive entries from the register decoders, at frameRate. Writes nothing
// else of disp.
void SetDefaultDriverRegisters(const StructBoardParam& board, StructDispParam& disp,
                               float frameRate);
