// The library's one context: the screens and the running long operation.
#pragma once

#include <cstdint>

#include "core/blocks/RoadProgress.h"
#include "core/cards/PortAreas.h"
#include "core/model/DisplayList.h"
#include "vantor/Vantor.h"

// The progress of the running long operation (each operation sets it first),
// its block memo and the displays it walks come from RoadProgress.
struct CoreContext : RoadProgress {
  CoreContext() { roadDisplays = &displays; }
  CoreContext(const CoreContext&) = delete;
  CoreContext& operator=(const CoreContext&) = delete;

  DisplayList displays;

  // Non-zero: before writing, the write road asks a card for its work mode.
  int32_t detectWorkMode = 1;

  // The frame rate of the card prepared last (PrepareTiming), on whichever
  // display: every preparation of the context's operations leaves its card's
  // rate here, and what is built or answered without a card of its own (a
  // display's gamma, the exports over a caller's records, the chip defaults
  // of a file's records) is at this rate.
  float lastPreparedCardRate = kUnpreparedFrameRate;

  // ---- The write road (core/api/WriteRoad.cpp) ----
  // Sends every parameter block of every active card of the effective
  // displays and each sending card's own data; progress goes to progress.
  int WriteParams(ProgressCallback progress, void* user);
  // Each sending card's own data: to RAM (save false) or its flash.
  int WriteSendingCardParams(bool save, ChunkCallback chunkCallback, void* context);
  // The bytes a write (save false) or save reports progress over.
  int64_t ComputeProgressTotal(bool save);
  // Numbers the active cards of each port of each sending card on across
  // the effective displays.
  void AssignCardAddresses();
  // The library's work mode from the first card that answers on net port 0
  // or 1 of sending card 0; unchanged when none does.
  void DetectWorkMode();
  // Whether at most one sending card feeds the effective displays and all of
  // them hang on one of its ports.
  bool AllOnOnePort() const;
  // The 32 picture areas of one sending card's ports.
  void ComputePortAreas(int sendingCardId, PortArea (&areas)[kPortAreaCount]) const;
  // The turn of the first effective display the sending card feeds.
  int16_t SendingCardAngle(int sendingCardId) const;

  // ---- The save road (core/api/SaveRoad.cpp) ----
  // Wipes the parameter sectors, then stores control data, parameter groups
  // and layout records on the receiving cards of every display, and finally
  // each sending card's own data, reporting through progress.
  int SaveParams(ProgressCallback progress, void* user);
  int EraseParamSectors(ProgressCallback progress, void* user);
  // Writes the connection record and card table to all cards, returning the
  // first error. 7 means the model would not fit and nothing was sent.
  int SaveConnRecords();

  // ---- Smart setting (core/api/SmartSettingExports.cpp) ----
  // One trial on the built-in display.
  int SmartSetting(int maxPortCount, uint8_t activePort, int width, const StructBoardParam& board,
                   ProgressCallback progress, void* user);
};

// The context while it exists, else null.
CoreContext* CurrentContext();

// The context's lastPreparedCardRate, for the exports that take no context
// or ignore it; kUnpreparedFrameRate while there is none.
float LastPreparedCardRate();

// Creates the context if needed and returns it (never null).
CoreContext* CreateContext();

// Destroys every display (last first) and the context; a later CreateContext
// makes a fresh one.
void DestroyContext();
