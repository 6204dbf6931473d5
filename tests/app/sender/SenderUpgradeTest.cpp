// The FPGA and MCU upgrades of the sending-card work object, on its own
// thread, through the real core library to the emulated sending card. The
// card's flash and the frames it saw are the oracle.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>

#include "pages/sender/SenderConfigPageUpgrade.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/sender/SenderWorkRunner.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "tests/support/emulator/EmulatedSendingCardsII.h"
#include "tests/support/emulator/EmulatorCommands.h"

namespace {

// Object numbers of the two parts of a sending card, as they stand in a logged frame. Both parts
// take kFlashWrite, so framesTo needs the object to tell their writes apart.
constexpr int kSendingFpga = 1;
constexpr int kSendingMcu = 2;
// The closing texts are compared as whole strings, so a change of wording in the work object has
// to be made here too.
const QString kSuccess = QStringLiteral("Upgraded successfully!");
const QString kFailed = QStringLiteral("Upgraded failed!");

// The values run from 0 to 250, so no byte equals 0xFF and image data can't pass for erased flash.
// The pattern repeats every 251 bytes, which fits neither 256-byte frames nor 4096-byte chunks, so
// a misplaced piece shows in the comparison. Seed 7 begins 3, 10, 17.
QByteArray pattern(qint64 size, int seed = 7) {
  QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
  for (qint64 i = 0; i < size; ++i) bytes[static_cast<int>(i)] = char((i * seed + 3) % 251);
  return bytes;
}

// Flash reads come back as unsigned bytes; the conversion keeps the bit pattern of chars above
// 0x7F.
std::vector<uint8_t> bytesOf(const QByteArray& data) {
  return std::vector<uint8_t>(data.begin(), data.end());
}

// One erase command as the card saw it. Comparing whole lists of these checks the order and the
// choice between block and sector, not just the range covered.
struct Erase {
  uint8_t command;
  uint32_t address;
  bool operator==(const Erase& o) const { return command == o.command && address == o.address; }
};

// Lets a failed comparison print readable steps, such as "sector@1000" for a sector erase at
// 0x1000.
std::ostream& operator<<(std::ostream& out, const Erase& e) {
  return out << (e.command == emu::kEraseBlock ? "block@" : "sector@") << std::hex << e.address;
}

class SenderUpgradeTest : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    // Each program file is written below this directory; a fatal failure here keeps the test body
    // from running without it.
    ASSERT_TRUE(dir.isValid());
  }

  // One sending card of the type, found by a scan, with its log cleared.
  emu::EmulatedSendingCard& cardOfType(int type) {
    emu::EmulatedSendingCard& card = emu::AddEmulatedSendingCard(device, 0, type);
    // A non-fatal check, since the ASSERT macros can't be used in a function that returns a value.
    EXPECT_EQ(api.scanLedSystem(), 1);
    // Drops the frames of the scan, so that the helpers reading the log see only what the upgrade
    // sent.
    device.ClearLog();
    return card;
  }

  // Writing under the same name again replaces the contents. The file is closed, and so flushed,
  // when the function returns, before the caller hands the path to an upgrade.
  QString file(const QByteArray& contents, const char* name = "program.bin") {
    const QString path = dir.filePath(QLatin1String(name));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(contents);
    return path;
  }

  // Upgrades sending card 0, the number at which the tests add their card, and returns the reports
  // in order, so back() is how the upgrade ended. The cancel predicate sees reports during the
  // run, and some tests use it as a hook that changes the card midway and returns false.
  std::vector<WorkReport> fpga(const QString& path, SenderWorkRunner::CancelWhen cancel = {}) {
    return runner.run([&](SenderConfigPageWorkObj& w) { w.onUpgradeTransFpgaPrg(0, path); },
                      std::move(cancel));
  }
  std::vector<WorkReport> mcu(const QString& path, SenderWorkRunner::CancelWhen cancel = {}) {
    return runner.run([&](SenderConfigPageWorkObj& w) { w.onUpgradeTransFirmware(0, path); },
                      std::move(cancel));
  }

  // The pointers lead into the device's log, so they must be used before the log is cleared.
  std::vector<const emu::LoggedFrame*> framesTo(int object, uint8_t command) const {
    std::vector<const emu::LoggedFrame*> found;
    for (const emu::LoggedFrame& f : device.log())
      if (f.frame.object == object && f.frame.command == command) found.push_back(&f);
    return found;
  }
  // The address is the 24-bit value at the start of the frame's fields. Log order is kept, because
  // the tests compare the sequence.
  std::vector<Erase> erases() const {
    std::vector<Erase> found;
    for (const emu::LoggedFrame& f : device.log())
      if (f.frame.command == emu::kEraseBlock || f.frame.command == emu::kEraseSector)
        found.push_back({f.frame.command, f.frame.FieldU24(0)});
    return found;
  }
  // The first field byte of each control frame to the MCU, in order. A frame without fields gives
  // -1, which no byte value can be mistaken for.
  std::vector<int> controlValues() const {
    std::vector<int> values;
    for (const emu::LoggedFrame* f : framesTo(kSendingMcu, emu::kUpgradeControl))
      values.push_back(f->frame.fields.empty() ? -1 : f->frame.fields[0]);
    return values;
  }
  // Frames that change anything on the card.
  int changingFrames() const {
    // A refused upgrade must leave this at 0. Reads and queries don't count, but switching the
    // write protection does, even when no erase follows.
    int count = 0;
    for (const emu::LoggedFrame& f : device.log()) {
      const uint8_t c = f.frame.command;
      count += c == emu::kProtectOff || c == emu::kProtectOn || c == emu::kEraseBlock ||
               c == emu::kEraseSector || c == emu::kFlashWrite || c == emu::kUpgradeControl;
    }
    return count;
  }
  // Keeps the progress of one phase. Reports at zero percent are dropped, so the one that opens a
  // phase doesn't count as a step, and neither does the final report.
  static std::vector<double> percentsOf(const std::vector<WorkReport>& reports, const char* info) {
    std::vector<double> found;
    for (const WorkReport& r : reports)
      if (!r.bFinished && r.strInfo == QLatin1String(info) && r.fPercent != 0)
        found.push_back(r.fPercent);
    return found;
  }

  QTemporaryDir dir;
  SenderWorkRunner runner;
};

