// The four debug messages a panel of the P / (M x N) PLL writes each time
// it reads the dividers back from the red table.
#pragma once

#include <QString>
#include <cstdint>

// opening: the first message, naming what is computed.
void logPllReadBack(const QString& opening, const int32_t* red);
