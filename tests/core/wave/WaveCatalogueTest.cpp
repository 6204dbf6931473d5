// The whole chip catalogue through the card's wave generation: for every
// named code and each of the library's wave options, the wave data fits the
// card's room, serialises to the length it reports, decodes record by record,
// and the channels a family keeps in step play equally long.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/blocks/CardWaveData.h"
#include "core/cards/CardMemoryMap.h"
#include "core/engine/ChipCatalogue.h"
#include "core/model/DisplayList.h"
#include "core/wave/WaveformGenerator.h"
#include "tests/support/CoreTest.h"
#include "tests/support/NamedChipCodes.h"
#include "tests/support/WaveDecoder.h"

namespace {

// Channels a family writes in step play equally long over the span a row
// names. A fine step counts the whole ticks it reaches into, as the generator
// measures its channels.
enum class Span {
  kWhole,      // the whole waveform
  kLoop,       // from the loop segment on, checked with the loop option set
  kAfterLead,  // every segment after the lead-in one: the repeated blocks,
               // where the channels' lead-ins differ by design
};

struct Tie {
  std::set<int> codes;
  std::vector<int> channels;
  Span span;
};

const std::vector<Tie>& Ties() {
  static const std::vector<Tie> ties = {
      // Latch-width chips and DP3153: the latch and the data window shift
      // each data row in blocks of equal rows; the clock window plays every
      // command, write and row with the latch, and channel 8 the rows of
      // channel 0.
      {{271, 272, 273, 525, 526, 530, 531, 533, 782, 783, 1048, 1049, 1050, 1220},
       {1, 7},
       Span::kAfterLead},
      {{271, 272, 525, 526, 530, 531, 533, 783, 1048, 1049, 1050}, {1, 10}, Span::kWhole},
      {{525, 526, 530, 531, 533}, {0, 8}, Span::kWhole},
      // Latch-command chips: the latch and the data window shift each
      // bit-plane line in blocks of equal lines.
      {{1, 261, 274, 275, 276, 277, 282, 283, 781, 1053, 1054, 1055, 1056, 1230, 1231, 1232, 1233,
        1300, 1301},
       {1, 7},
       Span::kAfterLead},
      // Register-table chips: the same; the clock window also plays every
      // register write and line with the latch (C8365's sits out the lines).
      {{1051, 1052, 1150, 1151, 1680, 1700, 1701, 1702}, {1, 7}, Span::kAfterLead},
      {{1051, 1052, 1150, 1151, 1680, 1700, 1701}, {1, 10}, Span::kWhole},
      // DB8023: latch and clock window grow item by item; channel 0 copies
      // the latch.
      {{1280}, {0, 1, 10}, Span::kWhole},
      // Single-wire and serial-code chips: the framing lines end together.
      {{1792, 1793, 1797}, {7, 13}, Span::kWhole},
      {{1795, 1850}, {11, 12}, Span::kWhole},
      {{310}, {7, 11, 12}, Span::kWhole},
      // 18-channel chips: every half-line lasts as long on the four lines.
      {{780, 1032, 1537}, {1, 10, 11, 12}, Span::kLoop},
  };
  return ties;
}

int64_t SpanTicks(const DecodedChannel& channel, Span span, int32_t fineClock) {
  size_t first = 0;
  if (span == Span::kLoop) first = static_cast<size_t>(channel.loopStart);
  if (span == Span::kAfterLead) first = 1;
  return Ticks(channel, first, channel.segments.size(), fineClock);
}

class WaveCatalogueTest : public CoreTest {};

TEST_F(WaveCatalogueTest, EveryNamedCodeGivesWellFormedWaveData) {
  DisplayList displays;
  DisplayObject& display = *displays.Add();
  CCardRecASIC& card = *display.Card(0, 0);
  card.ResizePortTable(1);
  card.tbl_port[0].width = 128;
  StructBoardParam& board = *display.boardParams[0];
  StructDispParam& disp = *display.dispParams[0];
  constexpr int32_t kCapacity = static_cast<int32_t>(CardFlash::kWaveDataMaxSize);
  std::vector<uint8_t> buffer(kCapacity);
  LibrarySettings& settings = Settings();
  float lastPreparedCardRate = kUnpreparedFrameRate;
  for (int code : NamedChipCodes()) {
    for (int option = 0; option < 4; ++option) {
      SCOPED_TRACE(testing::Message() << "chip " << code << " option " << option);
      board.SetDefaults();
      disp.SetDefaults();
      board.icType = static_cast<uint16_t>(code);
      board.bJump = static_cast<uint8_t>(option == 3);
      SetDefaultDriverRegisters(board, disp, 60.0f);
      settings.sysClockOption = option % 2;
      settings.sysPwmWeightOption = option / 2;
      settings.sysJumpOption = option == 3;
      WaveGenInput in;
      FillWaveGenInput(card, display, PrepareTiming(card, display, lastPreparedCardRate), in);

      CWaveformGenerator generator;
      uint16_t offsets[kWaveChannelCount];
      int32_t sizes[kWaveChannelCount];
      uint8_t loops[kWaveChannelCount];
      const int32_t reported =
          generator.Generate(in, nullptr, kCapacity, nullptr, nullptr, nullptr);
      const int32_t written =
          generator.Generate(in, buffer.data(), kCapacity, offsets, sizes, loops);
      ASSERT_LE(reported, kCapacity);
      ASSERT_EQ(written, reported);
      const DecodedWave wave = DecodeWaveData(buffer.data(), written, offsets, sizes, loops);
      ASSERT_TRUE(wave.ok()) << wave.Problems();
      EXPECT_EQ(wave.channels, DecodeGenerator(generator).channels);

      const int32_t fineClock = int32_t{in.clock.uDclkLow} + in.clock.uDclkHigh;
      for (const Tie& tie : Ties()) {
        // Without the loop option the lead-in is part of the loop too.
        if (!tie.codes.count(code) || (tie.span == Span::kLoop && settings.sysClockOption == 0))
          continue;
        const int64_t first = SpanTicks(wave.channels[tie.channels[0]], tie.span, fineClock);
        EXPECT_GT(first, 0) << "channel " << tie.channels[0];
        for (size_t i = 1; i < tie.channels.size(); ++i) {
          const int ch = tie.channels[i];
          EXPECT_EQ(SpanTicks(wave.channels[ch], tie.span, fineClock), first) << "channel " << ch;
        }
      }
    }
  }
}

}  // namespace
