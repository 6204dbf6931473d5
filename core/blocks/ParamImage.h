// What a receiving card was configured with, kept in its own flash for a
// later read-back: the board and display records in two 4096-byte images,
// each ending in a CRC-32.
#pragma once

#include <cstdint>

#include "core/blocks/FlashRecord.h"
#include "core/engine/CardTiming.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FrameLayout.h"
#include "vantor/VantorRecords.h"

class CCardRecASIC;
class DisplayObject;
struct RoadProgress;

// The library-wide values the parameter image carries with the records.
struct ImageSettings {
  float srcFrameRate = 60.0f;
  int lightOrderProcFront = 0;
};

// The frame-rate range a read-back accepts.
inline constexpr float kImageMinFrameRate = 10.0f;
inline constexpr float kImageMaxFrameRate = 120.0f;

// The parameter image (scalar fields, port, register and scan tables,
// irregular port coordinates) into kFlashRecordSize bytes, sealed.
void BuildParamImage(const StructBoardParam& board, const StructDispParam& disp,
                     const ImageSettings& settings, uint8_t* out);
// The table image (light and jump order) into kFlashRecordSize bytes, sealed.
void BuildTableImage(const StructBoardParam& board, uint8_t* out);

// Takes both images as read from a card: 55 when either fails its check,
// with nothing changed; else 0 with the records and the settings holding
// the stored values (the frame rate held to 10..120, the irregular fields
// only when the image marks the layout irregular).
int ApplyParamImages(const uint8_t* paramImage, const uint8_t* tableImage, StructBoardParam& board,
                     StructDispParam& disp, ImageSettings& settings);

// Reads both images of one card (screen 255, one card). Only when both are
// read whole and pass their check do the records, the library-wide frame
// rate and the light-order flag take the stored values; otherwise the
// transfer's code or 55, with nothing changed.
int ReadParamImageFromCard(int sendingCard, int netPort, int cardAddress, StructBoardParam* board,
                           StructDispParam* disp);

// The two images of the card's records and of the library's ImageSettings
// to its flash (parameters at 0xE000, tables at 0xF000), where a read-back
// finds them. Progress goes to context; the timing and the ChunkCallback
// are not used.
int SaveParamImageToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                          CardTiming& timing, ChunkCallback ignored, RoadProgress* context);
