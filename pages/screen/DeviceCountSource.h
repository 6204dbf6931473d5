// Where a screen editor reads the number of connected controllers each time
// it is shown. The shell hands one down; without one an editor keeps the
// count it last had.
#pragma once

#include <functional>

using DeviceCountSource = std::function<int()>;
