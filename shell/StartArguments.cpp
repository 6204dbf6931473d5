/*
 * Turns one argument string into settings in two passes: it is first cut at each "-" and every
 * piece sorted by keyword, then the kinds are applied in a fixed order, whatever order they were
 * typed in. Values that are missing or refused leave the loaded setting alone, except the work
 * mode, which falls back to 2. Each step also adds its line to the log.
 */
#include "shell/StartArguments.h"

#include "app/device/ConnectionRules.h"

#include <array>
#include <optional>

namespace {

enum PartClass { TypePart, IpPart, PortPart, RatePart, ModePart, PartClassCount };

// A part belongs to the first keyword it contains, in this order.
constexpr std::array<const char*, PartClassCount> kKeywords{"type", "ip", "port", "rate", "mode"};

// Takes the last word of a part, so "type ser " gives "ser".
QString valueOf(const QString& part) {
  const QStringList tokens = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return tokens.isEmpty() ? QString() : tokens.last().trimmed();
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

StartArgumentsResult parseStartArguments(const QStringList& args, AppSettingsData settings,
                                         int editionCode) {
  StartArgumentsResult result;
  QStringList& log = result.log;
  if (args.size() < 2) {
    // Without an argument edition 2 starts on the network connection with no address, whatever was
    // loaded; other editions keep their settings.
    if (editionCode == 2) {
      settings.WorkMode = 1;
      settings.Connection.Type = 1;
      settings.Connection.IP = QStringLiteral("NONE");
    }
    result.settings = settings;
    return result;
  }

  const QString argument = args.at(1).trimmed();
  log << QStringLiteral("\tStart Araguments:") + argument;

  std::array<std::optional<QString>, PartClassCount> parts;
  // "-type ser -port ttyS0 -rate 9600" becomes "type ser ", "port ttyS0 " and "rate 9600"; with no
  // mode part, WorkMode ends as 2.
  for (const QString& part : argument.split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
    for (int c = 0; c < PartClassCount; ++c) {
      if (part.contains(QLatin1String(kKeywords[c]), Qt::CaseInsensitive)) {
        // A later part of the same kind replaces an earlier one.
        parts[c] = part;
        break;
      }
    }
  }
  ConnectionSettings& connection = settings.Connection;

  log << QStringLiteral("\t\targ_type:") + parts[TypePart].value_or(QString());
  bool serial = false;
  if (parts[TypePart]) {
    const QString value = valueOf(*parts[TypePart]);
    if (value.compare(QLatin1String("usb"), Qt::CaseInsensitive) == 0) {
      connection.Type = 0;
      log << QStringLiteral("\t\ttype value:USB");
    } else if (value.compare(QLatin1String("ser"), Qt::CaseInsensitive) == 0) {
      connection.Type = 2;
      serial = true;
      log << QStringLiteral("\t\ttype value:COM");
    } else if (value.compare(QLatin1String("net"), Qt::CaseInsensitive) == 0) {
      connection.Type = 1;
      log << QStringLiteral("\t\ttype value:NET");
    }
  }

  log << QStringLiteral("\t\targ_ip:") + parts[IpPart].value_or(QString());
  if (parts[IpPart]) {
    if (const auto ip = connrules::acceptedIp(valueOf(*parts[IpPart]))) connection.IP = *ip;
  }

  log << QStringLiteral("\t\targ_port:") + parts[PortPart].value_or(QString());
  log << QStringLiteral("\t\tIs SerialPort: ") + boolText(serial);
  if (parts[PortPart]) {
    const QString value = valueOf(*parts[PortPart]);
    // The port part has two meanings: a serial port's name after "type ser" without an ip part,
    // otherwise a network port number. Only the type given here counts, not the loaded one.
    if (!serial || parts[IpPart]) {
      log << QStringLiteral("\t\tPI IS Empty: False");
      if (const auto port = connrules::acceptedPort(value)) connection.Port = *port;
    } else {
      log << QStringLiteral("\t\tPI IS Empty: True");
      connection.SerialPort = value;
    }
  }

  log << QStringLiteral("\t\targ_rate:") + parts[RatePart].value_or(QString());
  if (parts[RatePart]) {
    if (const auto rate = connrules::acceptedBaudRate(valueOf(*parts[RatePart])))
      connection.BaudRate = *rate;
  }

  log << QStringLiteral("\t\targ_mode:") + parts[ModePart].value_or(QString());
  if (parts[ModePart]) {
    const int mode = connrules::numberOrZero(valueOf(*parts[ModePart]));
    // Modes 0, 1 and 3 pass; any other number, such as 7, becomes 2.
    settings.WorkMode = (mode == 0 || mode == 1 || mode == 3) ? mode : 2;
  } else {
    settings.WorkMode = 2;
  }

  result.settings = settings;
  return result;
}
