// What the tool dialogs' tests share: every message box answered and
// recorded, explicit focus for the focus-gated handlers, and a transport in
// front of the emulated controller that checks where each frame comes from
// and can drop frames the card then never sees.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <mutex>
#include <vector>

#include "app/jobs/DeviceGate.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/QelMessageBox.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/support/WidgetTestHelpers.h"
#include "tests/support/emulator/EmulatedController.h"

struct ShownMessage {
  QWidget* parent = nullptr;
  QString title;
  QString text;
  int buttons = -1;
  int icon = -1;
};

// Answers each box with `answer` and keeps what it was asked; the hook goes
// with the object.
class MessageLog {
 public:
  explicit MessageLog(int answer = QelMessageBox::ResultOk) : answer(answer) {
    QelMessageBox::setAnswerHook(
        [this](QWidget* parent, const QString& title, const QString& text, int buttons, int icon) {
          shown.push_back({parent, title, text, buttons, icon});
          if (onShow) onShow();
          return this->answer;
        });
  }
  ~MessageLog() { QelMessageBox::setAnswerHook({}); }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  const ShownMessage& last() const { return shown.back(); }

  int answer;
  std::vector<ShownMessage> shown;
  // Runs while each box is up.
  std::function<void()> onShow;
};

// The transport of the tool tests: every frame is counted against the
// device gate and the GUI thread, then goes to the emulated controller
// unless it is one of the frames to drop (which the card never sees while
// the core hears success).
class CheckedTransport {
 public:
  explicit CheckedTransport(emu::EmulatedController& device) : device(device) {}

  void attach(RyxCoreAPI& api) { api.setConfCallback(&CheckedTransport::transfer, this, 0); }

  // The next `times` frames with this command are taken but not delivered.
  void dropFrames(uint8_t command, int times) {
    std::lock_guard<std::mutex> hold(lock);
    dropCommand = command;
    dropsLeft = times;
  }

  // The next frame with this command reaches the card, and its answer is
  // lost: the core hears code.
  void loseAnswer(uint8_t command, int code) {
    std::lock_guard<std::mutex> hold(lock);
    lostCommand = command;
    lostCode = code;
  }

  std::atomic<int> framesWithoutGate{0};
  std::atomic<int> framesOnGuiThread{0};
  std::atomic<int> framesSent{0};

 private:
  static int transfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind,
                      int delayMs, void* user) {
    auto* self = static_cast<CheckedTransport*>(user);
    ++self->framesSent;
    DeviceGate& gate = DeviceGate::instance();
    if (gate.tryAcquire()) {
      ++self->framesWithoutGate;
      gate.release();
    }
    if (QThread::currentThread() == qApp->thread()) ++self->framesOnGuiThread;
    {
      std::lock_guard<std::mutex> hold(self->lock);
      if (txLength > 14 && tx[14] == self->dropCommand && self->dropsLeft > 0) {
        --self->dropsLeft;
        return 0;
      }
    }
    const int result =
        emu::EmulatedController::Transfer(tx, txLength, rx, rxLength, kind, delayMs, &self->device);
    std::lock_guard<std::mutex> hold(self->lock);
    if (txLength > 14 && tx[14] == self->lostCommand) {
      self->lostCommand = -1;
      return self->lostCode;
    }
    return result;
  }

  emu::EmulatedController& device;
  std::mutex lock;
  int dropCommand = -1;
  int dropsLeft = 0;
  int lostCommand = -1;
  int lostCode = 0;
};
