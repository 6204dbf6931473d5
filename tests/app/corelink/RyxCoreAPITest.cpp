/*
 * Checks the wrapper around the core library at two levels. The static helpers for error texts,
 * paths, model names and the loop over displays are called directly with made-up values, so they
 * need no device and no instance. The progress and forwarding tests go through the one shared
 * RyxCoreAPI instance instead, where a stored function, work mode or frame rate outlives the call
 * that set it. Values set there are therefore read back at once.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <cstring>
#include <vector>

#include "app/corelink/RyxCoreAPI.h"

// The code stands in parentheses at the end of every text, for unlisted codes too, so 8, between
// the listed 7 and 50, still shows its number.
TEST(RyxCoreAPIErrorString, EveryCodeOfTheTable) {
  const std::pair<int, const char*> table[] = {
      {0, "Ok(0)."},
      {1, "XML instance create failed(1)."},
      {2, "File create failed(2)."},
      {3, "Open file failed(3)."},
      {4, "Read file failed(4)."},
      {5, "Write file failed(5)."},
      {6, "File format error(6)."},
      {7, "Invalid parameter(7)."},
      {50, "Invalid parameter for receiving card(50)."},
      {51, "No receiving card(51)."},
      {52, "Failed to create buffer for receiving card(52)."},
      {53, "Not meeting requirements for upgrade the receiving card(53)."},
      {54, "Verification failed for receiving card upgrade program(54)."},
      {55, "Error data format for receiving card's flash(55)."},
      {56, "Save data into receiving card's flash failed(56)."},
      {150, "No sending card(150)."},
      {151, "Verification failed for sending card upgrade program(151)."},
      {1100, "No communication object(1100)."},
      {1101, "Invalid parameter for communication(1101)."},
      {1102, "Failed to create buffer for communication(1102)."},
      {1103, "Failed to create communication event(1103)."},
      {1104, "Checksum of communication is error(1104)."},
      {1105, "Communication data error(1105)."},
      {1106, "Communication data check failed(1106)."},
      {1107, "No USB device(1107)."},
      {1108, "Failed to open USB(1108)."},
      {1109, "USB write error(1109)."},
      {1110, "USB read error(1110)."},
      {1111, "USB read none data(1111)."},
      {1112, "Failed to open serial port(1112)."},
      {1113, "Failed to configure serial port(1113)."},
      {1114, "Serial port write error(1114)."},
      {1115, "Serial port read error(1115)."},
      {1116, "Serial port read none data(1116)."},
      {1117, "Socket connection failed(1117)."},
      {1118, "Socket start error(1118)."},
      {1119, "Socket write error(1119)."},
      {1120, "Socket read error(1120)."},
      // Failures outside the table never read as success.
      {8, "Unknown error(8)."},
      {-1, "Unknown error(-1)."},
      {2000, "Unknown error(2000)."},
  };
  // The streamed code names the failing row, which the loop alone would not show.
  for (const auto& [code, text] : table) EXPECT_EQ(RyxCoreAPI::errorString(code), text) << code;
}

// The longest path taken is 1023 UTF-16 units, because index 1023 must hold the terminating zero.
// The buffer is filled with x first, so a zero found there was written by the conversion and not
// left over.
TEST(RyxCoreAPIPaths, FitWholeOrAreRefused) {
  CorePathBuffer buffer;
  buffer.fill(u'x');
  const QString fits = QString(1023, QChar(u'ä'));
  ASSERT_TRUE(RyxCoreAPI::toCorePath(fits, buffer));
  EXPECT_EQ(buffer[0], u'ä');
  EXPECT_EQ(buffer[1022], u'ä');
  EXPECT_EQ(buffer[1023], u'\0');

  // Non-Latin text crosses as UTF-16 units, surrogate pairs included.
  const QString mixed = QStringLiteral("/数据/\U0001F600.disp");
  // This text has 11 units, as the emoji takes two. The buffer still holds the longer path from
  // before, so the comparison below also fails unless a zero ends up at index 11.
  ASSERT_TRUE(RyxCoreAPI::toCorePath(mixed, buffer));
  EXPECT_EQ(std::u16string(buffer.data()), mixed.toStdU16String());

  buffer.fill(u'x');
  // One unit over the limit: 1024 letters would leave no room for the zero.
  EXPECT_FALSE(RyxCoreAPI::toCorePath(QString(1024, QChar(u'a')), buffer));
  EXPECT_EQ(buffer[0], u'x');  // nothing cut, nothing written
}

// The limit counts bytes, not characters, and it ends the text when no zero comes earlier.
TEST(RyxCoreAPIModelText, StopsAtZeroOrTheLimit) {
  char revInfo[64] = {};
  std::memset(revInfo, 'M', 40);  // a model that fills its 32 bytes and more
  EXPECT_EQ(RyxCoreAPI::modelText(revInfo, 32), QString(32, 'M'));

  char shortName[16] = "ABC";
  EXPECT_EQ(RyxCoreAPI::modelText(shortName, 16), "ABC");
  // The first three bytes form one UTF-8 character, so four bytes must become two characters.
  // Reading them as Latin-1 would give four.
  const char utf8[16] = "\xe5\x9e\x8bX";
  EXPECT_EQ(RyxCoreAPI::modelText(utf8, 16), QString::fromUtf8("型X"));
}

TEST(RyxCoreAPIModelText, SendingCardModelOrUnknown) {
  const char written[16] = {'A', 'B', 'C'};  // short, as the card leaves it
  const char nothing[16] = {};
  // Without a terminator in the array, the length of 16 alone keeps the read inside it.
  char full[16];
  std::memset(full, 'Q', sizeof full);
  EXPECT_EQ(RyxCoreAPI::sendingCardModel(0, written), "ABC");
  EXPECT_EQ(RyxCoreAPI::sendingCardModel(0, nothing), "unknown");
  // A failed read outweighs the text: the buffer holds ABC, yet code 150 gives unknown.
  EXPECT_EQ(RyxCoreAPI::sendingCardModel(150, written), "unknown");
  EXPECT_EQ(RyxCoreAPI::sendingCardModel(1117, nothing), "unknown");
  EXPECT_EQ(RyxCoreAPI::sendingCardModel(0, full), QString(16, 'Q'));
}

TEST(RyxCoreAPIDisplays, ApplyStopsAtTheFirstFailure) {
  std::vector<int> calls;
  // Builds a callback that notes each index it is given and returns the chosen result for index 1
  // alone.
  const auto record = [&](int result) {
    return [&, result](int index) {
      calls.push_back(index);
      return index == 1 ? result : 0;
    };
  };
  // With one display, index 1 is never reached, so the prepared failure 9 does not appear.
  EXPECT_EQ(RyxCoreAPI::applyToEachDisplay([] { return 1; }, record(9)), 0);
  EXPECT_EQ(calls, std::vector<int>{0});

  calls.clear();
  // Index 0 succeeds, index 1 returns 51, and that code comes back without index 2 being tried.
  EXPECT_EQ(RyxCoreAPI::applyToEachDisplay([] { return 3; }, record(51)), 51);
  EXPECT_EQ(calls, (std::vector<int>{0, 1}));

  calls.clear();
  EXPECT_EQ(RyxCoreAPI::applyToEachDisplay([] { return 0; }, record(9)), 0);
  EXPECT_TRUE(calls.empty());

  // The count is asked again after each display.
  calls.clear();
  // The first callback raises the count from 2 to 4, so indexes 2 and 3 are visited as well. A
  // count read once before the loop would end at index 1.
  int count = 2;
  EXPECT_EQ(RyxCoreAPI::applyToEachDisplay([&] { return count; },
                                           [&](int index) {
                                             calls.push_back(index);
                                             count = 4;
                                             return 0;
                                           }),
            0);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3}));
}

namespace {

// A stand-in for a long core operation: reports as the core does, from the
// thread that runs it.
int fakeOperation(ProgressCallback callback, void* user) {
  callback(0, 0, user);
  callback(0, 50, user);
  callback(0, 100, user);
  // The last report carries the same status that the function returns, so a test can tell the
  // final report from the plain 100 percent before it.
  callback(7, 100, user);
  return 7;
}

}  // namespace

TEST(RyxCoreAPIProgress, StoredFunctionReceivesEveryReport) {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  std::vector<std::pair<int, int>> reports;
  Qt::HANDLE reportThread = nullptr;
  const auto collect = [&](int status, int percent) {
    reports.emplace_back(status, percent);
    reportThread = QThread::currentThreadId();
  };

  // The operation runs on a worker: reports arrive there, not elsewhere.
  Qt::HANDLE workerThread = nullptr;
  int result = 0;
  // The worker alone writes result, reports and the thread ids, and the test reads them after
  // join, so they need no lock.
  std::thread worker([&] {
    workerThread = QThread::currentThreadId();
    result = api.withProgress(collect, fakeOperation);
  });
  worker.join();
  EXPECT_EQ(result, 7);
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 0}, {0, 50}, {0, 100}, {7, 100}}));
  EXPECT_EQ(reportThread, workerThread);

  // A second call replaces the first function; an empty one drops reports.
  std::vector<std::pair<int, int>> second;
  // This call runs on the test's own thread. Reports staying at four shows that the first function
  // is no longer reached.
  api.withProgress([&](int s, int p) { second.emplace_back(s, p); }, fakeOperation);
  EXPECT_EQ(reports.size(), 4u);
  EXPECT_EQ(second.size(), 4u);
  // Without a function the operation still runs and its result still comes back.
  EXPECT_EQ(api.withProgress(nullptr, fakeOperation), 7);
  EXPECT_EQ(second.size(), 4u);
  // Calls the trampoline by hand with the instance as its user pointer. The function stored last
  // is empty, so the report must vanish and not reach the one that fills second.
  RyxCoreAPI::progressTrampoline(0, 10, &api);
  EXPECT_EQ(second.size(), 4u);
}

TEST(RyxCoreAPIWrappers, ForwardWithTheContextHandle) {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  ASSERT_NE(api.handle(), nullptr);
  EXPECT_EQ(api.handle(), Vantor_Init());  // the library's one context

  EXPECT_EQ(api.setWorkMode(2), 2);
  // The mode passed here is 0, yet 2 comes back, so the value set through the wrapper is still in
  // force.
  EXPECT_EQ(Vantor_SetWorkMode(nullptr, 0), 2);  // a null handle only reads
  api.setSrcFrameRate(75.0f);
  EXPECT_FLOAT_EQ(api.getSrcFrameRate(), 75.0f);
  api.setSrcFrameRate(60.0f);

  // Only the low byte of the flag crosses.
  EXPECT_EQ(api.setLightOrderProcFront(0x101), 1);
  EXPECT_TRUE(api.isLightOrderProcFront());
  // 0x100 is not zero as an int, but its low byte is, so the call clears the flag that 0x101 has
  // just set.
  EXPECT_EQ(api.setLightOrderProcFront(0x100), 0);
  EXPECT_FALSE(api.isLightOrderProcFront());
}
