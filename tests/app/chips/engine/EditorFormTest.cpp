// The register editor's form on a bare dialog, without the editor that owns
// it: the advanced page stands only once it is first shown, its edits take
// a word only as 0x and four hex digits, and the Default buttons stand on
// the normal page alone.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <QWidget>

#include "chips/engine/EditorForm.h"
#include "chips/icn/IcnDescriptions.h"
#include "chips/singlewire/SingleWireDescriptions.h"

namespace {

struct FormCase {
  const char* name;
  const editor_desc::Editor& (*description)();
  // The hex edits of the advanced page: rows and the colours of each.
  int rows;
  int colours;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class EditorFormAlone : public ::testing::TestWithParam<FormCase> {};

QValidator::State checked(const QLineEdit* edit, QString text) {
  int position = 0;
  return edit->validator() ? edit->validator()->validate(text, position) : QValidator::Acceptable;
}

TEST_P(EditorFormAlone, BuildsTheAdvancedPageAtItsFirstShowingAndSwitchesBack) {
  QWidget dialog;
  EditorForm form(dialog, GetParam().description());
  form.build(new QVBoxLayout(&dialog));
  ASSERT_TRUE(form.onNormalPage());
  EXPECT_EQ(form.registerEdit(0, 0), nullptr);
  EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("registerPage")), nullptr);
  QPushButton* defaults = form.buttons().defaults;
  ASSERT_NE(defaults, nullptr);
  EXPECT_FALSE(defaults->isHidden());

  form.showAdvancedPage();
  EXPECT_FALSE(form.onNormalPage());
  EXPECT_TRUE(defaults->isHidden());
  for (int row = 0; row < GetParam().rows; ++row)
    for (int colour = 0; colour < 3; ++colour) {
      SCOPED_TRACE(testing::Message() << "row " << row << ", colour " << colour);
      QLineEdit* edit = form.registerEdit(row, colour);
      ASSERT_EQ(edit != nullptr, colour < GetParam().colours);
      if (!edit) continue;
      EXPECT_EQ(checked(edit, QStringLiteral("0x1A2b")), QValidator::Acceptable);
      for (const char* refused : {"1A2B", "0x1A2G", "0x1A2B3"})
        EXPECT_EQ(checked(edit, QLatin1String(refused)), QValidator::Invalid) << refused;
    }
  EXPECT_EQ(form.registerEdit(GetParam().rows, 0), nullptr);

  form.showNormalPage();
  EXPECT_TRUE(form.onNormalPage());
  EXPECT_FALSE(defaults->isHidden());
  // A second showing keeps the page it built.
  QLineEdit* first = form.registerEdit(0, 0);
  form.showAdvancedPage();
  EXPECT_EQ(form.registerEdit(0, 0), first);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, EditorFormAlone,
    ::testing::Values(FormCase{"PerColourWords", icn2065EditorDescription, 47, 3},
                      FormCase{"OnePackedWord", zeroChipEditorDescription, 1, 1}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name; });

}  // namespace
