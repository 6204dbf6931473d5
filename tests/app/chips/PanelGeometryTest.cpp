// The panels' geometry on the receiving-card page. In the language their
// forms were drawn in, every panel's captions and holders stand at the sizes
// its form gives them; in either language no caption or check box is
// narrower than its text, in its own font after the page's style sheet, nor
// on a panel standing alone in the application's font.
#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "chips/Registration.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipRegistries.h"
#include "tests/app/TextRoom.h"
#include "tests/app/chips/ChipTestRows.h"
#include "tests/app/chips/FakeChips.h"
#include "tests/app/receiver/ReceiverPageFixture.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;
using textroom::cutTexts;
using textroom::joined;

// A driver-chip code the page shows the panel of page for.
std::optional<uint16_t> codeOfPage(int page) {
  for (uint32_t code = 0; code <= 0xFFFF; ++code)
    if (chipRow(static_cast<uint16_t>(code)).page == page) return static_cast<uint16_t>(code);
  return std::nullopt;
}

class ChipForms : public ReceiverPageTest {
 protected:
  void SetUp() override {
    ReceiverPageTest::SetUp();
    registerChipClasses();
  }

  // The page, shown, in the language (0 Chinese, 1 English), whose
  // translators stay until the next call or the test's end.
  void showPage(int language) {
    page.reset();
    languages.reset();
    languages = std::make_unique<AppSettings>(2, QCoreApplication::applicationDirPath());
    languages->setLanguage(language);
    makePage();
    page->show();
  }

  // The page showing the panel of a stack page, bound and laid out.
  QWidget* showPanel(int index) {
    const std::optional<uint16_t> code = codeOfPage(index);
    EXPECT_TRUE(code.has_value()) << index;
    if (!code) return nullptr;
    board().icType = *code;
    page->reloadFromService();
    textroom::settle();
    auto* stack = widget<QStackedWidget>("displayPageList");
    EXPECT_EQ(stack->currentIndex(), index);
    return stack->currentWidget();
  }

  KeptRegistries kept;
  std::unique_ptr<AppSettings> languages;
};

// ------------------------------------------------------------ geometry ---

void expectSize(const QWidget* widget, Size size, const QString& where) {
  EXPECT_EQ(widget->width(), size.width) << where.toStdString();
  if (size.height) {
    EXPECT_EQ(widget->height(), size.height) << where.toStdString();
  }
}

// In Chinese, the forms' language, every text fits the form's sizes, so each
// caption and holder shows at exactly those.
TEST_F(ChipForms, EveryPanelsCaptionsAndHoldersStandAtTheirFormsSizes) {
  ASSERT_EQ(panelForms().size(), static_cast<size_t>(kChipPageCount));
  showPage(0);
  std::set<int> seen;
  for (const PanelForm& form : panelForms()) {
    SCOPED_TRACE(panelPages()[form.page].className);
    EXPECT_TRUE(seen.insert(form.page).second);
    QWidget* panel = showPanel(form.page);
    ASSERT_NE(panel, nullptr);
    std::set<QString> own;
    for (const Sized& sized : form.own) {
      own.insert(QLatin1String(sized.name));
      const QWidget* widget = panel->findChild<QWidget*>(QLatin1String(sized.name));
      ASSERT_NE(widget, nullptr) << sized.name;
      if (sized.least) {
        EXPECT_GE(widget->width(), sized.size.width) << sized.name;
      } else {
        expectSize(widget, sized.size, QLatin1String(sized.name));
      }
    }
    for (const auto& [column, size] :
         {std::pair{form.left, form.leftCaptions}, std::pair{form.right, form.rightCaptions}}) {
      if (!column) continue;
      const QWidget* holder = panel->findChild<QWidget*>(QLatin1String(column));
      ASSERT_NE(holder, nullptr) << column;
      int captions = 0;
      // A row the panel hides is laid out only once shown.
      for (const QLabel* label : holder->findChildren<QLabel*>()) {
        if (own.count(label->objectName()) || !label->isVisibleTo(panel)) continue;
        ++captions;
        expectSize(label, size, label->objectName());
      }
      EXPECT_GT(captions, 0) << column;
    }
  }
}

// ---------------------------------------------------------------- texts ---

TEST_F(ChipForms, EveryPanelShowsItsTextsWholeInEitherLanguage) {
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language == 0 ? "Chinese" : "English");
    showPage(language);
    for (int index = 0; index < kChipPageCount; ++index) {
      SCOPED_TRACE(panelPages()[index].className);
      QWidget* panel = showPanel(index);
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(cutTexts(panel, page.get()).isEmpty()) << joined(cutTexts(panel, page.get()));
      // Alone, in the application's font rather than the page's.
      std::unique_ptr<QWidget> alone(ChipPanelRegistry::instance().create(index));
      ASSERT_NE(alone, nullptr);
      alone->show();
      textroom::settle();
      EXPECT_TRUE(cutTexts(alone.get(), alone.get()).isEmpty())
          << joined(cutTexts(alone.get(), alone.get()));
    }
  }
}

// A switch of language under the shown page fits the texts it brings.
TEST_F(ChipForms, APanelRefitsItsCaptionsWhenTheLanguageChanges) {
  showPage(0);
  QWidget* panel = showPanel(ZeroChip);
  ASSERT_NE(panel, nullptr);
  languages->setLanguage(1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  textroom::settle();
  EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("dataRate"))->text(),
            QStringLiteral("Speed(kbps) ："));
  EXPECT_TRUE(cutTexts(panel, page.get()).isEmpty()) << joined(cutTexts(panel, page.get()));
}

}  // namespace
