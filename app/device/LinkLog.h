// The device link's own log lines: every frame sent, every reply in hex and
// the local addresses a search goes through. At thousands of lines a session
// they stay off unless asked for, either by QT_LOGGING_RULES
// ("pivora.link.info=true") or by logConsole in the [otherCtrl] section of
// "logConf.ini", the switch that also puts the core's debug lines on the
// console. Warnings of the link (a lost reply, a refused acknowledgement)
// always show.
#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

// Reads the log configuration at path and, when its logConsole is on, turns
// the link's info and debug lines on. A missing file changes nothing;
// QT_LOGGING_RULES still has the last word.
void applyLogConfiguration(const QString& path);
