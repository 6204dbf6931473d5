// The page's panel stack as the registries fill it, and what the page does
// for chips whose panel or editor this build lacks.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <array>
#include <cstring>

#include "chips/RegisterEditorDispatch.h"
#include "tests/app/chips/FakeChips.h"
#include "tests/app/receiver/ReceiverPageFixture.h"

namespace {

using ChipPanelStack = ReceiverPageTest;

TEST_F(ChipPanelStack, EveryPageInOrderWithRegisteredClassesInPlace) {
  using namespace chip_dispatch;
  FakeChips chips({ICN2053, C8365}, {});
  makePage();
  auto* stack = widget<QStackedWidget>("displayPageList");
  ASSERT_EQ(stack->count(), kChipPageCount);
  for (int index = 0; index < kChipPageCount; ++index) {
    SCOPED_TRACE(index);
    QWidget* panel = stack->widget(index);
    EXPECT_EQ(panel->objectName(), QLatin1String(panelPages()[index].objectName));
    const bool registered = index == ICN2053 || index == C8365;
    EXPECT_EQ(dynamic_cast<FakePanel*>(panel) != nullptr, registered);
    EXPECT_EQ(dynamic_cast<PlaceholderChipPanel*>(panel) != nullptr, !registered);
  }
  board().icType = 1702;
  page->reloadFromService();
  EXPECT_EQ(stack->currentWidget(), stack->widget(C8365));
  EXPECT_EQ(chips.log.last(), QStringLiteral("displayC8365:bind"));
}

// A chip whose panel is missing shows its page's placeholder, which keeps
// the record as loaded; the minimum-OE row still follows the chip. An
// editor that is not registered is never offered and never opens.
TEST_F(ChipPanelStack, MissingPanelsAndEditorsChangeNothing) {
  makePage();
  const struct {
    uint16_t code;
    const char* panel;
    bool minimumOE;
  } cases[] = {{271, "display2053_2153_6353", false}, {256, "display_CommonDouble", true}};
  DialogAnswers seam;
  int editorRuns = 0;
  seam.onExec([&editorRuns](QDialog&) { return ++editorRuns, 0; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    board().icType = c.code;
    board().mosType = 10;
    disp().tbl_DriverRegGreen[3] = 0x5a5a;
    disp().uDclk = 77;
    page->reloadFromService();
    auto* placeholder = dynamic_cast<PlaceholderChipPanel*>(
        widget<QStackedWidget>("displayPageList")->currentWidget());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->objectName(), QLatin1String(c.panel));
    EXPECT_EQ(placeholder->service(), &page->service());
    EXPECT_TRUE(placeholder->findChild<QLabel*>()->text().contains(
        QStringLiteral("not available in this build")));
    EXPECT_EQ(widget("minOEText")->isVisibleTo(page.get()), c.minimumOE);

    std::array<char, sizeof(StructDispParam)> before{};
    std::memcpy(before.data(), &disp(), before.size());
    page->collectPanelValues();
    EXPECT_EQ(std::memcmp(before.data(), &disp(), before.size()), 0);

    EXPECT_EQ(widget<QPushButton>("pbMoreSettings")->menu()->actions().size(), 2);
    EXPECT_FALSE(hasDriverRegisterDialog(&page->service()));
    EXPECT_FALSE(hasDecoderRegisterDialog(&page->service()));
    EXPECT_FALSE(createDriverRegisterDialog(nullptr, &page->service()));
    EXPECT_FALSE(createDecoderRegisterDialog(nullptr, &page->service()));
  }
  EXPECT_EQ(editorRuns, 0);

  // The editor is offered as soon as it is registered, panel or not.
  FakeChips editors({}, {"WinRegister_ICN2038S"});
  page->reloadFromService();
  EXPECT_EQ(widget<QPushButton>("pbMoreSettings")->menu()->actions().last()->text(),
            QStringLiteral("Driver Parameters"));
}

}  // namespace
