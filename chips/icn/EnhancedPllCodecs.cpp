/*
 * Turns a GCLK multiple into the P, M and N fields of two chips' PLLs and back. One codec class
 * serves both chips; each instance refers to a parameter set of four tables, chosen by DCLK band
 * and Enhancement state. Listing and writing go through those tables, while reading back computes
 * the multiple from the red fields alone, so it also works for dividers that no row has.
 */
#include "chips/icn/EnhancedPllCodecs.h"

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace enhanced_pll {

namespace {

constexpr int kLoopWord = 3;
constexpr int kPreWord = 2;
constexpr int kPostWord = 4;
// Only bit 0 is read here, and encode() never writes it; storing the flag is left to the caller.
constexpr int kEnhancementWord = 35;
// P and M are stored as they are, not as codes, so a table entry must stay within 0 to 31.
constexpr BitRange kDivider{4, 0};
constexpr BitRange kPostCode{1, 0};

// The code is not a power of two: 1, 2 and 4 become 1, 2 and 3. Any other divider is stored as 1.
int postCode(int n) {
  switch (n) {
    case 4:
      return 3;
    case 2:
      return 2;
    default:
      return 1;
  }
}

// Undoes postCode(). Code 0, which postCode() never produces, also divides by 1, so a field read
// as 0 is written back as 1.
int postDivider(int code) {
  switch (code) {
    case 3:
      return 4;
    case 2:
      return 2;
    default:
      return 1;
  }
}

// Each row reads P, M, N.
const ParameterSet kIcn1065s = {
    .lowOff = {{{"1.75", {7, 1, 4}},
                {"2", {8, 1, 4}},
                {"2.5", {10, 1, 4}},
                {"3", {12, 1, 4}},
                {"3.5", {7, 1, 2}},
                {"4", {8, 1, 2}},
                {"4.5", {9, 1, 2}},
                {"5", {10, 1, 2}},
                {"5.5", {11, 1, 2}},
                {"6", {12, 1, 2}},
                {"7", {7, 1, 1}},
                {"8", {8, 1, 1}},
                {"9", {9, 1, 1}},
                {"10", {10, 1, 1}}},
               {7, 1, 4}},
    .lowOn = {{{"1.75", {7, 4, 1}},
               {"2", {4, 2, 1}},
               {"2.5", {5, 2, 1}},
               {"3", {6, 2, 1}},
               {"3.5", {7, 2, 1}},
               {"4", {8, 2, 1}},
               {"4.5", {9, 2, 1}},
               {"5", {10, 2, 1}},
               {"5.5", {11, 2, 1}},
               {"6", {12, 2, 1}},
               {"7", {7, 1, 1}},
               {"8", {8, 1, 1}},
               {"9", {9, 1, 1}},
               {"10", {10, 1, 1}}},
              {7, 4, 1}},
    .highOff = {{{"0.875", {7, 2, 4}},
                 {"1", {8, 2, 4}},
                 {"1.25", {10, 2, 4}},
                 {"1.5", {12, 2, 4}},
                 {"1.75", {7, 2, 2}},
                 {"2", {8, 2, 2}},
                 {"2.5", {10, 2, 2}},
                 {"3", {12, 2, 2}},
                 {"3.5", {7, 2, 1}},
                 {"4", {8, 2, 1}},
                 {"4.5", {9, 2, 1}},
                 {"5", {10, 2, 1}},
                 {"5.5", {11, 2, 1}}},
                {7, 2, 4}},
    .highOn = {{{"0.875", {7, 8, 1}},
                {"1", {4, 4, 1}},
                {"1.25", {5, 4, 1}},
                {"1.5", {6, 4, 1}},
                {"1.75", {7, 4, 1}},
                {"2", {4, 2, 1}},
                {"2.5", {5, 2, 1}},
                {"3", {6, 2, 1}},
                {"3.5", {7, 2, 1}},
                {"4", {8, 2, 1}},
                {"4.5", {9, 2, 1}},
                {"5", {10, 2, 1}},
                {"5.5", {11, 2, 1}}},
               {7, 8, 1}},
};

// With Enhancement on, N stays 1 and M does the dividing; for example 1.5 is 6 / (1 x 4) when off
// and 6 / (4 x 1) when on. Each fallback equals its table's first row, the lowest multiple.
const ParameterSet kIcn2153s = {
    .lowOff = {{{"1.5", {6, 1, 4}},
                {"2", {8, 1, 4}},
                {"2.5", {10, 1, 4}},
                {"3", {12, 1, 4}},
                {"3.5", {7, 1, 2}},
                {"4", {8, 1, 2}},
                {"4.5", {9, 1, 2}},
                {"5", {10, 1, 2}},
                {"5.5", {11, 1, 2}},
                {"6", {12, 1, 2}},
                {"7", {7, 1, 1}},
                {"8", {8, 1, 1}},
                {"9", {9, 1, 1}},
                {"10", {10, 1, 1}}},
               {6, 1, 4}},
    .lowOn = {{{"1.5", {6, 4, 1}},
               {"2", {4, 2, 1}},
               {"2.5", {5, 2, 1}},
               {"3", {6, 2, 1}},
               {"3.5", {7, 2, 1}},
               {"4", {8, 2, 1}},
               {"4.5", {9, 2, 1}},
               {"5", {10, 2, 1}},
               {"5.5", {11, 2, 1}},
               {"6", {12, 2, 1}},
               {"7", {7, 1, 1}},
               {"8", {8, 1, 1}},
               {"9", {9, 1, 1}},
               {"10", {10, 1, 1}}},
              {6, 4, 1}},
    .highOff = {{{"1", {8, 2, 4}},
                 {"2", {8, 2, 2}},
                 {"3", {12, 2, 2}},
                 {"4", {8, 2, 1}},
                 {"5", {10, 2, 1}},
                 {"5.5", {11, 2, 1}}},
                {8, 2, 4}},
    .highOn = {{{"1", {1, 1, 1}},
                {"2", {2, 1, 1}},
                {"3", {3, 1, 1}},
                {"4", {4, 1, 1}},
                {"5.5", {11, 2, 1}}},
               {1, 1, 1}},
};

}  // namespace

// The pointer must reach at least word 4. The raw values are kept beside the effective ones
// because several raw values can stand for the same divider.
ReadBack readBack(const int32_t* red) {
  ReadBack back;
  back.rawP = chip_kernels::readField(red[kLoopWord], kDivider);
  back.rawM = chip_kernels::readField(red[kPreWord], kDivider);
  back.rawN = chip_kernels::readField(red[kPostWord], kPostCode);
  // A divider below 2 divides by 1.
  back.used = {back.rawP < 2 ? 1 : back.rawP, back.rawM < 2 ? 1 : back.rawM,
               postDivider(back.rawN)};
  return back;
}

// Returns a reference into the parameter set, which the codec does not own; the set must outlive
// it.
const Table& EnhancedPllCodec::table(int dclkHz, bool enhanced) const {
  if (chip_kernels::inHighDclkBand(dclkHz)) return enhanced ? set.highOn : set.highOff;
  return enhanced ? set.lowOn : set.lowOff;
}

QStringList EnhancedPllCodec::items(const RatioContext& context) const {
  // The flag as stored, which the page saved before it refreshes.
  const bool stored = (context.red[kEnhancementWord] & 1) != 0;
  QStringList list;
  for (const Row& row : table(context.dclkHz, stored).rows) list << QString::fromLatin1(row.text);
  return list;
}

// Raw P 7, M 2 and N code 3 give 7 / (2 x 4) = 0.875. No divider can be 0, since readBack() raises
// it to at least 1. The 'g' format drops trailing zeros, so 8 / 4 reads "2" and matches the
// table's text.
QString EnhancedPllCodec::decode(const RatioContext& context) const {
  const Dividers used = readBack(context.red).used;
  const float multiple = static_cast<float>(used.p) / static_cast<float>(used.m * used.n);
  return QString::number(multiple, 'g', 6);
}

std::vector<FieldValue> EnhancedPllCodec::encode(const QString& text,
                                                 const RatioContext& context) const {
  // Uses the check box as it stands now, while items() uses the stored flag, so the two can pick
  // different tables until the box is saved.
  const Table& chosen = table(context.dclkHz, context.checked);
  // Set before the search, so an empty or unlisted text still yields a full set: "0.875" in the
  // ICN1065S low band gives 7, 1, 4, which is 1.75.
  Dividers dividers = chosen.fallback;
  for (const Row& row : chosen.rows)
    if (text == QLatin1String(row.text)) {
      dividers = row.dividers;
      break;
    }
  // The three fields are returned together, as the multiple holds only if all are written; N alone
  // goes through its code.
  return {{kLoopWord, kDivider, dividers.p},
          {kPreWord, kDivider, dividers.m},
          {kPostWord, kPostCode, postCode(dividers.n)}};
}

const chip_codecs::RatioCodec& icn1065s() {
  // Built once, on the first call; it refers to the static parameter set instead of copying it.
  static const EnhancedPllCodec codec(kIcn1065s);
  return codec;
}

const chip_codecs::RatioCodec& icn2153s() {
  static const EnhancedPllCodec codec(kIcn2153s);
  return codec;
}

}  // namespace enhanced_pll
