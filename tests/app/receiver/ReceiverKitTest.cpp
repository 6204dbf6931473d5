// The receiving-card page's pure kit: the cabinet rules and load limits,
// the module texts and default file name, the export record and its
// recorder, and the guard that lends the recorder the transport.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>
#include <vector>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "pages/receiver/CabinetRules.h"
#include "pages/receiver/ModuleTexts.h"
#include "pages/shared/CommandStreamRecorder.h"

namespace {

// Checks the helpers by value, mostly with tables whose rows give the inputs and the expected
// result. The recorder tests feed frames in between open and commit, then read the file back from
// a temporary folder and compare its bytes. The last test registers a transport, lays a
// RecorderBinding over it and looks at the core's registration during and after. That registration
// belongs to the shared RyxCoreAPI instance, so the fixture saves it first and puts it back at the
// end.
TEST(CabinetRules, WidthRulesInOrderWithTheirTips) {
  // Rows with two faults settle which rule speaks first: split 0 with module width 0 reports the
  // split. Both zeros have to be caught before a remainder is taken, since dividing an int by zero
  // is undefined. A width equal to the limit passes, and 192 fails on module width 128 because 64
  // is left over.
  const struct {
    int width, limit, split, moduleWidth;
    bool holds;
    const char* tip;
  } cases[] = {
      {192, 1024, 1, 64, true, "Current width complies with setting rules!"},
      {192, 1024, 1, 128, false, "Current width is not an integer multiple of module width!"},
      {256, 1024, 3, 128, false, "Current width is not an integer multiple of split num!"},
      {384, 1024, 3, 128, true, "Current width complies with setting rules!"},
      {512, 512, 1, 128, true, "Current width complies with setting rules!"},
      {513, 512, 1, 128, false, "Current width exceeds the loading limit!"},
      // The limit rule comes before the others.
      {513, 512, 0, 0, false, "Current width exceeds the loading limit!"},
      {256, 1024, 0, 128, false, "Current split num is invalid!"},
      {256, 1024, -1, 128, false, "Current split num is invalid!"},
      {256, 1024, 0, 0, false, "Current split num is invalid!"},
      {256, 1024, 2, 0, false, "Module width is 0, please check the module information!"},
      // An unreadable limit reads as 0.
      {1, 0, 1, 1, false, "Current width exceeds the loading limit!"},
  };
  for (const auto& c : cases) {
    const cabinet::RuleVerdict v = cabinet::checkBoxWidth(c.width, c.limit, c.split, c.moduleWidth);
    EXPECT_EQ(v.holds, c.holds) << c.width << " " << c.split << " " << c.moduleWidth;
    EXPECT_EQ(v.tip, QString::fromUtf8(c.tip)) << c.width << " " << c.split << " " << c.moduleWidth;
  }
}

TEST(CabinetRules, HeightRulesInOrderWithTheirTips) {
  // Height has no split rule. 48 on a module height of 32 leaves 16 and fails; the last row breaks
  // both the limit and the zero rule, and the limit is reported.
  const struct {
    int height, limit, moduleHeight;
    bool holds;
    const char* tip;
  } cases[] = {
      {48, 1024, 16 * 2, false, "Current height is not an integer multiple of module height!"},
      {64, 1024, 16 * 2, true, "Current height complies with setting rules!"},
      {64, 64, 32, true, "Current height complies with setting rules!"},
      {65, 64, 1, false, "Current height exceeds the loading limit!"},
      {64, 1024, 0, false, "Module height is 0, please check the module information!"},
      {65, 64, 0, false, "Current height exceeds the loading limit!"},
  };
  for (const auto& c : cases) {
    const cabinet::RuleVerdict v = cabinet::checkBoxHeight(c.height, c.limit, c.moduleHeight);
    EXPECT_EQ(v.holds, c.holds) << c.height << " " << c.moduleHeight;
    EXPECT_EQ(v.tip, QString::fromUtf8(c.tip)) << c.height << " " << c.moduleHeight;
  }
}

TEST(CabinetRules, LimitStyleIsGreyMediumOrRedBold) {
  // These declarations stand in the QLabel rule and again in the QToolTip rule, which is why the
  // failed style must hold its red and bold twice.
  const QString block = QStringLiteral(
      "\tcolor: #333333;\n\tfont-size: 13px;\n\tfont-style: normal;\n\tfont-weight: Medium;\n"
      "\tfont-family: 'Microsoft YaHei UI';\n");
  EXPECT_EQ(
      cabinet::limitStyleSheet(true),
      QStringLiteral("QLabel {\n") + block +
          QStringLiteral("}\nQToolTip {\n\tpadding: 6px;\n\tborder-width: 1px;\n\tborder-style: "
                         "solid;\n\tborder-color: #CACACA;\n\tbackground-color: #FFFFFF;\n") +
          block + QStringLiteral("}"));
  const QString failed = cabinet::limitStyleSheet(false);
  EXPECT_EQ(failed.count(QStringLiteral("\tcolor: #FF0000;")), 2);
  EXPECT_EQ(failed.count(QStringLiteral("\tfont-weight: Bold;")), 2);
  EXPECT_FALSE(failed.contains(QStringLiteral("#333333")));
}

TEST(CabinetRules, LoadLimitsTurnWithTheCabinet) {
  // At 90 and 270 degrees the width is held against maxHeight and the height against maxWidth; 0,
  // 180 and the odd 45 compare them straight. So 512x256 fits limits of 256x512 at 90 but not at
  // 0, where 512 exceeds 256. The rows with 257 and 513 exceed a limit by one.
  const struct {
    int width, height, maxWidth, maxHeight, degree;
    bool passes;
  } cases[] = {
      {512, 256, 256, 512, 0, false},  {512, 256, 256, 512, 90, true},
      {512, 256, 256, 512, 270, true}, {512, 256, 256, 512, 180, false},
      {256, 512, 256, 512, 0, true},   {257, 512, 256, 512, 0, false},
      {256, 513, 256, 512, 0, false},  {512, 256, 256, 512, 45, false},
      {512, 257, 256, 512, 90, false}, {513, 256, 256, 512, 270, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cabinet::checkLoadLimits(c.width, c.height, c.maxWidth, c.maxHeight, c.degree),
              c.passes)
        << c.width << "x" << c.height << " at " << c.degree;
  }
}

TEST(ModuleTexts, TypeScanSizeAndBrightness) {
  // The index is the type code; 2, 3, 10 and 11 have no text and give an empty string.
  const char* const types[] = {"Parallel",
                               "R-Z Code",
                               "",
                               "",
                               "3 color 16 dot serial",
                               "3 color 12 dot serial",
                               "3 color 8 dot serial",
                               "3 color 4 dot serial",
                               "3 color 2 dot serial",
                               "3 color 1 dot serial",
                               "",
                               ""};
  for (int type = 0; type < 12; ++type)
    EXPECT_EQ(module_texts::moduleTypeText(type), QString::fromLatin1(types[type])) << type;
  // QString's == treats null and empty as equal, so either would pass here.
  EXPECT_EQ(module_texts::moduleTypeText(255), QString());
  EXPECT_EQ(module_texts::scanModeText(1), QStringLiteral("Static"));
  EXPECT_EQ(module_texts::scanModeText(16), QStringLiteral("16 Scan"));
  EXPECT_EQ(module_texts::moduleSizeText(64, 16, 2), QStringLiteral("64 * 32"));
  EXPECT_EQ(module_texts::yesNoText(true), QStringLiteral("Yes"));
  EXPECT_EQ(module_texts::yesNoText(false), QStringLiteral("No"));
  // The percentage keeps one decimal even when it is zero: 0.3333 is 33.33 percent and shows as
  // 33.3.
  const struct {
    float ratio;
    const char* text;
  } ratios[] = {{0.875f, "87.5"}, {1.0f, "100.0"}, {0.0f, "0.0"}, {0.3333f, "33.3"}};
  for (const auto& r : ratios)
    EXPECT_EQ(module_texts::brightnessPercentText(r.ratio), QString::fromLatin1(r.text));
}

TEST(ModuleTexts, DefaultSaveNameNamesChipDecoderAndModule) {
  StructBoardParam board{};
  board.width = 64;
  board.scanNum = 16;
  board.breakNum = 2;
  board.icType = 128;
  board.mosType = 0;
  EXPECT_EQ(module_texts::defaultSaveFileName(board),
            QStringLiteral("Generic-74HC138-64w-16s-2z.disp"));
  board.icType = 9999;  // no chip has this code
  board.mosType = 2;
  // An unknown chip leaves its part empty but keeps the hyphen after it, while the decoder part
  // still follows mosType.
  EXPECT_EQ(module_texts::defaultSaveFileName(board),
            QStringLiteral("-ICN2012_2013-64w-16s-2z.disp"));
}

// The iterators are char pointers, which don't convert to uint8_t, so the braces pick the range
// constructor and not a two-element list. Bytes from 0x80 up become their unsigned values.
std::vector<uint8_t> bytesOf(const QByteArray& a) { return {a.begin(), a.end()}; }

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(UDiskPacketRecord, HeaderIsLittleEndianThenTheFrame) {
  // A length of 300 is 0x012C and needs both length bytes, so a swapped or cut length would show.
  // The pattern wraps at 256: 37 * 7 = 259 is stored as 3.
  std::vector<uint8_t> frame(300);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i * 7);
  const QByteArray record = encodeUDiskPacketRecord(0x1234, 3, frame.data(), 300);
  ASSERT_EQ(record.size(), 306);
  const std::vector<uint8_t> head(record.begin(), record.begin() + 6);
  // Three 16-bit fields, low byte first: 0x1234 gives 34 12, the 3 gives 03 00, and the length
  // gives 2C 01.
  EXPECT_EQ(head, (std::vector<uint8_t>{0x34, 0x12, 0x03, 0x00, 0x2C, 0x01}));
  EXPECT_EQ(std::vector<uint8_t>(record.begin() + 6, record.end()), frame);
  EXPECT_EQ(bytesOf(encodeUDiskPacketRecord(0xFFFF, 0x0108, nullptr, 0)),
            (std::vector<uint8_t>{0xFF, 0xFF, 0x08, 0x01, 0x00, 0x00}));
}

