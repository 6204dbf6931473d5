// Every register editor the chip table names, on both pages and in either
// language, shows its captions and check boxes whole: each widget as wide as
// its text in its own font after the editors' style sheet.
#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/TextRoom.h"
#include "tests/app/chips/EditorFixture.h"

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
      ASSERT_NE(editor, nullptr);
      editor->show();
      textroom::settle();
      EXPECT_TRUE(cutTexts(editor, editor).isEmpty()) << joined(cutTexts(editor, editor));
      // The gains' texts at the top of their range.
      for (QSlider* slider : editor->findChildren<QSlider*>()) slider->setValue(slider->maximum());
      textroom::settle();
      EXPECT_TRUE(cutTexts(editor, editor).isEmpty()) << joined(cutTexts(editor, editor));
      // The mode button names the other page, whose name is longer in English
      // than the form's 120 px.
      const auto* mode = editor->findChild<QPushButton*>(QStringLiteral("pbSwitchMode"));
      ASSERT_NE(mode, nullptr);
      EXPECT_GE(mode->width(), std::max(120, mode->sizeHint().width()))
          << mode->text().toStdString();
      harness.switchPage();
      textroom::settle();
      EXPECT_TRUE(cutTexts(editor, editor).isEmpty()) << joined(cutTexts(editor, editor));
      EXPECT_GE(mode->width(), std::max(120, mode->sizeHint().width()))
          << mode->text().toStdString();
    }
    // The row decoders' dialog, for each decoder that has one.
    for (uint32_t mos = 0; mos <= 0xFFFF; ++mos) {
      const char* className = chip_dispatch::decoderEditor(static_cast<uint16_t>(mos));
      if (!className) continue;
      SCOPED_TRACE(mos);
      editor_test::EditorHarness harness(1, editor_test::Tables::Zero);
      harness.service.boardParam()->mosType = static_cast<uint16_t>(mos);
      RegisterEditorRegistry registry;
      addRegisterEditors(registry);
      std::unique_ptr<RegisterEditor> dialog =
          registry.create(QLatin1String(className), &harness.window, &harness.service);
      ASSERT_NE(dialog, nullptr);
      dialog->show();
      textroom::settle();
      EXPECT_TRUE(cutTexts(dialog.get(), dialog.get()).isEmpty())
          << joined(cutTexts(dialog.get(), dialog.get()));
    }
  }
}

}  // namespace
