// Everything the program asks of the core library outside a single display
// passes here: the library is opened once per process, each call gets the
// context handle and the lock, the C progress callback reaches a
// std::function, and result codes become messages.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "app/corelink/SendTarget.h"
#include "app/device/LinkOutcomes.h"
#include "vantor/Vantor.h"

// A zero-terminated UTF-16 path as the core's file exports take it.
using CorePathBuffer = std::array<char16_t, 1024>;

class RyxCoreAPI : public QObject {
  Q_OBJECT

 public:
  using ProgressFunction = std::function<void(int status, int percent)>;

  // Opens the core library on first use; it is closed at process exit.
  static RyxCoreAPI& instance();
  ~RyxCoreAPI() override;

  // Direct calls with the context go through run() like the wrapper's own.
  CoreContext* handle() const { return context; }

  // ---- One caller at a time ----
  // The core library is not re-entrant, so every call of this class and of
  // DisplayRef into it holds one lock. The lock is recursive: a progress or
  // transport callback running inside a call on that thread may call back in
  // here. A worker's long job (a save takes seconds) holds it throughout.

  // Runs call holding the lock, waiting for it first; returns call's result.
  // Its frames are one command to the device (or part of the one running),
  // weighed once the lock is let go.
  template <typename Call>
  decltype(auto) run(Call&& call) {
    LinkCommand command;
    std::lock_guard<std::recursive_mutex> hold(libraryLock);
    return call();
  }
  // Runs call only when the lock is free (or already this thread's) and
  // answers whether it ran. The GUI thread uses it for what it must do while
  // a job may be running, such as a plug event, and tries again later
  // instead of blocking behind the job.
  template <typename Call>
  bool tryRun(Call&& call) {
    LinkCommand command;
    std::unique_lock<std::recursive_mutex> hold(libraryLock, std::try_to_lock);
    if (!hold.owns_lock()) return false;
    call();
    return true;
  }

  // The program's own result of a device job that found no device and was
  // not started; no code of the core's or of a transport's takes it.
  static constexpr int kNoDeviceConnected = -2;

  static QString errorString(int code);

  // Fills buffer with path and a terminating zero. A path that does not fit
  // is refused (false): cutting it would name another file.
  static bool toCorePath(const QString& path, CorePathBuffer& buffer);

  // Decodes a zero-terminated UTF-8 model name, reading at most maxBytes
  // even when no terminator is present.
  static QString modelText(const char* buffer, int maxBytes);

  // A sending card's model from its zero-preset 16-byte buffer: "unknown"
  // when the call failed or wrote nothing, so that a short name the card
  // left unterminated is never mixed with a preset text.
  static QString sendingCardModel(int result, const char (&buffer)[16]);

  // Runs apply for display 0, then 1 and on, as long as displayCount (asked
  // anew before each) is larger; the first failing result ends the walk.
  static int applyToEachDisplay(const std::function<int()>& displayCount,
                                const std::function<int(int index)>& apply);

  // The progress wrappers: stores fn (replacing the previous one) and runs
  // call with the trampoline and this object as user data.
  template <typename Call>
  int withProgress(ProgressFunction fn, Call&& call) {
    return run([&] {
      progress = std::move(fn);
      return call(&RyxCoreAPI::progressTrampoline, static_cast<void*>(this));
    });
  }
  static void progressTrampoline(int status, int percent, void* user);

  // ---- Initialisation and library-wide settings ----
  int setWorkMode(int mode);
  void setSrcFrameRate(float rate);
  float getSrcFrameRate();
  int setLightOrderProcFront(int flag);
  bool isLightOrderProcFront();

  // ---- Transport ----
  void setConfCallback(TransferCallback callback, void* user, uint8_t mode);

  // ---- Sending cards ----
  // Also keeps the count in sendingCardCount.
  int scanLedSystem();
  void addVirtualTransSoc();
  // Appends the card's model, or "unknown" when the call fails or the card
  // names none, to model.
  int transGetInfo(int card, QString& model, uint8_t* fpgaMajor, uint8_t* fpgaMinor,
                   uint8_t* mcuMajor, uint8_t* mcuMinor);
  // How many net ports the card has, or 0 if it does not say (a failed call
  // also answers 0: its code is not kept).
  int transGetPortCount(int card);
  // The configuration words read as signed 16-bit values.
  int transGetConf(int card, int16_t* word0, int16_t* word1, int16_t* word2, int16_t* word3);
  int transSetCardResolution(int card, int width, int height, int rate);
  int transGetCardResolution(int card, int* width, int* height, int* rate);
  int transFlashProtectOff(int card);
  int transFlashProtectOn(int card);
  int transFlashErase(int card, uint32_t flashAddress, char kind);
  int transFlashWrite(int card, uint32_t flashAddress, const uint8_t* data, int length, int toMcu);
  int transFlashRead(int card, uint32_t flashAddress, uint8_t* buffer, int length, int toMcu);
  int transFwUpgradeCtrl(int card, int value);

