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

// Makes a display in the core if it has none, so a fresh install has one to
// edit. The count alone is no test because an empty core still reports 1.
// Returns true when a display was created.
bool createDisplayWhenNone(RyxCoreAPI& api);

// Loads the settings and installs their language, applies the first command
// argument, passes the work mode to the core and registers the edition's
// transport (opening no device).
void applyStartArguments(const QStringList& args);

// Reads "painter.json" into the test-pattern settings; without a readable
// file they keep their defaults.
void loadPatternSettings();

// Runs on aboutToQuit: saves the program settings, then the pattern
// settings. The devices stay open: the event loop is ending, but a job the
// window's pages still run keeps using them until the window is gone.
void onAboutToQuit();

// Closes any open serial port and USB device; main calls it once the window
// is deleted, while the application still exists.
void releaseDevices();
