/*
 * Keeps per-chip data as tables and turns it into the starting contents of a display record's
 * three colour register tables. The register rows are written as text; the first request for a row
 * parses them all into expressions in the board's scanNum, and the parsed list is then kept for
 * the life of the program. Filling a record clears its tables, looks the chip up, evaluates the
 * words for the board at hand, and lastly lets a post step rewrite entry 1 from a count computed
 * once the tables are filled. Wave families and decoder values are plain lookups with a fallback
 * for codes that have no row.
 */
#include "core/engine/ChipCatalogue.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/ChipRows.h"
#include "core/engine/RegisterDecoders.h"

namespace {

// Searched from the top by WaveFamilyOf, which returns PlainShift for a code not listed here. Code
// 0 therefore needs its own row to come out as None, and a new chip of another family counts as a
// plain shift register until it is added.
constexpr ChipValue<WaveFamily> kWaveFamilies[] = {
    {0, WaveFamily::None},
    {1, WaveFamily::Chip1},
    {256, WaveFamily::RegisterShift},
    {257, WaveFamily::RegisterShift},
    {258, WaveFamily::ICN2046},
    {259, WaveFamily::RegisterShift},
    {260, WaveFamily::ICN2047},
    {261, WaveFamily::ICN2076},
    {271, WaveFamily::ICN2053},
    {272, WaveFamily::ICN2053},
    {273, WaveFamily::ICN2163},
    {274, WaveFamily::PwmCommon},
    {275, WaveFamily::PwmCommon},
    {276, WaveFamily::PwmCommon},
    {277, WaveFamily::PwmCommon},
    {280, WaveFamily::ICN1063},
    {281, WaveFamily::ICN1065},
    {282, WaveFamily::PwmCommon},
    {283, WaveFamily::PwmCommon},
    {310, WaveFamily::ICN2110},
    {525, WaveFamily::MBI5030},
    {526, WaveFamily::MBI5153},
    {530, WaveFamily::MBI5153},
    {531, WaveFamily::MBI5253},
    {533, WaveFamily::MBI5153},
    {534, WaveFamily::MBI5268},
    {770, WaveFamily::RegisterShift},
    {778, WaveFamily::RegisterShift},
    {779, WaveFamily::RegisterShift},
    {780, WaveFamily::Channel18},
    {781, WaveFamily::PwmCommon},
    {782, WaveFamily::ICN2163},
    {783, WaveFamily::ICN2053},
    {1025, WaveFamily::RegisterShift},
    {1026, WaveFamily::RegisterShift},
    {1027, WaveFamily::RegisterShift},
    {1032, WaveFamily::Channel18},
    {1048, WaveFamily::SM16259},
    {1049, WaveFamily::SM16259},
    {1050, WaveFamily::SM16169},
    {1051, WaveFamily::SM16369},
    {1052, WaveFamily::SM16369},
    {1053, WaveFamily::PwmCommon},
    {1054, WaveFamily::PwmCommon},
    {1055, WaveFamily::PwmCommon},
    {1056, WaveFamily::PwmCommon},
    {1150, WaveFamily::RT5967},
    {1151, WaveFamily::RT5965},
    {1208, WaveFamily::RegisterShift},
    {1209, WaveFamily::RegisterShift},
    {1210, WaveFamily::DP3246},
    {1220, WaveFamily::DP3153},
    {1230, WaveFamily::PwmCommon},
    {1231, WaveFamily::PwmCommon},
    {1232, WaveFamily::PwmCommon},
    {1233, WaveFamily::PwmCommon},
    {1280, WaveFamily::DB8023},
    {1300, WaveFamily::PwmCommon},
    {1301, WaveFamily::PwmCommon},
    {1537, WaveFamily::Channel18},
    {1680, WaveFamily::SUM2030},
    {1700, WaveFamily::Chip1700},
    {1701, WaveFamily::CFD455C},
    {1702, WaveFamily::C8365},
    {1792, WaveFamily::SingleWireA},
    {1793, WaveFamily::SingleWireA},
    {1794, WaveFamily::SingleWireWindow},
    {1795, WaveFamily::GW6606},
    {1796, WaveFamily::SingleWireWindow},
    {1797, WaveFamily::SK9818},
    {1798, WaveFamily::SingleWireWindow},
    {1850, WaveFamily::Chip1850},
};

// Row-decoder chips with a configuration register.
struct MosRegRow {
  int mosType;
  int32_t value;
};
constexpr MosRegRow kMosRegDefaults[] = {{3, 13}, {10, 50}, {11, 40}, {16, 10}};

// What a row's chips do after the row is written: nothing, write the refresh
// count into entry 1, or choose the grey depth of entry 1.
enum class PostStep : uint8_t { None, RefreshCount, GreyDepth };

// Default register rows as text, tokens in the order the words go out. A
// token "a/b/c" holds different red, green and blue words; s stands for the
// board's scanNum. Rows with a post step carry placeholders in the entries
// that step overwrites (1 and 2 for the refresh count, 1 for the grey depth).

struct DefaultRowText {
  // The chip codes that share this row. FindDefaultRow takes the first row holding a code, so a
  // code repeated in a later row would never be reached there.
  std::vector<int> codes;
  const char* words;
  PostStep post = PostStep::None;
};

// Built on the first call and kept, so the reference stays valid and the text can be listed
// without parsing any of it. Word order matters: the position of a token becomes its index in the
// register tables.
const std::vector<DefaultRowText>& DefaultRowTexts() {
  static const std::vector<DefaultRowText> rows = {
      {{0}, "10B8"},
      {{1},
       "00AA 01AA 01FF+s 031F 0402 0508 0602 0720 0880 0D08 0E08 0F08 0908 0A08 0B00 0C20 1081 "
       "1201 1300 1400 1500 1600 17F0 1830 19C0/1900/1900 1A1F 1B10 1CBF 1DCA 1F00 2000 221C 2300"},
      {{250, 256, 258, 259}, "FF40 0060"},
      {{260}, "FF40 0160"},
      {{261},
       "0208/0002+(s<<8)/0023 8020/2080/0020 FF00/0220/0000 8000/0001/000F 8888/4812/0000 "
       "C100/8000/0011 1808/4814/0000 8140/8000/0011 2010/4814/0000 8200/8000/0011 1852/0000/0000"},
      {{271, 272, 783}, "((s-1)<<8)+70 7F9C/679C/5F9C 4007 0040 0008"},
      {{273}, "((s-1)<<8)+40 7F9D/739D/5F9D 4007 0040 0008"},
      {{274, 781},
       "0055 0155 01FF+s 0321 0402 0507 0603 0720 0820 0908 0A08 0B00 0C01/0C08/0C08 0D01 0E04 "
       "0F01 1082 1121 1201 1300 1400 1500 1600 17F0 181F/181F/182F 1900/1950/1900 1A1F 1B10 1CD0 "
       "1D0A 1E42/1E46/1E48 1F04/1F20/1F20 2008/2008/2010 2101 221C 7000 7100 7200 7300 7400 F000 "
       "F100 F200 F300 F400 F500 2300"},
      {{275, 276},
       "01FF+s 031E 0402 0507 0603 0720 0C1F/0C1E/0C1D 0D01 0E06 0F01 10DF 1121 1201 1300 1400 "
       "1500 1600 1815/1815/1825 1900/1940/1900 1CD0 1D5A/1D5A/1D9A 1E40/1E46/1E48 1F00/1F20/1F20 "
       "2002/2009/200D 2101 221C 2300 2400 2502 26AA 27AA 7000 7100 7200 7300 7400 F000 F100 F200 "
       "F300 F400 F600"},
      {{277},
       "01FF+s 031D 0402 0508 0603 0720 0C10/0C1E/0C1E 0D01 0E06 0F01 10FF 1121 1201 1314 1604 "
       "1815/1815/1825 1940/1980/1900 1C7F 1DFA 1E46 1F00/1F20/1F20 2009/2009/200D 2121 221C 2300 "
       "2408 7000 7100 7200 7300 7400 F000 F300 F600"},
      {{280},
       "07FF+s 182B 223F 3250 4000 5DC0 601C/62A0/63A4 7027/702C/702C 8000/8100/8100 9884 A000 "
       "B002/B003/B003 C000 D000 E000 F000"},
      {{281},
       "07FF+s 184F 222F 3046 4100 5DC0 601C/6320/6424 7027/702C/702C 8000/8100/8100 9184 A000 "
       "B046/B047/B048 CB84 D402 E000 F000"},
      {{282},
       "01FF+s 031D 0402 0508 0603 0720 0C10/0C1E/0C1E 0D01 0E06 0F01 10FF 1121 1201 1300 1604 "
       "1815/1815/1825 1940/1980/1900 1C7F 1DFA 1E43/1E46/1E46 1F20 2009/2009/200D 2121 221C 2300 "
       "2408 7000 7100 7200 7300 7400 F000 F300 F600"},
      {{283},
       "01FF+s 031D 0411 0500 0601 0720 0C18/0C1E/0C1E 0D01 0E88 0F01 1040 1127 1800 "
       "1906/1908/190A 1C60 1DEA 1E71/1E75/1EB5 2040/2060/2060 2100 2300 74A0 74A0"},
      {{310}, "0007"},
      {{513}, "35EB/F1EE/E9EC"},
      {{516}, "3C6B"},
      {{525}, "22AC"},
      {{526}, "BF2B+(s<<8) 3010"},
      {{530, 533}, "7FAB+(s<<8) 0600/0400/0400 C003/5003/4003"},
      {{531},
       "7FAB+(s<<8) 3604/1606/3606 DAB5/C550/B16B CDDC/A511/9029 701C/7011/700D 0002/0002/001E"},
      {{770}, "FFC2 7862/7062/6862 ((s-1)<<8)+01"},
      {{779}, "FFC2 7862/7062/6862"},
      {{780, 1032, 1537}, "003F"},
      {{782}, "((s-1)<<8)+B0 F39C/E79C/D79C 60B6 1A00/1A70/1A70 7E08"},
      {{1025}, "AC51/AC53/AC53"},
      {{1026}, "8000/9500/9500"},
      {{1027}, "A041/B8C5/B8C5 0012+(s<<9)"},
      {{1031}, "8380/A38C/A38C"},
      {{1048}, "DF39+(s<<8)/DFF9+(s<<8)/DFF9+(s<<8) 000B/100B/100B 6C00/7C00/5C00"},
      {{1049}, "DFB9+(s<<7)/DFF9+(s<<7)/DFF9+(s<<7) 000B/100B/100B 6C00/7C00/5C00"},
      {{1050}, "DF39+(s<<8) 0004/C005/C003"},
      {{1051},
       "DFB9+(s<<7) 0003/1003/1003 5E83/5173/5173 1400/5400/5400 A270/A240/A240 003D/003E/003F"},
      {{1052}, "5FB9+(s<<7) 0003 10A3/1463/1063 0000 0000 0005/0019/002E"},
      {{1053},
       "00AA 01AA 01FF+s 034B 0401 0501 0601 0700 0820 0900 0A00 0B0C 0C06/0C32/0C67 0D00 0E05 "
       "0F00 1000 1100 1200 1300 1404/1402/1402 1590/1580/15A0 1639 1700 1840/1830/1830 "
       "1919/1916/1916 1A0F/1A0B/1A0A 1B14 1C1A/1C0F/1C0D 1D19/1D16/1D16 1E00 1F00 2000 2100"},
      {{1054},
       "020F 0300 0400 0500 0600 072C 0800 0900 0A00 0B2C 0C00/0C01/0C00 0D00 0E05 0F00 1000 "
       "1104/111E/1150 1200 1308 1414/1422/1432 1500 1630 1700 1801 1902 1A00 1B00 1C00 1D00 1E00 "
       "1F00 2000 2200"},
      {{1055},
       "021F 0380 0400 0500 0600 0754 0800 0900 0A02 0B0C 0C80/0C20/0C08 0D00 0E00 0F00 1000 1100 "
       "1200 1300 1434/1412/1412 1500 1630 1700 1802 1904/1903/1903 1A03/1A01/1A01 1B14 "
       "1C12/1C8F/1C8F 1D00 1E00 1F0C 2000 2200"},
      {{1056},
       "00AA 01AA 01FF+s 034B 0401 0501 0601 0700 0820 0900 0A00 0B1C 0C06/0C32/0C67 0D00 0E05 "
       "0F00 1000 1100 1200 1300 1404/1402/1402 1590/1580/15A0 1639 1700 1840/1830/1830 "
       "1919/1916/1916 1A0F/1A0B/1A0A 1B14 1C1A/1C0F/1C0D 1D99/1D96/1D96 1E04 1F00 2000 2100"},
      {{1150}, "FEE1 FC0B/9C0B/9C0B F900/FB00/FD00 F820/9820/9820 0018"},
      {{1151}, "3CE0 9549/9549/95C9 0044"},
      {{1220},
       "021F 033F 043F 0504 0642 0708/0709/0709 08BF 0960 0ABE 0B28/0B2B/0B31 0C08 0D08/0D12/0D18 "
       "0E40 0F00 1180"},
      {{1230, 1233},
       "01FF+s 033F 041F 0504 0642 0708/0709/0709 08BF 0920 0A20 0B28/0B2B/0B31 0C08 "
       "0D08/0D12/0D18 1100"},
      {{1231, 1232},
       "01FF+s 033F 041F 0505/0504/0504 0642 0700 08BF 0960 0ABF 0B88/0B8B/0B91 0C98 "
       "0D48/0D52/0D58 1100",
       PostStep::RefreshCount},
      {{1300}, "s-1 0185 02BF 03A0 040E 05AE 062D 070C 0852 0901 0A10 0C00"},
      {{1301},
       "s-1 018F 0201 03BF 0464 0517 0620 0721 083D 0900 0A04 0B08 0C00 0D6E 0E00",
       PostStep::GreyDepth},
      {{1664}, "A63F"},
      {{1680}, "3FEA+(s<<7) 1A93"},
      {{1700}, "57FF F28D/328D/D28D 1C61 1800"},
      {{1701}, "F7FF F288/3688/DE88 2C61/1C61/1C61 108D/168D/188D F201"},
      {{1702}, "FFFF C802/9602/7502 C004/C008/C00A 1063/6163/7163 0042 0210"},
      {{1795}, "0005"},
      {{1797}, "0008"},
      {{1850}, "EFFEEFFE FEEFFEAA C080"},
  };
  return rows;
}

// The forms a token can take once its hex constant is split off. Each kind needs a matching
// spelling in ParseExpr and a case in Evaluate; a new one added in only one place is either
// unreachable or yields the bare constant.
enum class WordKind : uint8_t {
  Const,
  PlusS,
  PlusSShl7,
  PlusSShl8,
  PlusSShl9,
  SMinus1Shl8Plus,
  SMinus1
};

// One word for one colour, still waiting for the scan count. SMinus1 ignores the constant; the
// other kinds start from it.
struct WordExpr {
  WordKind kind = WordKind::Const;
  uint32_t constant = 0;
};

struct DefaultRow {
  std::vector<int> codes;
  PostStep post;
  // One expression per colour (red, green, blue) for each word.
  std::vector<std::array<WordExpr, 3>> words;
};

// Takes at most eight characters. Eight hex digits fill 32 bits exactly, so the cast drops
// nothing, and the check on end refuses text with anything left over: "12G4" stops at G and fails
// instead of giving 0x12.
bool ParseHex(const std::string& text, uint32_t& value) {
  if (text.empty() || text.size() > 8) return false;
  char* end = nullptr;
  value = static_cast<uint32_t>(std::strtoul(text.c_str(), &end, 16));
  return end && *end == '\0';
}

// Tries the special spellings first and falls back to a bare hex constant. For example
// "BF2B+(s<<8)" gives PlusSShl8 with 0xBF2B, and "((s-1)<<8)+70" gives SMinus1Shl8Plus with 0x70.
// On false, out may already hold a new kind, so the caller must discard it.
bool ParseExpr(const std::string& text, WordExpr& out) {
  static const std::string kShiftedScanPrefix = "((s-1)<<8)+";
  if (text == "s-1") {
    out = {WordKind::SMinus1, 0};
    return true;
  }
  if (text.rfind(kShiftedScanPrefix, 0) == 0) {
    out.kind = WordKind::SMinus1Shl8Plus;
    return ParseHex(text.substr(kShiftedScanPrefix.size()), out.constant);
  }
  struct Suffix {
    const char* text;
    WordKind kind;
  };
  // None of these endings is the tail of another, so their order here doesn't affect the match.
  static const Suffix kSuffixes[] = {{"+(s<<7)", WordKind::PlusSShl7},
                                     {"+(s<<8)", WordKind::PlusSShl8},
                                     {"+(s<<9)", WordKind::PlusSShl9},
                                     {"+s", WordKind::PlusS}};
  for (const Suffix& suffix : kSuffixes) {
    const std::string s = suffix.text;
    // The strict comparison asks for at least one character before the suffix; a lone "+s" drops
    // through to ParseHex, which refuses it.
    if (text.size() > s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0) {
      out.kind = suffix.kind;
      return ParseHex(text.substr(0, text.size() - s.size()), out.constant);
    }
  }
  out.kind = WordKind::Const;
  return ParseHex(text, out.constant);
}

// The rows are built in, so a token that does not parse is a fault of the
// build: it throws rather than leave its chip a word short.
std::vector<std::array<WordExpr, 3>> ParseWords(const char* words) {
  std::vector<std::array<WordExpr, 3>> out;
  const std::string all = words;
  size_t pos = 0;
  while (pos < all.size()) {
    size_t end = all.find(' ', pos);
    // The last token has no space after it; pos then becomes one past the length, which ends the
    // loop.
    if (end == std::string::npos) end = all.size();
    const std::string token = all.substr(pos, end - pos);
    pos = end + 1;
    if (token.empty()) continue;
    std::vector<std::string> parts;
    size_t p = 0;
    // Splits at each slash and keeps empty parts, so "12//34" has three parts and is then refused
    // by ParseHex rather than shifting blue into green.
    while (true) {
      const size_t slash = token.find('/', p);
      parts.push_back(token.substr(p, slash == std::string::npos ? std::string::npos : slash - p));
      if (slash == std::string::npos) break;
      p = slash + 1;
    }
    std::array<WordExpr, 3> word;
    // A token is either one expression shared by the three colours or exactly one for each; two
    // parts or four are an error.
    bool ok = parts.size() == 1 || parts.size() == 3;
    for (int c = 0; c < 3 && ok; ++c) ok = ParseExpr(parts[parts.size() == 1 ? 0 : c], word[c]);
    if (!ok)
      throw std::invalid_argument("default register token does not parse: \"" + token + "\"");
    out.push_back(word);
  }
  return out;
}

// The lambda runs once, at the first call. If ParseWords throws there, the static stays
// uninitialised, the exception reaches the caller and the next call tries again, so a bad token in
// one row affects lookups of every chip.
const std::vector<DefaultRow>& DefaultRows() {
  static const std::vector<DefaultRow> rows = [] {
    std::vector<DefaultRow> parsed;
    for (const DefaultRowText& text : DefaultRowTexts()) {
      parsed.push_back({text.codes, text.post, ParseWords(text.words)});
    }
    return parsed;
  }();
  return rows;
}

const DefaultRow* FindDefaultRow(int icType) {
  for (const DefaultRow& row : DefaultRows()) {
    for (int code : row.codes) {
      if (code == icType) return &row;
    }
  }
  return nullptr;
}

// uint32_t throughout, the result kept whole as int32_t: for s = 0, s-1
// reads as -1 and ((s-1)<<8) wraps likewise, with no signed overflow.
int32_t Evaluate(const WordExpr& e, uint32_t s) {
  // With s = 16, BF2B+(s<<8) becomes 0xBF2B + 0x1000 = 0xCF2B, and ((s-1)<<8)+70 becomes 0xF00 +
  // 0x70 = 0xF70.
  uint32_t v = e.constant;
  switch (e.kind) {
    case WordKind::Const:
      break;
    case WordKind::PlusS:
      v += s;
      break;
    case WordKind::PlusSShl7:
      v += s << 7;
      break;
    case WordKind::PlusSShl8:
      v += s << 8;
      break;
    case WordKind::PlusSShl9:
      v += s << 9;
      break;
    case WordKind::SMinus1Shl8Plus:
      v += (s - 1u) << 8;
      break;
    case WordKind::SMinus1:
      v = s - 1u;
      break;
  }
  return static_cast<int32_t>(v);
}

// Maps a colour index to its table in the order red, green, blue that the parsed words use; an
// index other than 0 or 1 gives blue. Writes through the pointer change disp itself.
int32_t* Table(StructDispParam& disp, int colour) {
  if (colour == 0) return disp.tbl_DriverRegRed;
  if (colour == 1) return disp.tbl_DriverRegGreen;
  return disp.tbl_DriverRegBlue;
}

// Stores the refresh multiple in bits 0-6 of table entry 1.
void ApplyRefreshCount(const StructBoardParam& board, StructDispParam& disp, float frameRate) {
  const int n = GetRefreshMultiple(board, disp, frameRate);
  for (int c = 0; c < 3; ++c) {
    int32_t& entry = Table(disp, c)[1];
    // The field holds n - 1. The mask keeps bits 7 to 15 of the placeholder: 0x033F becomes
    // 0x0300, and n = 8 makes it 0x0307. The sum stays inside the field only for n from 1 to 128.
    entry = (entry & 0xFF80) + n - 1;
  }
}

// The grey depth in entry 1 is chosen from the count that the starting entry
// gives.
void ApplyGreyDepth(const StructBoardParam& board, StructDispParam& disp, float frameRate) {
  // Must run before entry 1 is overwritten below, because the count depends on the value the row
  // put there.
  const int count = GetGrayLevelCount(board, disp, frameRate);
  int bits = 0;
  // The smallest whole number of bits that can hold count levels: 10000 levels give log2 of about
  // 13.3, so 14 bits and 0x018F. A count of 0 or less skips the logarithm and leaves bits at 0,
  // which ends in the 0x010F fallback.
  if (count > 0) bits = static_cast<int>(std::ceil(std::log(double(count)) / std::log(2.0)));
  int32_t value = 0x010F;
  if (bits == 13) value = 0x01CF;
  if (bits == 14) value = 0x018F;
  if (bits == 15) value = 0x014F;
  for (int c = 0; c < 3; ++c) Table(disp, c)[1] = value;
}

}  // namespace

