#include "tests/app/xserver/InstanceRoles.h"

#include <QLineEdit>
#include <cstring>

#include "shell/QelApplication.h"
#include "shell/Startup.h"

int runInstanceRole(int& argc, char** argv) {
  const bool second = argc > 2 && std::strcmp(argv[2], "second") == 0;
  QelApplication app(argc, argv);
  Q_INIT_RESOURCE(resources);
  substituteFonts();
  // An instance that finds itself in the wrong role says so by its code.
  if (app.isRunning() != second) return 2;
  if (second) {
    showAlreadyRunningNotice();
    return -1;
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("running instance"));
  window.setGeometry(0, 0, 800, 600);
  auto* field = new QLineEdit(&window);
  app.setWindow(&window);
  window.show();
  field->setFocus();
  return app.exec();
}
