// The application object: a QApplication that lets each user run the
// program once; a second start raises the window of the first instead.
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
