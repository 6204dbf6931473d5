#include <QtDebug>

#include "app/corelink/RyxCoreAPI.h"
#include "app/device/LinkLog.h"
#include "app/widgets/ComboPopupStyle.h"
#include "chips/Registration.h"
#include "platform/PatternPlatform.h"
#include "shell/MainWindow.h"
#include "shell/QelApplication.h"
#include "shell/QuitSignals.h"
#include "shell/Startup.h"

int main(int argc, char* argv[]) {
  preparePatternPlatform(argc, argv);
  QelApplication app(argc, argv);
  Q_INIT_RESOURCE(resources);
  substituteFonts();
  if (app.isRunning()) {
    showAlreadyRunningNotice();
    return -1;
  }
  QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
  QuitSignals quitSignals;
  applyLogConfiguration(QCoreApplication::applicationDirPath() + QStringLiteral("/logConf.ini"));
  applyApplicationFont();
  applyComboPopupStyle();
  createProgramFolders();
  qInfo() << "QelRYX has been Started!!!";
  openCoreLibrary();
  createDisplayWhenNone(RyxCoreAPI::instance());
  applyStartArguments(QCoreApplication::arguments());
  loadPatternSettings();
  registerChipClasses();
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, &onAboutToQuit,
                   Qt::DirectConnection);

  auto* window = new MainWindow;
  app.setWindow(window);
  window->show();
  app.exec();
  // The pages save their files and stop their threads as the window goes: a
  // job still running on a device (a firmware upgrade) ends there first.
  delete window;
  releaseDevices();
  return 1;
}
