// The PWM chips with frame memory waveforms are built on a branch of their own.
#include "core/wave/WaveformGenerator.h"

void CWaveformGenerator::GenMBI5268(const WaveGenInput&) {}
void CWaveformGenerator::GenDP3153(const WaveGenInput&) {}
void CWaveformGenerator::GenICN2053(const WaveGenInput&) {}
void CWaveformGenerator::GenICN2163(const WaveGenInput&) {}
void CWaveformGenerator::GenICN1063A(const WaveGenInput&) {}
void CWaveformGenerator::GenICN1063B(const WaveGenInput&) {}
void CWaveformGenerator::GenICN1065A(const WaveGenInput&) {}
void CWaveformGenerator::GenICN1065B(const WaveGenInput&) {}
void CWaveformGenerator::GenMBI5030(const WaveGenInput&) {}
void CWaveformGenerator::GenMBI5153(const WaveGenInput&) {}
void CWaveformGenerator::GenMBI5253(const WaveGenInput&) {}
void CWaveformGenerator::GenSM16259(const WaveGenInput&) {}
void CWaveformGenerator::GenSM16169(const WaveGenInput&) {}
