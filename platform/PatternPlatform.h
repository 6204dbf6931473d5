// What the pattern windows need of the whole program before its application
// object exists: one pattern pixel must be one desktop pixel, at exactly the
// place the program gives.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// Turns Qt's high-DPI scaling off and, on a Wayland desktop where no platform
// was forced, chooses XWayland: Wayland lets no client place its windows.
void preparePatternPlatform(int argc, char** argv);

// True when the program should run on the xcb platform: the session is
// Wayland, an X display is there, and neither QT_QPA_PLATFORM nor a
// -platform argument chose a platform.
bool needsXcbPlatform(const QStringList& arguments, const QProcessEnvironment& environment);
