// The screen-test dialog, with each of its five pattern pages in front, shows
// every text in the language the user chose.
#include <QStackedWidget>

#include "screentest/ScreenTestDialog.h"
#include "tests/app/WindowLanguage.h"
#include "tests/support/RecordingPatternLibrary.h"

namespace {

TEST(ScreenTestLanguage, TheDialogAndEachPatternPageInOneLanguage) {
  RecordingPatternLibrary library;
  const auto withPage = [](int page) {
    return [page]() -> std::unique_ptr<QWidget> {
      // The edition that also offers the screen shot.
      auto dialog = std::make_unique<ScreenTestDialog>(nullptr, 4);
      dialog->findChild<QStackedWidget*>(QStringLiteral("patternPageFrame"))->setCurrentIndex(page);
      return dialog;
    };
  };
  langcheck::expectEachInOneLanguage({
      {"gray page", withPage(0)},
      {"grid page", withPage(1)},
      {"streaks page", withPage(2)},
      {"lattice page", withPage(3)},
      {"ageing page", withPage(4)},
  });
}

}  // namespace
