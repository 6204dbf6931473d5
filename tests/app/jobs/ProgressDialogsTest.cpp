#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/jobs/ProcessRing.h"
#include "app/jobs/ProcessStateDlg.h"

TEST(ProcessRingText, Modes) {
  struct Case {
    int mode, value;
    const char* text;
  };
  const Case cases[] = {{1, 37, "37%"}, {0, 37, "37/100"}, {2, 37, "37"},  {1, 150, "150%"},
                        {1, 0, "0%"},   {-4, 5, "5"},      {1, 99, "99%"}, {0, 0, "0/100"}};
  for (const Case& c : cases) EXPECT_EQ(ringmath::text(c.mode, c.value, 100), c.text) << c.mode;

  ProcessRing ring;
  EXPECT_EQ(ring.text(), "0%");  // before any value
  EXPECT_EQ(ring.size(), QSize(74, 74));
  ring.setValue(37);
  EXPECT_EQ(ring.text(), "37%");
  ring.setTextMode(true, 0);
  EXPECT_EQ(ring.text(), "37/100");  // rebuilt from the stored value
}

TEST(ProcessRingColour, SixHexDigitsWithOrWithoutSign) {
  ProcessRing ring;
  EXPECT_EQ(ring.textColor(), QColor(0x00, 0x99, 0xFF));
  ring.setProgressColor("#0066CC");
  EXPECT_EQ(ring.textColor(), QColor(0x00, 0x66, 0xCC));
  ring.setProgressColor("a1B2c3");
  EXPECT_EQ(ring.textColor(), QColor(0xA1, 0xB2, 0xC3));
  for (const char* bad : {"#12345", "#12345G", "##123456", "1234567", "", "#0066CC "}) {
    ring.setProgressColor(bad);
    EXPECT_EQ(ring.textColor(), QColor(0xA1, 0xB2, 0xC3)) << bad;
  }
}

TEST(ProcessRingSpin, WrapsAfterEleven) {
  EXPECT_EQ(ringmath::nextSpinStep(0), 1);
  EXPECT_EQ(ringmath::nextSpinStep(10), 11);
  EXPECT_EQ(ringmath::nextSpinStep(11), 0);
}

TEST(ProcessRingGeometry, DotsAndDisc) {
  // (trunc(28 sin a - 7), trunc(28 cos a - 7)) with a = (i - step) pi / 6,
  // in double precision: sin(pi/6) is just below 0.5 and sin(pi) just above
  // 0, so 28 sin a - 7 lands just below 7 (truncated to 6) and just above -7
  // (truncated to -6).
  EXPECT_EQ(ringmath::dotRect(0, 0, 28, 5), QRect(-7, 21, 10, 10));
  EXPECT_EQ(ringmath::dotRect(1, 0, 28, 5), QRect(6, 17, 10, 10));
  EXPECT_EQ(ringmath::dotRect(2, 0, 28, 5), QRect(17, 7, 10, 10));
  EXPECT_EQ(ringmath::dotRect(1, 1, 28, 5), QRect(-7, 21, 10, 10));
  EXPECT_EQ(ringmath::dotRect(0, 1, 28, 5), QRect(-21, 17, 10, 10));
  EXPECT_EQ(ringmath::dotRect(6, 0, 28, 5), QRect(-6, -35, 10, 10));

  const int alphas[12] = {255, 225, 195, 165, 135, 105, 75, 45, 15, 0, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(ringmath::dotAlpha(i), alphas[i]) << i;

  EXPECT_EQ(ringmath::discRect(28, 5), QRect(-19, -19, 36, 36));
}

TEST(ProcessRingPaint, DiscOnlyWhenTextIsShown) {
  const auto render = [](bool showText) {
    ProcessRing ring;
    ring.setTextMode(showText, 1);
    QImage image(74, 74, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ring.paintRing(painter, image.size());
    return image;
  };
  // (21, 37) is inside the disc, left of the text, away from every dot.
  const QColor withText = render(true).pixelColor(21, 37);
  EXPECT_EQ(withText.alpha(), 200);
  EXPECT_EQ(withText.red(), 255);
  EXPECT_EQ(render(false).pixelColor(21, 37).alpha(), 0);

  // The brightest dot sits below the middle at step 0: centre (37 - 2, 37 + 26).
  const QColor head = render(false).pixelColor(35, 63);
  EXPECT_EQ(head.alpha(), 255);
  EXPECT_EQ(head, QColor("#006633"));
}

TEST(ProcessStateDlg, CancelOnlyReports) {
  ProcessStateDlg dialog;
  dialog.show();
  QSignalSpy cancelled(&dialog, &ProcessStateDlg::processCancel);
  QTest::mouseClick(dialog.findChild<QPushButton*>("pbCancel"), Qt::LeftButton);
  EXPECT_EQ(cancelled.count(), 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(45, 45, 48));
  // A title a user reads, not the name of a wizard page.
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Progress"));
}

// The window shows while a transfer runs, its Cancel the only widget to
// hold the focus: Enter there stops nothing, Escape asks for the cancel as
// the button does, and the window stays until its owner closes it.
TEST(ProcessStateDlg, EnterCancelsNothingAndEscapeOnlyReports) {
  ProcessStateDlg dialog;
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  auto* cancel = dialog.findChild<QPushButton*>("pbCancel");
  ASSERT_NE(cancel, nullptr);
  cancel->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(cancel->hasFocus());
  EXPECT_FALSE(cancel->isDefault());
  QSignalSpy cancelled(&dialog, &ProcessStateDlg::processCancel);
  QSignalSpy clicked(cancel, &QAbstractButton::clicked);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(cancel, key);
    QTest::keyClick(&dialog, key);
  }
  EXPECT_EQ(cancelled.count(), 0);
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(cancel, Qt::Key_Escape);
  EXPECT_EQ(cancelled.count(), 1);
  EXPECT_TRUE(dialog.isVisible());
}
