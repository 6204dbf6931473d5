// The program's main window as far as its dialogs see it: a window of the
// main window's name with the main window's style sheet, which every
// dialog opened over it inherits and centres over.
#pragma once

#include <QWidget>

#include "app/widgets/WindowHelpers.h"

class ProgramWindow : public QWidget {
 public:
  ProgramWindow() {
    setObjectName(QStringLiteral("MainWindowClass"));
    // An empty sheet would measure a look no user sees.
    if (!loadStyleSheet(this, QStringLiteral(":/style/main/window.qss")))
      qFatal("the program's resources are not registered");
  }
};
