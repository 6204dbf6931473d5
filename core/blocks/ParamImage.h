// A receiving card's board and display records as two 4096-byte images in
// its flash, each closed by a CRC-32, so that the tool can read back what a
// card was configured with.
#pragma once

#include "vantor/VantorRecords.h"

// Reads both images of one card (screen 255, one card). Only when both are
// read whole and pass their check do the records, the library-wide frame
// rate and the light-order flag take the stored values; otherwise the
// transfer's code or 55, with nothing changed.
int ReadParamImageFromCard(int sendingCard, int netPort, int cardAddress, StructBoardParam* board,
                           StructDispParam* disp);
