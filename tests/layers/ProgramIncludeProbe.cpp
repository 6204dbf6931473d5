// Compiled only by the include-boundary checks, which expect it to fail: the
// program and the emulator see the core's public headers and nothing else.
#include "core/model/DisplayObject.h"

int main() { return 0; }
