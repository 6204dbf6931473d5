/*
 * Builds the paths of the program's files and resource folders as plain strings, without creating
 * or checking anything on disk. The data files share one folder through inAppData, while the
 * resource folders follow the working directory at the time of each call.
 */
#include "app/settings/CommonService.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// The name is appended after a slash, so it must not begin with one.
QString inAppData(const char* fileName) {
  return CommonService::appDataPath() + QLatin1Char('/') + QLatin1String(fileName);
}

}  // namespace

namespace CommonService {

QString appDataPath() {
  // GenericDataLocation ignores the organisation and application names, so
  // the folder is placed directly under it.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/QelRyx");
}

QString receiverParamFilePath() { return inAppData("receive.disp"); }
QString painterFilePath() { return inAppData("painter.json"); }
QString screenFilePath() { return inAppData("screen.json"); }
QString smartSettingFilePath() { return inAppData("smartsetting.json"); }
QString systemSettingFilePath() { return inAppData("systemsetting.json"); }

QString resourceDir() { return QDir::currentPath() + QStringLiteral("/Resource"); }

QString standardBoardsDir() {
  return QDir::currentPath() + QStringLiteral("/Resource/StandardBoards");
}

}  // namespace CommonService