TEST(CommandStreamRecorder, CountsRecordsSkipsRepliesAndRefusesLongFrames) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("stream.bin"));
  CommandStreamRecorder recorder(path);
  ASSERT_TRUE(recorder.open());
  const uint8_t frame[3] = {0xA1, 0xB2, 0xC3};
  uint8_t reply[8] = {};
  // No user data, and requests that wait for a reply, leave no record.
  EXPECT_EQ(CommandStreamRecorder::recordPacket(frame, 3, nullptr, 0, 3, 0, nullptr), 0);
  EXPECT_EQ(CommandStreamRecorder::recordPacket(frame, 3, reply, 8, 3, 0, &recorder), 0);
  EXPECT_EQ(recorder.packetCount(), 0u);
  // The counter runs through its 16 bits and wraps.
  for (int i = 0; i < 65537; ++i)
    ASSERT_EQ(CommandStreamRecorder::recordPacket(frame, 3, nullptr, 0, 1, 5, &recorder), 0) << i;
  const std::vector<uint8_t> longest(kMaxRecordedFrame, 0x5A);
  EXPECT_EQ(recorder.record(longest.data(), kMaxRecordedFrame, 0, 3), 0);
  EXPECT_EQ(recorder.firstError(), 0);
  ASSERT_TRUE(recorder.commit());

  const QByteArray file = readAll(path);
  // A short record takes 6 header bytes and 3 frame bytes. The longest frame is 0x7FFF bytes, as
  // its header below shows, so the file has 589833 + 6 + 32767 = 622606 bytes.
  ASSERT_EQ(file.size(), 65537 * 9 + 6 + kMaxRecordedFrame);
  // The stride of 9 holds only for the 65537 short records, so the index must not go above 65536.
  // The casts come before the shift because a plain char may be negative and would spread its sign
  // bits.
  const auto counterAt = [&file](int record) {
    return uint8_t(file[record * 9]) | uint8_t(file[record * 9 + 1]) << 8;
  };
  EXPECT_EQ(counterAt(0), 0);
  EXPECT_EQ(counterAt(1), 1);
  EXPECT_EQ(counterAt(65535), 65535);
  EXPECT_EQ(counterAt(65536), 0);
  // The second field is the 1 given as recordPacket's fifth argument; the 5 after it doesn't
  // appear in the record.
  EXPECT_EQ(bytesOf(file.mid(9, 9)),
            (std::vector<uint8_t>{0x01, 0x00, 0x01, 0x00, 0x03, 0x00, 0xA1, 0xB2, 0xC3}));
  // The longest frame keeps the exact format: counter 65537 mod 65536.
  EXPECT_EQ(bytesOf(file.mid(65537 * 9, 6)),
            (std::vector<uint8_t>{0x01, 0x00, 0x03, 0x00, 0xFF, 0x7F}));
}

