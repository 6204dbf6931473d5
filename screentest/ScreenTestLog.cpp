#include "screentest/ScreenTestLog.h"

// Debug lines are off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(lcScreenTest, "pivora.screentest", QtInfoMsg)
