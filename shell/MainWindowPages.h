// The pages of the main window's stack, and the screen-test dialog. The
// monitoring and multi-function pages are plain placeholders for good and
// stand here; every other page lives in its own folder under pages/.
#pragma once

#include <QString>
#include <QWidget>

#include "pages/receiver/ReceiverConfigPage.h"
#include "pages/screen/ScreenCreatePage.h"
#include "pages/sender/CorvanelSenderConfigPage.h"
#include "pages/sender/SenderConfigPage.h"
#include "screentest/ScreenTestDialog.h"

class MonitorInfoPage : public QWidget {
  Q_OBJECT

 public:
  explicit MonitorInfoPage(QWidget* parent = nullptr);
};

class MultifunctionPage : public QWidget {
  Q_OBJECT

 public:
  explicit MultifunctionPage(QWidget* parent = nullptr);
};
