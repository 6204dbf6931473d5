// The sending-card page: still a placeholder with the signal the main window
// wires to it.
#pragma once

#include <QWidget>

class SenderConfigPage : public QWidget {
  Q_OBJECT

 public:
  explicit SenderConfigPage(QWidget* parent = nullptr);

 signals:
  void deviceChanged(int num);
};
