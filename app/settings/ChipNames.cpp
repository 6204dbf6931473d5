/*
 * Answers questions about driver chips and row decoders from two constant tables, one row per
 * code. Chip queries go through findChip, which scans kChips and hands back a row or null, and
 * each caller turns null into its own fallback: an empty text or 16 channels. Decoder queries scan
 * kDecoders directly. The two list functions copy the rows a user may pick into static hashes and
 * return references to those.
 */
#include "app/settings/ChipNames.h"

#include <QCoreApplication>

namespace {

// None yields an empty class text, so chipClass cannot tell a listed chip without a class from an
// unlisted code: 1536 has a name but gives the same empty class as a code with no row.
enum class ChipKind { None, Common, DualLock, HighRefresh, ReturnToZero };

// Keyed by chip code, with a column per property: chips that share a name
// need not share selectability, class or channel count, so none is derived
// from another.
struct ChipInfo {
  quint16 code;
  const char* name;            // null: the code has a class but no name
  const char* selectableName;  // null: not offered to the user
  ChipKind kind;
  int channels;
};

// The macro only marks the literal for the translation tools. The table is a compile-time
// constant, so the actual lookup has to wait until chipText runs.
constexpr const char* kGeneric = QT_TRANSLATE_NOOP("CommonService", "Generic");

using K = ChipKind;
// Each code stands in one row, and a null in either name column is meaningful. Code 1 has a class
// but no name, while 261 has a name and 48 channels but is not offered to the user. The two names
// may also differ in case, as for 256 and 1025, so neither column can replace the other.
constexpr ChipInfo kChips[] = {
    {0, "QEL3352", nullptr, K::Common, 16},
    {1, nullptr, nullptr, K::Common, 16},
    {128, kGeneric, kGeneric, K::Common, 16},
    {250, "ICN2038SN", "ICN2038SN", K::Common, 16},
    {256, "ICN2038S", "ICN2038s", K::DualLock, 16},
    {257, "ICN2037", "ICN2037", K::DualLock, 16},
    {258, "ICN2046_2049", "ICN2046_2049", K::DualLock, 16},
    {259, "ICN2045", "ICN2045", K::DualLock, 16},
    {260, "ICN2047", "ICN2047", K::DualLock, 16},
    {261, "ICN2076", nullptr, K::HighRefresh, 48},
    {271, "ICN2053", "ICN2053", K::HighRefresh, 16},
    {272, "ICN2153", "ICN2153", K::HighRefresh, 16},
    {273, "ICN2163", "ICN2163", K::HighRefresh, 16},
    {274, "ICN2065", "ICN2065", K::HighRefresh, 16},
    {275, "ICN2165", nullptr, K::HighRefresh, 16},
    {276, "ICN2055S", nullptr, K::HighRefresh, 16},
    {277, "ICN2153S", "ICN2153S", K::HighRefresh, 16},
    {280, "ICN1063", "ICN1063", K::HighRefresh, 16},
    {281, "ICN1065", "ICN1065", K::HighRefresh, 16},
    {282, "ICN1065S", "ICN1065S", K::HighRefresh, 16},
    {283, "ICN1065L", "ICN1065L", K::HighRefresh, 16},
    {310, "ICN2110", "ICN2110", K::DualLock, 16},
    {512, "MBI5024", "MBI5024", K::Common, 16},
    {513, "MBI5124", "MBI5124", K::Common, 16},
    {514, "MBI5125", "MBI5125", K::Common, 16},
    {515, "MBI5038", "MBI5038", K::Common, 16},
    {516, "MBI5034B", "MBI5034B", K::Common, 16},
    {525, "MBI5030", "MBI5030", K::HighRefresh, 16},
    {526, "MBI5051B", "MBI5051B", K::HighRefresh, 16},
    {530, "MBI5252", "MBI5252", K::HighRefresh, 16},
    {531, "MBI5253", "MBI5253", K::HighRefresh, 16},
    {533, "MBI5153", "MBI5153", K::HighRefresh, 16},
    {534, "MBI5268", "MBI5268", K::HighRefresh, 16},
    {768, "FM5020", "FM5020", K::Common, 16},
    {769, "FM5120", "FM5120", K::Common, 16},
    {770, "FM6127", "FM6127", K::DualLock, 16},
    {778, "FM6124", "FM6124", K::DualLock, 16},
    {779, "FM6126", "FM6126", K::DualLock, 16},
    {780, "FM6129", "FM6129", K::DualLock, 18},
    {781, "FM6565", "FM6565", K::HighRefresh, 16},
    {782, "FM6363", "FM6363", K::HighRefresh, 16},
    {783, "FM6353", "FM6353", K::HighRefresh, 16},
    {784, "FM6373", "FM6373", K::HighRefresh, 16},
    {1024, "SM16017S", "SM16017S", K::Common, 16},
    {1025, "SM16207s_16208s", "SM16207S_16208S", K::DualLock, 16},
    {1026, "SM16227", "SM16227", K::DualLock, 16},
    {1027, "SM16237", "SM16237", K::DualLock, 16},
    {1028, "SM16208", nullptr, K::DualLock, 16},
    {1029, "SM16238", nullptr, K::DualLock, 16},
    {1030, "SM16106_206_306", "SM16106_206_306", K::Common, 16},
    {1031, "SM16027", "SM16027", K::Common, 16},
    {1032, "SM16218", "SM16218", K::DualLock, 18},
    {1047, "SM16159", "SM16159", K::HighRefresh, 16},
    {1048, "SM16259", "SM16259", K::HighRefresh, 16},
    {1049, "SM16359", "SM16359", K::HighRefresh, 16},
    {1050, "SM16169", "SM16169", K::HighRefresh, 16},
    {1051, "SM16369", "SM16369", K::HighRefresh, 16},
    {1052, "SM16380", "SM16380", K::HighRefresh, 16},
    {1053, "SM16389", "SM16389", K::HighRefresh, 16},
    {1054, "SM16169SH", "SM16169SH", K::HighRefresh, 16},
    {1055, "SM16380SH", "SM16380SH", K::HighRefresh, 16},
    {1056, "SM16509_389SF", "SM16509_389SF", K::HighRefresh, 16},
    {1150, "RT5967", "RT5967", K::HighRefresh, 16},
    {1151, "RT5965_5966", "RT5965_5966", K::HighRefresh, 16},
    {1200, "DP5020", "DP5020", K::Common, 16},
    {1202, "DP3216", "DP3216", K::Common, 16},
    {1208, "DP5125", "DP5125", K::DualLock, 16},
    {1209, "DP5220", "DP5220", K::DualLock, 16},
    {1210, "DP3246", "DP3246", K::DualLock, 16},
    {1220, "DP3153", "DP3153", K::HighRefresh, 16},
    {1230, "DP3264", "DP3264", K::HighRefresh, 16},
    {1231, "DP3265", "DP3265", K::HighRefresh, 16},
    {1232, "DP3364", "DP3364", K::HighRefresh, 16},
    {1233, "DP3269_3256", "DP3269_3256", K::HighRefresh, 16},
    {1280, "DB8023", "DB8023", K::DualLock, 3},
    {1300, "HX8863_8865", "HX8863_8865", K::HighRefresh, 16},
    {1301, "HX8864", "HX8864", K::HighRefresh, 16},
    {1536, "MY9268", nullptr, K::None, 16},
    {1537, "MY9866", "MY9866", K::DualLock, 18},
    {1664, "SUM2017", "SUM2017", K::Common, 16},
    {1680, "SUM2030", "SUM2030", K::HighRefresh, 16},
    {1681, "SUM2033", "SUM2033", K::HighRefresh, 16},
    {1700, nullptr, nullptr, K::HighRefresh, 16},
    {1701, "CFD455C", "CFD455C", K::HighRefresh, 16},
    {1702, "C8365", "C8365", K::HighRefresh, 16},
    {1792, "SANKEN5266", "SANKEN5266", K::ReturnToZero, 16},
    {1793, "HBS1910", "HBS1910", K::ReturnToZero, 16},
    {1794, "WS2816", "WS2816", K::ReturnToZero, 16},
    {1795, "GW6606", "GW6606", K::ReturnToZero, 16},
    {1796, "HG2248", "HG2248", K::ReturnToZero, 16},
    {1797, "SK9818", "SK9818", K::ReturnToZero, 16},
    {1798, "MT1856", "MT1856", K::ReturnToZero, 16},
};

// What an unlisted chip code counts as: 16 channels.
constexpr int kDefaultChannels = 16;

// Returns the first row with this code, or null when there is none, so callers must test the
// result. The pointer leads into the constant table and stays valid for the whole run.
const ChipInfo* findChip(quint16 code) {
  for (const ChipInfo& chip : kChips) {
    if (chip.code == code) return &chip;
  }
  return nullptr;
}

// Only the generic entry is a translated text; the rest are part numbers.
QString chipText(const char* text) {
  // Compares addresses, not characters. This works because row 128 stores kGeneric itself; a row
  // that spelled the word as a literal of its own might not be recognised and would then stay
  // untranslated.
  if (text == kGeneric) return QCoreApplication::translate("CommonService", kGeneric);
  return QString::fromLatin1(text);
}

// The user's list and the fixed switch spell two decoders differently.
struct DecoderInfo {
  quint16 code;
  const char* tableName;
  const char* switchName;
};

// The codes have gaps, such as 4 and 12 to 14, so a row must be found by its code and never by its
// position. Only 5 and 6 differ between the name columns.
constexpr DecoderInfo kDecoders[] = {
    {0, "74HC138", "74HC138"},
    {1, "5958", "5958"},
    {2, "ICN2012_2013", "ICN2012_2013"},
    {3, "ICN2018_2019", "ICN2018_2019"},
    {5, "DB7266", "D7266"},
    {6, "DB7258", "D7258"},
    {7, "SM5266", "SM5266"},
    {8, "4953_5953", "4953_5953"},
    {9, "DP7268", "DP7268"},
    {10, "SM5366", "SM5366"},
    {11, "SM5368_5388", "SM5368_5388"},
    {15, "DP32019", "DP32019"},
    {16, "DP32020", "DP32020"},
    {32, "RUL5358", "RUL5358"},
    {33, "RUL5158", "RUL5158"},
    {34, "RUC7258", "RUC7258"},
    {128, "TC7558", "TC7558"},
};

}  // namespace

