// The pieces the display-wide operations and their exports share: the
// stand-in card that addresses a whole display's screen, the record updates
// of brightness and gamma, and the gamma as a caller reads it back.
#pragma once

#include <cstdint>

#include "core/cards/CardRecASIC.h"
#include "vantor/Vantor.h"
#include "vantor/VantorRecords.h"

class DisplayObject;
class DisplayList;

// Limits the record updates hold their inputs to.
inline constexpr int kMinBrightness = 0;
inline constexpr int kMaxBrightness = 100;
inline constexpr int kMinColourTemperature = 2000;
inline constexpr int kMaxColourTemperature = 9900;
inline constexpr int kMinGamma = 10;
inline constexpr int kMaxGamma = 40;
// Entries of each custom gamma table of the display.
inline constexpr int kCustomGammaEntries = 1024;
// Entries of each computed gamma table a caller reads back.
inline constexpr int kReadGammaEntries = 256;

// A card with the constructor's defaults (records 0, four default ports)
// whose screen number is the display's index: a block written through it
// with the screen broadcast reaches every card of that display and no other.
class DisplayDefaultCard : public CCardRecASIC {
 public:
  explicit DisplayDefaultCard(const DisplayObject& display);
};

// Every display record takes the values, brightness and contrast held within
// 0..100, the colour temperature within 2000..9900.
void ApplyBrightness(DisplayObject& display, int brightness, int contrast, int colourTemperature);

// The gamma value (tenths) held within 10..40.
int ClampGamma(int gamma);

// Marks the gamma as custom and copies the first count entries (at most
// 1024, count read as an unsigned 16-bit value) of each given table; a null
// table keeps that colour. The stored count does not change.
void ApplyCustomGamma(StructGammaInfo& info, const uint16_t* red, const uint16_t* green,
                      const uint16_t* blue, int count);

// A block or table built here without preparing a card is at
// lastPreparedCardRate, the rate of the card prepared last on whichever
// display; the operations that prepare cards leave each one's rate there.

// The display's gamma tables to every card of its screen.
int WriteDisplayGamma(DisplayObject& display, float lastPreparedCardRate);

// The gamma as the cards get it, computed from board and display record 0:
// 256 entries of each colour for a computed curve, else the stored count
// held to the 256 computed entries. Answers the entries copied into each
// given table (each may be null).
int ReadDisplayGamma(const DisplayObject& display, uint16_t* red, uint16_t* green, uint16_t* blue,
                     float lastPreparedCardRate);

// The display-wide operations: each changes the records first and then
// rewrites just the block that changed on the display's cards. Each answers
// the first transfer error, or 51 when it needs an active card and the
// display has none.
int SetBrightness(DisplayObject& display, int brightness, int contrast, int colourTemperature,
                  float lastPreparedCardRate);
int SetChannelColor(DisplayObject& display, int channel1, int channel2, int channel3,
                    const DisplayList& displays, float& lastPreparedCardRate);
int WriteChannelDriverRegs(DisplayObject& display, float& lastPreparedCardRate);
int SetOff(DisplayObject& display, int off, int byGamma, float lastPreparedCardRate);
int SaveBrightnessAndGamma(DisplayObject& display, float lastPreparedCardRate);
int ChangeDataPortOrder(DisplayObject& display, const StructDispParam& disp, int mode,
                        const int32_t* list, int length, const DisplayList& displays,
                        float& lastPreparedCardRate);
int WriteDemura(DisplayObject& display, int mode, const uint8_t* data, float& lastPreparedCardRate);
// displays places each card's picture in its control data, saved too.
int SaveDemura(DisplayObject& display, int mode, const uint8_t* data, ProgressCallback progress,
               void* user, const DisplayList& displays, float& lastPreparedCardRate);
