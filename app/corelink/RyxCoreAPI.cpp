/*
 * Wraps the core library's C interface in one process-wide object that owns the library context.
 * Nearly every method puts its library call in a lambda and gives it to run, or to withProgress
 * when the call reports progress, so the context is used under the wrapper's lock. Operations that
 * may free or replace displays raise generation inside the locked call and emit displaysReplaced
 * after it, which tells holders of display handles to take them again. Helpers convert paths and
 * model names between Qt strings and the library's buffers, and result codes into translated
 * messages.
 */
#include "app/corelink/RyxCoreAPI.h"

#include <QCoreApplication>
#include <cstring>

#include "app/device/ConnectionRules.h"
#include "app/device/LinkLog.h"
#include "app/settings/Edition.h"

namespace {

// Pairs a result code with its source text, in which %1 stands for the code. QT_TRANSLATE_NOOP
// only marks the text for the translation tools; the translation itself happens in errorString, so
// a language change takes effect at the next lookup.
struct ResultText {
  int code;
  const char* text;
};

// Every result code the program can show, with its message; nowhere else
// maps codes to texts.
constexpr ResultText kResultTexts[] = {
    {0, QT_TRANSLATE_NOOP("RyxCoreAPI", "Ok(%1).")},
    {1, QT_TRANSLATE_NOOP("RyxCoreAPI", "XML instance create failed(%1).")},
    {2, QT_TRANSLATE_NOOP("RyxCoreAPI", "File create failed(%1).")},
    {3, QT_TRANSLATE_NOOP("RyxCoreAPI", "Open file failed(%1).")},
    {4, QT_TRANSLATE_NOOP("RyxCoreAPI", "Read file failed(%1).")},
    {5, QT_TRANSLATE_NOOP("RyxCoreAPI", "Write file failed(%1).")},
    {6, QT_TRANSLATE_NOOP("RyxCoreAPI", "File format error(%1).")},
    {7, QT_TRANSLATE_NOOP("RyxCoreAPI", "Invalid parameter(%1).")},
    {50, QT_TRANSLATE_NOOP("RyxCoreAPI", "Invalid parameter for receiving card(%1).")},
    {51, QT_TRANSLATE_NOOP("RyxCoreAPI", "No receiving card(%1).")},
    {52, QT_TRANSLATE_NOOP("RyxCoreAPI", "Failed to create buffer for receiving card(%1).")},
    {53, QT_TRANSLATE_NOOP("RyxCoreAPI",
                           "Not meeting requirements for upgrade the receiving card(%1).")},
    {54, QT_TRANSLATE_NOOP("RyxCoreAPI",
                           "Verification failed for receiving card upgrade program(%1).")},
    {55, QT_TRANSLATE_NOOP("RyxCoreAPI", "Error data format for receiving card's flash(%1).")},
    {56, QT_TRANSLATE_NOOP("RyxCoreAPI", "Save data into receiving card's flash failed(%1).")},
    {150, QT_TRANSLATE_NOOP("RyxCoreAPI", "No sending card(%1).")},
    {151,
     QT_TRANSLATE_NOOP("RyxCoreAPI", "Verification failed for sending card upgrade program(%1).")},
    {1100, QT_TRANSLATE_NOOP("RyxCoreAPI", "No communication object(%1).")},
    {1101, QT_TRANSLATE_NOOP("RyxCoreAPI", "Invalid parameter for communication(%1).")},
    {1102, QT_TRANSLATE_NOOP("RyxCoreAPI", "Failed to create buffer for communication(%1).")},
    {1103, QT_TRANSLATE_NOOP("RyxCoreAPI", "Failed to create communication event(%1).")},
    {1104, QT_TRANSLATE_NOOP("RyxCoreAPI", "Checksum of communication is error(%1).")},
    {1105, QT_TRANSLATE_NOOP("RyxCoreAPI", "Communication data error(%1).")},
    {1106, QT_TRANSLATE_NOOP("RyxCoreAPI", "Communication data check failed(%1).")},
    {1107, QT_TRANSLATE_NOOP("RyxCoreAPI", "No USB device(%1).")},
    {1108, QT_TRANSLATE_NOOP("RyxCoreAPI", "Failed to open USB(%1).")},
    {1109, QT_TRANSLATE_NOOP("RyxCoreAPI", "USB write error(%1).")},
    {1110, QT_TRANSLATE_NOOP("RyxCoreAPI", "USB read error(%1).")},
    {1111, QT_TRANSLATE_NOOP("RyxCoreAPI", "USB read none data(%1).")},
    {1112, QT_TRANSLATE_NOOP("RyxCoreAPI", "Failed to open serial port(%1).")},
    {1113, QT_TRANSLATE_NOOP("RyxCoreAPI", "Failed to configure serial port(%1).")},
    {1114, QT_TRANSLATE_NOOP("RyxCoreAPI", "Serial port write error(%1).")},
    {1115, QT_TRANSLATE_NOOP("RyxCoreAPI", "Serial port read error(%1).")},
    {1116, QT_TRANSLATE_NOOP("RyxCoreAPI", "Serial port read none data(%1).")},
    {1117, QT_TRANSLATE_NOOP("RyxCoreAPI", "Socket connection failed(%1).")},
    {1118, QT_TRANSLATE_NOOP("RyxCoreAPI", "Socket start error(%1).")},
    {1119, QT_TRANSLATE_NOOP("RyxCoreAPI", "Socket write error(%1).")},
    {1120, QT_TRANSLATE_NOOP("RyxCoreAPI", "Socket read error(%1).")},
};

// A failure outside the table must never read as success.
constexpr const char* kUnknownResult = QT_TRANSLATE_NOOP("RyxCoreAPI", "Unknown error(%1).");

}  // namespace

