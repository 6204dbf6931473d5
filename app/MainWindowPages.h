// The pages of the main window's stack and the screen-test window. The
// monitoring and multi-function pages are plain placeholders for good; the
// others are the classes their own pages grow into, present here as empty
// pages with the signals and slots the main window wires to them. The
// partner devices' page has grown into its own files.
#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

#include "pages/sender/CorvanelSenderConfigPage.h"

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

class ScreenTestDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ScreenTestDialog(QWidget* parent = nullptr);
};
