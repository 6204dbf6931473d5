// One function per parameter block of a receiving card, to its RAM or PSRAM
// (Write...) or its flash (Save...). The AddressMode picks one card or the
// cards a broadcast reaches; a block whose write flag is off sends nothing
// and answers 0; otherwise a failed transfer ends it with that transfer's
// result. With a memo on context the block comes from it. Progress goes
// to callback (ChunkProgress on the roads); the scan and bit tables count
// theirs on context itself. Each builds at timing, the card's as its
// preparation gave it; when the memo prepares the card again to build a
// block, its timing replaces the one in timing, and the writers after it
// (of this card and, in a pass that prepares no card, of the next) build at
// that one.
#pragma once

#include <cstdint>

#include "core/engine/CardTiming.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FrameLayout.h"

class CCardRecASIC;
class DisplayObject;
struct RoadProgress;

int WriteCtrlDataToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode, int bank,
                       CardTiming& timing, ChunkCallback callback, RoadProgress* context);
int WriteBufWriteDataToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                           CardTiming& timing, ChunkCallback callback, RoadProgress* context);
int WritePsramAddrDataToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                            CardTiming& timing, ChunkCallback callback, RoadProgress* context);
int WriteScanOrderToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                        CardTiming& timing, ChunkCallback ignored, RoadProgress* context);
int WriteBitOrderToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                       CardTiming& timing, ChunkCallback ignored, RoadProgress* context);
int WriteGammaToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                    CardTiming& timing, ChunkCallback callback, RoadProgress* context);
int WriteLightOrderToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                         CardTiming& timing, ChunkCallback callback, RoadProgress* context);
int WriteDriverRegToPsram(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                          CardTiming& timing, ChunkCallback callback, RoadProgress* context);
int WriteWaveCode(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                  CardTiming& timing, ChunkCallback ignored, RoadProgress* context);

// Flash savers: a disabled one sends nothing and answers 0.
int SaveCtrlDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                        CardTiming& timing, ChunkCallback ignored, RoadProgress* context);
int SaveScanOrderDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                             CardTiming& timing, ChunkCallback ignored, RoadProgress* context);
int SaveGammaDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                         CardTiming& timing, ChunkCallback callback, RoadProgress* context);
int SaveBufWriteDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                            CardTiming& timing, ChunkCallback ignored, RoadProgress* context);
int SaveBitOrderDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                            CardTiming& timing, ChunkCallback ignored, RoadProgress* context);
int SavePsramAddrDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                             CardTiming& timing, ChunkCallback ignored, RoadProgress* context);
int SaveLightOrderDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                              CardTiming& timing, ChunkCallback ignored, RoadProgress* context);
int SaveDriverRegDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                             CardTiming& timing, ChunkCallback ignored, RoadProgress* context);
int SaveWaveDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                        CardTiming& timing, ChunkCallback ignored, RoadProgress* context);

// The RAM-write frame of one sixth of the card's gamma tables at another
// brightness, contrast and colour temperature, addressed to every card of
// its screen, with the levels of a card running at frameRate, built without
// sending into out (at least kRamWriteFrameLength bytes); answers the frame
// length.
int BuildBrightnessFrame(const CCardRecASIC& card, const DisplayObject& display, int brightness,
                         int contrast, int colourTemperature, int part, float frameRate,
                         uint8_t* out);
