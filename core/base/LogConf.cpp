/*
 * Reads the log switches from an INI file into a LogConf and holds one process-wide copy, which
 * starts with the defaults and returns to them on a state reset.
 */
#include "core/base/LogConf.h"

#include "core/base/IniReader.h"
#include "core/base/LibraryState.h"

namespace {
LogConf g_startup;
const bool g_registered = RegisterStateReset([] { g_startup = LogConf{}; });
}  // namespace

LogConf ReadLogConf(const std::string& path) {
  IniReader ini;
  // The result can be ignored: after a failed load the reader is empty and each lookup below gives
  // its default.
  ini.Load(path);
  LogConf conf;
  conf.revDataToFile = ini.GetInt("confDataLogCtrl", "revDataToFile", 0);
  conf.fileDir = ini.GetString("cmdLogCtrl", "fileDir", "");
  // 259 bytes are kept; 260 clear the folder.
  if (conf.fileDir.size() > kMaxLogDirLength) conf.fileDir.clear();
  conf.pktCounter = ini.GetInt("cmdLogCtrl", "pktCounter", 1);
  conf.outputTime = ini.GetInt("cmdLogCtrl", "outputTime", 1);
  conf.outputToConsole = ini.GetInt("cmdLogCtrl", "outputToConsole", 0);
  conf.outputToFile = ini.GetInt("cmdLogCtrl", "outputToFile", 0);
  conf.logConsole = ini.GetInt("otherCtrl", "logConsole", 0);
  return conf;
}

const LogConf& StartupLogConf() {
  (void)g_registered;
  return g_startup;
}

void SetStartupLogConf(const LogConf& conf) { g_startup = conf; }
