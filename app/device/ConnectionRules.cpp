/*
 * Turns typed text into a connection value, or into nullopt when it breaks the rules. The number
 * checks rest on numberOrZero, whose 0 lies outside both accepted ranges and so doubles as the
 * refusal.
 */
#include "app/device/ConnectionRules.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace connrules {

int numberOrZero(const QString& text) {
  bool ok = false;
  const int number = text.toInt(&ok, 10);
  // Overflow clears ok as well, so a number too large for int also gives 0.
  return ok ? number : 0;
}

std::optional<QString> acceptedIp(const QString& text) {
  static const QRegularExpression dottedQuad(QStringLiteral(
      "^((25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$"));
  if (!dottedQuad.match(text).hasMatch()) return std::nullopt;
  QStringList octets = text.split(QLatin1Char('.'));
  for (QString& octet : octets) octet = QString::number(octet.toInt(nullptr, 10));
  return octets.join(QLatin1Char('.'));
}

std::optional<int> acceptedPort(const QString& text) {
  const int port = numberOrZero(text);
  // "70000" parses but exceeds kMaxPort; "abc" arrives as 0, below kMinPort.
  if (port < kMinPort || port > kMaxPort) return std::nullopt;
  return port;
}

std::optional<int> acceptedBaudRate(const QString& text) {
  const int rate = numberOrZero(text);
  if (rate <= 0) return std::nullopt;
  return rate;
}

QString whereToAddADevice(int editionCode) {
  // The main window's words, translated in its context.
  return editionCode == 2
             ? QCoreApplication::translate(
                   "MainWindow",
                   "Add your device under \"Device Infos\", in the list \"Devices to Search\".")
             : QCoreApplication::translate("MainWindow",
                                           "Choose how the device is connected in \"System "
                                           "Settings\", then press \"Reconnect\".");
}

}  // namespace connrules
