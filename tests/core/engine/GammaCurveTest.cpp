#include "core/engine/GammaCurve.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Curve = std::array<uint16_t, 256>;

Curve MakeCurve(float gamma, int contrast, int gain, int brightness, int levels, bool aligned) {
  Curve out;
  out.fill(0xABCD);
  BuildGammaCurve(gamma, contrast, gain, brightness, levels, aligned, out);
  return out;
}

TEST(GammaQuantizeLevel, RoundsDownSettingBitZeroAboveOneHalf) {
  struct Case {
    float x;
    int bits;
    uint16_t level;
  };
  const Case cases[] = {
      {0.0f, 12, 0},         {0.5f, 12, 0},          {0.6f, 12, 1},       {1.6f, 12, 1},
      {2.5f, 12, 2},         {2.6f, 12, 3},          {3.6f, 12, 3},       {122.88f, 12, 123},
      {4094.6f, 12, 4095},   {4095.9f, 12, 4095},    {4096.0f, 12, 4095}, {9000.0f, 12, 4095},
      {65536.0f, 16, 65535}, {200000.0f, 17, 65535},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuantizeLevel(c.x, c.bits), c.level) << c.x << " in " << c.bits << " bits";
  }
}

TEST(GammaCurveExponent, ContrastBendsTheGamma) {
  EXPECT_EQ(GammaCurveExponent(2.8f, 50), 2.8f);
  EXPECT_EQ(GammaCurveExponent(2.8f, 100), 4.6f);
  EXPECT_EQ(GammaCurveExponent(2.8f, 0), 1.0f);
  EXPECT_EQ(GammaCurveExponent(1.0f, 80), 1.0f);
  // The curve follows the bent exponent.
  EXPECT_EQ(MakeCurve(2.8f, 100, 255, 100, 65536, true),
            MakeCurve(4.6f, 50, 255, 100, 65536, true));
}

TEST(GammaCurve, GammaTwoPointEightOnTwelveBitsSitsInTheTopBits) {
  const Curve out = MakeCurve(2.8f, 50, 255, 100, 4096, false);
  EXPECT_EQ(out[0], 0);
  // Levels 1 to 5 shifted by 16 - 12.
  EXPECT_EQ(out[1], 16);
  EXPECT_EQ(out[2], 32);
  EXPECT_EQ(out[3], 48);
  EXPECT_EQ(out[4], 64);
  EXPECT_EQ(out[5], 80);
  EXPECT_EQ(out[255], 4095 << 4);
}

TEST(GammaCurve, LowBrightnessIsPlainQuantisation) {
  // Brightness 3: target[i] = (i / 255)^2.8 x 122.88, so out[255] is level
  // 123 and every input up to 20 stays below one half.
  const Curve out = MakeCurve(2.8f, 50, 255, 3, 4096, false);
  EXPECT_EQ(out[255], 123 << 4);
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(out[i], 0) << i;
}

TEST(GammaCurve, LinearCurveOnSixteenBitsAligned) {
  const Curve out = MakeCurve(1.0f, 50, 255, 100, 65536, true);
  EXPECT_EQ(out[1], 257);
  EXPECT_EQ(out[2], 514);
  EXPECT_EQ(out[255], 65535);
}

TEST(GammaCurve, StretchedStepsLeaveOnlyTheLastInputAtTheTop) {
  // Curves whose steps need from two to several dozen passes of repeats
  // before the top level is reached by input 255 alone.
  struct Case {
    float gamma;
    int levels;
  };
  const Case cases[] = {{2.8f, 4096}, {2.8f, 5248}, {2.2f, 1024}, {2.0f, 512}};
  for (const Case& c : cases) {
    const Curve out = MakeCurve(c.gamma, 50, 255, 100, c.levels, true);
    EXPECT_EQ(out[255], c.levels - 1) << c.gamma << " " << c.levels;
    EXPECT_LT(out[254], c.levels - 1) << c.gamma << " " << c.levels;
  }
}

// Inputs for which stretching the steps cycles or stalls, and level counts
// below the table's 256 inputs: the curve must come back, rise and stay in
// the chip's range.
TEST(GammaCurve, EveryCurveEndsRisesAndStaysBelowTheLevelCount) {
  struct Case {
    float gamma;
    int contrast;
    int gain;
    int brightness;
    int levels;
  };
  const Case cases[] = {
      {1.0f, 50, 255, 100, 16384}, {1.0f, 50, 255, 100, 5248},   {2.8f, 50, 255, 100, 5248},
      {1.0f, 50, 255, 100, 256},   {2.8f, 50, 255, 100, 256},    {4.0f, 100, 255, 100, 300},
      {2.8f, 50, 255, 100, 200},   {1.0f, 50, 255, 100, 100},    {2.2f, 50, 136, 60, 16},
      {2.8f, 50, 255, 100, 1},     {2.8f, 50, 255, 100, 0},      {2.8f, 50, 255, 100, -5},
      {1.0f, 0, 255, 255, 4096},   {1.0f, 50, 255, 100, 131072},
  };
  for (const Case& c : cases) {
    for (const bool aligned : {true, false}) {
      const Curve out = MakeCurve(c.gamma, c.contrast, c.gain, c.brightness, c.levels, aligned);
      int bits = 0;
      while (bits < 16 && (1 << bits) < c.levels) ++bits;
      const int shift = aligned ? 0 : 16 - bits;
      const int top = c.levels <= 1 ? 0 : (std::min(c.levels, 65536) - 1) << shift;
      SCOPED_TRACE(testing::Message() << "gamma " << c.gamma << " levels " << c.levels
                                      << (aligned ? " aligned" : " shifted"));
      EXPECT_EQ(out[0], 0);
      for (int i = 1; i < 256; ++i) ASSERT_LE(out[i - 1], out[i]) << i;
      EXPECT_LE(out[255], top);
    }
  }
}

TEST(GammaCurve, SmallLevelCountsReachTheirTopLevel) {
  // A linear curve over 100 levels: input 255 asks for level 100, held at 99.
  EXPECT_EQ(MakeCurve(1.0f, 50, 255, 100, 100, true)[255], 99);
  // One level only: everything is level 0.
  EXPECT_EQ(MakeCurve(1.0f, 50, 255, 100, 1, true), Curve{});
}

}  // namespace
