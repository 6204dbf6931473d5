// Paths the library derives from the running process and the user's folders.
#pragma once

#include <string>

// Folder of the running program's executable (not of this library), with no
// trailing slash; empty when it cannot be read.
std::string ExecutableDir();

// Per-user folder of the dump files, $XDG_STATE_HOME/QelRyx/dump (default
// ~/.local/state/QelRyx/dump). Created with mode 0700 when create is set;
// empty when no such folder can be had.
std::string DumpDir(bool create);
