// The program's one door to the core library for library-wide calls: opens
// it once per process, puts the context handle in front of every call,
// bridges the C progress callback to a std::function, and turns result
// codes into messages.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "core/api/Vantor.h"

// A zero-terminated UTF-16 path as the core's file exports take it.
using CorePathBuffer = std::array<char16_t, 1024>;

class RyxCoreAPI : public QObject {
  Q_OBJECT

 public:
  using ProgressFunction = std::function<void(int status, int percent)>;

  // Opens the core library on first use; it is closed at process exit.
  static RyxCoreAPI& instance();
  ~RyxCoreAPI() override;

  CoreContext* handle() const { return context; }

  static QString errorString(int code);

  // Fills buffer with path and a terminating zero. A path that does not fit
  // is refused (false): cutting it would name another file.
  static bool toCorePath(const QString& path, CorePathBuffer& buffer);

  // A model name the core wrote into a byte buffer: UTF-8 up to the first
  // zero, never beyond maxBytes.
  static QString modelText(const char* buffer, int maxBytes);

  // A sending card's model from its zero-preset 16-byte buffer: "unknown"
  // when the call failed or wrote nothing, so that a short name the card
  // left unterminated is never mixed with a preset text.
  static QString sendingCardModel(int result, const char (&buffer)[16]);

  // Applies one call to display 0, 1, ... while the index is below the
  // count (asked again after each display); stops at the first failure.
  static int applyToEachDisplay(const std::function<int()>& displayCount,
                                const std::function<int(int index)>& apply);

  // The progress wrappers: stores fn (replacing the previous one) and runs
  // call with the trampoline and this object as user data.
  template <typename Call>
  int withProgress(ProgressFunction fn, Call&& call) {
    progress = std::move(fn);
    return call(&RyxCoreAPI::progressTrampoline, static_cast<void*>(this));
  }
  static void progressTrampoline(int status, int percent, void* user);

  // ---- Initialisation and library-wide settings ----
  int setWorkMode(int mode);
  void setSrcFrameRate(float rate);
  float getSrcFrameRate();
  int setLightOrderProcFront(int flag);
  bool isLightOrderProcFront();

 private:
  RyxCoreAPI();

  CoreContext* context = nullptr;
  ProgressFunction progress;
};
