// The application object: a QApplication that keeps the program to one
// running instance per user and brings the main window forward when the
// program is started again.
#pragma once

#include <QApplication>

class SingleInstanceGuard;

class QelApplication : public QApplication {
  Q_OBJECT

 public:
  QelApplication(int& argc, char** argv);

  bool isRunning() const;
  void setWindow(QWidget* window);

 private:
  SingleInstanceGuard* guard = nullptr;
};
