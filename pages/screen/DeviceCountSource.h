// Asked by a screen editor on every activation for how many controllers are
// connected. The shell hands one down; an editor given none keeps the count
// it last had.
#pragma once

#include <functional>

using DeviceCountSource = std::function<int()>;
