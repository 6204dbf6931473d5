// Captions sharing one width: the form's width while their texts fit in it,
// the widest text's otherwise, in the font a style sheet gives them; and the
// widgets around them grow by as much.
#include "app/widgets/FitColumn.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace {

int textWidth(const QLabel& label) {
  return QFontMetrics(label.font()).horizontalAdvance(label.text());
}

TEST(FitColumn, CaptionsShareTheWidestTextsWidthTheFormsTheLeast) {
  QWidget form;
  auto* a = new QLabel(QStringLiteral("ab"), &form);
  auto* b = new QLabel(QStringLiteral("c"), &form);
  auto* row = new QWidget(&form);
  auto* blank = new QWidget(&form);
  form::FitColumn column(&form, 60);
  column.add(a);
  column.add(b);
  column.follow(row, 200);
  column.follow(blank, 70, form::FitColumn::Bound::Minimum);
  int reported = -1;
  column.setOnGrowth([&reported](int growth) { reported = growth; });

  // Short texts: the form's widths, and no growth to report.
  column.fit();
  EXPECT_EQ(a->width(), 60);
  EXPECT_EQ(b->minimumWidth(), 60);
  EXPECT_EQ(b->maximumWidth(), 60);
  EXPECT_EQ(row->width(), 200);
  EXPECT_EQ(blank->minimumWidth(), 70);
  EXPECT_EQ(column.growth(), 0);
  EXPECT_EQ(reported, -1);

  // A long text widens both captions alike, the rest by as much.
  b->setText(QStringLiteral("A caption far wider than the form made room for"));
  column.fit();
  const int wide = a->width();
  EXPECT_GE(wide, textWidth(*b));
  EXPECT_EQ(b->width(), wide);
  EXPECT_EQ(column.growth(), wide - 60);
  EXPECT_EQ(reported, wide - 60);
  EXPECT_EQ(row->width(), 200 + wide - 60);
  EXPECT_EQ(blank->minimumWidth(), 70 + wide - 60);
  EXPECT_EQ(blank->maximumWidth(), QWIDGETSIZE_MAX);

  // A larger font from a style sheet refits once it has reached them.
  form.setStyleSheet(QStringLiteral("QLabel { font-size: 30px; }"));
  form.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(b->font().pixelSize(), 30);
  EXPECT_GE(b->width(), textWidth(*b));
  EXPECT_GT(b->width(), wide);
  EXPECT_EQ(a->width(), b->width());
  EXPECT_EQ(row->width(), 200 + b->width() - 60);

  // Back to short texts: the form's widths again.
  b->setText(QStringLiteral("c"));
  column.fit();
  EXPECT_EQ(a->width(), 60);
  EXPECT_EQ(row->width(), 200);
  EXPECT_EQ(reported, 0);
}

// Fitted at once under a sheet, before any show, a caption is measured in
// the sheet's font; without a sheet its polish waits for its show.
TEST(FitColumn, AFitAtOnceTakesTheSheetsFont) {
  const QString text = QStringLiteral("A caption wider than the form made room for");
  QWidget plain;
  auto* unstyled = new QLabel(text, &plain);
  form::FitColumn plainColumn(&plain, 60);
  plainColumn.add(unstyled);
  plainColumn.fit();
  EXPECT_FALSE(unstyled->testAttribute(Qt::WA_WState_Polished));
  EXPECT_GE(unstyled->width(), textWidth(*unstyled));

  QWidget styled;
  styled.setStyleSheet(QStringLiteral("QLabel { font-size: 30px; }"));
  auto* caption = new QLabel(text, &styled);
  form::FitColumn column(&styled, 60);
  column.add(caption);
  column.fit();
  EXPECT_EQ(caption->font().pixelSize(), 30);
  EXPECT_GE(caption->width(), textWidth(*caption));
  EXPECT_GT(caption->width(), unstyled->width());
}

// A range keeps its span above the widest text; a check box counts its
// indicator with its text.
TEST(FitColumn, ARangeAndACheckBox) {
  QWidget form;
  auto* label = new QLabel(QStringLiteral("x"), &form);
  form::FitColumn range(&form, 40, 50);
  range.add(label);
  range.fit();
  EXPECT_EQ(label->minimumWidth(), 40);
  EXPECT_EQ(label->maximumWidth(), 50);
  label->setText(QStringLiteral("A text that needs more than fifty"));
  range.fit();
  EXPECT_GE(label->minimumWidth(), textWidth(*label));
  EXPECT_EQ(label->maximumWidth(), label->minimumWidth());

  auto* check = new QCheckBox(QStringLiteral("Enhancement of the text"), &form);
  form::FitColumn box(&form, 30);
  box.add(check);
  box.fit();
  EXPECT_GT(check->width(), QFontMetrics(check->font()).horizontalAdvance(check->text()));
}

}  // namespace
