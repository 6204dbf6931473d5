// The screen editors' two colour lists, read by index. A loaded screen file
// may carry a sending card or a port past the end of its list; such an index
// takes the list's first entry.
#pragma once

#include <QColor>

namespace screenpalette {

// Cell background by 0-based sending-card index.
QColor background(int sendingCard);
// Card and line colour by 0-based port.
QColor cardColor(int port);

}  // namespace screenpalette
