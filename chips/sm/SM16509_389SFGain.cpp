/*
 * Binds the shared six-bit SM gain functions to word 22, so code 16 reads "25.00" and code 64
 * falls back to "100.00".
 */
#include "chips/sm/SM16509_389SFGain.h"

#include "chips/sm/SmGainTables.h"

namespace register_gains {

const GainCodec& sm16509_389sf() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const GainCodec codec{22,
                               0,
                               sm_gains::kCodes - 1,
                               sm_gains::sixBitCode,
                               sm_gains::withSixBitCode,
                               sm_gains::textOrUnity};
  return codec;
}

}  // namespace register_gains
