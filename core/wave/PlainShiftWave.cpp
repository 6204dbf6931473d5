// The plain shift-register waveform is built on a branch of its own.
#include "core/wave/WaveformGenerator.h"

void CWaveformGenerator::GenPlainShift(const WaveGenInput&) {}
