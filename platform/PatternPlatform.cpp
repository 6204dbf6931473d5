/*
 * Settles, before Qt builds its application object and reads these settings, that scaling is off
 * and whether the xcb platform is forced, passing this on through a Qt attribute and environment
 * variables.
 */
#include "platform/PatternPlatform.h"

#include <QCoreApplication>

bool needsXcbPlatform(const QStringList& arguments, const QProcessEnvironment& environment) {
  if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) return false;
  for (const QString& argument : arguments) {
    if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
        argument.startsWith(QLatin1String("-platform=")) ||
        argument.startsWith(QLatin1String("--platform="))) {
      return false;
    }
  }
  const bool wayland =
      environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland") ||
      !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
  // XWayland shows itself through DISPLAY; without it an xcb start would find no server, so Qt
  // keeps its own choice.
  return wayland && !environment.value(QStringLiteral("DISPLAY")).isEmpty();
}

void preparePatternPlatform(int argc, char** argv) {
  // The sending card samples physical pixels: a scaled window would stretch
  // every line of a pattern. The attribute leaves Qt's global factor alone.
  QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
  qunsetenv("QT_SCALE_FACTOR");
  QStringList arguments;
  // Starts at 1: argv[0] is the program's name, not an option.
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (needsXcbPlatform(arguments, QProcessEnvironment::systemEnvironment())) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
}
