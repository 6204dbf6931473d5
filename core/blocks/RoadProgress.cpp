/*
 * Turns byte counts from chunked transfers into percentage reports, thinned out so that small
 * chunks don't flood the listener.
 */
#include "core/blocks/RoadProgress.h"

// progressBase returns to 0 here, so a caller wanting another base sets it afterwards;
// progressTotal is left as it was.
void RoadProgress::StartProgress(ProgressCallback callback, void* user) {
  progressCallback = callback;
  progressUser = user;
  progressDone = 0;
  progressLastReported = 0;
  progressBase = 0;
  if (progressCallback) progressCallback(0, 0, progressUser);
}

void RoadProgress::AddProgress(int status, int64_t bytes) {
  if (!progressCallback || progressTotal <= 0) return;
  progressDone += bytes;
  if (progressDone >= progressTotal) {
    progressCallback(status, 100, progressUser);
    return;
  }
  if (progressDone - progressLastReported > progressTotal / 200) {
    progressLastReported = progressDone;
    // With base 20, half the total done reports 80 * 1/2 + 20 = 60.
    const int64_t percent = (100 - progressBase) * progressDone / progressTotal + progressBase;
    progressCallback(status, static_cast<int>(percent), progressUser);
  }
}

void RoadProgress::ReportFinalProgress(int result) const {
  if (progressCallback) progressCallback(result, 100, progressUser);
}

void ChunkProgress(int status, int bytes, void* context) {
  if (context) static_cast<RoadProgress*>(context)->AddProgress(status, bytes);
}
