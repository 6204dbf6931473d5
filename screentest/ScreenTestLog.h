// The logging category of the screen-test dialog and its pattern pages.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScreenTest)
