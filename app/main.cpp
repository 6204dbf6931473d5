/*
 * Starts the core, shows an empty frameless window and runs the event loop, then shuts the core
 * down once the loop ends.
 */
#include <QApplication>
#include <QWidget>

#include "core/api/Vantor.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  CoreContext* core = Vantor_Init();
  int version = 0;
  Vantor_Version(&version, nullptr);

  QWidget window;
  window.setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
  window.setWindowTitle(QStringLiteral("Pivora"));
  window.resize(1280, 800);
  window.show();

  const int rc = app.exec();
  Vantor_DeInit(core);
  return rc == 0 ? 1 : rc;
}
