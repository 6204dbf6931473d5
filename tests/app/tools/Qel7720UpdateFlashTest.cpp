// The flash update: loading an image file whole or not at all, and writing
// its two stretches into an emulated card while the rest of both sectors
// stays as the card held it.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "tests/app/tools/ToolsTestSupport.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/emulator/EmulatorCommands.h"
#include "tools/QEL7720_UpdateFlash.h"

namespace {

// Loads image files through the dialog's file prompt and checks which of their bytes end up in an
// emulated card. A load puts the file into the dialog, and each write then sends parts of it to
// the card the boxes select. Only bytes 80 to 109 of sector 0 and the first byte of the sector at
// 0xA000 come from the image; the rest must equal what the card held before. Cards are therefore
// filled first and compared as whole sectors afterwards.
constexpr uint32_t kInfoSector = 0xA000;
// Equals 0xA000 + 256, so the byte at 0xA000 lies inside the image. A file one byte shorter is
// refused, while a longer one loads.
constexpr int kImageBytes = 41216;

// Two patterns of different seeds differ at every index, since the seed is simply added modulo
// 256. Any byte taken from the wrong source is therefore visible.
std::vector<uint8_t> pattern(size_t length, uint8_t seed) {
  std::vector<uint8_t> bytes(length);
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 31);
  return bytes;
}

// Fixture with one card at the position the dialog's boxes start with, so a test can write to it
// without selecting anything. Image files live in a temporary directory that is removed with the
// fixture.
class UpdateFlashTest : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    card = &device.AddReceivingCard(0, 0, 0);
    transport.attach(api);
  }

  // The QFile closes when the function returns, which flushes the bytes before the dialog opens
  // the path.
  QString image(const char* name, int length, uint8_t seed) {
    const QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    const std::vector<uint8_t> bytes = pattern(length, seed);
    file.write(reinterpret_cast<const char*>(bytes.data()), length);
    return path;
  }
  void load(const QString& path) {
    // The answer has to be queued before the click, because the prompt is opened and answered
    // while the click is handled.
    answers.answerFiles({path});
    click("pbOpenFile");
  }
  void click(const char* name) { dialog.findChild<QPushButton*>(QLatin1String(name))->click(); }
  QString shownPath() {
    return dialog.findChild<QLineEdit*>(QStringLiteral("editFilePath"))->text();
  }
  // Fills both sectors of a card with a pattern of their own.
  void fill(emu::ReceivingCard& target, uint8_t seed) {
    target.flash.raw().Write(0, pattern(4096, seed));
    // The second sector gets the next seed, so contents swapped between the two sectors would not
    // compare equal.
    target.flash.raw().Write(kInfoSector, pattern(4096, seed + 1));
  }
  // What a card filled with seed holds after the image of imageSeed went in.
  void expectImage(emu::ReceivingCard& target, uint8_t seed, uint8_t imageSeed) {
    const std::vector<uint8_t> file = pattern(kImageBytes, imageSeed);
    std::vector<uint8_t> first = pattern(4096, seed);
    // With card seed 40 and image seed 1, byte 80 changes from 216 to 177. The end of the range is
    // exclusive, so byte 110 is still the card's own.
    std::copy(file.begin() + 80, file.begin() + 110, first.begin() + 80);
    std::vector<uint8_t> second = pattern(4096, seed + 1);
    // The offset in the file equals the address in flash. For the same seeds this byte goes from
    // 41 to 1, and the 4095 bytes after it stay.
    second[0] = file[0xA000];
    EXPECT_EQ(target.flash.Read(0, 4096), first);
    EXPECT_EQ(target.flash.Read(kInfoSector, 4096), second);
  }

  QTemporaryDir folder;
  CheckedTransport transport{device};
  emu::ReceivingCard* card = nullptr;
  DialogAnswers answers;
  QEL7720_UpdateFlash dialog;
};

TEST_F(UpdateFlashTest, TheFormAndThePrompt) {
  EXPECT_EQ(dialog.titleBar()->title(), QStringLiteral("QEL7720 Flash Update"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("QEL7720_UpdateFlash"));
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cbbRevID"))->count(), 64);
  EXPECT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("editFilePath"))->isReadOnly());
  EXPECT_FALSE(dialog.isFileLoaded());
  // An empty list answers the prompt as a cancel would.
  answers.answerFiles({});
  click("pbOpenFile");
  ASSERT_EQ(answers.prompts.size(), 1u);
  EXPECT_EQ(answers.prompts[0].kind, DialogSeam::FilePrompt::Open);
  EXPECT_EQ(answers.prompts[0].parent, &dialog);
  EXPECT_EQ(answers.prompts[0].caption, QStringLiteral("Open File"));
  EXPECT_EQ(answers.prompts[0].directory, QString());
  EXPECT_EQ(answers.prompts[0].filter, QStringLiteral("data (*.bin)"));
}

