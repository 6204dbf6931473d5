// The logging category of the smart-setting wizard and its pickers.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWizard)
