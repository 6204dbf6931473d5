#include "wizard/WizardLog.h"

// Debug lines are off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(lcWizard, "pivora.wizard", QtInfoMsg)
