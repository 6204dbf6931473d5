/*
 * Wraps a plain emulated sending card and catches the frames that need more than it offers. Handle
 * sends SoC frames to SocObject and FPGA memory commands to FpgaMemory, which picks the memories
 * by port group; the rest goes on to the plain card. Both cards share state: group 0 uses the
 * plain card's FPGA RAM and flash, so a change made through either one is seen by the other.
 */
#include "tests/support/emulator/EmulatedSendingCardsII.h"

#include <algorithm>

#include "tests/support/emulator/EmulatorCommands.h"

namespace emu {

namespace {

constexpr int kAllGroups = 7;

uint32_t U16(const std::vector<uint8_t>& d, size_t at) {
  return at + 2 <= d.size() ? d[at] | d[at + 1] << 8 : 0;
}

Answer Reply(std::vector<uint8_t> data) {
  Answer a;
  a.data = std::move(data);
  a.hasReply = true;
  return a;
}

// Decides which FPGA commands are served per port group. Product information is not listed, so it
// reaches the plain card, which answers for its own count of sub-senders.
bool IsMemoryCommand(uint8_t command) {
  switch (command) {
    case kRamWrite:
    case kRamRead:
    case kPsramWrite:
    case kFlashWrite:
    case kEraseBlock:
    case kEraseSector:
    case kProtectOn:
    case kProtectOff:
    case kFlashRead:
      return true;
    default:
      return false;
  }
}

void ApplyToFlash(NorFlash& flash, const ParsedFrame& f) {
  const std::vector<uint8_t>& d = f.fields;
  switch (f.command) {
    case kFlashWrite:
      if (d.size() > 3) flash.Program(f.FieldU24(0), d.data() + 3, d.size() - 3);
      break;
    case kEraseBlock:
      flash.EraseBlock(f.FieldU24(0));
      break;
    case kEraseSector:
      flash.EraseSector(f.FieldU24(0));
      break;
    case kProtectOn:
      flash.SetWriteProtected(true);
      break;
    case kProtectOff:
      flash.SetWriteProtected(false);
      break;
    default:
      break;
  }
}

}  // namespace

// At least one group exists, whatever the caller asks for. Group 0 borrows the plain card's RAM
// and flash, so extra_ holds one entry fewer than psram_. Each PSRAM has 2^25 bytes, which is what
// a 24-bit address of 16-bit words can reach.
EmulatedSubSenderCard::EmulatedSubSenderCard(std::shared_ptr<EmulatedSendingCard> plain, int groups)
    : plain_(std::move(plain)), groups_(std::max(groups, 1)) {
  extra_.resize(static_cast<size_t>(groups_ - 1));
  for (int g = 0; g < groups_; ++g) psram_.emplace_back(1u << 25, 0x00);
}

// Group g above 0 is at extra_[g - 1]. A group that does not exist makes at() throw
// std::out_of_range.
SparseMemory& EmulatedSubSenderCard::Ram(int group) {
  return group == 0 ? plain_->fpgaRam : extra_.at(static_cast<size_t>(group - 1)).ram;
}

NorFlash& EmulatedSubSenderCard::Flash(int group) {
  return group == 0 ? plain_->fpgaFlash : extra_.at(static_cast<size_t>(group - 1)).flash;
}

SparseMemory& EmulatedSubSenderCard::Psram(int group) {
  return psram_.at(static_cast<size_t>(group));
}

std::vector<uint8_t> EmulatedSubSenderCard::PsramBytes(int group, uint32_t wordAddress,
                                                       size_t length) {
  return Psram(group).Read(2 * wordAddress, length);
}

Answer EmulatedSubSenderCard::FpgaMemory(const ParsedFrame& f) {
  const std::vector<uint8_t>& d = f.fields;
  const bool everyGroup = f.portGroup == kAllGroups;
  // A port group without a sub-sender behind it stays silent and changes nothing: with three
  // groups, 0 to 2 and 7 are served, 3 to 6 are not.
  if (!everyGroup && f.portGroup >= groups_) return {};
  // A request gets one reply, so a read addressed to all groups is answered from group 0.
  const int readGroup = everyGroup ? 0 : f.portGroup;
  switch (f.command) {
    case kRamRead:
      return Reply(Ram(readGroup).Read(U16(d, 0), U16(d, 2)));
    case kFlashRead: {
      std::vector<uint8_t> data = Flash(readGroup).Read(f.FieldU24(0), U16(d, 3));
      // Compares the port group as sent, not readGroup: a setting of 0 leaves reads through port
      // group 7 unchanged.
      if (f.portGroup == flashReadDiffersOn && !data.empty()) data[0] ^= 0xFF;
      return Reply(data);
    }
    default:
      break;
  }
  for (int g = 0; g < groups_; ++g) {
    if (!everyGroup && g != f.portGroup) continue;
    if (f.command == kRamWrite && d.size() >= 2) {
      Ram(g).Write(U16(d, 0), d.data() + 2, d.size() - 2);
    } else if (f.command == kPsramWrite && d.size() > 3) {
      // The frame carries a word address while the memory counts bytes, so word 0x100 lands at
      // byte 0x200.
      Psram(g).Write(2 * f.FieldU24(0), d.data() + 3, d.size() - 3);
    } else {
      // A RAM or PSRAM write too short to carry its address also ends up here, and ApplyToFlash
      // ignores it.
      ApplyToFlash(Flash(g), f);
    }
  }
  return {};
}

Answer EmulatedSubSenderCard::SocObject(EmulatedController& controller, SendingCard& card,
                                        const ParsedFrame& f) {
  const std::vector<uint8_t>& d = f.fields;
  switch (f.command) {
    case kSocExtConfig:
      // Only the latest configuration and window are kept, while level tables and raw commands
      // pile up in the order they arrive.
      extConfig = d;
      return {};
    case kSocOutputWindow:
      outputWindow = d;
      return {};
    case kSocLevelTable:
      levelTables.push_back(d);
      return {};
    case kSocRawCommand:
      rawCommands.push_back(d);
      return {};
    case kRamRead:
      return Reply(socRam.Read(U16(d, 0), U16(d, 2)));
    case kRamWrite:
      if (d.size() >= 2) {
        socRam.Write(U16(d, 0), d.data() + 2, d.size() - 2);
        // Bit 1 of the configuration byte switches acknowledgements on.
        if (U16(d, 0) == 0 && (socRam.Get(0) & 0x03) == 0x03) controller.acknowledgeWrites = true;
      }
      return {};
    default:
      return plain_->Handle(controller, card, f);
  }
}

Answer EmulatedSubSenderCard::Handle(EmulatedController& controller, SendingCard& card,
                                     const ParsedFrame& f) {
  if (f.object == 8) return SocObject(controller, card, f);
  if (f.object == 1 && IsMemoryCommand(f.command)) return FpgaMemory(f);
  // The MCU flash belongs to the plain card, so its reply is altered on the way back; the stored
  // bytes stay as they are.
  if (f.object == 2 && f.command == kFlashRead && f.portGroup == flashReadDiffersOn) {
    Answer a = plain_->Handle(controller, card, f);
    if (!a.data.empty()) a.data[0] ^= 0xFF;
    return a;
  }
  return plain_->Handle(controller, card, f);
}

EmulatedSubSenderCard& AddEmulatedSubSenderCard(EmulatedController& controller, int index, int type,
                                                int groups) {
  EmulatedSendingCard& plain = AddEmulatedSendingCard(controller, index, type);
  SendingCard* card = controller.FindSendingCard(index);
  // Taken before the behaviour is replaced below. This pointer then keeps the plain card alive
  // inside the wrapper; without it the assignment would destroy the card. The cast holds because
  // AddEmulatedSendingCard has just stored that type.
  auto plainShared = std::static_pointer_cast<EmulatedSendingCard>(card->behaviour);
  // Group 0 is not counted as a sub-sender: three groups give 2, so port groups 0, 1 and 2 answer
  // product information.
  plain.subSenders = std::max(groups, 1) - 1;
  auto device = std::make_shared<EmulatedSubSenderCard>(plainShared, groups);
  card->behaviour = device;
  return *device;
}

}  // namespace emu
