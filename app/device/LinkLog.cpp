#include "app/device/LinkLog.h"

#include <QFileInfo>
#include <QSettings>

Q_LOGGING_CATEGORY(lcLink, "pivora.link", QtWarningMsg)

void applyLogConfiguration(const QString& path) {
  if (!QFileInfo(path).isFile()) return;
  const QSettings conf(path, QSettings::IniFormat);
  if (conf.value(QStringLiteral("otherCtrl/logConsole"), 0).toInt() == 0) return;
  QLoggingCategory::setFilterRules(QStringLiteral("pivora.link.debug=true\npivora.link.info=true"));
}
