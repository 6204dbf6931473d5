// The largest wall the core library keeps, for the program's benchmarks:
// one grid display replacing every other, all its cards active, two
// sending cards of four ports each, each row one chain numbered along it.
#pragma once

#include "app/corelink/DisplayRef.h"
#include "app/corelink/RyxCoreAPI.h"

inline void buildBenchWall(DisplayRef& ref, int rows, int columns, int cardSide) {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  while (DisplayObject* display = api.getDisplay(0)) api.destroyDisplay(display);
  ref.setHandle(api.createDisplay());
  ref.setDisplayType(1);
  ref.setRevNumV(rows);
  ref.setRevNumH(columns);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      ref.revEnterActive(i, j);
      ref.revSetTransID(i, j, i / 4);
      ref.revSetNetport(i, j, i % 4);
      ref.revSetID(i, j, j);
      ref.revSetWidthUser(i, j, cardSide);
      ref.revSetHeightUser(i, j, cardSide);
    }
  }
}
