/*
 * Drives dialogs without a person at the screen, and checks the conversions around them through
 * tables of inputs and expected outputs. A DialogAnswers object supplies a callback for
 * DialogSeam::exec or a queue of paths for the file prompts, and keeps a record of the prompts
 * asked. The tests that use it set the answers before they call the seam, then check the returned
 * value and the state left behind.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSpinBox>

#include "app/widgets/ComboBinding.h"
#include "app/widgets/DialogSeam.h"
#include "pages/shared/ReadCardDialog.h"
#include "tests/support/DialogAnswers.h"

TEST(DialogSeam, ExecHookDrivesTheRealDialog) {
  DialogAnswers answers;
  QDialog dialog;
  auto* box = new QSpinBox(&dialog);
  // The hook finds the box by this name; findChild gives null for a name it cannot find, and the
  // hook uses the pointer unchecked.
  box->setObjectName(QStringLiteral("spinValue"));
  answers.onExec([](QDialog& shown) {
    shown.findChild<QSpinBox*>(QStringLiteral("spinValue"))->setValue(7);
    return int(QDialog::Accepted);
  });
  EXPECT_EQ(DialogSeam::exec(dialog), QDialog::Accepted);
  EXPECT_EQ(box->value(), 7);
}

// One path is queued for two prompts: the open prompt takes it, and the save prompt finds none
// left and gets the empty string a cancelled Qt file dialog gives. Both are recorded.
TEST(DialogSeam, FilePromptsSeeTheirArgumentsAndRunOutAsCancelled) {
  DialogAnswers answers;
  QWidget parent;
  answers.answerFiles({QStringLiteral("/tmp/a.disp")});
  EXPECT_EQ(DialogSeam::openFileName(&parent, QStringLiteral("Load"), QStringLiteral("/tmp"),
                                     QStringLiteral("config (*.disp)")),
            QStringLiteral("/tmp/a.disp"));
  EXPECT_EQ(DialogSeam::saveFileName(nullptr, QStringLiteral("Save"), QString(),
                                     QStringLiteral("Config (*.bin)")),
            QString());
  ASSERT_EQ(answers.prompts.size(), 2u);
  EXPECT_EQ(answers.prompts[0].kind, DialogSeam::FilePrompt::Open);
  EXPECT_EQ(answers.prompts[0].parent, &parent);
  EXPECT_EQ(answers.prompts[0].caption, QStringLiteral("Load"));
  EXPECT_EQ(answers.prompts[0].directory, QStringLiteral("/tmp"));
  EXPECT_EQ(answers.prompts[0].filter, QStringLiteral("config (*.disp)"));
  EXPECT_EQ(answers.prompts[1].kind, DialogSeam::FilePrompt::Save);
  EXPECT_EQ(answers.prompts[1].parent, nullptr);
}

// The program alternates caption and pattern between bars, while Qt wants "caption (pattern)"
// entries joined by ";;". In the "Images" row the first caption already carries its pattern and
// only gains a space, and "All" gets "(*.*)" added.
TEST(DialogSeam, FiltersTakeQtsForm) {
  const struct {
    const char* program;
    const char* qt;
  } cases[] = {
      {"config(*.disp)|*.disp", "config (*.disp)"},
      {"Config(*.bin)|*.bin", "Config (*.bin)"},
      {"Config(*.json)|*.json;", "Config (*.json)"},
      {"Program file(*.bin)|*.bin", "Program file (*.bin)"},
      {"data(*.bin)|*.bin", "data (*.bin)"},
      {"Config (*.json)", "Config (*.json)"},
      {"Images(*.png)|*.png|All|*.*", "Images (*.png);;All (*.*)"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qtFileFilter(QString::fromLatin1(c.program)), QString::fromLatin1(c.qt)) << c.program;
}

// A row stands for its index, its index times 90, or the number in its text: 270 / 90 selects row
// 3, while 45 matches no row and shows -1. With no row selected, comboValue returns its last
// argument, so an unknown value survives a write-back.
TEST(ComboBinding, ShowsTheEncodedItemOrNoneAndKeepsUnknownValues) {
  QComboBox box;
  box.addItems(
      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")});
  const struct {
    ComboEncoding encoding;
    int stored;
    int index;    // what the box shows
    int written;  // what a write-back gives without touching the box
  } cases[] = {
      {ComboEncoding::ItemIndex, 2, 2, 2},       {ComboEncoding::ItemIndex, 4, -1, 4},
      {ComboEncoding::ItemIndex, -1, -1, -1},    {ComboEncoding::IndexTimes90, 270, 3, 270},
      {ComboEncoding::IndexTimes90, 45, -1, 45}, {ComboEncoding::ItemText, 4, 2, 4},
      {ComboEncoding::ItemText, 3, -1, 3},       {ComboEncoding::ItemText, 0, -1, 0},
  };
  for (const auto& c : cases) {
    // The box is shared by all cases, so an unknown value must also clear the row the case before
    // selected.
    showComboValue(&box, c.encoding, c.stored);
    EXPECT_EQ(box.currentIndex(), c.index) << c.stored;
    EXPECT_EQ(comboValue(&box, c.encoding, c.stored), c.written) << c.stored;
  }
  box.setCurrentIndex(1);  // a choice the user makes is written back
  // With row 1 selected the fallback 99 is ignored: the text "2" gives 2, and 1 * 90 gives 90.
  EXPECT_EQ(comboValue(&box, ComboEncoding::ItemText, 99), 2);
  EXPECT_EQ(comboValue(&box, ComboEncoding::IndexTimes90, 99), 90);
}

TEST(ReadCardDialog, SelectionIsZeroBasedAndCancelKeepsTheStart) {
  const struct {
    int sender, port, card;
    bool confirm;
    int expected[3];
    int result;
  } cases[] = {
      {1, 1, 1, true, {0, 0, 0}, QDialog::Accepted},
      {4, 16, 256, true, {3, 15, 255}, QDialog::Accepted},
      {9, 99, 999, true, {3, 15, 255}, QDialog::Accepted},  // the boxes clamp
      {3, 7, 20, false, {0, 0, 0}, QDialog::Rejected},
  };
  for (const auto& c : cases) {
    DialogAnswers answers;
    ReadCardDialog dialog;
    answers.onExec([&](QDialog& shown) {
      shown.findChild<QSpinBox*>(QStringLiteral("sbSenderID"))->setValue(c.sender);
      shown.findChild<QSpinBox*>(QStringLiteral("sbPortID"))->setValue(c.port);
      shown.findChild<QSpinBox*>(QStringLiteral("sbCardID"))->setValue(c.card);
      const char* button = c.confirm ? "pbConfirm" : "pbCancel";
      // click() runs its slots before it returns, so the result is already set when the next line
      // reads it.
      shown.findChild<QPushButton*>(QLatin1String(button))->click();
      return shown.result();
    });
    EXPECT_EQ(DialogSeam::exec(dialog), c.result);
    // -1 is no valid zero-based number, so an output left unwritten fails the checks.
    int got[3] = {-1, -1, -1};
    dialog.selection(&got[0], &got[1], &got[2]);
    EXPECT_EQ(got[0], c.expected[0]);
    EXPECT_EQ(got[1], c.expected[1]);
    EXPECT_EQ(got[2], c.expected[2]);
  }
  ReadCardDialog fresh;
  EXPECT_EQ(fresh.windowTitle(), QStringLiteral("ReadCardDialog"));
  EXPECT_EQ(fresh.findChild<QSpinBox*>(QStringLiteral("sbCardID"))->maximum(), 256);
}
