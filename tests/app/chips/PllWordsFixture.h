// The fixture of the panels that keep a GCLK multiple as PLL dividers in
// words 4-6: the pre- and loop divider in bits 4-0 of words 4 and 5, the
// post-divider code in bits 1-0 of word 6.
#pragma once

#include <cstdint>

#include "tests/app/chips/PanelFixture.h"

namespace panel_test {

class PllWordsTest : public PanelTest {
 protected:
  void storePll(int pre, int loop, int postCode) {
    disp().tbl_DriverRegRed[4] = (disp().tbl_DriverRegRed[4] & ~0x1F) | pre;
    disp().tbl_DriverRegRed[5] = (disp().tbl_DriverRegRed[5] & ~0x1F) | loop;
    disp().tbl_DriverRegRed[6] = (disp().tbl_DriverRegRed[6] & ~0x3) | postCode;
  }

  // Words 4-6 of every colour hold the dividers, their other low bits as
  // before and bits 16-31 cleared; no other word changed.
  void expectPll(const StructDispParam& before, int pre, int loop, int postCode) {
    const int fields[3][2] = {{0x1F, pre}, {0x1F, loop}, {0x3, postCode}};
    for (int c = 0; c < 3; ++c) {
      for (int n = 0; n < 64; ++n) {
        SCOPED_TRACE(testing::Message() << "colour " << c << " word " << n);
        const auto now = static_cast<uint32_t>(colourTable(disp(), c)[n]);
        const auto was = static_cast<uint32_t>(colourTable(before, c)[n]);
        if (n < 4 || n > 6) {
          EXPECT_EQ(now, was);
          continue;
        }
        const auto mask = static_cast<uint32_t>(fields[n - 4][0]);
        EXPECT_EQ(now & mask, static_cast<uint32_t>(fields[n - 4][1]));
        EXPECT_EQ(now & 0xFFFFu & ~mask, was & 0xFFFFu & ~mask);
        EXPECT_EQ(now >> 16, 0u);
      }
    }
  }
};

}  // namespace panel_test
