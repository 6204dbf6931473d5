// The sending card's own side of the emulated controller: product
// information on its FPGA, its MCU and its sub-senders, the MCU configuration
// that switches acknowledgements on, FPGA and MCU RAM and flash, the output
// timing block and the resolution it then reports, upgrade control and reset.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/emulator/EmulatedController.h"
#include "tests/support/emulator/EmulatedMemory.h"

namespace emu {

class EmulatedSendingCard final : public SendingCardBehaviour {
 public:
  Answer Handle(EmulatedController& controller, SendingCard& card,
                const ParsedFrame& frame) override;

  // Product information (16 bytes) on the FPGA, the MCU and, by their
  // numbers 1..6 in the port-group bits, the sub-senders.
  std::vector<uint8_t> fpgaInfo = std::vector<uint8_t>(16, 0);
  std::vector<uint8_t> mcuInfo = std::vector<uint8_t>(16, 0);
  int subSenders = 0;  // sub-senders 1..subSenders answer
  // Which objects answer the product-information request.
  bool answersOnFpga = true;
  bool answersOnSoc = false;

  SparseMemory fpgaRam{0x10000, 0x00};
  SparseMemory mcuRam{0x10000, 0x00};
  NorFlash fpgaFlash;
  NorFlash mcuFlash;

  // The last output timing block and what the card reports as its size
  // (the 32 data bytes of the resolution reply).
  std::vector<uint8_t> timingBlock;
  std::vector<uint8_t> resolutionReply = std::vector<uint8_t>(32, 0);
  int upgradeControl = -1;
  int resets = 0;

  // The MCU configuration byte 0: bit 0 the card can acknowledge, bit 1
  // acknowledgements are on. Writing bit 1 turns the controller's on.
  void SetMcuConfig(uint8_t byte0);
  void SetModel(const std::string& name);
  void SetVersions(uint8_t fpga, uint8_t mcu);
};

// A sending card with index and the model string the given type reports
// (the port-count family with its big-endian count in bytes 3-4).
EmulatedSendingCard& AddEmulatedSendingCard(EmulatedController& controller, int index, int type);

// The model string each type reports; empty for types no card reports.
std::vector<uint8_t> ProductInfoOfType(int type);

}  // namespace emu
