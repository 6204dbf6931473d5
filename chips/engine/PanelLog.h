// The logging category of the driver-chip panels.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcChipPanels)
