// The verified rewrite behind the controller-chip dialogs: each road's
// message, what the card's flash holds and whether it is protected again,
// and the ring that shows the stages off the GUI thread.
#include <QPushButton>

#include "tests/app/tools/ToolsTestSupport.h"
#include "tests/support/emulator/EmulatorCommands.h"
#include "tools/QEL7720_AdvancedSettings.h"
#include "tools/VerifiedRewrite.h"

namespace {

// Runs the dialog's write against a card whose sector 0 is already programmed and makes it stop at
// each stage in turn. Faults come from two places: the emulator fails chosen commands with a code,
// and the checking transport swallows a frame or loses an answer. After each run the tests compare
// the message, the flash contents, the write protection and the reset count. The last tests watch
// the progress ring and count the frames. A read frame carries 128 bytes, so one pass over the
// sector takes 32 of them.
constexpr int kChunkReadsPerSector = 4096 / 128;

// XOR with the seed instead of a sum, but equally fixed by seed and index, so a sector can be
// compared with a stored copy.
std::vector<uint8_t> pattern(size_t length, uint8_t seed) {
  std::vector<uint8_t> bytes(length);
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed ^ (i * 13));
  return bytes;
}

class VerifiedRewriteTest : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    card = &device.AddReceivingCard(0, 0, 0);
    sector = pattern(4096, 0x5A);
    // The programmed marker: the write merges its codes into this sector and keeps the other
    // bytes, instead of laying down the start bytes.
    sector[10] = 0x08;
    card->flash.raw().Write(0, sector);
    transport.attach(api);
  }
  void TearDown() override {
    // The observer is shared by all rings and may capture a test's locals by reference, so it must
    // be gone before the next test opens a ring.
    RewriteRing::setObserver({});
    EmulatedWrapperTest::TearDown();
  }

  void write() { dialog.findChild<QPushButton*>(QStringLiteral("pbWrite"))->click(); }

  CheckedTransport transport{device};
  emu::ReceivingCard* card = nullptr;
  std::vector<uint8_t> sector;
  QEL7720_AdvancedSettings dialog;
};

TEST_F(VerifiedRewriteTest, EveryRoadEndsProtectedAndSaysWhereItStopped) {
  const QString writingFailed = QStringLiteral("Parameters writing failed!\nError : ");
  const QString readbackFailed = QStringLiteral("Parameters readback failed!\nError : ");
  // Unchanged is the sector as filled, Merged is the full sector with the dialog's default codes
  // in it, and Erased is a sector only partly written again after its erase.
  enum Flash { Unchanged, Merged, Erased };
  const struct {
    const char* road;
    uint8_t command;
    // Number of matching frames let through before the fault, then how many fail. The read back
    // row skips 32 + 4 reads: the whole first pass and four chunks of the checking pass.
    int skip, times;
    QString text;  // the code's message is appended when code is non-zero
    int code;
    int icon;
    // False only where the protect command itself fails. In every other row the flash must end
    // protected, even when the write broke off halfway.
    bool protectedAfter;
    Flash flash;
    int resets;
  } cases[] = {
      {"address generation", emu::kGenAddr, 1, 1, readbackFailed, 1117, 4, true, Unchanged, 0},
      {"first read", emu::kFlashRead, 0, 2, readbackFailed, 1118, 4, true, Unchanged, 0},
      {"protect off", emu::kProtectOff, 0, 1, writingFailed, 1117, 4, true, Unchanged, 0},
      {"erase", emu::kEraseSector, 0, 1, writingFailed, 1119, 4, true, Unchanged, 0},
      {"write", emu::kFlashWrite, 3, 1, writingFailed, 1120, 4, true, Erased, 0},
      {"protect on", emu::kProtectOn, 0, 1, writingFailed, 1117, 4, false, Merged, 0},
      {"read back", emu::kFlashRead, kChunkReadsPerSector + 4, 2, writingFailed, 1118, 4, true,
       Merged, 0},
      {"reset", emu::kReset, 0, 1, writingFailed, 1117, 4, true, Merged, 0},
      {"none", 0xEE, 0, 0, QStringLiteral("Parameters written successfully!"), 0, 1, true, Merged,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    // The card lives through all rows, so its contents, protection and reset count are put back
    // before each one.
    card->flash.raw().Write(0, sector);
    card->flash.SetWriteProtected(true);
    card->resets = 0;
    // The row without a fault has zero times, so its command value is never passed on.
    if (c.times > 0)
      device.InjectFault(emu::Fault::TransportError, c.skip, c.times, c.command, c.code);
    MessageLog messages;
    write();
    // Removes a fault that was not used up, which would otherwise strike in the next row.
    device.ClearFaults();
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString expected = c.code ? c.text + RyxCoreAPI::errorString(c.code) : c.text;
    EXPECT_EQ(messages.last().text, expected);
    EXPECT_EQ(messages.last().title, c.code ? QStringLiteral("Error") : QStringLiteral("Tips"));
    EXPECT_EQ(messages.last().icon, c.icon);
    EXPECT_EQ(messages.last().parent, &dialog);
    EXPECT_EQ(card->flash.writeProtected(), c.protectedAfter);
    EXPECT_EQ(card->resets, c.resets);
    const std::vector<uint8_t> held = card->flash.Read(0, 4096);
    if (c.flash == Unchanged) {
      EXPECT_EQ(held, sector);
    }
    // Three writes of 256 bytes pass before the fault, which makes 768 bytes. The comparison
    // starts at 256 because the first chunk also carries the merged codes.
    if (c.flash == Erased) {
      // Written up to the failing chunk, erased behind it.
      EXPECT_EQ(std::vector(held.begin() + 256, held.begin() + 768),
                std::vector(sector.begin() + 256, sector.begin() + 768));
      EXPECT_EQ(std::vector(held.begin() + 768, held.end()),
                std::vector<uint8_t>(4096 - 768, 0xFF));
    }
    if (c.flash == Merged) {
      EXPECT_EQ(std::vector(held.begin() + 16, held.end()),
                std::vector(sector.begin() + 16, sector.end()));
      EXPECT_EQ(std::vector(held.begin(), held.begin() + 13),
                std::vector(sector.begin(), sector.begin() + 13));
      // The pattern holds 0x99 here and both nibbles are codes, so nothing of it remains. Bytes 13
      // and 14 mix codes with kept nibbles and are left out of the comparisons.
      EXPECT_EQ(held[15], 0x46);  // the default VDD_PS and VDD_Pll codes
    }
  }
}

TEST_F(VerifiedRewriteTest, AProtectOffWhoseAnswerWasLostIsUndone) {
  // The card does carry out the command, unlike in the fault row for the same stage, so the flash
  // is open although the core hears an error. The rewrite has to protect it again even though its
  // own step seemed to fail.
  transport.loseAnswer(emu::kProtectOff, 1117);
  MessageLog messages;
  write();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().text,
            QStringLiteral("Parameters writing failed!\nError : ") + RyxCoreAPI::errorString(1117));
  EXPECT_TRUE(card->flash.writeProtected());
  EXPECT_EQ(card->flash.Read(0, 4096), sector);
  // Protection that was not confirmed as off must stop the rewrite before the erase.
  EXPECT_TRUE(device.FramesWithCommand(emu::kEraseSector).empty());
}

