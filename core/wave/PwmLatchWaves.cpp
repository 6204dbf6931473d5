// The latch-command and register-table PWM waveforms are built on a branch of their own.
#include "core/wave/WaveformGenerator.h"

void CWaveformGenerator::GenChip1(const WaveGenInput&) {}
void CWaveformGenerator::GenICN2076(const WaveGenInput&) {}
void CWaveformGenerator::GenPwmCommon(const WaveGenInput&) {}
void CWaveformGenerator::GenSM16369(const WaveGenInput&) {}
void CWaveformGenerator::GenRT5967(const WaveGenInput&) {}
void CWaveformGenerator::GenRT5965(const WaveGenInput&) {}
void CWaveformGenerator::GenSUM2030(const WaveGenInput&) {}
void CWaveformGenerator::GenChip1700(const WaveGenInput&) {}
void CWaveformGenerator::GenCFD455C(const WaveGenInput&) {}
void CWaveformGenerator::GenC8365(const WaveGenInput&) {}
