/*
 * Builds the gain codec for word 20 from the shared SM helpers on the first call; later calls
 * return the same object.
 */
#include "chips/sm/SM16169SHGain.h"

#include "chips/sm/SmGainTables.h"

namespace register_gains {

const GainCodec& sm16169sh() {
  static const GainCodec codec{20,
                               0,
                               sm_gains::kCodes - 1,
                               sm_gains::sixBitCode,
                               sm_gains::withSixBitCode,
                               sm_gains::textOrUnity};
  return codec;
}

}  // namespace register_gains