TEST(CommandStreamRecorder, OversizedFrameFailsTheWholeFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("stream.bin"));
  {
    // The block closes this file before the recorder opens the same path, so the old content is on
    // disk by then.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous");
  }
  CommandStreamRecorder recorder(path);
  ASSERT_TRUE(recorder.open());
  const uint8_t small[2] = {1, 2};
  EXPECT_EQ(recorder.record(small, 2, 0, 3), 0);
  const std::vector<uint8_t> tooLong(kMaxRecordedFrame + 1, 0);
  EXPECT_EQ(recorder.record(tooLong.data(), kMaxRecordedFrame + 1, 0, 3),
            CommandStreamRecorder::kFrameTooLong);
  // Later frames are refused with the first error; nothing reaches the file.
  EXPECT_EQ(recorder.record(small, 2, 0, 3), CommandStreamRecorder::kFrameTooLong);
  // Only the frame accepted before the failure counts.
  EXPECT_EQ(recorder.packetCount(), 1u);
  EXPECT_FALSE(recorder.commit());
  // The number itself is pinned here; the checks by name would still pass if the constant changed.
  EXPECT_EQ(recorder.firstError(), 1101);
  // A refused commit leaves the earlier file as it was.
  EXPECT_EQ(readAll(path), QByteArray("previous"));
}

