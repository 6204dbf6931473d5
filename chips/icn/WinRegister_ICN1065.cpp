#include "chips/icn/IcnChips.h"

#include <QCheckBox>

#include "app/corelink/ReceiverConfigService.h"
#include "chips/icn/IcnDescriptions.h"

namespace {

// The chip measures its output currents while these bits are set.
constexpr int kEnableWord = 10;
constexpr uint32_t kEnableBit = 0x0010u;
constexpr int kModeWord = 11;
constexpr uint32_t kModeBit = 0x0800u;
constexpr int kPatternWord = 13;
constexpr uint32_t kPatternBits = 0x0FFFu;
constexpr int kChannelWord = 14;
constexpr uint32_t kChannelBits = 0x000Fu;

template <typename Word>
void setTestBits(Word* table) {
  const auto set = [table](int word, uint32_t bits) {
    table[word] = static_cast<Word>(static_cast<uint32_t>(table[word]) | bits);
  };
  set(kEnableWord, kEnableBit);
  set(kModeWord, kModeBit);
  set(kPatternWord, kPatternBits);
  set(kChannelWord, kChannelBits);
}

// Clears the test bits and nothing else; word 13 gets the colour's saved
// bits back only when asked, since the record's own word 13 must survive an
// editor in which verification was never used.
template <typename Word>
void clearTestBits(Word* table, uint32_t saved, bool restorePattern) {
  const auto clear = [table](int word, uint32_t bits) {
    table[word] = static_cast<Word>(static_cast<uint32_t>(table[word]) & ~bits);
  };
  clear(kEnableWord, kEnableBit);
  clear(kModeWord, kModeBit);
  clear(kChannelWord, kChannelBits);
  if (restorePattern)
    table[kPatternWord] = static_cast<Word>(
        (static_cast<uint32_t>(table[kPatternWord]) & ~kPatternBits) | (saved & kPatternBits));
}

}  // namespace

WinRegister_ICN1065::WinRegister_ICN1065(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn1065EditorDescription()) {
  const StructDispParam* disp = service->dispParam();
  const int32_t* tables[3] = {disp->tbl_DriverRegRed, disp->tbl_DriverRegGreen,
                              disp->tbl_DriverRegBlue};
  for (int c = 0; c < 3; ++c)
    savedVerification[c] = static_cast<uint32_t>(tables[c][kPatternWord]) & kPatternBits;
  build();
}

std::vector<editor_desc::Hook> WinRegister_ICN1065::hooks() const {
  return {editor_desc::Hook::CurrentVerify};
}

void WinRegister_ICN1065::connectHook() {
  if (auto* box = qobject_cast<QCheckBox*>(hookWidget(editor_desc::Hook::CurrentVerify)))
    connect(box, &QCheckBox::toggled, this, &WinRegister_ICN1065::onCurrentVerifyToggled);
}

void WinRegister_ICN1065::onCurrentVerifyToggled(bool checked) {
  register_tables::WorkingTables& tables = workingTablesForHook();
  register_tables::Table* colours[3] = {&tables.red, &tables.green, &tables.blue};
  if (checked) verificationUsed = true;
  for (int c = 0; c < 3; ++c) {
    if (checked)
      setTestBits(colours[c]->data());
    else
      clearTestBits(colours[c]->data(), savedVerification[c], true);
  }
}

void WinRegister_ICN1065::beforeDefaultsHook() {
  // Unchecking first gives the working words their own bits back.
  if (auto* box = qobject_cast<QCheckBox*>(hookWidget(editor_desc::Hook::CurrentVerify)))
    box->setChecked(false);
}

void WinRegister_ICN1065::closingHook() {
  StructDispParam* disp = receiverService()->dispParam();
  int32_t* tables[3] = {disp->tbl_DriverRegRed, disp->tbl_DriverRegGreen, disp->tbl_DriverRegBlue};
  // Word 13 gets its saved bits back only where the record still holds the
  // test pattern a commit during verification left there: a value the user
  // committed since, from the advanced page, stays.
  for (int c = 0; c < 3; ++c) {
    const bool holdsPattern =
        (static_cast<uint32_t>(tables[c][kPatternWord]) & kPatternBits) == kPatternBits;
    clearTestBits(tables[c], savedVerification[c], verificationUsed && holdsPattern);
  }
}
