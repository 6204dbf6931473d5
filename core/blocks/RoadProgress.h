// What a card block writer needs from the long operation that runs it: the
// progress of the operation, the memo of the blocks built in it and the
// displays it walks. The core context is one (core/api/CoreContext.h); a
// writer called outside any operation gets none and reports nothing.
#pragma once

#include <cstdint>

#include "vantor/Vantor.h"

class CardBlockCache;
class DisplayList;

struct RoadProgress {
  ProgressCallback progressCallback = nullptr;
  void* progressUser = nullptr;
  // Byte counts: a write of many cards counts tens of megabytes, so the
  // counts and the percentage arithmetic are 64-bit.
  int64_t progressTotal = 0;
  int64_t progressDone = 0;
  int64_t progressLastReported = 0;
  int32_t progressBase = 0;

  // The blocks built during the running operation; null outside one.
  CardBlockCache* blockCache = nullptr;
  // The displays the running operation walks (a card's control data needs
  // its place among them); null means none.
  const DisplayList* roadDisplays = nullptr;

  // Makes callback the operation's listener with fresh counts and tells it
  // (0, 0) when there is one.
  void StartProgress(ProgressCallback callback, void* user);
  // Counts bytes done and tells the listener 100 once the total is reached,
  // else a percentage whenever more than 1/200 of the total has passed since
  // the last report. Nothing without a listener or a positive total.
  void AddProgress(int status, int64_t bytes);
  // The last report of an operation: (result, 100) when there is a listener.
  void ReportFinalProgress(int result) const;
};

// The chunk callback of the chunked transfers; context is a RoadProgress.
void ChunkProgress(int status, int bytes, void* context);
