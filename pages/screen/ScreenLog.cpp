#include "pages/screen/ScreenLog.h"

// Debug lines are off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(lcScreen, "pivora.screen", QtInfoMsg)
