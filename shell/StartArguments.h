// Maps argv[1] onto connection and work-mode settings. Pure: the result
// depends only on the arguments, the settings as loaded and the edition.
#pragma once

#include <QStringList>

#include "app/settings/AppSettings.h"

struct StartArgumentsResult {
  AppSettingsData settings;
  QStringList log;  // the lines to log, in order
};

// args[0] is the program; only args[1] is read.
StartArgumentsResult parseStartArguments(const QStringList& args, AppSettingsData settings,
                                         int editionCode);
