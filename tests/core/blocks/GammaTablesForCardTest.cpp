#include "core/blocks/GammaTablesForCard.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/CoreTest.h"

namespace {

class GammaTablesForCard : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    board.SetDefaults();
    disp.SetDefaults();
    info.SetDefaults();
  }
  StructBoardParam board;
  StructDispParam disp;
  StructGammaInfo info;
};

TEST_F(GammaTablesForCard, LevelsAndAlignmentComeFromTheChip) {
  std::vector<uint16_t> out(768);
  // Chip 256 has no grey rule (the record's 4096 levels) and takes its levels
  // in the low bits: red at 6500 K and full brightness tops at 4095.
  board.icType = 256;
  BuildGammaTables(board, disp, info, out.data(), 60.0f);
  EXPECT_EQ(out[255], 4095);

  // Chip 525 has 4096 levels while bit 13 of red register 0 is set, and
  // takes them in the top bits of 16.
  board.icType = 525;
  disp.tbl_DriverRegRed[0] = 1 << 13;
  BuildGammaTables(board, disp, info, out.data(), 60.0f);
  EXPECT_EQ(out[255], 4095 << 4);
  for (int i = 1; i < 768; ++i) {
    if (i % 256 != 0) {
      EXPECT_LE(out[i - 1], out[i]) << i;
    }
  }
}

TEST_F(GammaTablesForCard, QueriesAnswerForTheCardsFrameRate) {
  const GammaChipQueries chip = CardGammaQueries(50.0f);
  EXPECT_EQ(chip.cardFrameRate(), 50.0f);
  board.icType = 1701;
  EXPECT_FALSE(chip.lsbAligned(board));
  board.icType = 1702;
  EXPECT_TRUE(chip.lsbAligned(board));
  disp.nGray = 8192;
  board.icType = 256;
  EXPECT_EQ(chip.grayLevelCount(board, disp), 8192);
}

}  // namespace
