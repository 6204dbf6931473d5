// Captions sharing one width: the form's width while their texts fit in it,
// the widest text's otherwise, in the font a style sheet gives them; and the
// widgets around them grow by as much. A combo box fits its widest item in
// the field it draws it in.
#include "app/widgets/FitColumn.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace {

int textWidth(const QLabel& label) {
  return QFontMetrics(label.font()).horizontalAdvance(label.text());
}

// The width of the field a combo box draws its current item in.
int fieldWidth(const QComboBox& box) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.frame = box.hasFrame();
  return box.style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
      .width();
}

// Items that fit the field keep the form's width; a longer one widens the
// box until its field holds it exactly, in the sheet's font.
TEST(FitColumn, AComboBoxHoldsItsWidestItemInItsField) {
  QWidget form;
  form.setStyleSheet(
      QStringLiteral("QComboBox { padding-left: 5px; padding-right: 5px; font-size: 14px; }"
                     "QComboBox::drop-down { subcontrol-origin: padding; width: 18px; }"));
  auto* box = new QComboBox(&form);
  box->setFixedWidth(90);
  box->addItems({QStringLiteral("0.16 V"), QStringLiteral("0.40 V")});
  form::FitColumn column(&form, 90);
  column.add(box);
  column.fit();
  EXPECT_EQ(box->width(), 90);
  const QFontMetrics metrics(box->font());
  ASSERT_LE(metrics.horizontalAdvance(QStringLiteral("0.40 V")), fieldWidth(*box));

  const QString longest = QStringLiteral("Performance First");
  box->addItem(longest);
  column.fit();
  EXPECT_GT(box->width(), 90);
  EXPECT_EQ(box->minimumWidth(), box->maximumWidth());
  box->resize(box->minimumWidth(), box->height());
  EXPECT_EQ(fieldWidth(*box), metrics.horizontalAdvance(longest));
  EXPECT_EQ(column.growth(), box->width() - 90);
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

// A read-out fits the widest of the texts it may show in the font it shows
// them in: in a narrow face the Ws are wider, in a fixed-pitch one the
// longer run of is, whichever font came first.
TEST(FitColumn, AReadOutHoldsItsWidestSampleInEachFont) {
  const QString wide = QStringLiteral("WWWWWW");
  const QString longer = QStringLiteral("iiiiiiiiii");
  QFont sans(QStringLiteral("DejaVu Sans"));
  sans.setPixelSize(10);
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(30);
  const QFontMetrics sansMetrics(sans);
  const QFontMetrics monoMetrics(mono);
  ASSERT_GT(sansMetrics.horizontalAdvance(wide), sansMetrics.horizontalAdvance(longer));
  ASSERT_GT(monoMetrics.horizontalAdvance(longer), monoMetrics.horizontalAdvance(wide));

  QWidget form;
  auto* value = new QLabel(QStringLiteral("1"), &form);
  value->setFont(sans);
  form::FitColumn column(&form, 10);
  column.add(value);
  column.measureTexts({longer, wide});
  column.fit();
  EXPECT_GE(value->minimumWidth(), sansMetrics.horizontalAdvance(wide));
  EXPECT_LT(value->minimumWidth(), monoMetrics.horizontalAdvance(wide));

  value->setFont(mono);
  column.fit();
  EXPECT_GE(value->minimumWidth(), monoMetrics.horizontalAdvance(longer));
  // Back in the first font, its own widest again.
  value->setFont(sans);
  column.fit();
  EXPECT_LT(value->minimumWidth(), monoMetrics.horizontalAdvance(wide));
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
