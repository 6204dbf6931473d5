// The program's chip registration against the chip table: every panel and
// editor class the table names, the decoders' included, has its factory, and
// each panel factory builds the class of its page.
#include <gtest/gtest.h>

#include <QSet>
#include <memory>

#include "chips/Registration.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipPanel.h"
#include "chips/engine/ChipRegistries.h"
#include "tests/app/chips/FakeChips.h"

namespace {

TEST(ChipRegistration, EveryClassTheTableNamesIsRegistered) {
  const KeptRegistries kept;
  registerChipClasses();

  const auto& pages = chip_dispatch::panelPages();
  for (int page = 0; page < chip_dispatch::kChipPageCount; ++page) {
    const QString panel = QLatin1String(pages[page].className);
    ASSERT_TRUE(ChipPanelRegistry::instance().contains(page)) << panel.toStdString();
    std::unique_ptr<ChipPanel> made(ChipPanelRegistry::instance().create(page));
    ASSERT_NE(made, nullptr) << panel.toStdString();
    EXPECT_EQ(QLatin1String(made->metaObject()->className()), panel);
  }

  // That each editor name builds its own class is the editors' own test.
  const QSet<QString> editors = chip_test::editorClassNames();
  EXPECT_FALSE(editors.isEmpty());
  for (const QString& editor : editors)
    EXPECT_TRUE(RegisterEditorRegistry::instance().contains(editor)) << editor.toStdString();
}

// What a test registers is gone when it ends, and what it replaced is back.
TEST(ChipRegistration, FakesPutBackWhatTheyReplaced) {
  const KeptRegistries kept;
  int madeBefore = 0;
  ChipPanelRegistry::instance().add(chip_dispatch::ICN2053, [&madeBefore] {
    ++madeBefore;
    return nullptr;
  });
  {
    FakeChips fakes({chip_dispatch::ICN2053, chip_dispatch::C8365}, {"WinRegister_C8365"});
    delete ChipPanelRegistry::instance().create(chip_dispatch::ICN2053);
    EXPECT_EQ(madeBefore, 0);
  }
  ChipPanelRegistry::instance().create(chip_dispatch::ICN2053);
  EXPECT_EQ(madeBefore, 1);
  EXPECT_FALSE(ChipPanelRegistry::instance().contains(chip_dispatch::C8365));
  EXPECT_FALSE(RegisterEditorRegistry::instance().contains(QStringLiteral("WinRegister_C8365")));
}

}  // namespace
