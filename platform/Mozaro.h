// The test-pattern window library: borderless top-level windows that show
// one pattern each, placed in desktop pixels. Every function runs on the GUI
// thread. Flags are 32-bit 0 or 1 (any non-zero value counts as 1). A null or
// unknown handle is ignored: the calls do nothing, the getters answer 0 and
// the pattern setters answer -1. The setters copy the record during the call,
// replace the window's pattern and redraw it without changing visibility;
// they answer 0.
#pragma once

#include <cstdint>

#include "platform/PatternRecords.h"

// A new window at that place and size (each side bounded to 1..8192), hidden
// until shown; null when no window can be made (no GUI application, or not
// on its thread). The callback may be null; it is called only for changes
// the user makes with the mouse.
MozrelHandle Mozrel_Create(int32_t ownerId, int32_t x, int32_t y, int32_t width, int32_t height,
                           void* userData, PatternGeometryCallback callback);
void Mozrel_Destroy(MozrelHandle handle);

void Mozrel_ShowWindow(MozrelHandle handle, int32_t show);
void Mozrel_Topmost(MozrelHandle handle, int32_t on);
void Mozrel_EnMouseDragWin(MozrelHandle handle, int32_t on);
void Mozrel_EnMouseSizeWin(MozrelHandle handle, int32_t on);

// One coordinate or side at a time; the others stay.
void Mozrel_MoveWindowX(MozrelHandle handle, int32_t x);
void Mozrel_MoveWindowY(MozrelHandle handle, int32_t y);
void Mozrel_SizeWindowW(MozrelHandle handle, int32_t width);
void Mozrel_SizeWindowH(MozrelHandle handle, int32_t height);
int32_t Mozrel_GetWindowW(MozrelHandle handle);
int32_t Mozrel_GetWindowH(MozrelHandle handle);

int32_t Mozrel_SetMonochrome(MozrelHandle handle, const MonochromeParams* params);
int32_t Mozrel_SetGridLine(MozrelHandle handle, const GridLineParams* params);
int32_t Mozrel_SetVittaColor(MozrelHandle handle, const VittaColorParams* params);
int32_t Mozrel_SetBlurScreen(MozrelHandle handle, const BlurScreenParams* params);
int32_t Mozrel_SetAgeingTest(MozrelHandle handle, const AgeingTestParams* params);
// count cells from cells; a count below 1 clears the window to black.
int32_t Mozrel_SetGridCellEx(MozrelHandle handle, int32_t count, const GridCellParams* cells);
// One pattern command of length bytes; nothing past length is read.
int32_t Mozrel_ProtocolPattern(MozrelHandle handle, const uint8_t* command, int32_t length);
