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

// Channels a family writes in step: they play equally long, the whole
// waveform or (loopOnly) the part from the loop segment on, checked with the
// loop option set.
struct Tie {
  std::set<int> codes;
  std::vector<int> channels;
  bool loopOnly;
};

const std::vector<Tie>& Ties() {
  static const std::vector<Tie> ties = {
      {{1280}, {0, 1, 10}, false},
      {{1792, 1793, 1797}, {7, 13}, false},
      {{1795, 1850}, {11, 12}, false},
      {{310}, {7, 11, 12}, false},
      {{780, 1032, 1537}, {1, 10, 11, 12}, true},
  };
  return ties;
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
  for (int code : NamedChipCodes()) {
    for (int option = 0; option < 4; ++option) {
      SCOPED_TRACE(testing::Message() << "chip " << code << " option " << option);
      board.SetDefaults();
      disp.SetDefaults();
      board.icType = static_cast<uint16_t>(code);
      board.bJump = static_cast<uint8_t>(option == 3);
      SetDefaultDriverRegisters(board, disp);
      settings.sysClockOption = option % 2;
      settings.sysPwmWeightOption = option / 2;
      settings.sysJumpOption = option == 3;
      card.PrepareTiming(display);
      WaveGenInput in;
      FillWaveGenInput(card, display, in);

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

      for (const Tie& tie : Ties()) {
        // Without the loop option the lead-in is part of the loop too.
        if (!tie.codes.count(code) || (tie.loopOnly && settings.sysClockOption == 0)) continue;
        std::vector<int64_t> lengths;
        for (int ch : tie.channels) {
          const PlayedWave played = Play(wave.channels[ch]);
          lengths.push_back(RunsLength(tie.loopOnly ? played.loop : played.Once()));
        }
        for (size_t i = 1; i < lengths.size(); ++i) {
          EXPECT_EQ(lengths[i], lengths[0]) << "channel " << tie.channels[i];
        }
      }
    }
  }
}

}  // namespace
