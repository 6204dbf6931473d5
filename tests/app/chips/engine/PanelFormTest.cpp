// A panel's form stands on any widget, from its description's rows alone:
// it names the widget after the form, builds each row's field in it, finds
// each field by its name as the class its row gave it, and sets the form's
// texts on it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include "chips/engine/PanelForm.h"

using namespace panel_desc;

namespace {

constexpr Row kRows[] = {
    {.rowName = "rLevel",
     .labelName = "lbLevel",
     .labelText = "Level",
     .fieldName = "cbbLevel",
     .kind = WidgetKind::Combo},
    {.rowName = "rCount",
     .fieldName = "sbCount",
     .kind = WidgetKind::Spin,
     .holderName = "countHolder",
     .holderWidth = 90},
    {.fieldName = "cbJoined",
     .kind = WidgetKind::Check,
     .checkText = "Joined",
     .joinsPreviousHolder = true},
    {.column = Column::Right, .rowName = "rRead", .fieldName = "lbRead", .kind = WidgetKind::Label},
    // Kinds a panel builds no field of.
    {.column = Column::Right, .rowName = "rPush", .fieldName = "btnPush", .kind = WidgetKind::Push},
    {.column = Column::Right,
     .rowName = "rDecimal",
     .fieldName = "dsbDecimal",
     .kind = WidgetKind::DoubleSpin},
};

Description describe() {
  Description d;
  d.formName = "PanelFormProbe";
  d.windowTitle = "Probe";
  d.frame.left = {.name = "left"};
  d.frame.right = {.name = "right"};
  d.rows = listOf(kRows);
  return d;
}

TEST(PanelForm, OnAPlainWidgetFindsEachFieldByNameAsItsRowsClassAndSetsItsTexts) {
  const Description description = describe();
  QWidget panel;
  PanelForm form(panel, description);
  EXPECT_EQ(panel.objectName(), QLatin1String("PanelFormProbe"));

  struct Case {
    const char* name;
    const char* className;
  };
  const Case cases[] = {
      {"cbbLevel", "QComboBox"}, {"sbCount", "QSpinBox"}, {"cbJoined", "QCheckBox"},
      {"lbRead", "QLabel"},      {"btnPush", nullptr},    {"dsbDecimal", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* field = form.widget(c.name);
    if (!c.className) {
      EXPECT_EQ(field, nullptr);
      EXPECT_EQ(panel.findChild<QWidget*>(QLatin1String(c.name)), nullptr);
      continue;
    }
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field->metaObject()->className(), c.className);
    EXPECT_EQ(panel.findChild<QWidget*>(QLatin1String(c.name)), field);
    EXPECT_EQ(form.comboBox(c.name) != nullptr, qobject_cast<QComboBox*>(field) != nullptr);
    EXPECT_EQ(form.spinBox(c.name) != nullptr, qobject_cast<QSpinBox*>(field) != nullptr);
    EXPECT_EQ(form.checkBox(c.name) != nullptr, qobject_cast<QCheckBox*>(field) != nullptr);
  }
  // A field that joins the row before stands in that row's holder.
  ASSERT_NE(form.checkBox("cbJoined"), nullptr);
  EXPECT_EQ(form.checkBox("cbJoined")->parentWidget(),
            panel.findChild<QWidget*>(QLatin1String("countHolder")));

  form.retranslate();
  EXPECT_EQ(panel.windowTitle(), QLatin1String("Probe"));
  const auto* caption = panel.findChild<QLabel*>(QLatin1String("lbLevel"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QLatin1String("Level"));
  EXPECT_EQ(form.checkBox("cbJoined")->text(), QLatin1String("Joined"));
}

}  // namespace