TEST_F(UpdateFlashTest, OnlyAWholeFileLoadsAndAFailedLoadKeepsThePrevious) {
  // Seed 1 belongs to this file alone; the short files use 2 and 3, so bytes left behind by a
  // refused load would show in the card at the end.
  const QString good = image("good.bin", kImageBytes, 1);
  const struct {
    QString path;
    const char* message;  // null: loads
  } cases[] = {
      {image("short.bin", kImageBytes - 1, 2), "Failed to read the file!"},
      {image("tiny.bin", 100, 3), "Failed to read the file!"},
      {folder.filePath(QStringLiteral("missing.bin")), "Failed to open the file!"},
      {QString(), nullptr},  // a cancelled prompt
  };
  MessageLog messages;
  load(good);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(dialog.isFileLoaded());
  EXPECT_EQ(shownPath(), good);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    // The log spans all cases, so it is emptied to count only the boxes of this one.
    messages.shown.clear();
    if (c.path.isEmpty()) {
      answers.answerFiles({});
      click("pbOpenFile");
    } else {
      load(c.path);
    }
    if (c.message) {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.last().text, QLatin1String(c.message));
      EXPECT_EQ(messages.last().title, QStringLiteral("Tips"));
      EXPECT_EQ(messages.last().icon, QelMessageBox::Error);
    } else {
      EXPECT_TRUE(messages.shown.empty());
    }
    EXPECT_TRUE(dialog.isFileLoaded());
    EXPECT_EQ(shownPath(), good);
  }
  // What goes to the card is still the first file, whole.
  fill(*card, 40);
  messages.shown.clear();
  click("pbWrite");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().text, QStringLiteral("Parameters written successfully!"));
  // The path and the loaded flag could be right while the buffer was partly overwritten; the flash
  // contents settle that.
  expectImage(*card, 40, 1);
}

TEST_F(UpdateFlashTest, AFailedFirstLoadLeavesNothingToWrite) {
  MessageLog messages;
  load(image("short.bin", kImageBytes - 1, 2));
  EXPECT_FALSE(dialog.isFileLoaded());
  EXPECT_EQ(shownPath(), QString());
  messages.shown.clear();
  click("pbWrite");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().text, QStringLiteral("Please load file first!"));
  EXPECT_EQ(messages.last().title, QStringLiteral("Tips"));
  EXPECT_EQ(messages.last().icon, QelMessageBox::Warning);
  // The refusal comes before any access to the device, not after a failed attempt.
  EXPECT_EQ(transport.framesSent, 0);
}

TEST_F(UpdateFlashTest, OneLoadGoesToSeveralCardsAndChangesOnlyItsBytes) {
  // Sits on another port and at another index than the fixture's card, and is reached below by
  // moving two boxes without loading the file again.
  emu::ReceivingCard& second = device.AddReceivingCard(0, 1, 3);
  fill(*card, 70);
  fill(second, 90);
  MessageLog messages;
  // The 500 extra bytes must have no effect. The comparison with a pattern of the exact length
  // still works, as each byte depends only on the seed and its index.
  load(image("image.bin", kImageBytes + 500, 9));
  click("pbWrite");
  dialog.findChild<QComboBox*>(QStringLiteral("cbbNetport"))->setCurrentIndex(1);
  dialog.findChild<QComboBox*>(QStringLiteral("cbbRevID"))->setCurrentIndex(3);
  click("pbWrite");
  ASSERT_EQ(messages.shown.size(), 2u);
  for (const ShownMessage& shown : messages.shown)
    EXPECT_EQ(shown.text, QStringLiteral("Parameters written successfully!"));
  expectImage(*card, 70, 9);
  expectImage(second, 90, 9);
  EXPECT_EQ(card->resets, 1);
  EXPECT_EQ(second.resets, 1);
  EXPECT_TRUE(second.flash.writeProtected());
  // Both sectors were erased and written whole, the voltage sector first.
  const auto erases = device.FramesWithCommand(emu::kEraseSector);
  // Two sectors for each of two cards. The addresses are checked for the first card's pair.
  ASSERT_EQ(erases.size(), 4u);
  EXPECT_EQ(erases[0]->frame.FieldU24(0), 0u);
  EXPECT_EQ(erases[1]->frame.FieldU24(0), kInfoSector);
}

TEST_F(UpdateFlashTest, AFailedSecondEraseProtectsTheFlashAgain) {
  fill(*card, 70);
  MessageLog messages;
  load(image("image.bin", kImageBytes, 9));
  // Skips one erase and fails the next, so sector 0 has been dealt with when the error comes and
  // the second sector is the one at risk.
  device.InjectFault(emu::Fault::TransportError, 1, 1, emu::kEraseSector, 1119);
  click("pbWrite");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().text,
            QStringLiteral("Parameters writing failed!\nError : ") + RyxCoreAPI::errorString(1119));
  EXPECT_TRUE(card->flash.writeProtected());
  // 71 is the fill seed 70 plus one: the second sector still holds its own bytes, as its erase
  // never took effect.
  EXPECT_EQ(card->flash.Read(kInfoSector, 4096), pattern(4096, 71));
  EXPECT_EQ(card->resets, 0);
}

}  // namespace
