// The test program started again in the part of the program itself, as a
// user starts it: the running instance with its window, or a second start
// that finds it running and shows its notice. Both use the program's own
// application class, and the second start the program's own notice.
#pragma once

// The first argument that makes the program an instance; the second names
// the role: "running" or "second".
constexpr const char* kInstanceArgument = "--pivora-instance";

// Runs the role and returns the process's exit code, as main does.
int runInstanceRole(int& argc, char** argv);
