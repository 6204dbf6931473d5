// The current-gain texts of the SM driver chips that code their gain in six
// bits: 64 codes on four octaves of sixteen steps, from 12.5 % to 193.75 %.
// One table serves them all; its two readers differ only in what a code
// outside 0-63 reads as, because the editors that show them have always
// shown different texts there.
#pragma once

#include <QString>
#include <cstdint>

namespace sm_gains {

// The number of codes the table holds.
constexpr int kCodes = 64;

// The text of a code 0-63, two decimals; any other code reads as code 0,
// "12.50".
QString textOrLowest(int code);
// The same table; any other code reads as code 48, "100.00".
QString textOrUnity(int code);

// The code in bits 0-5 of a gain word, and a word with bits 0-5 set to a
// code, the other low bits kept and bits 16-31 cleared.
int sixBitCode(uint32_t word);
uint32_t withSixBitCode(uint32_t word, int code);

// The four functions fit register_gains::GainCodec as they are, so a chip's
// codec is its word, the range 0-63 and a choice of reader:
//   GainCodec{20, 0, 63, sm_gains::sixBitCode, sm_gains::withSixBitCode,
//             sm_gains::textOrUnity}

}  // namespace sm_gains
