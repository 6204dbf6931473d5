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
  // Adds bytes to the count done. From the total on, every call reports 100;
  // below it a call reports the share done only once the count has moved
  // by more than a 200th of the total since the last such report. Without a
  // listener or a positive total nothing is counted.
  void AddProgress(int status, int64_t bytes);
  // The last report of an operation: (result, 100) when there is a listener.
  void ReportFinalProgress(int result) const;
};

// The chunk callback of the chunked transfers; context is a RoadProgress.
void ChunkProgress(int status, int bytes, void* context);
