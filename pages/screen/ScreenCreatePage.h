// The screen page: still a placeholder that keeps the device count the main
// window hands it.
#pragma once

#include <QWidget>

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
