// The receiving card's own small transfers: its product block, its port
// colour masks and its control word. Each answers the transfer's code.
#pragma once

#include "core/protocol/FrameLayout.h"

class CCardRecASIC;
class DisplayObject;

// Reads the card's 128-byte product block from its flash and decodes it as
// CCardRecASIC::DecodeProductInfo does; the outputs stay untouched when the
// read fails.
int ReadCardProductInfo(const CCardRecASIC& card, char* model, int* highVersion, int* lowVersion);

// The card's port colour masks (BuildPortColorMasks with the library-wide
// work mode) to card RAM with the given broadcast mode.
int WritePortColorMasks(const CCardRecASIC& card, const DisplayObject& display, AddressMode mode);

// The control word: kControlWordOn when enable is non-zero, else
// kControlWordOff.
int WriteRamWord(const CCardRecASIC& card, int enable, AddressMode mode);