TEST(CommandStreamRecorder, FileInAMissingFolderDoesNotOpen) {
  QTemporaryDir dir;
  CommandStreamRecorder recorder(dir.filePath(QStringLiteral("missing/stream.bin")));
  EXPECT_FALSE(recorder.open());
}

class RecorderBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Vantor_GetConfCallback(api.handle(), &savedCallback, &savedUser, &savedMode);
  }
  void TearDown() override { api.setConfCallback(savedCallback, savedUser, savedMode); }

  struct Binding {
    TransferCallback callback = nullptr;
    void* user = nullptr;
    uint8_t mode = 0;
  };
  // Reads the registration from the core and not from link, so the test sees what the core would
  // really call.
  Binding core() const {
    Binding b;
    Vantor_GetConfCallback(api.handle(), &b.callback, &b.user, &b.mode);
    return b;
  }

  RyxCoreAPI& api = RyxCoreAPI::instance();
  DataInteractionService link{[] { return AppSettingsData{}; }, usb::makeLibusbBackend()};
  // Has to be declared before recorder, whose initialiser asks it for a path; the folder then also
  // outlives the recorder.
  QTemporaryDir dir;
  CommandStreamRecorder recorder{dir.filePath(QStringLiteral("stream.bin"))};

 private:
  TransferCallback savedCallback = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
};

TEST_F(RecorderBindingTest, InstallsTheRecorderSendOnlyAndRestoresOnEveryWayOut) {
  // Only its address matters, as a user pointer the test can recognise.
  int other = 0;
  // While bound, the mode gains bit 0x80; afterwards that bit is expected to be clear. So 0x13
  // turns into 0x93 and back, while 0x90 stays 0x90 during the binding and comes back as 0x10.
  const struct {
    uint8_t mode;
    bool throws;
  } cases[] = {{0x10, false}, {0x13, true}, {0x03, false}, {0x90, true}};
  for (const auto& c : cases) {
    link.setConfCallback(&DataInteractionService::dataIOCallback, &other, c.mode);
    try {
      // The binding lives inside the try block, so both the normal end and the throw destroy it
      // before the registration is read again below.
      const RecorderBinding binding(link, recorder);
      const Binding during = core();
      EXPECT_EQ(during.callback, &CommandStreamRecorder::recordPacket);
      EXPECT_EQ(during.user, &recorder);
      EXPECT_EQ(during.mode, c.mode | 0x80);
      if (c.throws) throw std::runtime_error("send failed");
    } catch (const std::runtime_error&) {
    }
    const Binding after = core();
    EXPECT_EQ(after.callback, &DataInteractionService::dataIOCallback);
    EXPECT_EQ(after.user, &other);
    EXPECT_EQ(after.mode, c.mode & 0x7F) << int(c.mode);
    TransferCallback kept = nullptr;
    void* keptUser = nullptr;
    uint8_t keptMode = 0;
    // The link's own view of the registration has to agree with the core's.
    link.getConfCallback(&kept, &keptUser, &keptMode);
    EXPECT_EQ(kept, &DataInteractionService::dataIOCallback);
    EXPECT_EQ(keptMode, c.mode & 0x7F);
  }
}

}  // namespace
