// Paths the library derives from the running process and the user's folders.
#pragma once

#include <string>

// The folder holding the executable of the process (the program, never this
// library's own file), without a trailing slash; empty if unknown.
std::string ExecutableDir();

// Per-user folder of the dump files, $XDG_STATE_HOME/QelRyx/dump (default
// ~/.local/state/QelRyx/dump). Created with mode 0700 when create is set;
// empty when no such folder can be had.
std::string DumpDir(bool create);
