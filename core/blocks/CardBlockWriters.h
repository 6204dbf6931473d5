// One function per parameter block of a receiving card, to its RAM or PSRAM
// (Write...) or its flash (Save...). The AddressMode picks one card or the
// cards a broadcast reaches; a block whose write flag is off sends nothing
// and answers 0; otherwise a failed transfer ends it with that transfer's
// result. With a memo on context the block comes from it. Progress goes
// to callback (ChunkProgress on the roads); the scan and bit tables count
// theirs on context itself. Each builds from the display's lastTiming as it
// stands once the block is fetched: the memo may prepare the card again, and
// the second pass of the write road and a broadcast of the display's light
// order run without preparing one; their frames follow that timing.
#pragma once

#include <cstdint>

#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FrameLayout.h"

class CCardRecASIC;
class DisplayObject;
struct RoadProgress;

int WriteCtrlDataToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode, int bank,
                       ChunkCallback callback, RoadProgress* context);
int WriteBufWriteDataToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                           ChunkCallback callback, RoadProgress* context);
int WritePsramAddrDataToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                            ChunkCallback callback, RoadProgress* context);
int WriteScanOrderToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                        ChunkCallback ignored, RoadProgress* context);
int WriteBitOrderToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                       ChunkCallback ignored, RoadProgress* context);
int WriteGammaToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                    ChunkCallback callback, RoadProgress* context);
int WriteLightOrderToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                         ChunkCallback callback, RoadProgress* context);
int WriteDriverRegToPsram(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                          ChunkCallback callback, RoadProgress* context);
int WriteWaveCode(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                  ChunkCallback ignored, RoadProgress* context);

// Flash savers: a disabled one sends nothing and answers 0.
int SaveCtrlDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                        ChunkCallback ignored, RoadProgress* context);
int SaveScanOrderDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                             ChunkCallback ignored, RoadProgress* context);
int SaveGammaDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                         ChunkCallback callback, RoadProgress* context);
int SaveBufWriteDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                            ChunkCallback ignored, RoadProgress* context);
int SaveBitOrderDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                            ChunkCallback ignored, RoadProgress* context);
int SavePsramAddrDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                             ChunkCallback ignored, RoadProgress* context);
int SaveLightOrderDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                              ChunkCallback ignored, RoadProgress* context);
int SaveDriverRegDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                             ChunkCallback ignored, RoadProgress* context);
int SaveWaveDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                        ChunkCallback ignored, RoadProgress* context);

// The RAM-write frame of one sixth of the card's gamma tables at another
// brightness, contrast and colour temperature, addressed to every card of
// its screen, built without sending into out (at least
// kRamWriteFrameLength bytes); answers the frame length.
int BuildBrightnessFrame(const CCardRecASIC& card, const DisplayObject& display, int brightness,
                         int contrast, int colourTemperature, int part, uint8_t* out);
