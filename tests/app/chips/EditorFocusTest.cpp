// Every register editor on both its pages: the shared sheet gives the fields
// and sliders a look of their own, which takes the native focus frame with
// it, so the sheet draws the focus itself.
#include <set>
#include <string>

#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/FocusLook.h"
#include "tests/app/chips/EditorFixture.h"

namespace {

using editor_test::EditorHarness;

TEST(RegisterEditorFocus, EveryWidgetTabReachesOnBothPagesShowsItsFocus) {
  std::set<std::string> walked;
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows()) {
    if (!row.editor || row.codes.empty() || !walked.insert(row.editor).second) continue;
    SCOPED_TRACE(row.editor);
    EditorHarness h(row.codes.front());
    ASSERT_NE(h.open(row.editor), nullptr);
    for (const int page : {0, 1}) {
      SCOPED_TRACE(page);
      if (page == 1) h.switchPage();
      ASSERT_EQ(h.page(), page);
      // A page of registers holds three fields a row.
      const QStringList reached = expectEveryTabStopShowsItsFocus(*h.editor, 400);
      EXPECT_TRUE(reached.contains(QLatin1String("pbSwitchMode")))
          << reached.join(' ').toStdString();
    }
  }
  EXPECT_GE(walked.size(), 20u);
}

}  // namespace