int ParseDefaultRegisterRow(const char* words) {
  return static_cast<int>(ParseWords(words).size());
}

// Reads the text table only, so a token that doesn't parse is listed here like the others rather
// than throwing.
std::vector<const char*> DefaultRegisterRowWords() {
  std::vector<const char*> out;
  for (const DefaultRowText& text : DefaultRowTexts()) out.push_back(text.words);
  return out;
}

int32_t DefaultMosReg(int mosType) {
  for (const MosRegRow& row : kMosRegDefaults) {
    if (row.mosType == mosType) return row.value;
  }
  return 0;
}

// Counts words per colour, so chip 526 with "BF2B+(s<<8) 3010" gives 2. The first call may parse
// the whole table and so may throw.
int DefaultDriverRegisterCount(int icType) {
  const DefaultRow* row = FindDefaultRow(icType);
  return row ? static_cast<int>(row->words.size()) : 0;
}

// The order matters: clear, fill from the row, then the post step, which works from what was
// filled. board.scanNum, mosType and icType must be set beforehand; frameRate matters only to rows
// with a post step.
void SetDefaultDriverRegisters(const StructBoardParam& board, StructDispParam& disp,
                               float frameRate) {
  // Without this, a chip with a short row or none would keep the words of the chip set before it.
  for (int c = 0; c < 3; ++c) {
    int32_t* table = Table(disp, c);
    for (int i = 0; i < 64; ++i) table[i] = 0;
  }
  // Comes before the row lookup so that a chip without default words still gets its decoder value.
  disp.uMosReg = DefaultMosReg(board.mosType);
  const DefaultRow* row = FindDefaultRow(board.icType);
  if (!row) return;
  const uint32_t s = board.scanNum;
  // The bound of 64 matches the size cleared above and keeps a longer row from writing past it.
  for (size_t i = 0; i < row->words.size() && i < 64; ++i) {
    for (int c = 0; c < 3; ++c) Table(disp, c)[i] = Evaluate(row->words[i][c], s);
  }
  switch (row->post) {
    case PostStep::None:
      break;
    case PostStep::RefreshCount:
      ApplyRefreshCount(board, disp, frameRate);
      break;
    case PostStep::GreyDepth:
      ApplyGreyDepth(board, disp, frameRate);
      break;
  }
}

WaveFamily WaveFamilyOf(int icType) {
  return ChipColumn(kWaveFamilies, icType, WaveFamily::PlainShift);
}