RyxCoreAPI& RyxCoreAPI::instance() {
  // Created on first use, so the library is initialised by the first caller and shut down during
  // static destruction at program exit.
  static RyxCoreAPI api;
  return api;
}

RyxCoreAPI::RyxCoreAPI() : context(Vantor_Init()) {}

RyxCoreAPI::~RyxCoreAPI() {
  // No signal this late: only the handles' generation says they are dead.
  run([&] {
    // The library is shut down, the pointer cleared and the generation raised in one locked step,
    // so a thread that gets the lock afterwards finds a null context and a changed generation
    // together.
    Vantor_DeInit(context);
    context = nullptr;
    ++generation;
    progress = nullptr;
  });
}

QString RyxCoreAPI::errorString(int code) {
  // Not the core's answer, so no code to show: the user can act on it.
  if (code == kNoDeviceConnected)
    return QCoreApplication::translate("RyxCoreAPI", "No device is connected. %1")
        .arg(connrules::whereToAddADevice(kBuildEditionCode));
  // Starts with the fallback so that a code without an entry keeps it. 1107 gives "No USB
  // device(1107).", while 999, which has no entry, gives "Unknown error(999)." before translation.
  const char* text = kUnknownResult;
  // The loop runs on after a match, which does no harm as long as each code appears once in the
  // table; with a duplicate, the later entry would win.
  for (const ResultText& entry : kResultTexts) {
    if (entry.code == code) text = entry.text;
  }
  // The context "RyxCoreAPI" must match the one in the table's markers, or the lookup finds no
  // translation. Field width 0 means the number is not padded.
  return QCoreApplication::translate("RyxCoreAPI", text).arg(code, 0, 10, QLatin1Char(' '));
}

// Copies a path into the fixed UTF-16 buffer the library reads, and returns false without touching
// the buffer when it does not fit. Sizes are in UTF-16 units, so a character outside the basic
// plane counts as two.
bool RyxCoreAPI::toCorePath(const QString& path, CorePathBuffer& buffer) {
  // Equality is refused as well, because the terminator needs a place: a buffer of 10 units takes
  // a path of at most 9.
  if (path.size() >= static_cast<int>(buffer.size())) return false;
  static_assert(sizeof(QChar) == sizeof(char16_t));
  std::memcpy(buffer.data(), path.utf16(), sizeof(char16_t) * path.size());
  // The copy above leaves out the terminator, so it is added here; an empty path becomes just the
  // terminator.
  buffer[path.size()] = u'\0';
  return true;
}

QString RyxCoreAPI::modelText(const char* buffer, int maxBytes) {
  // The search stops at maxBytes, so a name that fills its field without a terminator is cut there
  // instead of being read past the end. With "AB" and a zero byte the length is 2; with no zero
  // byte in 16 it is 16.
  const void* end = std::memchr(buffer, 0, maxBytes);
  const int length = end ? static_cast<int>(static_cast<const char*>(end) - buffer) : maxBytes;
  return QString::fromUtf8(buffer, length);
}

