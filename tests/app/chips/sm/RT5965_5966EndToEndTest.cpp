// The RT5965_5966 panel on the receiving-card page, over the real core and
// the emulated controller: the super-grayscale switch through a Send, a Save
// and a Read Back. The RT5965_5966 (1151) keeps the user's choice; the
// RT5967 (1150) has no bit of its own, since its core writes the scan count
// over bits 9-15 of word 0, so the switch stays off and greyed out there.
#include <QCheckBox>
#include <QStackedWidget>

#include "chips/Registration.h"
#include "tests/app/chips/FakeChips.h"
#include "tests/app/receiver/ReceiverPageFixture.h"
#include "tests/support/WidgetTestHelpers.h"

namespace {

class RT5965_5966OnThePage : public ReceiverPageTest {
 protected:
  void SetUp() override {
    ReceiverPageTest::SetUp();
    registerChipClasses();
  }

  // The page showing the chip's panel, bound to the page's service.
  QCheckBox* superGrayOf(uint16_t code) {
    board().icType = code;
    page->reloadFromService();
    auto* panels = widget<QStackedWidget>("displayPageList");
    EXPECT_EQ(QLatin1String(panels->currentWidget()->metaObject()->className()),
              QLatin1String("RT5965_5966Display"));
    return panels->currentWidget()->findChild<QCheckBox*>(QStringLiteral("cb_superGray"));
  }

  // Send, Save and Read Back, each answered as a success.
  void sendSaveAndReadBack() {
    messages.clear();
    click("pbSendToRAM");
    click("pbWriteIntoFlash");
    click("pbReadFromCard");
    EXPECT_EQ(messageTexts(),
              (std::vector<QString>{"Do you really want to save the configurations into flash?",
                                    "Parameters saved successfully!",
                                    "Readed successfully, datas has been reloaded!"}));
  }

  KeptRegistries kept;
};

TEST_F(RT5965_5966OnThePage, TheSwitchHoldsThroughTheCardsWhereTheChipHasItsBit) {
  // Scan count 32: the RT5967's core writes 31 into bits 9-15 of word 0.
  constexpr int32_t kScanBits = 31 << 9;
  const struct {
    uint16_t code;
    bool checked;  // the user's choice where the switch can be used
  } cases[] = {{1151, false}, {1151, true}, {1150, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << (c.checked ? " checked" : " unchecked"));
    makePage();
    board().scanNum = 32;
    // Bit 9 stands opposite to the choice before it is made.
    for (int32_t* table :
         {disp().tbl_DriverRegRed, disp().tbl_DriverRegGreen, disp().tbl_DriverRegBlue})
      table[0] = c.checked ? table[0] & ~0x0200 : table[0] | 0x0200;
    QCheckBox* superGray = superGrayOf(c.code);
    ASSERT_NE(superGray, nullptr);
    const bool own = c.code == 1151;
    EXPECT_EQ(superGray->isEnabled(), own);
    if (own) {
      EXPECT_NE(superGray->isChecked(), c.checked);
      focusOn(*page, superGray);
      superGray->toggle();
    } else {
      EXPECT_FALSE(superGray->isChecked());
    }

    sendSaveAndReadBack();

    superGray = superGrayOf(c.code);
    ASSERT_NE(superGray, nullptr);
    EXPECT_EQ(superGray->isChecked(), c.checked);
    EXPECT_EQ(superGray->isEnabled(), own);
    for (const int32_t* table :
         {disp().tbl_DriverRegRed, disp().tbl_DriverRegGreen, disp().tbl_DriverRegBlue}) {
      if (own)
        EXPECT_EQ((table[0] & 0x0200) != 0, c.checked);
      else
        EXPECT_EQ(table[0] & 0xFE00, kScanBits);
    }
  }
}

}  // namespace
