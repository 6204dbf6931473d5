// Records the receiving-card calls the job runner and the parameter service
// make, with their arguments and thread, and answers with set codes.
#pragma once

#include <QString>
#include <QThread>
#include <functional>
#include <mutex>
#include <vector>

#include "app/corelink/RevCardOps.h"

// Each recorded call goes through record(), which takes the mutex, and then answers from a public
// field the test sets; the write and save calls that take a Progress first play back the set
// reports. The mutex guards the call list alone, so answers, reports and hooks must be set before
// another thread starts calling, and lastCards read once its calls are over. No device is reached
// and the board and display records are left as they are, unless a hook changes them.
class FakeRevCardOps final : public RevCardOps {
 public:
  struct Call {
    QString name;
    std::vector<long long> args;
    QThread* thread = nullptr;
  };

  int writeRevCardParams_3(StructBoardParam* board, StructDispParam* disp, const SendTarget& target,
                           uint8_t portTable, const Progress& progress) override {
    // The order of args is what tests index into: here the send type is args[3] and the card count
    // args[7].
    record("writeRevCardParams_3",
           {ptr(board), ptr(disp), target.resetCoordinates, target.sendType, target.selector,
            target.displayIndex, portTable, target.cardCount()});
    // The record holds just the card count, so the list itself is copied here; the next addressed
    // call replaces it.
    lastCards.assign(target.cards.begin(), target.cards.end());
    return reportAndAnswer(progress);
  }
  int writeRevCardParams(StructBoardParam* board, StructDispParam* disp, uint8_t reset,
                         const Progress& progress) override {
    record("writeRevCardParams", {ptr(board), ptr(disp), reset});
    return reportAndAnswer(progress);
  }
  int writeRevCardParams_2(const Progress& progress) override {
    record("writeRevCardParams_2", {});
    return reportAndAnswer(progress);
  }
  int saveRevCardParams(const Progress& progress) override {
    record("saveRevCardParams", {});
    return reportAndAnswer(progress);
  }
  int saveDisplayBrightness(int brightness, int contrast, int colorTemperature) override {
    record("saveDisplayBrightness", {brightness, contrast, colorTemperature});
    // Brightness and gamma answer with codes of their own, so a test can fail one of them while
    // the other calls succeed.
    return brightnessCode;
  }
  int saveDisplayGamma(int gamma) override {
    record("saveDisplayGamma", {gamma});
    return gammaCode;
  }
  int changeRevDataPortOrder(StructDispParam* disp, const SendTarget& target) override {
    // With no reset flag and no port table, the positions differ from writeRevCardParams_3: the
    // send type is args[1] and the card count args[4].
    record("changeRevDataPortOrder",
           {ptr(disp), target.sendType, target.selector, target.displayIndex, target.cardCount()});
    lastCards.assign(target.cards.begin(), target.cards.end());
    return answer;
  }
  int readDispParamFromRev(int sender, int port, int card, StructBoardParam* board,
                           StructDispParam* disp) override {
    record("readDispParamFromRev", {sender, port, card, ptr(board), ptr(disp)});
    return answer;
  }
  int readConnInfoFromRev(int sender, int port, int card) override {
    record("readConnInfoFromRev", {sender, port, card});
    return answer;
  }
  int writeDriverReg(StructBoardParam* board, StructDispParam* disp) override {
    record("writeDriverReg", {ptr(board), ptr(disp)});
    // Once the hook is set, its result replaces answer for this call.
    return onWriteDriverReg ? onWriteDriverReg(board, disp) : answer;
  }
  int setDisplayChannelColorAll(int red, int green, int blue) override {
    record("setDisplayChannelColorAll", {red, green, blue});
    return answer;
  }
  void smartSetResult(StructBoardParam* board, StructDispParam* disp) override {
    record("smartSetResult", {ptr(board), ptr(disp)});
  }
  int rescan() override {
    record("rescan", {});
    // Runs after record() has released the mutex, so while a test holds the caller here,
    // takeCalls() still works and already shows the rescan.
    if (blockRescan) blockRescan();
    return sendingCards;
  }
  // Asked on the GUI thread, not recorded.
  int missingDeviceCode() override { return missing; }

  std::vector<Call> takeCalls() {
    std::lock_guard<std::mutex> hold(mutex);
    // Empties the list as it hands it over, so the next take shows just the calls made since this
    // one.
    return std::exchange(calls, {});
  }

  // Turns an address into a number that fits args; a test compares it with ptr() of its own object
  // to check which one was passed.
  static long long ptr(const void* p) {
    return static_cast<long long>(reinterpret_cast<intptr_t>(p));
  }

  int answer = 0;
  int brightnessCode = 0;
  int gammaCode = 0;
  int sendingCards = 0;
  // What the transport answers without a device; 0: a device is there.
  int missing = 0;
  // Progress reports the write and save calls make before answering.
  std::vector<std::pair<int, int>> reports;
  std::function<void()> blockRescan;
  // Sees the records at each driver-register write and gives its answer.
  std::function<int(StructBoardParam*, StructDispParam*)> onWriteDriverReg;
  // The card list of the last addressed write or port-order call.
  std::vector<long long> lastCards;

 private:
  void record(const char* name, std::vector<long long> args) {
    std::lock_guard<std::mutex> hold(mutex);
    // The thread noted is the caller's, which shows whether a call came from the GUI thread or a
    // worker.
    calls.push_back({QString::fromLatin1(name), std::move(args), QThread::currentThread()});
  }
  int reportAndAnswer(const Progress& progress) {
    // Reports run on the calling thread, in order, before the return: {{0, 50}, {0, 100}} gives
    // two callbacks and then answer, even when answer is an error code.
    if (progress)
      for (const auto& [status, percent] : reports) progress(status, percent);
    return answer;
  }

  std::mutex mutex;
  std::vector<Call> calls;
};