QString RyxCoreAPI::sendingCardModel(int result, const char (&buffer)[16]) {
  // A failed call and an empty name both read as "unknown". Taking the buffer as a reference to an
  // array keeps sizeof at 16 below; with a plain pointer it would be the pointer's size.
  if (result != 0 || buffer[0] == '\0') return QStringLiteral("unknown");
  return modelText(buffer, sizeof buffer);
}

int RyxCoreAPI::applyToEachDisplay(const std::function<int()>& displayCount,
                                   const std::function<int(int index)>& apply) {
  int result = 0;
  // The count is asked for again before each pass, so the loop follows a change made by apply. It
  // stops at the first failure: if the second of three displays answers 51, the third is not
  // touched and 51 is returned. With no displays the result is 0.
  for (int index = 0; index < displayCount(); ++index) {
    result = apply(index);
    if (result != 0) break;
  }
  return result;
}

void RyxCoreAPI::progressTrampoline(int status, int percent, void* user) {
  // A plain function for the library's C callback, with the object travelling as user. The cast is
  // unchecked, so user must be a RyxCoreAPI pointer or null.
  auto* api = static_cast<RyxCoreAPI*>(user);
  // Calling an empty std::function throws, so a job started without a progress function is
  // filtered out here, before the exception could pass through the library.
  if (api && api->progress) api->progress(status, percent);
}

// ---- Initialisation and library-wide settings ----

int RyxCoreAPI::setWorkMode(int mode) {
  // The lambda reads context only when run calls it, not when it is built, so the value used is
  // the one current under the lock. The other wrappers rely on the same thing.
  return run([&] { return Vantor_SetWorkMode(context, mode); });
}

void RyxCoreAPI::setSrcFrameRate(float rate) {
  run([&] { Vantor_SetSrcFrameRate(context, rate); });
}

float RyxCoreAPI::getSrcFrameRate() {
  return run([&] { return Vantor_GetSrcFrameRate(context); });
}

int RyxCoreAPI::setLightOrderProcFront(int flag) {
  // Only the low byte reaches the library: 256 arrives as 0 and -1 as 255.
  return run([&] { return Vantor_SetLightOrderProcFront(context, flag & 0xFF); });
}

bool RyxCoreAPI::isLightOrderProcFront() {
  return run([&] { return Vantor_IsLightOrderProcFront(context) != 0; });
}

// ---- Transport ----

void RyxCoreAPI::setConfCallback(TransferCallback callback, void* user, uint8_t mode) {
  run([&] { Vantor_SetConfCallback(context, callback, user, mode); });
}

// ---- Sending cards ----

int RyxCoreAPI::scanLedSystem() {
  return run([&] {
    // Created before the scan so that it is in place while the library probes, and told the count
    // before it goes out of scope at the end of the lambda. The count is also kept in
    // sendingCardCount under the same lock.
    ScanSilence silence;
    sendingCardCount = Vantor_ScanLedSystem(context);
    silence.found(sendingCardCount);
    return sendingCardCount;
  });
}

void RyxCoreAPI::addVirtualTransSoc() {
  run([&] { Vantor_AddVirtualTransSoc(context); });
}

int RyxCoreAPI::transGetInfo(int card, QString& model, uint8_t* fpgaMajor, uint8_t* fpgaMinor,
                             uint8_t* mcuMajor, uint8_t* mcuMinor) {
  // Zeroed so that a call that writes no name leaves an empty string, which sendingCardModel turns
  // into "unknown".
  char buffer[16] = {};
  const int result = run([&] {
    // The last argument asks for the port count, which this method does not report;
    // transGetPortCount makes the same call for that value alone.
    return Vantor_TransGetInfo(context, card, buffer, fpgaMajor, fpgaMinor, mcuMajor, mcuMinor,
                               nullptr);
  });
  // Appends to the caller's text instead of replacing it, also on failure: "Card " becomes "Card
  // unknown". getRevInfo, by contrast, assigns.
  model += sendingCardModel(result, buffer);
  return result;
}

int RyxCoreAPI::transGetPortCount(int card) {
  // The result code is not passed on, so the starting 0 is what the caller gets when the library
  // writes no count.
  uint8_t ports = 0;
  run([&] {
    Vantor_TransGetInfo(context, card, nullptr, nullptr, nullptr, nullptr, nullptr, &ports);
  });
  return ports;
}

