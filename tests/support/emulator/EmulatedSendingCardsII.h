// Sending cards with sub-senders and the SoC object, on top of the plain
// emulated sending card: every port group of the FPGA (sub-sender 0, 1, ...)
// has RAM, flash and PSRAM of its own, and port group 7 reaches all of them
// at once; a sub-sender's flash can answer reads with other data, so that a
// verification by a second read sees a difference; the SoC object keeps the
// extended configuration, output windows, level tables and raw commands it
// is sent. Product information, the MCU and everything else are the plain
// card's.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "tests/support/emulator/EmulatedController.h"
#include "tests/support/emulator/EmulatedMemory.h"
#include "tests/support/emulator/EmulatedSendingCard.h"

namespace emu {

// Command codes of the SoC object.
inline constexpr uint8_t kSocExtConfig = 0x71;
inline constexpr uint8_t kSocOutputWindow = 0x72;
inline constexpr uint8_t kSocLevelTable = 0x73;
inline constexpr uint8_t kSocRawCommand = 0x74;

class EmulatedSubSenderCard final : public SendingCardBehaviour {
 public:
  EmulatedSubSenderCard(std::shared_ptr<EmulatedSendingCard> plain, int groups);

  Answer Handle(EmulatedController& controller, SendingCard& card,
                const ParsedFrame& frame) override;

  EmulatedSendingCard& plain() { return *plain_; }
  int groups() const { return groups_; }
  // Sub-sender 0's memories are the plain card's FPGA RAM and flash.
  SparseMemory& Ram(int group);
  NorFlash& Flash(int group);
  // Addressed in 16-bit words: word a is at bytes 2a and 2a + 1.
  SparseMemory& Psram(int group);
  // The bytes from word address wordAddress on.
  std::vector<uint8_t> PsramBytes(int group, uint32_t wordAddress, size_t length);

  // Flash reads through this port group (FPGA or MCU) come back with their
  // first byte inverted.
  int flashReadDiffersOn = -1;

  SparseMemory socRam{0x10000, 0x00};
  std::vector<uint8_t> extConfig;
  std::vector<uint8_t> outputWindow;
  std::vector<std::vector<uint8_t>> levelTables;  // the fields of each frame
  std::vector<std::vector<uint8_t>> rawCommands;

 private:
  struct SubSender {
    SparseMemory ram{0x10000, 0x00};
    NorFlash flash;
  };
  Answer FpgaMemory(const ParsedFrame& frame);
  Answer SocObject(EmulatedController& controller, SendingCard& card, const ParsedFrame& frame);

  std::shared_ptr<EmulatedSendingCard> plain_;
  int groups_;
  std::deque<SubSender> extra_;     // sub-senders 1 ..
  std::deque<SparseMemory> psram_;  // every sub-sender
};

// A card with index and the model string of type (as AddEmulatedSendingCard)
// whose FPGA has groups sub-senders; groups - 1 of them answer product
// information as sub-senders 1 ...
EmulatedSubSenderCard& AddEmulatedSubSenderCard(EmulatedController& controller, int index, int type,
                                                int groups);

}  // namespace emu