namespace CommonService {

// Empty both for an unlisted code and for a listed one without a name, such as 1 or 1700. A chip
// withheld from the user's list still has its name here: 0 gives "QEL3352".
QString chipName(quint16 code) {
  const ChipInfo* chip = findChip(code);
  return chip && chip->name ? chipText(chip->name) : QString();
}

QString chipClass(quint16 code) {
  const ChipInfo* chip = findChip(code);
  // A missing row is treated as None and falls through to the empty text. The literals below are
  // the keys of the translation lookup, so respelling one loses its translation until the
  // translation files match.
  switch (chip ? chip->kind : ChipKind::None) {
    case ChipKind::Common:
      return QCoreApplication::translate("CommonService", "Commom Chip");
    case ChipKind::DualLock:
      return QCoreApplication::translate("CommonService", "Dual-Lock Chip");
    case ChipKind::HighRefresh:
      return QCoreApplication::translate("CommonService", "Hight Refresh Chip");
    case ChipKind::ReturnToZero:
      return QCoreApplication::translate("CommonService", "Return-to-Zero Code Chip");
    case ChipKind::None:
      break;
  }
  return QString();
}

// Always gives a usable count: 780 gives 18 and 1280 gives 3 from their rows, while an unlisted
// code such as 5 gives the default 16.
int chipChannels(quint16 code) {
  const ChipInfo* chip = findChip(code);
  return chip ? chip->channels : kDefaultChannels;
}

// Uses the switch spelling, so code 5 gives "D7266" here but "DB7266" in decoderChips. An unlisted
// code such as 4 gives an empty text.
QString decoderName(quint16 code) {
  for (const DecoderInfo& decoder : kDecoders) {
    if (decoder.code == code) return QString::fromLatin1(decoder.switchName);
  }
  return QString();
}

// The first call fills the static hash; later calls walk the rows again but find every code
// present and insert nothing. The returned reference stays valid between calls.
const QHash<quint16, QString>& supportedChips() {
  static QHash<quint16, QString> supportedChipTable;
  for (const ChipInfo& chip : kChips) {
    // A null selectableName keeps a chip out of the list even if chipName knows it, as with 1028.
    if (chip.selectableName && !supportedChipTable.contains(chip.code))
      supportedChipTable.insert(chip.code, chipText(chip.selectableName));
  }
  return supportedChipTable;
}

// Filled in the same way as supportedChips, but every decoder row is offered, under its tableName.
const QHash<quint16, QString>& decoderChips() {
  static QHash<quint16, QString> decoderChipTable;
  for (const DecoderInfo& decoder : kDecoders) {
    if (!decoderChipTable.contains(decoder.code))
      decoderChipTable.insert(decoder.code, QString::fromLatin1(decoder.tableName));
  }
  return decoderChipTable;
}

}  // namespace CommonService
