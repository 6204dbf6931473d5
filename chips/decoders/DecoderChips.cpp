/*
 * Registers the row-decoder dialog as an editor with the given registrar.
 */
#include "chips/decoders/DecoderChips.h"

#include "chips/engine/ChipFamilyRegistrar.h"

void registerDecoderChips(const ChipFamilyRegistrar& add) { add.editor<WinRegister_mosChip>(); }
