// The one list of the chip classes this build holds. It fills the panel
// registry and the register-editor registry; the program runs it once,
// before the main window builds the receiving-card page.
#pragma once

#include <QStringList>

void registerChipClasses();

// The panel and editor classes the chip table names whose class is still to
// be written. A class leaves this list in the change that registers it, so
// a class the table names is either registered or listed here, never both.
const QStringList& chipClassesNotYetBuilt();
