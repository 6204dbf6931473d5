// The receiving-card page: still a placeholder.
#pragma once

#include <QWidget>

class ReceiverConfigPage : public QWidget {
  Q_OBJECT

 public:
  explicit ReceiverConfigPage(QWidget* parent = nullptr);
};
