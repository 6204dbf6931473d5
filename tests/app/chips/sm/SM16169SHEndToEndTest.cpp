// The SM16169SH and SM16380SH editors over the real core and the in-process
// emulated controller: Send leaves in the cards the block the core builds
// for the commit, and in the record the scan count the core writes into
// word 0 of each colour while it sends.
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <memory>
#include <vector>

#include "chips/sm/SmChips.h"
#include "tests/app/chips/OverCoreFixture.h"

namespace editor_test {
namespace {

// The size of these chips' block at each phase.
constexpr size_t kBlockBytes = 1024;

class SM16SHEditorOverCore : public OverCoreFixture {
 protected:
  SM16SHEditorOverCore() : OverCoreFixture(kBlockBytes) {}
};

// Red's ghost level 1 (word 23: 0x3F56 becomes 0x3F51) is committed and
// sent. The core then keeps bits 6-15 of each colour's word 0 (0x1111,
// 0x2222, 0x3333 in the pattern) and puts the scan count less one in bits
// 0-5; the editor's copy keeps the word it had.
TEST_F(SM16SHEditorOverCore, SendLeavesTheCommitInTheCardsAndTheScanCountInWord0) {
  const struct {
    uint16_t code;
    std::unique_ptr<RegisterEditorEngine> (*open)(QWidget*, ReceiverConfigService*);
  } editors[] = {
      {1054,
       [](QWidget* parent, ReceiverConfigService* s) -> std::unique_ptr<RegisterEditorEngine> {
         return std::make_unique<WinRegister_SM16169SH>(parent, s);
       }},
      {1055,
       [](QWidget* parent, ReceiverConfigService* s) -> std::unique_ptr<RegisterEditorEngine> {
         return std::make_unique<WinRegister_SM16380SH>(parent, s);
       }},
  };
  const uint32_t word0High[3] = {0x1100, 0x2200, 0x3300};
  for (const auto& e : editors) {
    SCOPED_TRACE(e.code);
    messages.shown.clear();
    fillTables(*service.dispParam(), Tables::Patterned);
    service.boardParam()->icType = e.code;
    std::unique_ptr<RegisterEditorEngine> editor = e.open(&window, &service);
    editor->findChild<QSpinBox*>(QStringLiteral("sbGostEliminationLevel_Red"))->setValue(1);
    clearPhases();
    editor->findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QLatin1String("Parameters sent successfully!"));
    const std::vector<uint8_t> sent0 = phase(kDriverRegPhase0);
    const std::vector<uint8_t> sent1 = phase(kDriverRegPhase1);
    EXPECT_NE(sent0, std::vector<uint8_t>(kBlockBytes, 0));
    EXPECT_EQ(sent1, sent0);

    StructDispParam& record = *service.dispParam();
    EXPECT_EQ(recordWord(record, 0, 23), 0x3F51u);
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(recordWord(record, c, 0) & ~0x3Fu, word0High[c]) << "colour " << c;
      EXPECT_EQ(editor->workingTables().of(static_cast<register_tables::Colour>(c))[0],
                patternWord(c, 0))
          << "colour " << c;
    }

    // The core sends the same block for the record as the Send left it.
    clearPhases();
    StructDispParam again = record;
    StructBoardParam board = *service.boardParam();
    ASSERT_EQ(api.writeDriverReg(&board, &again), 0);
    EXPECT_EQ(phase(kDriverRegPhase0), sent0);
  }
}

}  // namespace
}  // namespace editor_test