int RyxCoreAPI::transGetConf(int card, int16_t* word0, int16_t* word1, int16_t* word2,
                             int16_t* word3) {
  // The card's words are signed; int16_t and uint16_t may alias each other.
  return run([&] {
    return Vantor_TransGetConf(
        context, card, reinterpret_cast<uint16_t*>(word0), reinterpret_cast<uint16_t*>(word1),
        reinterpret_cast<uint16_t*>(word2), reinterpret_cast<uint16_t*>(word3));
  });
}

int RyxCoreAPI::transSetCardResolution(int card, int width, int height, int rate) {
  return run([&] { return Vantor_TransSetCardResolution(context, card, width, height, rate); });
}

int RyxCoreAPI::transGetCardResolution(int card, int* width, int* height, int* rate) {
  return run([&] { return Vantor_TransGetCardResolution(context, card, width, height, rate); });
}

int RyxCoreAPI::transFlashProtectOff(int card) {
  return run([&] { return Vantor_TransFlashProtectOff(context, card); });
}

int RyxCoreAPI::transFlashProtectOn(int card) {
  return run([&] { return Vantor_TransFlashProtectOn(context, card); });
}

int RyxCoreAPI::transFlashErase(int card, uint32_t flashAddress, char kind) {
  return run([&] { return Vantor_TransFlashErase(context, card, flashAddress, kind); });
}

int RyxCoreAPI::transFlashWrite(int card, uint32_t flashAddress, const uint8_t* data, int length,
                                int toMcu) {
  return run(
      [&] { return Vantor_TransFlashWrite(context, card, flashAddress, data, length, toMcu); });
}

int RyxCoreAPI::transFlashRead(int card, uint32_t flashAddress, uint8_t* buffer, int length,
                               int toMcu) {
  return run(
      [&] { return Vantor_TransFlashRead(context, card, flashAddress, buffer, length, toMcu); });
}

int RyxCoreAPI::transFwUpgradeCtrl(int card, int value) {
  return run([&] { return Vantor_TransFwUpgradeCtrl(context, card, value); });
}

// ---- Receiving-card commands ----

int RyxCoreAPI::revAddrGenerate() {
  return run([&] { return Vantor_RevAddrGenerate(context); });
}

int RyxCoreAPI::revReset(int sendingCard, int netPort, int screen, int card) {
  return run([&] { return Vantor_RevReset(context, sendingCard, netPort, screen, card); });
}

int RyxCoreAPI::revFlashProtectOff(int sendingCard, int netPort, int screen, int card) {
  return run(
      [&] { return Vantor_RevFlashProtectOff(context, sendingCard, netPort, screen, card); });
}

int RyxCoreAPI::revFlashProtectOn(int sendingCard, int netPort, int screen, int card) {
  return run([&] { return Vantor_RevFlashProtectOn(context, sendingCard, netPort, screen, card); });
}

int RyxCoreAPI::revFlashErase(int sendingCard, int netPort, int screen, int card,
                              uint32_t flashAddress, char kind) {
  return run([&] {
    return Vantor_RevFlashErase(context, sendingCard, netPort, screen, card, flashAddress, kind);
  });
}

int RyxCoreAPI::revFlashWrite(int sendingCard, int netPort, int screen, int card,
                              uint32_t flashAddress, const uint8_t* data, int length) {
  return run([&] {
    return Vantor_RevFlashWrite(context, sendingCard, netPort, screen, card, flashAddress, data,
                                length);
  });
}

int RyxCoreAPI::revFlashRead(int sendingCard, int netPort, int screen, int card,
                             uint32_t flashAddress, uint8_t* buffer, int length) {
  return run([&] {
    return Vantor_RevFlashRead(context, sendingCard, netPort, screen, card, flashAddress, buffer,
                               length);
  });
}

int RyxCoreAPI::getRevInfo(int sendingCard, int netPort, int card, QString& model,
                           uint8_t* firstDigit, uint8_t* secondDigit) {
  // Room beyond the core's 32 bytes, so a model that fills them still ends
  // inside the buffer.
  char buffer[64] = {};
  const int result = run([&] {
    return Vantor_GetRevInfo(context, sendingCard, netPort, card, buffer, firstDigit, secondDigit);
  });
  // A failed read leaves the caller's text as it was.
  if (result == 0) model = modelText(buffer, 32);
  return result;
}

int RyxCoreAPI::patternCmdGenerate(const uint8_t* data, int length) {
  return run([&] { return Vantor_PatternCmdGenerate(context, data, length); });
}

// ---- Receiving-card parameters ----

