// The current gain of the ICN1065S and ICN2153S: a byte of word 17 in two
// ranges of 64 steps, bit 7 picking the range and bit 6 always set. The
// percentage is computed in double and shown as the single-precision value:
// the texts technicians compare are those of the narrowed value (65 shows
// 103.3, where the double would round to 103.4).
#pragma once

#include <QString>
#include <cstdint>

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// The slider position of a gain byte: 0x40-0x7F give 0-63, 0xC0-0xFF give
// 64-127; a byte with bit 6 clear codes no position and shows as 64.
int icn1065sGainPosition(uint32_t word);

// word with its low byte coding position value (64 + v below 64, 128 + v
// from 64 on); bits 8-15 stay, bits 16-31 come out 0.
uint32_t icn1065sGainWord(uint32_t word, int value);

// The percentage beside the slider, one decimal, without the "%".
QString icn1065sGainText(int value);

const GainCodec& icn1065s();
// The ICN2153S codes its gain exactly as the ICN1065S does.
const GainCodec& icn2153s();

}  // namespace register_gains
