// Builds each window of a table under each language, shows it offscreen and
// expects no visible text of it in the other language. Each window is built
// after its language is set, with translators of its own that go with it, so
// no case leaves a language behind for the next.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/settings/AppSettings.h"
#include "tests/app/LanguageCheck.h"

namespace langcheck {

// "RGBExchangeDialog", "QEL7720_UpdateFlash": one word joined in code style.
inline bool looksLikeClassName(const QString& text) {
  static const QRegularExpression word(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
  static const QRegularExpression joined(QStringLiteral("_|[a-z][A-Z]"));
  return word.match(text).hasMatch() && joined.match(text).hasMatch();
}

struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  QStringList alsoShared = {};  // names that read the same in both languages
};

// Each window, built in one language, shows only that language and some text
// of it (not shared names alone). With switchWhileShown the language then
// changes under the shown window, which must follow: for the pages and
// dialogs that stay open while the settings change the language.
inline void expectEachInOneLanguage(const std::vector<WindowCase>& cases,
                                    bool switchWhileShown = false) {
  const QString dir = QCoreApplication::applicationDirPath();
  ASSERT_TRUE(QFile::exists(dir + "/lang_zh_CN.qm"));
  ASSERT_TRUE(QFile::exists(dir + "/lang_en_US.qm"));
  const auto code = [](Language l) { return l == Language::Chinese ? 0 : 1; };
  const auto nameOf = [](Language l) { return l == Language::Chinese ? "Chinese" : "English"; };
  for (const WindowCase& c : cases) {
    for (const Language first : {Language::Chinese, Language::English}) {
      const Language second = first == Language::Chinese ? Language::English : Language::Chinese;
      SCOPED_TRACE(std::string(c.name) + ", built in " + nameOf(first));
      // Translators of the case's own, which go with it.
      AppSettings languages(2, dir);
      languages.setLanguage(code(first));
      std::unique_ptr<QWidget> window = c.make();
      window->show();
      QCoreApplication::processEvents();
      std::vector<Language> checked{first};
      if (switchWhileShown) checked.push_back(second);
      for (const Language lang : checked) {
        SCOPED_TRACE(nameOf(lang));
        if (lang != first) {
          languages.setLanguage(code(lang));
          QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
        const QList<Finding> shown = visibleTexts(window.get());
        ASSERT_FALSE(shown.isEmpty());
        const QList<Finding> wrong = wrongTexts(window.get(), lang, c.alsoShared);
        EXPECT_TRUE(wrong.isEmpty()) << describe(wrong).toStdString();
        const bool anyChinese = std::any_of(shown.begin(), shown.end(),
                                            [](const Finding& f) { return hasChinese(f.text); });
        EXPECT_EQ(anyChinese, lang == Language::Chinese);
        // What a window manager shows of a dialog or main window is a title
        // in the language, not the program's name for an empty one, nor a
        // class name.
        if (qobject_cast<QDialog*>(window.get()) || qobject_cast<QMainWindow*>(window.get())) {
          const QString title = window->windowTitle();
          EXPECT_FALSE(title.trimmed().isEmpty());
          EXPECT_FALSE(looksLikeClassName(title)) << title.toStdString();
          EXPECT_FALSE(wrongLanguage(title, lang, c.alsoShared)) << title.toStdString();
        }
      }
    }
  }
}

}  // namespace langcheck
