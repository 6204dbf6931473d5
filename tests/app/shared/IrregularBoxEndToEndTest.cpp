// The cabinet builder from the receiving-card page to the cards: a layout
// built in the dialog, confirmed, then sent over the program's own UDP
// transport to the emulated controller on a loopback port.
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <vector>

#include "core/cards/CardMemoryMap.h"
#include "pages/shared/IrregularBoxDialog.h"
#include "tests/app/receiver/ReceiverPageFixture.h"
#include "tests/support/ProgramOverLoopbackUdp.h"

namespace {

class IrregularBoxEndToEnd : public ProgramOverLoopbackUdp<ReceiverPageTest> {
 protected:
  std::vector<uint8_t> cardRam(uint16_t at, size_t size) {
    return server->WithController(
        [&](emu::EmulatedController& c) { return c.FindCard(0, 0, 0)->ram.Read(at, size); });
  }
};

TEST_F(IrregularBoxEndToEnd, TheBuiltGroupIdsReachTheCards) {
  makePage();
  widget<QRadioButton>("rb_IrregularBox")->setChecked(true);
  const int built[4] = {3, 1, 0, 2};
  dialogs.onExec([&](QDialog& dialog) {
    auto* builder = qobject_cast<IrregularBoxDialog*>(&dialog);
    EXPECT_NE(builder, nullptr);
    if (!builder) return int(QDialog::Rejected);
    builder->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(builder));
    builder->findChild<QSpinBox*>("sbGridRows")->setValue(1);
    builder->findChild<QSpinBox*>("sbGridColumns")->setValue(4);
    QTableWidget* table = builder->table();
    for (int j = 0; j < 4; ++j) {
      table->setCurrentCell(0, j);
      builder->findChild<QSpinBox*>("sbPort_ID")->setValue(built[j]);
    }
    builder->findChild<QPushButton*>("pbConfirm")->click();
    return builder->result();
  });
  click("pbIrregularPortConfig");
  EXPECT_EQ(text("txtPortNum"), QStringLiteral("4"));
  EXPECT_TRUE(page->paramsAreLoaded());
  EXPECT_EQ(std::vector<int>(disp().tbl_portNO, disp().tbl_portNO + 4),
            std::vector<int>(built, built + 4));

  click("pbSendToRAM");
  EXPECT_TRUE(messages.empty()) << messageTexts().front().toStdString();
  // Data type 0 drives three outputs a group, and at this port count a
  // group's number is its output: the four groups, left to right at x = 0,
  // 8, 16 and 24, fill the first four slots with 3 x ID, 3 x ID + 1 and
  // 3 x ID + 2. A card that kept its own tables would show 0, 1, 2, 3.
  std::vector<uint8_t> expected(128, 0xFF);
  for (int slot = 0; slot < 4; ++slot)
    for (int c = 0; c < 3; ++c) expected[size_t(3 * slot + c)] = uint8_t(3 * built[slot] + c);
  EXPECT_EQ(cardRam(CardRam::kBufWrite, 128), expected);
}

}  // namespace