int RyxCoreAPI::writeRevCardParams_3(StructBoardParam* board, StructDispParam* disp,
                                     const SendTarget& target, uint8_t portTableFlag,
                                     ProgressFunction fn) {
  // fn is moved into withProgress, which supplies the callback and the user pointer for the
  // library. The two must be passed on together, since the callback finds its object through user.
  // The other long writes and saves are built the same way.
  return withProgress(std::move(fn), [&](ProgressCallback report, void* user) {
    return Vantor_WriteRevCardParams_3(
        context, board, disp, target.resetCoordinates, target.sendType, target.selector,
        target.displayIndex, portTableFlag, target.cardList(), target.cardCount(), report, user);
  });
}

int RyxCoreAPI::writeRevCardParams(StructBoardParam* board, StructDispParam* disp,
                                   uint8_t resetCoordinates, ProgressFunction fn) {
  return withProgress(std::move(fn), [&](ProgressCallback report, void* user) {
    return Vantor_WriteRevCardParams(context, board, disp, resetCoordinates, report, user);
  });
}

int RyxCoreAPI::writeRevCardParams_2(ProgressFunction fn) {
  return withProgress(std::move(fn), [&](ProgressCallback report, void* user) {
    return Vantor_WriteRevCardParams_2(context, report, user);
  });
}

int RyxCoreAPI::saveRevCardParams(ProgressFunction fn) {
  return withProgress(std::move(fn), [&](ProgressCallback report, void* user) {
    return Vantor_SaveRevCardParams(context, report, user);
  });
}

int RyxCoreAPI::writeDriverReg(StructBoardParam* board, StructDispParam* disp) {
  return run([&] { return Vantor_WriteDriverReg(context, board, disp); });
}

int RyxCoreAPI::setDisplayChannelColorAll(int channel1, int channel2, int channel3) {
  // The whole walk sits in one locked call, so no other thread can replace the displays between
  // reading the count, taking a handle and using it. The colour is set display by display, and
  // those done before a failure keep their new setting.
  return run([&] {
    return applyToEachDisplay([&] { return Vantor_GetDisplayCount(context); },
                              [&](int index) {
                                return Vantor_SetDisplayChannelColor(
                                    Vantor_GetDisplay(context, index), channel1, channel2,
                                    channel3);
                              });
  });
}

// ---- Displays and the card layout ----

DisplayObject* RyxCoreAPI::createDisplay() {
  return run([&] { return Vantor_CreateDisplay(context); });
}

void RyxCoreAPI::destroyDisplay(DisplayObject* display) {
  // Destroying and raising the generation share one locked step; between two separate ones,
  // another thread could still take its cached handle for a current one.
  run([&] {
    Vantor_DestroyDisplay(context, display);
    ++generation;
  });
  // Sent after run has returned, so slots connected directly do not execute inside the locked
  // call. The same order is used after a connection read and after a load.
  emit displaysReplaced();
}

int RyxCoreAPI::readConnInfoFromRev(int sender, int port, int card) {
  // A failed read keeps the displays, but the handles are taken again either
  // way, as after a load.
  const int result = run([&] {
    const int read = Vantor_ReadConnInfoFromRev(context, sender, port, card);
    ++generation;
    return read;
  });
  // Emitted whatever the result, to match the generation, which was raised either way; the code
  // returned is still the library's own.
  emit displaysReplaced();
  return result;
}

int RyxCoreAPI::displayIndex(DisplayObject* display) {
  // Null has to be answered first: it is also what ends the walk below, so it can match no
  // display.
  if (!display) return -1;
  // The core reads a position's low 8 bits as a signed number: 128 reads as
  // -128 and answers null, so the walk ends there at the latest.
  return run([&] {
    // Compares pointers only and does not follow display, stopping at the first null the library
    // answers. For the third display the tests at 0 and 1 fail and 2 is returned.
    for (int index = 0; DisplayObject* each = Vantor_GetDisplay(context, index); ++index) {
      if (each == display) return index;
    }
    return -1;
  });
}

int RyxCoreAPI::getDisplayCount() {
  return run([&] { return Vantor_GetDisplayCount(context); });
}

DisplayObject* RyxCoreAPI::getDisplay(int index) {
  // The pointer stays the library's property and is good only until the generation next changes.
  // Code that keeps a display for longer should hold its position, as DisplayRef does.
  return run([&] { return Vantor_GetDisplay(context, index); });
}

