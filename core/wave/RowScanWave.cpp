// The row-scan generators are built on a branch of their own.
#include "core/wave/WaveformGenerator.h"

void CWaveformGenerator::GenerateRowScan(uint16_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                         int32_t, int32_t, int32_t, int32_t, int32_t) {}
void CWaveformGenerator::RowScanBinary(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                       int32_t, int32_t, int32_t) {}
void CWaveformGenerator::RowScanShift(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                      int32_t, int32_t) {}
void CWaveformGenerator::RowScanWalkingLine(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                            int32_t, int32_t, int32_t) {}
void CWaveformGenerator::RowScanGroupOf8(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                         int32_t, int32_t, int32_t) {}
void CWaveformGenerator::RowScanPulseBurst(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                           int32_t, int32_t, int32_t, int32_t) {}
void CWaveformGenerator::RowScanChainConfig(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                            int32_t, int32_t, int32_t, int32_t) {}
void CWaveformGenerator::RowScanPulseCoded(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                           int32_t, int32_t, int32_t, int32_t) {}
void CWaveformGenerator::RowScanSerialConfig(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                             int32_t, int32_t, int32_t, int32_t) {}
