// Every register editor the chip table names, on both pages and in either
// language, shows its captions and check boxes whole: each widget as wide as
// its text in its own font after the editors' style sheet.
#include <QCoreApplication>
#include <QSlider>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/TextRoom.h"
#include "tests/app/chips/registers/EditorFixture.h"

namespace {

using chip_dispatch::ChipRow;
using chip_dispatch::chipRows;
using textroom::cutTexts;
using textroom::joined;

TEST(ChipEditorForms, EveryEditorShowsItsTextsWholeInEitherLanguage) {
  std::set<std::string> seen;
  std::vector<std::pair<const char*, uint16_t>> editors;
  for (const ChipRow& row : chipRows())
    if (row.editor && !row.codes.empty() && seen.insert(row.editor).second)
      editors.emplace_back(row.editor, row.codes.front());
  ASSERT_GT(editors.size(), 30u);
  const QString dir = QCoreApplication::applicationDirPath();
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language == 0 ? "Chinese" : "English");
    AppSettings languages(2, dir);
    languages.setLanguage(language);
    for (const auto& [className, icType] : editors) {
      SCOPED_TRACE(className);
      editor_test::EditorHarness harness(icType, editor_test::Tables::Zero);
      RegisterEditorEngine* editor = harness.open(className);
      if (!editor) continue;  // a dialog of its own, not an engine's
      editor->show();
      textroom::settle();
      EXPECT_TRUE(cutTexts(editor, editor).isEmpty()) << joined(cutTexts(editor, editor));
      // The gains' texts at the top of their range.
      for (QSlider* slider : editor->findChildren<QSlider*>()) slider->setValue(slider->maximum());
      textroom::settle();
      EXPECT_TRUE(cutTexts(editor, editor).isEmpty()) << joined(cutTexts(editor, editor));
      harness.switchPage();
      textroom::settle();
      EXPECT_TRUE(cutTexts(editor, editor).isEmpty()) << joined(cutTexts(editor, editor));
    }
  }
}

}  // namespace
