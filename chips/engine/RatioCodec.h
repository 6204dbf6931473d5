// A GCLK multiple that a chip keeps as PLL dividers in its driver registers.
// A codec knows which multiples a DCLK band offers, which multiple the red
// register fields stand for, and which fields a multiple needs; the engine
// knows when to ask (PanelDescription's RatioBinding). Codecs are pure: no
// widgets, no core, only the numbers they are handed.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "chips/engine/ChipKernels.h"

namespace chip_codecs {

// What a codec may base its answer on.
struct RatioContext {
  // DCLK frequency in Hz: of the DCLK box's current index for a list or a
  // decode, of the DCLK index just stored for an encode.
  int dclkHz = 0;
  // The state of the panel's mode check box (false where it has none).
  bool checked = false;
  // The 64 words of the red table, where stored flags and dividers live.
  const int32_t* red = nullptr;
};

// One register field an encode sets, the same in each colour written.
struct FieldValue {
  int word = 0;
  chip_kernels::BitRange bits = {};
  int value = 0;

  bool operator==(const FieldValue& other) const {
    return word == other.word && bits.high == other.bits.high && bits.low == other.bits.low &&
           value == other.value;
  }
};

class RatioCodec {
 public:
  virtual ~RatioCodec() = default;

  // The list a panel shows before its first load.
  virtual QStringList initialItems() const { return {}; }
  // The multiples offered for the context's band and mode.
  virtual QStringList items(const RatioContext& context) const = 0;
  // The text the red fields stand for; a text no item shows selects the
  // binding's miss item.
  virtual QString decode(const RatioContext& context) const = 0;
  // The fields that store text; none when the text has no dividers, so the
  // words keep what they hold.
  virtual std::vector<FieldValue> encode(const QString& text,
                                         const RatioContext& context) const = 0;
};

}  // namespace chip_codecs
