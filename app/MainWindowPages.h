// The pages of the main window's stack, and the screen-test dialog. The
// monitoring and multi-function pages are plain placeholders for good; the
// others are the classes their own pages grow into, present here as empty
// pages with the signals and slots the main window wires to them. The
// partner devices' page and the screen-test dialog have grown into their own
// files.
#pragma once

#include <QString>
#include <QWidget>

#include "pages/sender/CorvanelSenderConfigPage.h"
#include "screentest/ScreenTestDialog.h"

class SenderConfigPage : public QWidget {
  Q_OBJECT

 public:
  explicit SenderConfigPage(QWidget* parent = nullptr);

 signals:
  void deviceChanged(int num);
};

class ReceiverConfigPage : public QWidget {
  Q_OBJECT

 public:
  explicit ReceiverConfigPage(QWidget* parent = nullptr);
};

class ScreenCreatePage : public QWidget {
  Q_OBJECT

 public:
  explicit ScreenCreatePage(QWidget* parent = nullptr);
  int devices() const { return deviceNum; }

 public slots:
  void onDevicesChanged(int num);

 private:
  int deviceNum = 0;
};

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