int RyxCoreAPI::getBoardParam(int index, StructBoardParam* out) {
  return run([&] { return Vantor_GetBoardParam(context, index, out); });
}

int RyxCoreAPI::getDispParam(int index, StructDispParam* out) {
  return run([&] { return Vantor_GetDispParam(context, index, out); });
}

// ---- Settings files ----

int RyxCoreAPI::loadSetting(const QString& path) {
  CorePathBuffer buffer;
  // A path that does not fit returns before the library is called, so the generation stays as it
  // was and no signal goes out.
  if (!toCorePath(path, buffer)) return VANTOR_INVALID_PARAMETER;
  // A failed load replaces nothing, but it may still give an empty context
  // its first display: the handles are taken again either way.
  const int result = run([&] {
    const int loaded = Vantor_LoadSetting(context, buffer.data());
    ++generation;
    return loaded;
  });
  emit displaysReplaced();
  return result;
}

int RyxCoreAPI::saveSetting(const QString& path) {
  CorePathBuffer buffer;
  if (!toCorePath(path, buffer)) return VANTOR_INVALID_PARAMETER;
  return run([&] { return Vantor_SaveSetting(context, buffer.data()); });
}

int RyxCoreAPI::loadDispParamSetting(const QString& path, StructBoardParam* board,
                                     StructDispParam* disp) {
  CorePathBuffer buffer;
  if (!toCorePath(path, buffer)) return VANTOR_INVALID_PARAMETER;
  // Unlike loadSetting, this leaves the generation alone and emits nothing, so display handles
  // already taken stay in use.
  return run([&] { return Vantor_LoadDispParamSetting(context, buffer.data(), board, disp); });
}

int RyxCoreAPI::saveDispParamSetting(const QString& path, const StructBoardParam* board,
                                     const StructDispParam* disp) {
  CorePathBuffer buffer;
  if (!toCorePath(path, buffer)) return VANTOR_INVALID_PARAMETER;
  // Both records are const here: saving does not change what the caller holds.
  return run([&] { return Vantor_SaveDispParamSetting(context, buffer.data(), board, disp); });
}

// ---- Smart setting ----

void RyxCoreAPI::defaultConfForSmartSetting(int icType, int mosType, uint16_t* width,
                                            uint8_t* scanNum) {
  run([&] { Vantor_DefaultConfForSmartSetting(context, icType, mosType, width, scanNum); });
}

int RyxCoreAPI::smartSetting(int maxPortCount, uint8_t activePort, int width,
                             const StructBoardParam* board, ProgressFunction fn) {
  // board is const, so the outcome does not come back through it; smartSetResult is the call that
  // takes both records for writing. The return value is only the result code.
  return withProgress(std::move(fn), [&](ProgressCallback report, void* user) {
    return Vantor_SmartSetting(context, maxPortCount, activePort, width, board, report, user);
  });
}

void RyxCoreAPI::smartSetResult(StructBoardParam* board, StructDispParam* disp) {
  run([&] { Vantor_SmartSetResult(context, board, disp); });
}

// ---- Driver-chip functions ----

int RyxCoreAPI::getDispLimits(StructBoardParam* board, StructDispParam* disp, int32_t* maxLoadWidth,
                              int32_t* maxLoadHeight, float* lightRatio, int32_t* lsbTime) {
  // The four limits come back through the caller's pointers, which are passed on unchecked; the
  // return value is the library's result code.
  return run([&] {
    return Vantor_GetDispLimits(context, board, disp, maxLoadWidth, maxLoadHeight, lightRatio,
                                lsbTime);
  });
}

int RyxCoreAPI::getClkFreq(int index) {
  return run([&] { return Vantor_GetClkFreq(context, index); });
}

int RyxCoreAPI::driverGetFreshRate(StructBoardParam* board, StructDispParam* disp) {
  // This and the two calculations below get both records from the caller, not a display index, so
  // they can be asked about settings that have not been sent to any card.
  return run([&] { return Vantor_Driver_GetFreshRate(context, board, disp); });
}

int RyxCoreAPI::driverGetBitCnt(StructBoardParam* board, StructDispParam* disp) {
  return run([&] { return Vantor_Driver_GetBitCnt(context, board, disp); });
}

float RyxCoreAPI::driverGClkDiv(StructBoardParam* board, StructDispParam* disp) {
  return run([&] { return Vantor_Driver_GClkDiv(context, board, disp); });
}
