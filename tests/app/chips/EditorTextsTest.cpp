// Every register editor the chip table names, on both pages and in either
// language, shows its captions, check boxes and combo items whole: each
// widget as wide as its text in its own font after the editors' style sheet,
// a combo box's field as wide as its widest item, no cell cut by the dialog,
// and rows of like cells on one grid under the colour headers.
#include <QCoreApplication>
#include <QHash>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/TextRoom.h"
#include "tests/app/chips/EditorFixture.h"
#include "tests/app/chips/FakeChips.h"

namespace {

using chip_dispatch::ChipRow;
using chip_dispatch::chipRows;
using textroom::cutItems;
using textroom::cutTexts;
using textroom::joined;

// What a colour cell holds and how it starts its widgets, as its
// description gives it.
QString cellLook(const editor_desc::Cell& cell) {
  QString look = QStringLiteral("%1/%2/%3")
                     .arg(static_cast<int>(cell.lead.kind))
                     .arg(cell.lead.width)
                     .arg(cell.spacing);
  for (const editor_desc::Widget& w : cell.widgets)
    if (w.name) look += QStringLiteral(" %1:%2").arg(static_cast<int>(w.kind)).arg(w.width);
  return look;
}

// The rows whose colour cells stand off the grid of the first row whose
// three cells look like theirs (a pixel of rounding aside): there a cell
// left its column.
QStringList offGrid(const RegisterEditorEngine& editor) {
  QStringList off;
  QHash<QString, QList<int>> grids;
  for (const editor_desc::Row& row : editor.description().rows) {
    if (row.oneContainer || row.hidden || !row.cells[0].widgets[0].name) continue;
    const QString look = cellLook(row.cells[0]);
    if (cellLook(row.cells[1]) != look || cellLook(row.cells[2]) != look) continue;
    QList<int> lefts;
    for (const editor_desc::Cell& cell : row.cells)
      if (const auto* w = editor.findChild<QWidget*>(QLatin1String(cell.name)))
        lefts << w->mapTo(&editor, QPoint()).x();
    if (lefts.size() != 3) continue;
    const QList<int>& grid = *grids.insert(look, grids.value(look, lefts));
    for (int c = 0; c < 3; ++c)
      if (std::abs(lefts[c] - grid[c]) > 1)
        off << QStringLiteral("%1 %2 at %3, not %4")
                   .arg(QLatin1String(row.name))
                   .arg(c)
                   .arg(lefts[c])
                   .arg(grid[c]);
  }
  return off;
}

TEST(ChipEditorForms, EveryEditorShowsItsTextsWholeInEitherLanguage) {
  std::set<std::string> seen;
  std::vector<std::pair<const char*, uint16_t>> editors;
  for (const ChipRow& row : chipRows())
    if (row.editor && !row.codes.empty() && seen.insert(row.editor).second)
      editors.emplace_back(row.editor, row.codes.front());
  ASSERT_EQ(editors.size(), static_cast<size_t>(chip_test::driverEditorClassNames().size()));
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
      // The boxes stand at their widths, and the dialog at its, from the
      // first drawing on, as a picture of the form taken then shows them.
      QCoreApplication::processEvents();
      EXPECT_TRUE(cutItems(editor, editor).isEmpty()) << joined(cutItems(editor, editor));
      EXPECT_TRUE(offGrid(*editor).isEmpty()) << joined(offGrid(*editor));
      textroom::settle();
      EXPECT_TRUE(cutTexts(editor, editor).isEmpty()) << joined(cutTexts(editor, editor));
      EXPECT_TRUE(cutItems(editor, editor).isEmpty()) << joined(cutItems(editor, editor));
      EXPECT_TRUE(offGrid(*editor).isEmpty()) << joined(offGrid(*editor));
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
