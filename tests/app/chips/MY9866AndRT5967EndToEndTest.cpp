// The MY9866 and RT5967 register editors over the real core and the
// in-process emulated controller: a Send that reaches the cards, one the
// core has nothing to send for, and a failed transfer.
#include <QCoreApplication>
#include <vector>

#include "chips/my9866/MY9866Chips.h"
#include "chips/sm/SmChips.h"
#include "tests/app/chips/OverCoreFixture.h"

namespace editor_test {
namespace {

constexpr size_t kBlockBytes = 512;

using SingleEditorOverCore = OverCoreFixture;

// 1537: the gains reach both phases, as the core builds them for the
// committed record, and the box over the editor says so.
TEST_F(SingleEditorOverCore, MY9866SendReachesTheCards) {
  service.boardParam()->icType = 1537;
  WinRegister_MY9866 editor(&window, &service);
  editor.findChild<QSlider*>(QStringLiteral("gainSlider_Green"))->setValue(40);
  editor.findChild<QComboBox*>(QStringLiteral("cbbBlueCurrentSpeed"))->setCurrentIndex(2);
  clearPhases();
  editor.findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QLatin1String("Tips"));
  EXPECT_EQ(messages.shown[0].text, QLatin1String("Parameters sent successfully!"));
  EXPECT_EQ(messages.shown[0].parent, &editor);
  // Green 0x2222 with gain 40 (0x28), blue 0x3333 with speed 2.
  EXPECT_EQ(recordWord(*service.dispParam(), 1, 0), 0x2228u);
  EXPECT_EQ(recordWord(*service.dispParam(), 2, 0), 0x33B3u);
  const std::vector<uint8_t> sent0 = phase(kDriverRegPhase0);
  const std::vector<uint8_t> sent1 = phase(kDriverRegPhase1);
  EXPECT_NE(sent0, std::vector<uint8_t>(kBlockBytes, 0));

  clearPhases();
  writtenByTheCore(editor.workingTables());
  EXPECT_EQ(phase(kDriverRegPhase0), sent0);
  EXPECT_EQ(phase(kDriverRegPhase1), sent1);
}

// 780: the core has no block for the chip; not one frame leaves, the
// record still holds the commit, and the box says nothing was sent.
TEST_F(SingleEditorOverCore, MY9866SendForTheFM6129SendsNothingAndSaysSo) {
  service.boardParam()->icType = 780;
  WinRegister_MY9866 editor(&window, &service);
  editor.findChild<QSlider*>(QStringLiteral("gainSlider_Red"))->setValue(1);
  device.ClearLog();
  editor.findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
  EXPECT_TRUE(device.log().empty());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QLatin1String("Tips"));
  EXPECT_EQ(messages.shown[0].text,
            QLatin1String("Nothing was sent: this driver chip has no register data to send."));
  EXPECT_EQ(messages.shown[0].parent, &editor);
  EXPECT_EQ(messages.shown[0].icon, QelMessageBox::Information);
  EXPECT_EQ(recordWord(*service.dispParam(), 0, 0), 0x1101u);
}

// A failed transfer shows the failure text and that code's message over the
// editor; the record holds the commit (with word 0 as the core's
// write of it leaves it) and the editor stays open.
TEST_F(SingleEditorOverCore, RT5967FailedTransferKeepsTheCommit) {
  service.boardParam()->icType = 1150;
  WinRegister_RT5967 editor(&window, &service);
  editor.show();
  editor.findChild<QSpinBox*>(QStringLiteral("sbCompensationLevel_Green"))->setValue(9);
  device.InjectFault(emu::Fault::TransportError, 0, 1, -1, 1117);
  editor.findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QLatin1String("Error"));
  EXPECT_EQ(messages.shown[0].text,
            QStringLiteral("Parameters sending failed!\nError : ") + RyxCoreAPI::errorString(1117));
  EXPECT_EQ(messages.shown[0].parent, &editor);
  EXPECT_TRUE(editor.isVisible());
  // Green word 1 0x2425 with 9 in bits 4-7.
  EXPECT_EQ(recordWord(*service.dispParam(), 1, 1), 0x2495u);
  StructDispParam reference = writtenByTheCore(editor.workingTables());
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n)
      EXPECT_EQ(recordWord(*service.dispParam(), c, n), recordWord(reference, c, n))
          << "colour " << c << ", word " << n;
}

}  // namespace
}  // namespace editor_test
