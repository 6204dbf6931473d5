// The one list of the chip classes this build holds. It fills the panel
// registry and the register-editor registry; the program runs it once,
// before the main window builds the receiving-card page.
#pragma once

void registerChipClasses();
