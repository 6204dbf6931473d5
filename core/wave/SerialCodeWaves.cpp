// The DB8023, single-wire, serial-code and 18-channel waveforms are built on a branch of their own.
#include "core/wave/WaveformGenerator.h"

void CWaveformGenerator::GenDB8023(const WaveGenInput&) {}
void CWaveformGenerator::GenICN2110(const WaveGenInput&) {}
void CWaveformGenerator::GenSingleWireA(const WaveGenInput&) {}
void CWaveformGenerator::GenGW6606(const WaveGenInput&) {}
void CWaveformGenerator::GenSK9818(const WaveGenInput&) {}
void CWaveformGenerator::GenChip1850(const WaveGenInput&) {}
void CWaveformGenerator::GenChannel18(const WaveGenInput&) {}
