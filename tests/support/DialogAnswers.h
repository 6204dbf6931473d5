// Answers the dialog seam for one test: the hooks it installs are removed
// when it goes out of scope, and every file prompt it answers is recorded.
#pragma once

#include <QStringList>
#include <utility>
#include <vector>

#include "app/widgets/DialogSeam.h"

class DialogAnswers {
 public:
  DialogAnswers() = default;
  DialogAnswers(const DialogAnswers&) = delete;
  DialogAnswers& operator=(const DialogAnswers&) = delete;
  ~DialogAnswers() {
    DialogSeam::setExecHook({});
    DialogSeam::setFileHook({});
  }

  // Every nested dialog goes to `hook`, which drives it and returns its result.
  void onExec(DialogSeam::ExecHook hook) { DialogSeam::setExecHook(std::move(hook)); }

  // File prompts take the answers in turn; once they run out, each prompt
  // is cancelled (an empty path).
  void answerFiles(QStringList answers) {
    fileAnswers = std::move(answers);
    DialogSeam::setFileHook([this](const DialogSeam::FilePrompt& prompt) {
      prompts.push_back(prompt);
      return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    });
  }

  std::vector<DialogSeam::FilePrompt> prompts;

 private:
  QStringList fileAnswers;
};