  // ---- Receiving-card commands ----
  int revAddrGenerate();
  int revReset(int sendingCard, int netPort, int screen, int card);
  int revFlashProtectOff(int sendingCard, int netPort, int screen, int card);
  int revFlashProtectOn(int sendingCard, int netPort, int screen, int card);
  int revFlashErase(int sendingCard, int netPort, int screen, int card, uint32_t flashAddress,
                    char kind);
  int revFlashWrite(int sendingCard, int netPort, int screen, int card, uint32_t flashAddress,
                    const uint8_t* data, int length);
  int revFlashRead(int sendingCard, int netPort, int screen, int card, uint32_t flashAddress,
                   uint8_t* buffer, int length);
  // On success sets model to the card's model text (at most 32 bytes); a
  // failure leaves it unchanged.
  int getRevInfo(int sendingCard, int netPort, int card, QString& model, uint8_t* firstDigit,
                 uint8_t* secondDigit);
  int patternCmdGenerate(const uint8_t* data, int length);

  // ---- Receiving-card parameters ----
  // Each stores fn as the progress function and hands the core the
  // trampoline with this object. The addressed write takes the port-table
  // flag from its caller: a service writing its own records passes 1, as
  // they carry their port tables; the receiving-card page's Send passes
  // whether those tables were just loaded from a file.
  // The target's plain-write flag is not read here: this is the addressed
  // write, with the target's reset flag, send type, selector, display index
  // and card list.
  int writeRevCardParams_3(StructBoardParam* board, StructDispParam* disp, const SendTarget& target,
                           uint8_t portTableFlag, ProgressFunction fn);
  int writeRevCardParams(StructBoardParam* board, StructDispParam* disp, uint8_t resetCoordinates,
                         ProgressFunction fn);
  int writeRevCardParams_2(ProgressFunction fn);
  // Makes all receiving cards persist their live parameters to flash.
  int saveRevCardParams(ProgressFunction fn);
  // The driver-register tables of disp become every display's own, and go
  // out to the cards at once.
  int writeDriverReg(StructBoardParam* board, StructDispParam* disp);
  // One channel assignment to every display in turn (the count asked anew
  // before each); the first failure ends the walk. 0 without a display.
  int setDisplayChannelColorAll(int channel1, int channel2, int channel3);

  // ---- Displays and the card layout ----
  // A display handle dies when its display is destroyed, at every load of a
  // screen file or read-back of the card layout (each replaces all displays)
  // and when the library closes. Each of these moves displaysGeneration on,
  // and all but the last emit displaysReplaced when they return; DisplayRef
  // then takes its handle again by position. Creating a display keeps every
  // handle alive.
  DisplayObject* createDisplay();
  void destroyDisplay(DisplayObject* display);
  // The card layout stored in one receiving card, in place of the displays.
  int readConnInfoFromRev(int sender, int port, int card);
  unsigned displaysGeneration() const { return generation; }
  // The position of display among the current displays; -1 when it is none
  // of them.
  int displayIndex(DisplayObject* display);
  int getDisplayCount();
  DisplayObject* getDisplay(int index);
  int getBoardParam(int index, StructBoardParam* out);
  int getDispParam(int index, StructDispParam* out);

  // ---- Settings files ----
  // A path that does not fit the core's buffer gives 7 and reaches no file.
  int loadSetting(const QString& path);
  int saveSetting(const QString& path);
  int loadDispParamSetting(const QString& path, StructBoardParam* board, StructDispParam* disp);
  int saveDispParamSetting(const QString& path, const StructBoardParam* board,
                           const StructDispParam* disp);

  // ---- Smart setting ----
  void defaultConfForSmartSetting(int icType, int mosType, uint16_t* width, uint8_t* scanNum);
  // One trial of the smart setting on the core's built-in display; progress
  // goes to fn like the write wrappers'.
  int smartSetting(int maxPortCount, uint8_t activePort, int width, const StructBoardParam* board,
                   ProgressFunction fn);
  void smartSetResult(StructBoardParam* board, StructDispParam* disp);

  // ---- Driver-chip functions ----
  int getDispLimits(StructBoardParam* board, StructDispParam* disp, int32_t* maxLoadWidth,
                    int32_t* maxLoadHeight, float* lightRatio, int32_t* lsbTime);
  int getClkFreq(int index);
  int driverGetFreshRate(StructBoardParam* board, StructDispParam* disp);
  int driverGetBitCnt(StructBoardParam* board, StructDispParam* disp);
  float driverGClkDiv(StructBoardParam* board, StructDispParam* disp);

  // The result of the last scanLedSystem.
  int sendingCardCount = 0;

 signals:
  void displaysReplaced();

 private:
  RyxCoreAPI();

  std::recursive_mutex libraryLock;
  CoreContext* context = nullptr;
  std::atomic<unsigned> generation = 0;
  ProgressFunction progress;
};
