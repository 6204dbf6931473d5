// Builds each window of a table under Chinese and then under English, shows
// it offscreen and expects no visible text of it in the other language. Each
// window is built after its language is set, with translators of its own
// that go with it, so no case leaves a language behind for the next.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/AppSettings.h"
#include "tests/app/LanguageCheck.h"

namespace langcheck {

struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  QStringList alsoShared = {};  // names that read the same in both languages
};

inline void expectEachInOneLanguage(const std::vector<WindowCase>& cases) {
  const struct {
    int langType;
    Language language;
    const char* name;
  } languages[] = {{0, Language::Chinese, "Chinese"}, {1, Language::English, "English"}};
  for (const auto& lang : languages) {
    for (const WindowCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in " + lang.name);
      AppSettings settings(2, QCoreApplication::applicationDirPath());
      settings.setLanguage(lang.langType);
      std::unique_ptr<QWidget> window = c.make();
      window->show();
      QCoreApplication::processEvents();
      ASSERT_FALSE(visibleTexts(window.get()).isEmpty());
      const QList<Finding> wrong = wrongTexts(window.get(), lang.language, c.alsoShared);
      EXPECT_TRUE(wrong.isEmpty()) << describe(wrong).toStdString();
    }
  }
}

}  // namespace langcheck
