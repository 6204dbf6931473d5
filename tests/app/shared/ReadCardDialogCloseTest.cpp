// The read-card dialog's title-bar close counts as a cancel: the caller sees
// a rejection and the selection stays at the start.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>

#include "pages/shared/ReadCardDialog.h"
#include "tests/support/DialogAnswers.h"

TEST(ReadCardDialogClose, TitleBarCloseRejectsAfterChanges) {
  DialogAnswers answers;
  ReadCardDialog dialog;
  answers.onExec([](QDialog& shown) {
    shown.show();
    shown.findChild<QSpinBox*>(QStringLiteral("sbSenderID"))->setValue(3);
    shown.findChild<QSpinBox*>(QStringLiteral("sbCardID"))->setValue(40);
    shown.findChild<QPushButton*>(QStringLiteral("titleBar_CloseButton"))->click();
    return shown.result();
  });
  EXPECT_EQ(DialogSeam::exec(dialog), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
  int got[3] = {-1, -1, -1};
  dialog.selection(&got[0], &got[1], &got[2]);
  EXPECT_EQ(got[0], 0);
  EXPECT_EQ(got[1], 0);
  EXPECT_EQ(got[2], 0);
}