TEST_F(VerifiedRewriteTest, AWriteTheCardDidNotApplyFailsTheCheckWithoutReset) {
  // The card acknowledges the sector's first chunk but never programs it.
  MessageLog messages;
  int writesSeen = 0;
  device.ClearLog();
  // The transport reports success for the swallowed frame, so no step fails and only comparing the
  // flash with the intended sector can reveal the gap.
  transport.dropFrames(emu::kFlashWrite, 1);
  write();
  for (const auto& frame : device.log())
    if (frame.frame.command == emu::kFlashWrite) ++writesSeen;
  // The emulator logs what reaches it: 16 chunks make up the sector and one was dropped on the
  // way.
  EXPECT_EQ(writesSeen, 15);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().text, QStringLiteral("Data check failed."));
  EXPECT_EQ(messages.last().title, QStringLiteral("Tips"));
  EXPECT_EQ(messages.last().icon, QelMessageBox::Error);
  EXPECT_EQ(card->resets, 0);
  EXPECT_TRUE(device.FramesWithCommand(emu::kReset).empty());
  EXPECT_TRUE(card->flash.writeProtected());
}

TEST_F(VerifiedRewriteTest, TheRingShowsTheStagesAndCannotBeDismissedBeforeTheOutcome) {
  QStringList stages;
  bool refusedToClose = false;
  // Called with the ring of the running rewrite, the only way for the test to reach it while the
  // click is still being handled.
  RewriteRing::setObserver([&](RewriteRing& ring) {
    QObject::connect(&ring, &RewriteRing::stepShown, [&](const QString& text) {
      stages << text;
      // Tries to dismiss the ring at the first stage only; the later stages are just recorded, and
      // all five must still appear.
      if (stages.size() != 1) return;
      // A user who presses Escape or closes the ring changes nothing.
      ring.reject();
      ring.close();
      refusedToClose = ring.isVisible() && !ring.outcomeArrived();
    });
  });
  MessageLog messages;
  bool ringGoneAtMessage = false;
  // Looked up while the box is up, as a check after the click could not tell whether the ring
  // closed before the message or after it.
  messages.onShow = [&] { ringGoneAtMessage = dialog.findChildren<RewriteRing*>().isEmpty(); };
  write();
  EXPECT_EQ(stages, QStringList({"Reading", "Erasing", "Writing", "Checking", "Resetting"}));
  EXPECT_TRUE(refusedToClose);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().text, QStringLiteral("Parameters written successfully!"));
  EXPECT_TRUE(ringGoneAtMessage);
  // Every frame left from the worker, with the gate held.
  EXPECT_GT(transport.framesSent, 0);
  EXPECT_EQ(transport.framesOnGuiThread, 0);
  EXPECT_EQ(transport.framesWithoutGate, 0);
  // The gate must be free once the click returns; taking it proves that, and it is given back at
  // once for later tests.
  EXPECT_TRUE(DeviceGate::instance().tryAcquire());
  DeviceGate::instance().release();
}

TEST_F(VerifiedRewriteTest, TheWholeSectorTravelsInBothDirections) {
  device.ClearLog();
  MessageLog messages;
  write();
  ASSERT_EQ(messages.shown.size(), 1u);
  // One erase of sector 0, sixteen 256-byte writes, two whole reads.
  const auto erases = device.FramesWithCommand(emu::kEraseSector);
  ASSERT_EQ(erases.size(), 1u);
  EXPECT_EQ(erases[0]->frame.FieldU24(0), 0u);
  // 16 x 256 = 4096 bytes written, and 2 x 32 reads of 128 bytes: one pass before the erase, one
  // to check the result. An extra or repeated frame breaks these counts.
  EXPECT_EQ(device.FramesWithCommand(emu::kFlashWrite).size(), 16u);
  EXPECT_EQ(device.FramesWithCommand(emu::kFlashRead).size(), 2u * kChunkReadsPerSector);
}

}  // namespace
