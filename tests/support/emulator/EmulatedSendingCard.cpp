/*
 * Plays the sending card's part in the tests: request frames change stored state, and read
 * requests are answered from it. Handle picks the MCU's or the FPGA's memories by the frame's
 * object number, serves product information, RAM, timing and upgrade control itself, and passes
 * commands it has no case for to ApplyFlash. A timing block sent to the MCU is turned at once into
 * the reply that a later resolution read returns, so the block has to come first.
 */
#include "tests/support/emulator/EmulatedSendingCard.h"

#include <cmath>
#include <cstring>

#include "tests/support/emulator/EmulatorCommands.h"

namespace emu {

namespace {

struct TypeModel {
  int type;
  const char* name;
};

// ProductInfoOfType copies a name without checking its length, so it must fit in 16 bytes. The
// table is searched before the computed range 256 to 262, so an entry in that range would take
// precedence.
constexpr TypeModel kModels[] = {
    {1, "P2-13"},   {2, "P2-11"},   {3, "P6-N17"},    {16, "P4-N19"},
    {17, "P4-N17"}, {18, "P4-N15"}, {24, "P8-N19"},   {25, "P8-N13"},
    {26, "P8-K19"}, {27, "P8-K13"}, {100, "HVA-05"},  {128, "VT-C33"},
    {129, "R9"},    {130, "W2M"},   {192, "TV-Nexo"}, {288, "Bra-ZBQ"},
};

// Indexed by type - 256, so the order matters: type 259 has 8 ports.
constexpr int kQmvPorts[] = {2, 4, 6, 8, 10, 12, 16};

// Low byte first: 0x34 0x12 gives 0x1234. A field that is cut short reads as 0, so a read request
// without its length asks for no bytes.
uint32_t U16(const std::vector<uint8_t>& d, size_t at) {
  return at + 2 <= d.size() ? d[at] | d[at + 1] << 8 : 0;
}

// The card reads the size text of the timing block and works the rate out of
// the detailed timing: pixel clock / (horizontal total x vertical total).
std::vector<uint8_t> ResolutionFromTimingBlock(const std::vector<uint8_t>& block) {
  std::vector<uint8_t> reply(32, 0);
  if (block.size() == 32) {
    // The compact form: width, height and rate as 32-bit values.
    for (int i = 0; i < 12; ++i) reply[i] = block[i];
    return reply;
  }
  // The detailed timing takes 18 bytes from 32 + 54 on and so ends at 104; a shorter block leaves
  // the reply all zero.
  if (block.size() < 32 + 72) return reply;
  // The text is in 16-bit units up to a zero unit. Stopping at 15 units keeps the copy to 30 of
  // the reply's 32 bytes.
  size_t units = 0;
  while (units < 15 && (block[2 * units] | block[2 * units + 1] << 8) != 0) ++units;
  std::memcpy(reply.data(), block.data(), 2 * units);
  const uint8_t* dtd = block.data() + 32 + 54;
  const double clock = (dtd[0] | dtd[1] << 8) * 10000.0;
  // Byte 4 carries the upper four bits of both parts, active in the high nibble and blanking in
  // the low one: 0x80, 0x18, 0x71 give 0x780 + 0x118 = 1920 + 280 = 2200.
  const int hTotal = (dtd[2] | (dtd[4] >> 4) << 8) + (dtd[3] | (dtd[4] & 0x0F) << 8);
  const int vTotal = (dtd[5] | (dtd[7] >> 4) << 8) + (dtd[6] | (dtd[7] & 0x0F) << 8);
  // A clock field of 14850 means 148.5 MHz, which over 2200 x 1125 is 60. A zero total gives 0
  // instead of a division by zero.
  const int rate = hTotal && vTotal ? static_cast<int>(std::lround(clock / hTotal / vTotal)) : 0;
  const std::string text = std::to_string(rate);
  // One zero unit stays between size and rate: "1920x1080" fills bytes 0 to 17, so "60" goes to
  // bytes 20 and 22.
  size_t at = 2 * (units + 1);
  for (char c : text) {
    if (at + 2 > reply.size()) break;
    reply[at] = static_cast<uint8_t>(c);
    at += 2;
  }
  return reply;
}

Answer Reply(std::vector<uint8_t> data) {
  Answer a;
  a.data = std::move(data);
  a.hasReply = true;
  return a;
}

void ApplyFlash(NorFlash& flash, const ParsedFrame& f) {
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

std::vector<uint8_t> ProductInfoOfType(int type) {
  std::vector<uint8_t> info(16, 0);
  for (const TypeModel& m : kModels) {
    if (m.type == type) {
      std::memcpy(info.data(), m.name, std::strlen(m.name));
      return info;
    }
  }
  if (type >= 256 && type <= 262) {
    const int ports = kQmvPorts[type - 256];
    info[0] = 'Q';
    info[1] = 'M';
    info[2] = 'V';
    info[3] = static_cast<uint8_t>(ports >> 8);
    info[4] = static_cast<uint8_t>(ports);
    return info;
  }
  return {};
}

// Only stores the byte; controller.acknowledgeWrites changes in Handle, when a RAM write command
// arrives.
void EmulatedSendingCard::SetMcuConfig(uint8_t byte0) { mcuRam.Set(0, byte0); }

void EmulatedSendingCard::SetModel(const std::string& name) {
  std::fill(fpgaInfo.begin(), fpgaInfo.begin() + 8, 0);
  std::memcpy(fpgaInfo.data(), name.data(), std::min<size_t>(name.size(), 16));
}

void EmulatedSendingCard::SetVersions(uint8_t fpga, uint8_t mcu) {
  fpgaInfo[8] = fpga;
  mcuInfo[8] = mcu;
}

Answer EmulatedSendingCard::Handle(EmulatedController& controller, SendingCard&,
                                   const ParsedFrame& f) {
  const bool mcu = f.object == 2;
  SparseMemory& ram = mcu ? mcuRam : fpgaRam;
  NorFlash& flash = mcu ? mcuFlash : fpgaFlash;
  switch (f.command) {
    case kProductInfo: {
      const size_t size = U16(f.fields, 0);
      std::vector<uint8_t> info;
      if (f.object == 8 && answersOnSoc) info = fpgaInfo;
      if (f.object == 2) info = mcuInfo;
      if (f.object == 1 && answersOnFpga) {
        if (f.portGroup == 0)
          info = fpgaInfo;
        else if (f.portGroup <= subSenders)
          info = fpgaInfo;
      }
      if (info.empty()) return {};
      // The requester sets the length: 8 cuts the reply off before the version in byte 8, and more
      // than 16 pads it with zeros.
      info.resize(size, 0);
      return Reply(info);
    }
    case kRamRead:
      return Reply(ram.Read(U16(f.fields, 0), U16(f.fields, 2)));
    case kFlashRead:
      return Reply(flash.Read(f.FieldU24(0), U16(f.fields, 3)));
    case kResolutionRead:
      return mcu ? Reply(resolutionReply) : Answer{};
    case kRamWrite:
      if (f.fields.size() >= 2) {
        ram.Write(U16(f.fields, 0), f.fields.data() + 2, f.fields.size() - 2);
        // Looks at the stored byte after the write. Both bits are needed, so 0x03 switches
        // acknowledgements on while 0x01 changes nothing, and no later write here switches them
        // off.
        if (mcu && U16(f.fields, 0) == 0 && (ram.Get(0) & 0x03) == 0x03) {
          controller.acknowledgeWrites = true;
        }
      }
      return {};
    case kTimingBlock:
      if (mcu) {
        timingBlock = f.fields;
        resolutionReply = ResolutionFromTimingBlock(timingBlock);
      }
      return {};
    case kUpgradeControl:
      if (!f.fields.empty()) upgradeControl = f.fields[0];
      // Entering the upgrade state lets the MCU program its own flash.
      if (upgradeControl == kMcuEnterUpgrade) mcuFlash.SetWriteProtected(false);
      return {};
    case kReset:
      ++resets;
      return {};
    default:
      ApplyFlash(flash, f);
      return {};
  }
}

EmulatedSendingCard& AddEmulatedSendingCard(EmulatedController& controller, int index, int type) {
  SendingCard& sc = controller.AddSendingCard(index, type);
  auto device = std::make_shared<EmulatedSendingCard>();
  device->fpgaInfo = ProductInfoOfType(type);
  // Handle leaves product information unanswered when it is empty, so a type without a model
  // string gets 16 zeros and still replies.
  if (device->fpgaInfo.empty()) device->fpgaInfo.assign(16, 0);
  sc.behaviour = device;
  return *device;
}

}  // namespace emu
