// The register editors over the real core and the in-process emulated
// controller: what Send and the dead-pixel pulse leave in the cards' PSRAM
// and in the record, failed transfers, and which chip codes send a block.
#include <QCoreApplication>
#include <vector>

#include "chips/c8365/C8365Chips.h"
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/chips/OverCoreFixture.h"

namespace editor_test {
namespace {

constexpr size_t kBlockBytes = 512;

class EditorOverCore : public OverCoreFixture {
 protected:
  void SetUp() override {
    OverCoreFixture::SetUp();
    service.boardParam()->icType = 1702;
  }

  static bool sameTables(StructDispParam& a, StructDispParam& b) {
    for (int c = 0; c < 3; ++c)
      for (int n = 0; n < 64; ++n)
        if (colourTable(a, c)[n] != colourTable(b, c)[n]) return false;
    return true;
  }
};

// Send leaves in PSRAM, at both phases, the block the core builds for the
// committed record, and the record as the core's write left it.
TEST_F(EditorOverCore, C8365SendLeavesTheCommittedBlockInPsram) {
  WinRegister_C8365 editor(&window, &service);
  editor.findChild<QComboBox*>(QStringLiteral("cbbCurrentLevel_Blue"))->setCurrentIndex(1);
  editor.findChild<QSlider*>(QStringLiteral("gainSlider_Red"))->setValue(40);
  clearPhases();
  editor.findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, QLatin1String("Parameters sent successfully!"));
  const std::vector<uint8_t> sent0 = phase(kDriverRegPhase0);
  const std::vector<uint8_t> sent1 = phase(kDriverRegPhase1);
  EXPECT_NE(sent0, std::vector<uint8_t>(kBlockBytes, 0));
  EXPECT_NE(sent1, std::vector<uint8_t>(kBlockBytes, 0));
  // Red word 0 0x1111 with gain 40 in bits 0-5 is what the editor
  // committed; the core may prepare words of the record in place.
  EXPECT_EQ(editor.workingTables().red[0], 0x1128u);

  clearPhases();
  StructDispParam reference = writtenByTheCore(editor.workingTables());
  EXPECT_EQ(phase(kDriverRegPhase0), sent0);
  EXPECT_EQ(phase(kDriverRegPhase1), sent1);
  EXPECT_TRUE(sameTables(reference, *service.dispParam()));
}

// A failed transfer shows that code's text after the failure text; the
// record keeps the commit and the editor stays open.
TEST_F(EditorOverCore, C8365FailedTransferKeepsTheCommit) {
  WinRegister_C8365 editor(&window, &service);
  editor.show();
  editor.findChild<QSpinBox*>(QStringLiteral("sbCouplingGhostEliminationIntensity_Green"))
      ->setValue(3);
  device.InjectFault(emu::Fault::TransportError, 0, 1, -1, 1117);
  editor.findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QLatin1String("Error"));
  EXPECT_EQ(messages.shown[0].text,
            QStringLiteral("Parameters sending failed!\nError : ") + RyxCoreAPI::errorString(1117));
  EXPECT_EQ(messages.shown[0].parent, &editor);
  // Green word 2 0x2628 with 3 in bits 0-4.
  EXPECT_EQ(recordWord(*service.dispParam(), 1, 2) & 0xFFFFu, 0x2623u);
  EXPECT_TRUE(editor.isVisible());
}

// The detection leaves the cards and the record with bit 3 of word 1
// clear; a failure of the second write is reported.
TEST_F(EditorOverCore, C8365DetectionEndsWithTheBitClear) {
  FakeProgramClock clock;
  const ScopedProgramClock useClock(clock);
  for (const bool secondFails : {false, true}) {
    SCOPED_TRACE(secondFails);
    messages.shown.clear();
    WinRegister_C8365 editor(&window, &service);
    // One write's frames, counted on a write of the same record.
    device.ClearLog();
    StructDispParam probe = *service.dispParam();
    StructBoardParam board = *service.boardParam();
    ASSERT_EQ(api.writeDriverReg(&board, &probe), 0);
    const int framesPerWrite = static_cast<int>(device.log().size());
    ASSERT_GT(framesPerWrite, 0);
    if (secondFails) device.InjectFault(emu::Fault::TransportError, framesPerWrite, 1, -1, 1117);
    clearPhases();
    editor.findChild<QPushButton*>(QStringLiteral("pbDeadPixelDetection"))->click();
    EXPECT_EQ(clock.takeSleeps(), std::vector<int>{50});
    EXPECT_EQ(recordWord(*service.dispParam(), 0, 1) & 0x8u, 0u);
    EXPECT_EQ(recordWord(*service.dispParam(), 1, 1) & 0x8u, 0u);
    EXPECT_EQ(recordWord(*service.dispParam(), 2, 1) & 0x8u, 0u);
    ASSERT_EQ(messages.shown.size(), 1u);
    if (secondFails) {
      EXPECT_EQ(messages.shown[0].text, QStringLiteral("Dead pixels removing failed!\nError : ") +
                                            RyxCoreAPI::errorString(1117));
    } else {
      EXPECT_EQ(messages.shown[0].text, QLatin1String("Dead pixels removed successfully!"));
      // The cards hold the block of the record with the bit clear.
      const std::vector<uint8_t> sent0 = phase(kDriverRegPhase0);
      clearPhases();
      StructDispParam reference = writtenByTheCore(editor.workingTables());
      EXPECT_EQ(phase(kDriverRegPhase0), sent0);
      EXPECT_TRUE(sameTables(reference, *service.dispParam()));
    }
  }
}

// For every code that opens an editor, a write through the real core sends
// driver-register frames exactly when the chip table says it does.
TEST_F(EditorOverCore, RegisterBlockColumnMatchesTheCore) {
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows()) {
    if (!row.editor) continue;
    for (const uint16_t code : row.codes) {
      StructBoardParam board = *service.boardParam();
      board.icType = code;
      StructDispParam disp = *service.dispParam();
      device.ClearLog();
      EXPECT_EQ(api.writeDriverReg(&board, &disp), 0) << code;
      EXPECT_EQ(!device.log().empty(), row.registerBlock) << code;
    }
  }
}

}  // namespace
}  // namespace editor_test
