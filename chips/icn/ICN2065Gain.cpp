#include "chips/icn/ICN2065Gain.h"

namespace register_gains {

namespace {

int icn2065Decode(uint32_t word) {
  const uint32_t code = word & 0xFFu;
  const double percent = (code & 0x80u) != 0 ? static_cast<double>(code - 127u) * 1.56
                                             : static_cast<double>(code) * 0.525;
  return static_cast<int>(percent * 10.0);
}

uint32_t icn2065Encode(uint32_t word, int value) {
  // Whole per cents: the tenths are dropped before the code is computed.
  const int percent = value / 10;
  const float code = percent >= 68 ? static_cast<float>(percent) * 0.635f + 128.0f
                                   : static_cast<float>(3 * percent) * 0.635f;
  // The sum with the high byte is formed in single precision too; the code
  // stays below 256, so it never reaches bit 8.
  const float sum = static_cast<float>(word & 0xFF00u) + code;
  return static_cast<uint32_t>(sum) & 0xFFFFu;
}

QString icn2065Text(int value) {
  return QString::number(static_cast<double>(static_cast<float>(value) / 10.0f), 'f', 1);
}

}  // namespace

const GainCodec& icn2065() {
  static const GainCodec codec{28, 200, 2000, icn2065Decode, icn2065Encode, icn2065Text};
  return codec;
}

}  // namespace register_gains
