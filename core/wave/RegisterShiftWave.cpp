// The register-shift waveforms are built on a branch of their own.
#include "core/wave/WaveformGenerator.h"

void CWaveformGenerator::GenRegisterShift(const WaveGenInput&) {}
void CWaveformGenerator::GenICN2046(const WaveGenInput&) {}
void CWaveformGenerator::GenICN2047(const WaveGenInput&) {}
void CWaveformGenerator::GenDP3246(const WaveGenInput&) {}
