/*
 * Checks the chip catalogue in three parts: which waveform family a chip code maps to, whether the
 * text rows of default registers parse, and which values those rows give once applied. The value
 * tests set a chip code, scan count and sometimes a mosType on the board record, have
 * SetDefaultDriverRegisters fill the display record, and compare its red, green and blue tables
 * entry by entry. The last test goes through the exported C function instead.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/ChipCatalogue.h"
#include "tests/support/CoreTest.h"
#include "vantor/Vantor.h"

namespace {

TEST(WaveFamilies, ChipsTakeTheirFamilyAndOthersThePlainShift) {
  // Code 0 has a family of its own, None, and is not treated as unknown. Codes without an entry,
  // such as 1851 and -1, fall back to the plain shift.
  const std::pair<int, WaveFamily> cases[] = {
      {0, WaveFamily::None},
      {1, WaveFamily::Chip1},
      {128, WaveFamily::PlainShift},
      {258, WaveFamily::ICN2046},
      {259, WaveFamily::RegisterShift},
      {280, WaveFamily::ICN1063},
      {533, WaveFamily::MBI5153},
      {1209, WaveFamily::RegisterShift},
      {1301, WaveFamily::PwmCommon},
      {1537, WaveFamily::Channel18},
      {1796, WaveFamily::SingleWireWindow},
      {1850, WaveFamily::Chip1850},
      {1851, WaveFamily::PlainShift},
      {-1, WaveFamily::PlainShift},
  };
  for (auto [code, family] : cases) EXPECT_EQ(WaveFamilyOf(code), family) << code;
}

// Every token of every row makes one word: none throws and none is skipped.
TEST(DefaultRegisters, EveryTokenOfEveryRowParses) {
  const std::vector<const char*> rows = DefaultRegisterRowWords();
  ASSERT_FALSE(rows.empty());
  for (const char* words : rows) {
    SCOPED_TRACE(words);
    // Tokens are counted here by white space alone, independently of the parser, so a token the
    // parser skipped would show as a difference.
    std::istringstream tokens(words);
    int count = 0;
    for (std::string token; tokens >> token;) ++count;
    // Starts at -1 so that a row which throws also fails the count check.
    int parsed = -1;
    EXPECT_NO_THROW(parsed = ParseDefaultRegisterRow(words));
    EXPECT_EQ(parsed, count);
  }
}

TEST(DefaultRegisters, ATokenThatDoesNotParseThrowsNamingIt) {
  // A cell with one value per colour, separated by slashes, counts as one word, which makes six
  // here.
  EXPECT_EQ(ParseDefaultRegisterRow("0A0B 01FF+s ((s-1)<<8)+40 s-1 DF39+(s<<8)/DFF9+(s<<8)/00 F"),
            6);
  const char* const bad[] = {
      "12G4",         // not hex
      "0102/0304",    // two colours
      "01/02/03/04",  // four colours
      "0102//0304",   // an empty colour
      "123456789",    // longer than a word
      "+s",           // a suffix without its constant
      "((s-1)<<8)+",  // a prefix without its constant
      "0102+t",       // an unknown suffix
  };
  for (const char* token : bad) {
    SCOPED_TRACE(token);
    // The bad token stands between two good ones, so the parser has to get past a valid word first
    // and then name the right one.
    const std::string row = std::string("0001 ") + token + " 0002";
    try {
      ParseDefaultRegisterRow(row.c_str());
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      // The quotes are part of the search, so a message that merely repeated the whole row would
      // not pass.
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + token + "\""), std::string::npos)
          << e.what();
    }
  }
}

class DefaultRegisterValues : public CoreTest {
 protected:
  // Resets the board but not the display. Values a test plants in the display therefore survive
  // until the registers are filled, and a test that needs a fresh display has to reset it itself.
  void Apply(int icType, int scanNum, int mosType = 0) {
    board.SetDefaults();
    board.icType = static_cast<uint16_t>(icType);
    board.scanNum = static_cast<uint8_t>(scanNum);
    board.mosType = static_cast<uint16_t>(mosType);
    SetDefaultDriverRegisters(board, disp, 60.0f);
  }
  void ExpectEntry(int k, int32_t r, int32_t g, int32_t b) {
    EXPECT_EQ(disp.tbl_DriverRegRed[k], r) << "entry " << k;
    EXPECT_EQ(disp.tbl_DriverRegGreen[k], g) << "entry " << k;
    EXPECT_EQ(disp.tbl_DriverRegBlue[k], b) << "entry " << k;
  }
  StructBoardParam board{};
  StructDispParam disp{};
  void SetUp() override {
    CoreTest::SetUp();
    disp.SetDefaults();
  }
};

TEST_F(DefaultRegisterValues, ScanExpressionsAndColourCells) {
  struct Case {
    int icType, scan, entry;
    int32_t r, g, b;
  };
  // Scan 0 makes s-1 negative, and the result is kept as a full 32-bit value and not cut to 16
  // bits: chip 1300 stores -1 and chip 271 stores 0xFFFFFF70. For an ordinary case, chip 1 at scan
  // 1 gives 0x01FF + 1 = 0x0200.
  const Case cases[] = {
      {1048, 32, 0, 0xFF39, 0xFFF9, 0xFFF9},  // +(s<<8) per colour
      {1027, 32, 1, 0x4012, 0x4012, 0x4012},  // +(s<<9)
      {1049, 1, 0, 0xDFB9 + 128, 0xDFF9 + 128, 0xDFF9 + 128},
      {1300, 0, 0, -1, -1, -1},  // s-1 stored whole
      {1300, 32, 0, 31, 31, 31},
      {271, 1, 0, 0x0070, 0x0070, 0x0070},
      {271, 0, 0, int32_t(0xFFFFFF70u), int32_t(0xFFFFFF70u), int32_t(0xFFFFFF70u)},
      {271, 32, 1, 0x7F9C, 0x679C, 0x5F9C},
      {1, 1, 2, 0x0200, 0x0200, 0x0200},  // 01FF+s
      {1, 32, 24, 0x19C0, 0x1900, 0x1900},
      {261, 32, 0, 0x0208, 0x0002 + (32 << 8), 0x0023},
      {274, 32, 46, 0x2300, 0x2300, 0x2300},  // last of 47 words
      {1850, 32, 0, int32_t(0xEFFEEFFEu), int32_t(0xEFFEEFFEu), int32_t(0xEFFEEFFEu)},
      {770, 16, 2, 0x0F01, 0x0F01, 0x0F01},  // ((s-1)<<8)+01
      {1702, 32, 3, 0x1063, 0x6163, 0x7163},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chip " << c.icType << " s " << c.scan);
    Apply(c.icType, c.scan);
    ExpectEntry(c.entry, c.r, c.g, c.b);
  }
}

TEST_F(DefaultRegisterValues, WordsAfterTheRowAndChipsWithoutARowAreZero) {
  // Each colour gets a different non-zero filling, so the zeros expected next prove that all 64
  // entries are overwritten even for a chip without a row.
  for (int k = 0; k < 64; ++k) {
    disp.tbl_DriverRegRed[k] = 0x1234;
    disp.tbl_DriverRegGreen[k] = -5;
    disp.tbl_DriverRegBlue[k] = 77;
  }
  Apply(514, 32);
  for (int k = 0; k < 64; ++k) ExpectEntry(k, 0, 0, 0);

  Apply(526, 32);
  ExpectEntry(0, 0xBF2B + (32 << 8), 0xBF2B + (32 << 8), 0xBF2B + (32 << 8));
  ExpectEntry(1, 0x3010, 0x3010, 0x3010);
  for (int k = 2; k < 64; ++k) ExpectEntry(k, 0, 0, 0);
}

TEST_F(DefaultRegisterValues, DecoderRegisterByMosType) {
  const std::pair<int, int32_t> cases[] = {{3, 13}, {10, 50}, {11, 40}, {16, 10}, {0, 0}, {4, 0}};
  for (auto [mos, value] : cases) {
    // 999 is none of the expected results, so the rows expecting 0 show that the register is
    // written and not just left as it was.
    disp.uMosReg = 999;
    Apply(256, 32, mos);
    EXPECT_EQ(disp.uMosReg, value) << "mosType " << mos;
  }
}

TEST_F(DefaultRegisterValues, RefreshCountPostStepOf1231And1232) {
  // Default display (DCLK index 7, 60 Hz): entry 1 carries 64 scans and
  // entry 2 the stretched lit time, which shortens by one at 32 scans.
  for (int chip : {1231, 1232}) {
    for (int s = 1; s <= 32; ++s) {
      SCOPED_TRACE(testing::Message() << "chip " << chip << " s " << s);
      // Needed on each pass, because Apply leaves the display alone and these entries depend on
      // its clock settings.
      disp.SetDefaults();
      Apply(chip, s);
      EXPECT_EQ(disp.tbl_DriverRegRed[1], 0x033F);
      EXPECT_EQ(disp.tbl_DriverRegBlue[1], 0x033F);
      EXPECT_EQ(disp.tbl_DriverRegRed[2], s == 32 ? 0x043E : 0x043F);
      EXPECT_EQ(disp.tbl_DriverRegGreen[2], s == 32 ? 0x043E : 0x043F);
      EXPECT_EQ(disp.tbl_DriverRegRed[3], 0x0505);
    }
  }
}

TEST_F(DefaultRegisterValues, GreyDepthPostStepOf1301) {
  for (int s = 1; s <= 32; ++s) {
    SCOPED_TRACE(s);
    disp.SetDefaults();
    Apply(1301, s);
    // The value rises by 0x40 at each step. The limits are inclusive: 8 scans still give 0x010F, 9
    // to 17 give 0x014F, and 18 or more give 0x018F.
    const int32_t expected = s <= 8 ? 0x010F : s <= 17 ? 0x014F : 0x018F;
    ExpectEntry(1, expected, expected, expected);
    ExpectEntry(0, s - 1, s - 1, s - 1);
  }
}

TEST_F(DefaultRegisterValues, ExportFillsRecordsWhateverTheHandle) {
  board.SetDefaults();
  board.icType = 1048;
  board.mosType = 10;
  // A null handle is accepted, while a null board or display record returns 7.
  EXPECT_EQ(Vantor_chipRegDefault(nullptr, &board, &disp), 0);
  EXPECT_EQ(disp.tbl_DriverRegRed[0], 0xFF39);
  EXPECT_EQ(disp.uMosReg, 50);
  EXPECT_EQ(Vantor_chipRegDefault(nullptr, nullptr, &disp), 7);
  EXPECT_EQ(Vantor_chipRegDefault(nullptr, &board, nullptr), 7);
}

}  // namespace
