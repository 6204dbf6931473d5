/*
 * The default port-to-output mapping, an identity that CCardRecASIC replaces with table lookups.
 */
#include "core/cards/CardRecBase.h"

int CCardRecBase::MapOutputBit(int, bool, int, int portNo) const { return portNo; }
