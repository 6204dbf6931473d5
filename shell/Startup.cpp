/*
 * Holds the start and quit steps as free functions that work on process-wide services. The
 * settings travel through AppSettings: applyStartArguments loads them, merges the argument and
 * hands the result to the core and the transport, and onAboutToQuit writes them back to the same
 * path. The pattern settings make the same round trip through their own file.
 */
#include "shell/Startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QtDebug>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/AppSettings.h"
#include "app/settings/CommonService.h"
#include "app/settings/PatternSettings.h"
#include "app/widgets/QelMessageBox.h"
#include "shell/StartArguments.h"

void showAlreadyRunningNotice() {
  AppSettings& settings = AppSettings::instance();
  settings.load(CommonService::systemSettingFilePath());
  // The language is known only after load(), and must be installed before the texts below are
  // translated.
  settings.setLanguage(settings.data().langType);
  QelMessageBox::showMessage(nullptr, QCoreApplication::translate("Startup", "Tips"),
                             QCoreApplication::translate(
                                 "Startup", "The system is running, please do not start it again!"),
                             QelMessageBox::Ok, QelMessageBox::Information);
}

void substituteFonts() {
  const QStringList installed{QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("DejaVu Sans")};
  // Qt turns to the substitutes, in list order, only when the named family is missing.
  QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei UI"), installed);
  QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei UI Light"), installed);
}

void applyApplicationFont() {
  QFont font = QApplication::font();
  font.setStyleStrategy(QFont::PreferAntialias);
  QApplication::setFont(font);
}

void createProgramFolders() {
  // The app-data folder with every missing parent: on a fresh account
  // ~/.local/share may not exist yet, and without the folder every setting
  // would be lost at quit. The other two are one level each; a failure shows
  // later, in the file operations.
  QDir().mkpath(CommonService::appDataPath());
  QDir().mkdir(CommonService::resourceDir());
  QDir().mkdir(CommonService::standardBoardsDir());
}

void openCoreLibrary() { RyxCoreAPI::instance(); }

bool createDisplayWhenNone(RyxCoreAPI& api) {
  if (api.getDisplay(0) != nullptr) return false;
  // False therefore means either that display 0 exists or that creating one failed.
  return api.createDisplay() != nullptr;
}

void applyStartArguments(const QStringList& args) {
  AppSettings& settings = AppSettings::instance();
  settings.load(CommonService::systemSettingFilePath());
  const AppSettingsData loaded = settings.data();
  settings.setLanguage(loaded.langType);

  const StartArgumentsResult parsed = parseStartArguments(args, loaded, loaded.editionCode);
  // noquote() keeps the tabs and text as they are; a quoted string would show them escaped.
  for (const QString& line : parsed.log) qInfo().noquote() << line;
  // The merged values become the live settings, so what the argument changed is also what the save
  // at quit sees.
  settings.setData(parsed.settings);
  RyxCoreAPI::instance().setWorkMode(parsed.settings.WorkMode);
  DataInteractionService::instance().selectConfCallback(parsed.settings);
}

void loadPatternSettings() { PatternSettings::instance().load(CommonService::painterFilePath()); }

void onAboutToQuit() {
  AppSettings::instance().save(CommonService::systemSettingFilePath());
  PatternSettings::instance().save(CommonService::painterFilePath());
}

void releaseDevices() { DataInteractionService::instance().closeDevices(); }
