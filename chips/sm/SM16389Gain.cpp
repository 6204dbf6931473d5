/*
 * Binds the gain code in word 22 to the six-bit helpers shared by the SM chips, through one codec
 * built on first use.
 */
#include "chips/sm/SM16389Gain.h"

#include "chips/sm/SmGainTables.h"

namespace register_gains {

const GainCodec& sm16389() {
  static const GainCodec codec{22,
                               0,
                               sm_gains::kCodes - 1,
                               sm_gains::sixBitCode,
                               sm_gains::withSixBitCode,
                               sm_gains::textOrLowest};
  return codec;
}

}  // namespace register_gains
