// The switches of "logConf.ini", read beside the running executable at start.
#pragma once

#include <string>

inline constexpr const char* kLogConfFileName = "logConf.ini";
// Longest command-log folder accepted; a longer one leaves the file log off.
inline constexpr size_t kMaxLogDirLength = 259;

struct LogConf {
  int revDataToFile = 0;    // [confDataLogCtrl]
  std::string fileDir;      // [cmdLogCtrl], at most kMaxLogDirLength characters
  int pktCounter = 1;       // [cmdLogCtrl]
  int outputTime = 1;       // [cmdLogCtrl]
  int outputToConsole = 0;  // [cmdLogCtrl]
  int outputToFile = 0;     // [cmdLogCtrl]
  int logConsole = 0;       // [otherCtrl]
};

// No file at path is not an error: the switches then keep their defaults.
LogConf ReadLogConf(const std::string& path);

// The switches read by the last Vantor_Init.
const LogConf& StartupLogConf();
void SetStartupLogConf(const LogConf& conf);