// Whole 64 KiB pieces go by block and a small rest by 4 KiB sectors: 65537 bytes take one block
// and one sector. Erase percents are cut to whole numbers and capped at 100: the first of two
// sectors for 5000 bytes gives 4096 / 5000, so 81. The start address depends on the card type, 0
// or 0x440000 here.
TEST_F(SenderUpgradeTest, FpgaEraseWriteAndReadBackByWindowAndSize) {
  struct Case {
    int type;
    qint64 size;
    std::vector<Erase> erases;
    std::vector<double> erasePercents;
  };
  const uint8_t B = emu::kEraseBlock, S = emu::kEraseSector;
  const Case cases[] = {
      {16, 5000, {{S, 0}, {S, 0x1000}}, {81, 100}},
      {27, 131072, {{B, 0x440000}, {B, 0x450000}}, {50, 100}},
      {2, 65536, {{B, 0}}, {100}},
      {16, 65537, {{B, 0}, {S, 0x10000}}, {99, 100}},
      {25, 4096, {{S, 0x440000}}, {100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // Each case gets a fresh controller with clean flash and an empty log, so the library's
    // callback has to be moved to it before the scan.
    emu::EmulatedController local;
    api.setConfCallback(&emu::EmulatedController::Transfer, &local, 0);
    emu::EmulatedSendingCard& card = emu::AddEmulatedSendingCard(local, 0, c.type);
    ASSERT_EQ(api.scanLedSystem(), 1);
    const uint32_t start = c.erases.front().address;
    // End of the last sector the image touches: 5000 bytes round up to 0x2000.
    const uint32_t boundary = start + static_cast<uint32_t>((c.size + 0xFFF) / 0x1000 * 0x1000);
    // End of what the last erase command covers, a block or a sector long. For the sizes in the
    // table it equals boundary, so the range between the two is empty.
    const uint32_t erasedEnd = c.erases.back().command == B ? c.erases.back().address + 0x10000
                                                            : c.erases.back().address + 0x1000;
    // Old program bytes around the window; only the erased part may change.
    card.fpgaFlash.raw().Fill(start, erasedEnd - start + 0x1000, 0x5A);
    const QByteArray image = pattern(c.size);

    const std::vector<WorkReport> reports = fpga(file(image));

    std::vector<Erase> seen;
    for (const emu::LoggedFrame& f : local.log())
      if (f.frame.command == B || f.frame.command == S)
        seen.push_back({f.frame.command, f.frame.FieldU24(0)});
    EXPECT_EQ(seen, c.erases) << ::testing::PrintToString(reports);
    EXPECT_EQ(percentsOf(reports, "Erasing ..."), c.erasePercents);
    const std::vector<double> written = percentsOf(reports, "Writing ...");
    // One report for each chunk of 4096 bytes, the last possibly shorter: 5000 bytes give 2
    // reports, 65537 give 17.
    ASSERT_EQ(written.size(), static_cast<size_t>((c.size + 4095) / 4096));
    // Unlike the erase percents these keep their fraction: 81.92 for the first chunk of 5000
    // bytes.
    EXPECT_DOUBLE_EQ(written.front(), std::min(100.0, 4096 * 100.0 / double(c.size)));
    EXPECT_EQ(written.back(), 100);
    EXPECT_EQ(reports.back(), WorkReport::ended(0, kSuccess));

    EXPECT_EQ(card.fpgaFlash.Read(start, static_cast<size_t>(c.size)), bytesOf(image));
    // The rest of the last sector must read as erased, not as padding from the file: 3192 bytes
    // after an image of 5000.
    EXPECT_EQ(card.fpgaFlash.Read(start + uint32_t(c.size), boundary - start - size_t(c.size)),
              std::vector<uint8_t>(boundary - start - size_t(c.size), 0xFF));
    EXPECT_EQ(card.fpgaFlash.Read(boundary, erasedEnd - boundary),
              std::vector<uint8_t>(erasedEnd - boundary, 0xFF));
    // The sector after the erased range still holds the old bytes, so nothing was erased or
    // written too far.
    EXPECT_EQ(card.fpgaFlash.Read(erasedEnd, 0x1000), std::vector<uint8_t>(0x1000, 0x5A));
    EXPECT_TRUE(card.fpgaFlash.writeProtected());
    // Protection must come back as the very last step, after the final read-back.
    EXPECT_EQ(local.log().back().frame.command, emu::kProtectOn);
  }
  // The callback still points at the last case's controller, which has been destroyed by now.
  api.setConfCallback(&emu::EmulatedController::Transfer, &device, 0);
}

// Pins the whole sequence, phase openings included. The same 4096 of 5000 bytes read 81 in the
// erase and 81.92 in the write.
TEST_F(SenderUpgradeTest, FpgaReportsFromStartToEnd) {
  cardOfType(16);
  const std::vector<WorkReport> expected = {
      WorkReport::start("Reading information ..."),
      WorkReport::start("Erasing ..."),
      WorkReport::running("Erasing ...", 81),
      WorkReport::running("Erasing ...", 100),
      WorkReport::start("Writing ..."),
      WorkReport::running("Writing ...", 81.92),
      WorkReport::running("Writing ...", 100),
      WorkReport::ended(0, kSuccess),
  };
  EXPECT_EQ(fpga(file(pattern(5000))), expected);
}

// Bytes past the window are accepted as long as they are 0xFF, which is what erased flash holds
// anyway. They are not written: the sector behind the window keeps its 0x5A.
TEST_F(SenderUpgradeTest, FpgaFileWithErasedPaddingPastTheWindowWritesTheWindowOnly) {
  emu::EmulatedSendingCard& card = cardOfType(16);  // window 0 .. 0xD0000
  card.fpgaFlash.raw().Fill(0xD0000, 0x1000, 0x5A);
  QByteArray image = pattern(0xD0000);
  const std::vector<WorkReport> reports = fpga(file(image + QByteArray(5000, char(0xFF))));
  EXPECT_EQ(reports.back(), WorkReport::ended(0, kSuccess));
  EXPECT_EQ(card.fpgaFlash.Read(0, 0xD0000), bytesOf(image));
  EXPECT_EQ(card.fpgaFlash.Read(0xD0000, 0x1000), std::vector<uint8_t>(0x1000, 0x5A));
}

// Five chunks make 20 percent each. The fault is switched on at the report for 40, so the third
// chunk is the first to be compared wrongly and no report for 60 appears.
TEST_F(SenderUpgradeTest, ReadBackMismatchInTheThirdChunkStopsWith1106) {
  emu::EmulatedSubSenderCard& card = emu::AddEmulatedSubSenderCard(device, 0, 16, 1);
  ASSERT_EQ(api.scanLedSystem(), 1);
  device.ClearLog();
  const QByteArray image = pattern(5 * 4096);
  // From the third chunk on the card reads back other data than it holds.
  const std::vector<WorkReport> reports = fpga(file(image), [&](const WorkReport& r, int) {
    // The cancel predicate serves as a hook between two chunks; it returns false, so the run is
    // not cancelled.
    if (r == WorkReport::running("Writing ...", 40)) card.flashReadDiffersOn = 0;
    return false;
  });
  EXPECT_EQ(percentsOf(reports, "Writing ..."), (std::vector<double>{20, 40}));
  EXPECT_EQ(reports.back(), WorkReport::ended(1106, kFailed));
  // The third chunk did reach the flash, as only its read-back was altered. The upgrade stops
  // there but does not undo what it wrote.
  EXPECT_EQ(card.plain().fpgaFlash.Read(0, 3 * 4096), bytesOf(image.left(3 * 4096)));
  EXPECT_TRUE(card.plain().fpgaFlash.writeProtected());
  EXPECT_EQ(device.log().back().frame.command, emu::kProtectOn);
}

TEST_F(SenderUpgradeTest, FailedChunkWriteStopsWithItsCode) {
  emu::EmulatedSendingCard& card = cardOfType(16);
  // Each 4096-byte chunk goes out in 16 frames: the third chunk's first
  // frame is refused.
  device.InjectFault(emu::Fault::WriteFailure, 32, 1, emu::kFlashWrite);
  const std::vector<WorkReport> reports = fpga(file(pattern(5 * 4096)));
  // Two chunks succeed, 2 x 16 frames, and the refused frame 33 belongs to the third, which
  // therefore gets no report.
  EXPECT_EQ(percentsOf(reports, "Writing ..."), (std::vector<double>{20, 40}));
  // The controller's own error code is passed on, not replaced by a general one.
  EXPECT_EQ(reports.back(), WorkReport::ended(emu::EmulatedController::kWriteErrorCode, kFailed));
  EXPECT_TRUE(card.fpgaFlash.writeProtected());
  EXPECT_EQ(device.log().back().frame.command, emu::kProtectOn);
}

TEST_F(SenderUpgradeTest, CardFallingSilentDuringTheEraseEndsWithItsCode) {
  emu::EmulatedSendingCard& card = emu::AddEmulatedSendingCard(device, 0, 16);
  card.SetMcuConfig(0x01);  // writes are acknowledged, so silence shows
  ASSERT_EQ(api.scanLedSystem(), 1);
  ASSERT_TRUE(device.acknowledgeWrites);
  device.ClearLog();
  // Lets the first block erase through and leaves the next 1000 unanswered, so that repeated tries
  // would stay silent too.
  device.InjectFault(emu::Fault::NoAnswer, 1, 1000, emu::kEraseBlock);
  const std::vector<WorkReport> reports = fpga(file(pattern(3 * 65536)));
  ASSERT_TRUE(reports.back().bFinished);
  EXPECT_NE(reports.back().errCode, 0);
  // The expected code is taken from the last erase frame in the log, so the test ties the report
  // to that frame's result instead of a fixed number.
  EXPECT_EQ(reports.back().errCode, device.FramesWithCommand(emu::kEraseBlock).back()->result);
  EXPECT_EQ(reports.back().strInfo, kFailed);
  // One block of three was erased, 65536 of 196608 bytes, which is cut to 33.
  EXPECT_EQ(percentsOf(reports, "Erasing ..."), (std::vector<double>{33}));
  // An erase that didn't complete must not be followed by writes, and protection is restored on
  // this way out as well.
  EXPECT_TRUE(framesTo(kSendingFpga, emu::kFlashWrite).empty());
  EXPECT_TRUE(card.fpgaFlash.writeProtected());
}

TEST_F(SenderUpgradeTest, FailedProtectOffErasesNothing) {
  emu::EmulatedSendingCard& card = cardOfType(16);
  // Only the first protect-off frame fails, with a code chosen here so that it can be recognised
  // in the final report.
  device.InjectFault(emu::Fault::TransportError, 0, 1, emu::kProtectOff, 1117);
  const std::vector<WorkReport> reports = fpga(file(pattern(5000)));
  EXPECT_EQ(reports.back(), WorkReport::ended(1117, kFailed));
  // While protection could not be lifted, neither erase nor write may be sent.
  EXPECT_TRUE(erases().empty());
  EXPECT_TRUE(framesTo(kSendingFpga, emu::kFlashWrite).empty());
  EXPECT_TRUE(card.fpgaFlash.writeProtected());
}

// Each refusal has its own code: 6 for an empty file, 3 for one that can't be found, 53 for a card
// whose type has no known FPGA window. The MCU path has no case with 53.
TEST_F(SenderUpgradeTest, WrongFilesAndCardsAreRefusedBeforeTheCardChanges) {
  struct Case {
    const char* what;
    bool toMcu;
    int type;
    const char* model;
    // QByteArray("") is empty but not null, while QByteArray() is null; isNull below tells the
    // empty file from the missing one.
    QByteArray contents;  // null: no file at all
    int code;
  };
  const Case cases[] = {
      {"empty FPGA file", false, 16, nullptr, QByteArray(""), 6},
      {"FPGA file missing", false, 16, nullptr, QByteArray(), 3},
      {"type outside the table", false, 130, nullptr, pattern(100), 53},
      {"a product the core does not know", false, 16, "P4-N19X", pattern(100), 53},
      {"empty MCU file", true, 16, nullptr, QByteArray(""), 6},
      {"MCU file missing", true, 16, nullptr, QByteArray(), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    device.sendingCards().clear();
    emu::EmulatedSendingCard& card = cardOfType(c.type);
    // The model changes after the scan in cardOfType, so the refusal shows that the upgrade goes
    // by what the card says now.
    if (c.model) card.SetModel(c.model);
    const QString path = c.contents.isNull() ? dir.filePath("missing.bin") : file(c.contents);
    const std::vector<WorkReport> reports = c.toMcu ? mcu(path) : fpga(path);
    EXPECT_EQ(reports.back(), WorkReport::ended(c.code, kFailed));
    EXPECT_EQ(changingFrames(), 0);
  }
}

// A program file that opens and tells its whole size, but whose reads fail
// once `readable` bytes have come: a failing disk, or a file cut short by
// another program while it is read.
class FailingImage : public QIODevice {
 public:
  // The device opens itself, so whoever receives it from the opener can read at once. In the
  // initialisers the outer names are the members and the inner ones the parameters.
  FailingImage(QByteArray contents, qint64 readable)
      : contents(std::move(contents)), readable(readable) {
    open(QIODevice::ReadOnly);
  }
  bool isSequential() const override { return false; }
  // Tells the full length although fewer bytes will come, so a check of the size alone can't
  // notice the failure.
  qint64 size() const override { return contents.size(); }

 protected:
  // Hands out at most what is left of readable, then reports an error with -1. With readable at
  // 3000, a first request for 4096 gives 3000 bytes and the next gives -1. The position only moves
  // forward and ignores seeks, so the image must be read once from front to back.
  qint64 readData(char* data, qint64 maxSize) override {
    const qint64 n = std::min(maxSize, readable - served);
    if (n <= 0) return -1;
    std::memcpy(data, contents.constData() + served, static_cast<size_t>(n));
    served += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray contents;
  qint64 readable;
  qint64 served = 0;
};

// The whole file has to be read before the first changing frame. The padding case breaks off 0x100
// bytes past the window, when all that would be written has already come, and is refused all the
// same. The MCU case fails after 1024 bytes, just where a first chunk would be complete.
TEST_F(SenderUpgradeTest, AFileThatCannotBeReadWholeEndsWith4BeforeTheCardChanges) {
  struct Case {
    const char* what;
    bool toMcu;
    QByteArray contents;
    qint64 readable;
  };
  const Case cases[] = {
      {"FPGA image inside the window", false, pattern(5000), 3000},
      {"FPGA padding past the window", false, pattern(0xD0000) + QByteArray(0x20000, char(0xFF)),
       0xD0000 + 0x100},
      {"MCU image", true, pattern(1500), 1024},
  };
  // Resets the opener on every way out of the test, a fatal assertion included. The lambda set
  // below holds references to loop locals and must not outlive them.
  const struct Restore {
    ~Restore() { upgrade::setImageOpener({}); }
  } restore;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    emu::EmulatedSendingCard& card = cardOfType(16);
    QStringList opened;
    // Takes the place of opening the file; no program.bin exists on disk in this test.
    upgrade::setImageOpener([&](const QString& path) {
      opened << path;
      return std::make_unique<FailingImage>(c.contents, c.readable);
    });
    const QString path = dir.filePath("program.bin");
    const std::vector<WorkReport> reports = c.toMcu ? mcu(path) : fpga(path);
    // Exactly one opening: the image that was checked is also the one that would be sent, with no
    // second read from disk.
    EXPECT_EQ(opened, QStringList{path});
    EXPECT_EQ(reports.back(), WorkReport::ended(4, kFailed));
    EXPECT_EQ(changingFrames(), 0);
    EXPECT_TRUE(card.fpgaFlash.writeProtected());
    device.sendingCards().clear();
  }
}

// Too large is no format error: the refusal says what the card takes (the
// FPGA window of a type 16 card, the MCU's 24-bit reach).
TEST_F(SenderUpgradeTest, AFileLargerThanTheCardTakesIsToldSoBeforeTheCardChanges) {
  struct Case {
    const char* what;
    bool toMcu;
    qint64 size;           // a sparse file of zeros; 0: the window and 10 bytes more
    const char* accepted;  // bytes the card takes
  };
  const Case cases[] = {
      {"FPGA data past the window", false, 0, "851968"},
      {"FPGA file of 100 MiB", false, qint64(100) << 20, "851968"},
      {"MCU file one byte past the reach", true, (qint64(1) << 24) + 1, "16777216"},
      {"MCU file of 100 MiB", true, qint64(100) << 20, "16777216"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    device.sendingCards().clear();
    cardOfType(16);
    QString path;
    // Ten pattern bytes follow the window. None of them is 0xFF, so they count as data, unlike the
    // padding that an earlier test shows to be accepted.
    if (c.size == 0) {
      path = file(pattern(0xD0000) + pattern(10));
    } else {
      path = dir.filePath("huge.bin");
      QFile huge(path);
      ASSERT_TRUE(huge.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_TRUE(huge.resize(c.size));  // sparse: nothing is written
    }
    const std::vector<WorkReport> reports = c.toMcu ? mcu(path) : fpga(path);
    // The limit stands in the message in bytes: 0xD0000 is 851968 and 2 to the power of 24 is
    // 16777216. The MCU file one byte longer is the smallest that must be refused.
    EXPECT_EQ(reports.back(),
              WorkReport::ended(upgrade::kTooLarge,
                                kFailed + "\nThe file is larger than the card takes: at most " +
                                    c.accepted + " bytes."));
    EXPECT_EQ(changingFrames(), 0);
  }
}

TEST_F(SenderUpgradeTest, McuWritesTheImageBetweenControlValues) {
  FakeProgramClock clock;
  // Installed before the upgrade starts, so the pause goes to the fake clock, where it can be
  // checked.
  ScopedProgramClock useClock(clock);
  emu::EmulatedSendingCard& card = cardOfType(16);
  const QByteArray image = pattern(1500, 11);
  const std::vector<WorkReport> reports = mcu(file(image));
  const std::vector<WorkReport> expected = {
      WorkReport::start(QString()),
      WorkReport::running("Upgrading ...", 1024 * 100.0 / 1500),
      WorkReport::running("Upgrading ...", 100),
      WorkReport::ended(0, kSuccess),
  };
  EXPECT_EQ(reports, expected);
  // Value 1 goes out before the first chunk, 0 and 2 after the last. The tests that break off
  // midway therefore expect only the 1.
  EXPECT_EQ(controlValues(), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(clock.takeSleeps(), std::vector<int>{200});
  std::vector<uint8_t> flash = bytesOf(image);
  // The image goes out in chunks of 1024 bytes, so 1500 bytes take two, and the 548 bytes left in
  // the second must read 0xFF.
  flash.resize(2048, 0xFF);
  EXPECT_EQ(card.mcuFlash.Read(0, 2048), flash);
  EXPECT_EQ(card.mcuFlash.Read(2048, 1024), std::vector<uint8_t>(1024, 0xFF));
}

TEST_F(SenderUpgradeTest, McuMismatchIsToldOnceAndSendsNoFurtherControl) {
  emu::EmulatedSubSenderCard& card = emu::AddEmulatedSubSenderCard(device, 0, 16, 1);
  ASSERT_EQ(api.scanLedSystem(), 1);
  device.ClearLog();
  const std::vector<WorkReport> reports = mcu(file(pattern(3000)), [&](const WorkReport& r, int) {
    // Set at the report for the first chunk, 1024 of 3000 bytes, so the second of three chunks
    // fails its comparison.
    if (r.strInfo == "Upgrading ...") card.flashReadDiffersOn = 0;
    return false;
  });
  const std::vector<WorkReport> expected = {
      WorkReport::start(QString()),
      WorkReport::running("Upgrading ...", 1024 * 100.0 / 3000),
      WorkReport::ended(1106, kFailed),
  };
  EXPECT_EQ(reports, expected);
  // After a mismatch neither 0 nor 2 may follow, as those belong to a completed image.
  EXPECT_EQ(controlValues(), std::vector<int>{1});
}

// The table needs no device. Parts of known names must not match: "GH70" lies inside "tv-gh700",
// and "Bra-ZBQ" ends in a known name.
TEST(FpgaWindowTable, TypeTextMatchedWholeIgnoringCase) {
  struct Case {
    const char* type;
    bool known;
    uint32_t start, size;
  };
  const Case cases[] = {
      {"P8-K13", true, 0x440000, 0x440000},
      {"p8-n11", true, 0x440000, 0x440000},
      {"P2-11", true, 0, 0x300000},
      {"tv-gh700", true, 0, 0xD0000},
      {"ZBQ", true, 0, 0xD0000},
      {"GH70", false, 0, 0},
      {"P4-N19X", false, 0, 0},
      {"Bra-ZBQ", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::optional<upgrade::FpgaWindow> window = upgrade::fpgaWindowFor(c.type);
    ASSERT_EQ(window.has_value(), c.known);
    // An unknown type has no window at all, so start and size are compared only for known ones.
    if (window) {
      EXPECT_EQ(window->start, c.start);
      EXPECT_EQ(window->size, c.size);
    }
  }
}

// The warning about an incomplete program is due only once flash has been erased or written.
// Before that, a cancel ends with an empty text, even in the MCU case where control value 1 has
// already gone out.
TEST_F(SenderUpgradeTest, CancelInEachPhase) {
  const QString warning = SenderConfigPageWorkObj::incompleteWarning();
  struct Case {
    const char* phase;
    bool toMcu;
    qint64 size;
    // Fixes the moment of the cancel: 3.125 is the first of 32 chunks in 131072 bytes, hence 16
    // frames of 256 bytes and both blocks erased.
    WorkReport cancelAt;  // the report after which Cancel is pressed
    size_t erases;
    size_t writeFrames;  // 256 bytes each (FPGA), 1024 (MCU)
    QString told;
  };
  const Case cases[] = {
      {"before the first erase", false, 131072, WorkReport::start("Erasing ..."), 0, 0, QString()},
      {"during the erase", false, 131072, WorkReport::running("Erasing ...", 50), 1, 0, warning},
      {"during the write", false, 131072, WorkReport::running("Writing ...", 3.125), 2, 16,
       warning},
      {"before the first MCU chunk", true, 3000, WorkReport::start(QString()), 0, 0, QString()},
      {"during the MCU chunks", true, 3000,
       WorkReport::running("Upgrading ...", 1024 * 100.0 / 3000), 0, 1, warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    device.sendingCards().clear();
    emu::EmulatedSendingCard& card = cardOfType(16);
    const QString path = file(pattern(c.size));
    const WorkReport at = c.cancelAt;
    const auto cancel = [at](const WorkReport& r, int) { return r == at; };
    const std::vector<WorkReport> reports = c.toMcu ? mcu(path, cancel) : fpga(path, cancel);
    EXPECT_EQ(reports.back(), WorkReport::cancelled(c.told));
    for (const WorkReport& r : reports) EXPECT_NE(r.strInfo, kSuccess);
    EXPECT_EQ(erases().size(), c.erases);
    // The step under way is finished and no further one begins, so the frame count is that of
    // whole chunks.
    EXPECT_EQ(framesTo(c.toMcu ? kSendingMcu : kSendingFpga, emu::kFlashWrite).size(),
              c.writeFrames);
    if (c.toMcu) {
      EXPECT_EQ(controlValues(), std::vector<int>{1});  // neither 0 nor 2
    } else {
      // A cancelled FPGA upgrade restores the protection as its last frame, even when it was
      // stopped before the first erase.
      EXPECT_TRUE(card.fpgaFlash.writeProtected());
      EXPECT_EQ(device.log().back().frame.command, emu::kProtectOn);
    }
  }
}

}  // namespace
