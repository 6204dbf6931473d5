// Answers every message box of one test and keeps what each said: its
// parent, title, text, buttons and icon. Answers are taken in turn; once
// they run out each box is answered OK.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/widgets/QelMessageBox.h"

struct ShownMessage {
  QWidget* parent = nullptr;
  QString title;
  QString text;
  int buttons = 0;
  int icon = 0;
};

class MessageRecorder {
 public:
  MessageRecorder() {
    QelMessageBox::setAnswerHook(
        [this](QWidget* parent, const QString& title, const QString& text, int buttons, int icon) {
          shown.push_back({parent, title, text, buttons, icon});
          if (onShown) onShown(shown.back());
          return answers.isEmpty() ? int(QelMessageBox::ResultOk) : answers.takeFirst();
        });
  }
  ~MessageRecorder() { QelMessageBox::setAnswerHook(nullptr); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  QList<int> answers;
  std::vector<ShownMessage> shown;
  // Runs while the box would be up, before it is answered.
  std::function<void(const ShownMessage&)> onShown;

  QStringList texts() const {
    QStringList out;
    for (const ShownMessage& m : shown) out << m.text;
    return out;
  }
};
