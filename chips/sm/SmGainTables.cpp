#include "chips/sm/SmGainTables.h"

namespace sm_gains {

namespace {

// 12.5 % x 2^(code / 16) x (16 + code % 16) / 16, two decimals, halves
// rounded up. Spelled out rather than formatted, since half-to-even
// rounding would print seven of them (4, 18, 26, 33, 37, 41, 45) a
// hundredth too low.
constexpr const char* kTexts[kCodes] = {
    "12.50",  "13.28",  "14.06",  "14.84",  "15.63",  "16.41",  "17.19",  "17.97",
    "18.75",  "19.53",  "20.31",  "21.09",  "21.88",  "22.66",  "23.44",  "24.22",
    "25.00",  "26.56",  "28.13",  "29.69",  "31.25",  "32.81",  "34.38",  "35.94",
    "37.50",  "39.06",  "40.63",  "42.19",  "43.75",  "45.31",  "46.88",  "48.44",
    "50.00",  "53.13",  "56.25",  "59.38",  "62.50",  "65.63",  "68.75",  "71.88",
    "75.00",  "78.13",  "81.25",  "84.38",  "87.50",  "90.63",  "93.75",  "96.88",
    "100.00", "106.25", "112.50", "118.75", "125.00", "131.25", "137.50", "143.75",
    "150.00", "156.25", "162.50", "168.75", "175.00", "181.25", "187.50", "193.75",
};

constexpr int kLowestCode = 0;
constexpr int kUnityCode = 48;

QString textOr(int code, int fallback) {
  const bool inTable = code >= 0 && code < kCodes;
  return QString::fromLatin1(kTexts[inTable ? code : fallback]);
}

}  // namespace

QString textOrLowest(int code) { return textOr(code, kLowestCode); }

QString textOrUnity(int code) { return textOr(code, kUnityCode); }

int sixBitCode(uint32_t word) { return static_cast<int>(word & 0x3Fu); }

uint32_t withSixBitCode(uint32_t word, int code) {
  return (word & 0xFFC0u) | (static_cast<uint32_t>(code) & 0x3Fu);
}

}  // namespace sm_gains
