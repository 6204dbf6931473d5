/*
 * Makes the guard after the QApplication base, whose file path defaultName() reads, then forwards
 * the instance check and window to it.
 */
#include "shell/QelApplication.h"

#include "shell/SingleInstanceGuard.h"

QelApplication::QelApplication(int& argc, char** argv) : QApplication(argc, argv) {
  guard = new SingleInstanceGuard(SingleInstanceGuard::defaultName(), this);
}

bool QelApplication::isRunning() const { return guard->isRunning(); }

void QelApplication::setWindow(QWidget* window) { guard->setWindow(window); }
