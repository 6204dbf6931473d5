// Every register editor, in each language: the window title a window manager
// shows is a title in that language (not the class name, not empty, which
// would show the program's name), and the Default question has one title in
// every editor.
#include <set>

#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/QtTextPrinting.h"
#include "tests/app/WindowLanguage.h"
#include "tests/app/chips/EditorFixture.h"
#include "tests/app/chips/FakeChips.h"

namespace {

using editor_test::EditorHarness;

TEST(RegisterEditorTitles, EachEditorHasATitleOfItsOwnAndOneDefaultQuestion) {
  const QString dir = QCoreApplication::applicationDirPath();
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language == 0 ? "Chinese" : "English");
    AppSettings languages(2, dir);
    languages.setLanguage(language);
    std::set<QString> questionTitles;
    QSet<QString> editors;
    for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows()) {
      if (!row.editor || row.codes.empty()) continue;
      SCOPED_TRACE(row.editor);
      EditorHarness h(row.codes.front());
      ASSERT_NE(h.open(row.editor), nullptr);
      const QString title = h.editor->windowTitle();
      EXPECT_FALSE(title.trimmed().isEmpty());
      EXPECT_NE(title, QLatin1String(row.editor));
      EXPECT_EQ(langcheck::hasChinese(title), language == 0) << title.toStdString();
      EXPECT_FALSE(langcheck::looksLikeClassName(title)) << title.toStdString();
      h.defaults(false);
      ASSERT_FALSE(h.messages.shown.empty());
      questionTitles.insert(h.messages.shown.back().title);
      editors.insert(QLatin1String(row.editor));
    }
    EXPECT_EQ(editors, chip_test::driverEditorClassNames());
    const std::set<QString> one{language == 0 ? QStringLiteral("询问")
                                              : QStringLiteral("Question")};
    EXPECT_EQ(questionTitles, one);
  }
}

}  // namespace
