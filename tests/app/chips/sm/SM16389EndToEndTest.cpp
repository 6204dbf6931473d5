// The SM16389 editor over the real core and the in-process emulated
// controller: a Send leaves in the cards the block the core builds for
// code 1053, and the core's rewrite of words 2 and 3 (the scan count and
// the refresh multiple) lands in the record, not in the working copy.
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <vector>

#include "chips/sm/SmChips.h"
#include "tests/app/chips/OverCoreFixture.h"

namespace editor_test {
namespace {

// The driver-register block at each phase: 64-byte frames 1024 apart. Code 1053 sends 17 frames,
// each carrying two register words of the three colours (red, green, blue, little-endian) after six
// marker bytes and six more.
constexpr uint32_t kFrameStep = 1024;
constexpr size_t kFrameBytes = 64;
constexpr int kFrames = 17;

// Register word n of a colour as a block carries it.
uint32_t blockWord(const std::vector<uint8_t>& block, int n, int colour) {
  const size_t at = static_cast<size_t>(n / 2) * kFrameBytes + 12 + (n % 2) * 6 + colour * 2;
  return block[at] | (static_cast<uint32_t>(block[at + 1]) << 8);
}

class SM16389OverCore : public OverCoreFixture {
 protected:
  void SetUp() override {
    OverCoreFixture::SetUp();
    service.boardParam()->icType = 1053;
    service.boardParam()->scanNum = 16;
  }

  std::vector<uint8_t> phase(uint32_t address) const override {
    std::vector<uint8_t> block;
    for (int f = 0; f < kFrames; ++f) {
      const std::vector<uint8_t> frame = card->psram.Read(address + f * kFrameStep, kFrameBytes);
      block.insert(block.end(), frame.begin(), frame.end());
    }
    return block;
  }
  void clearPhases() override {
    const std::vector<uint8_t> zeros(kFrameBytes, 0);
    for (int f = 0; f < kFrames; ++f) {
      card->psram.Write(kDriverRegPhase0 + f * kFrameStep, zeros);
      card->psram.Write(kDriverRegPhase1 + f * kFrameStep, zeros);
    }
  }

  // The core's own write of these tables: the cards' phases and the record
  // as it leaves it.
  StructDispParam writtenByTheCore(const register_tables::WorkingTables& tables) {
    clearPhases();
    return OverCoreFixture::writtenByTheCore(tables);
  }
};

TEST_F(SM16389OverCore, SendLeavesTheCoresBlockAndItsWords2And3InTheRecord) {
  const register_tables::WorkingTables unedited =
      register_tables::WorkingTables::copiedFrom(*service.dispParam());
  writtenByTheCore(unedited);
  const std::vector<uint8_t> uneditedBlock = phase(kDriverRegPhase0);

  WinRegister_SM16389 editor(&window, &service);
  editor.findChild<QSpinBox*>(QStringLiteral("sbCouplingOptimize_2_Green"))->setValue(700);
  editor.findChild<QSlider*>(QStringLiteral("gainSlider_Red"))->setValue(40);
  clearPhases();
  editor.findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QLatin1String("Tips"));
  EXPECT_EQ(messages.shown[0].text, QLatin1String("Parameters sent successfully!"));
  EXPECT_EQ(messages.shown[0].parent, &editor);
  const std::vector<uint8_t> sent0 = phase(kDriverRegPhase0);
  const std::vector<uint8_t> sent1 = phase(kDriverRegPhase1);
  EXPECT_NE(sent0, uneditedBlock);

  // The working copy holds what the editor stored: 700 = 0x2BC over green
  // word 11 bits 0-1 (0x3843 -> 0x3842) and word 12 bits 0-7 (0x3A46 ->
  // 0x3ABC); red gain 40 in word 22 (0x3D53 -> 0x3D68). Words 2 and 3 are
  // no field's and keep the pattern, bit 31 included.
  const register_tables::WorkingTables& working = editor.workingTables();
  EXPECT_EQ(working.green[11], 0x3842u);
  EXPECT_EQ(working.green[12], 0x3ABCu);
  EXPECT_EQ(working.red[22], 0x3D68u);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(working.of(static_cast<register_tables::Colour>(c))[2], patternWord(c, 2)) << c;
    EXPECT_EQ(working.of(static_cast<register_tables::Colour>(c))[3], patternWord(c, 3)) << c;
  }

  // In the record the core wrote scan count - 1 (15) to w2.7-0 and refresh
  // multiple - 1 to w3.6-0, keeping w2.15-8 and w3.15-7 and clearing bits
  // 16-31 of both; all other words equal the working copy.
  // Low halves of word 2: 0x1517, 0x2628, 0x3739; of word 3: 0x171A,
  // 0x282B, 0x393C.
  StructDispParam& record = *service.dispParam();
  const uint32_t word2[3] = {0x150F, 0x260F, 0x370F};
  const uint32_t word3High[3] = {0x1700, 0x2800, 0x3900};
  const uint32_t refresh = recordWord(record, 0, 3) & 0x7Fu;
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(recordWord(record, c, 2), word2[c]);
    EXPECT_EQ(recordWord(record, c, 3) & ~0x7Fu, word3High[c]);
    EXPECT_EQ(recordWord(record, c, 3) & 0x7Fu, refresh);
    for (int n = 0; n < 64; ++n) {
      if (n == 2 || n == 3) continue;
      EXPECT_EQ(recordWord(record, c, n), working.of(static_cast<register_tables::Colour>(c))[n])
          << "word " << n;
    }
  }

  // The sent block is record words 0-33, edited words and the core's new
  // w2 and w3 included.
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 34; ++n)
      EXPECT_EQ(blockWord(sent0, n, c), recordWord(record, c, n) & 0xFFFFu)
          << "colour " << c << ", word " << n;
  EXPECT_EQ(blockWord(sent0, 12, 1), 0x3ABCu);
  EXPECT_EQ(blockWord(sent0, 2, 2), 0x370Fu);

  // Both phases are the block the core builds for that commit.
  StructDispParam reference = writtenByTheCore(working);
  EXPECT_EQ(phase(kDriverRegPhase0), sent0);
  EXPECT_EQ(phase(kDriverRegPhase1), sent1);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(recordWord(reference, c, 3), recordWord(record, c, 3));
}

}  // namespace
}  // namespace editor_test
