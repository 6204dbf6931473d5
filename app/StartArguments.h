// The first command-line argument turned into connection and work-mode
// settings, as a pure function of the arguments, the loaded settings and
// the edition.
#pragma once

#include <QStringList>

#include "app/AppSettings.h"

struct StartArgumentsResult {
  AppSettingsData settings;
  QStringList log;  // the lines to log, in order
};

// args[0] is the program; only args[1] is read.
StartArgumentsResult parseStartArguments(const QStringList& args, AppSettingsData settings,
                                         int editionCode);
