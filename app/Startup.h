// The steps of the program's start and quit that follow the single-instance
// probe, in the order main runs them.
#pragma once

#include <QStringList>

class RyxCoreAPI;

// Tells a second start that the program already runs, in the language of
// the settings file, which it only reads: the running program owns it.
void showAlreadyRunningNotice();

// Fonts the forms and style sheets name are mapped onto installed ones.
void substituteFonts();

// Prefers antialiased text in the application font.
void applyApplicationFont();

// Creates the app-data folder (with its parents), Resource and
// StandardBoards when missing.
void createProgramFolders();

// Opens the core library. It comes before every other process-wide service
// so that it is destroyed after them at exit.
void openCoreLibrary();

// Gives the core library its first display when it holds none, so that a
// first start edits a display of its own. The display count cannot tell:
// the core reports 1 also when there is no display. True when one was made.
bool createDisplayWhenNone(RyxCoreAPI& api);

// Loads the settings and installs their language, applies the first command
// argument, passes the work mode to the core and registers the edition's
// transport (opening no device).
void applyStartArguments(const QStringList& args);

// Reads "painter.json" into the test-pattern settings; without a readable
// file they keep their defaults.
void loadPatternSettings();

// The quit handler: writes the settings file back, then the test-pattern
// settings, and closes the serial port and the USB device.
void onAboutToQuit();
