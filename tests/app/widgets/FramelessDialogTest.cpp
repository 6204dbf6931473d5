// The closing row every frameless dialog shares.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/FramelessDialog.h"
#include "tests/support/WidgetTestHelpers.h"

namespace {

// The smallest dialog that holds the row: a body without margins, a filler, then the row. It keeps
// the buttons the helper returns, so that the test can compare them with those found by name.
class RowDialog : public FramelessDialog {
 public:
  explicit RowDialog(int buttonHeight) {
    QVBoxLayout* body = addContentBody({0, 0, 0, 0});
    // The filler's stretch of 1 takes the spare height, which pushes the row to the bottom.
    body->addWidget(new QWidget(body->parentWidget()), 1);
    buttons = addConfirmCancelRow(body, buttonHeight);
    resize(380, 180);
  }
  ConfirmCancelRow buttons{};

 protected:
  void retranslate() override {}
};

TEST(FramelessDialog, ConfirmCancelRowClosesTheBodyWithBothButtonsAtTheRight) {
  // A height of 0 leaves the buttons' height to the layout, while 26 fixes it.
  for (const int height : {0, 26}) {
    SCOPED_TRACE(height);
    RowDialog dialog(height);
    // The layout must have run before heights and positions are read below.
    dialog.show();
    QWidget* row = namedChild(dialog, "contentBottom");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->parentWidget(), namedChild(dialog, "winContent"));
    EXPECT_EQ(row->height(), 45);
    // The row is the body's last item.
    QLayout* body = row->parentWidget()->layout();
    EXPECT_EQ(body->itemAt(body->count() - 1)->widget(), row);

    QPushButton* confirm = namedChild<QPushButton>(*row, "pbConfirm");
    QPushButton* cancel = namedChild<QPushButton>(*row, "pbCancel");
    ASSERT_TRUE(confirm && cancel);
    EXPECT_EQ(dialog.buttons.confirm, confirm);
    EXPECT_EQ(dialog.buttons.cancel, cancel);
    EXPECT_EQ(confirm->minimumWidth(), 70);
    EXPECT_EQ(confirm->maximumWidth(), 70);
    EXPECT_EQ(cancel->maximumWidth(), 70);
    if (height > 0) {
      EXPECT_EQ(confirm->height(), height);
      EXPECT_EQ(cancel->maximumHeight(), height);
    } else {
      EXPECT_EQ(confirm->maximumHeight(), QWIDGETSIZE_MAX);
    }
    // Confirm first, 10 apart, the cancel button 15 from the right edge.
    EXPECT_EQ(cancel->x() - confirm->geometry().right() - 1, 10);
    // QRect::right() is left + width - 1, hence the extra 1: a 70 wide button at x 0 has its right
    // at 69.
    EXPECT_EQ(row->width() - cancel->geometry().right() - 1, 15);
  }
}

}  // namespace
