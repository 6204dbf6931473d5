/*
 * Maps a command code to the facts in which commands differ, for the length field of the frame
 * builder and the text of the command log. The rows sit in a constant table that LookupCommand
 * searches from the top, and a code without a row yields a neutral default, so a lookup cannot
 * fail.
 */
#include "core/protocol/FrameCommands.h"

#include <array>

namespace {

constexpr uint8_t C(FrameCommand c) { return static_cast<uint8_t>(c); }

// The fourth column is 17 plus the field bytes to skip, so the hex table starts behind them. RAM
// write skips its 2-byte address and starts at 19; with 256 data bytes the length field is 258,
// and 258 less 2 leaves 256 to print. PSRAM read starts at 21 although five field bytes follow the
// head: its length field says 4, and 4 less 4 leaves an empty table.
constexpr std::array kCommands{
    CommandInfo{C(FrameCommand::Reset), "reset", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::GenAddr), "gen addr", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::GetProductInfo), "get product info", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::Test), "test", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::Ack), "ack", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::RamWrite), "ram write", FieldLine::RamWrite, 19, 0},
    CommandInfo{C(FrameCommand::RamRead), "ram read", FieldLine::RamRead, 21, 0},
    CommandInfo{C(FrameCommand::RamReadback), "ram readback", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::PsramWrite), "psram write", FieldLine::PsramWrite, 20, 0},
    CommandInfo{C(FrameCommand::PsramImgWrite), "psram img write", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::FlashWrite), "flash write", FieldLine::FlashAddr, 20, 0},
    CommandInfo{C(FrameCommand::FlashEraseBlock), "flash erase(block)", FieldLine::FlashAddr, 20,
                0},
    CommandInfo{C(FrameCommand::FlashEraseSector), "flash erase(sector)", FieldLine::FlashAddr, 20,
                0},
    CommandInfo{C(FrameCommand::FlashProtectOn), "flash protect on", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::FlashProtectOff), "flash protect off", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::FlashRead), "flash read", FieldLine::FlashRead, 22, 0},
    CommandInfo{C(FrameCommand::FlashReadback), "flash readback", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::WaveCodeEnd), nullptr, FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::Reload), "reload", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::PsramRead), "psram read", FieldLine::PsramRead, 21, 1},
    CommandInfo{C(FrameCommand::PsramReadback), "psram readback", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::PsramTest), "psram test", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::SendingUpgradeControl), nullptr, FieldLine::None, 17, 1},
    CommandInfo{C(FrameCommand::RevMcuConf), "rev mcu conf", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::GetRevMcuConf), "get rev mcu conf", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::GetRevMcuConfBack), "get rev mcu conf back", FieldLine::None, 17,
                0},
    CommandInfo{C(FrameCommand::GetRevMcuMonitorData), "get rev mcu monitor data", FieldLine::None,
                17, 0},
    CommandInfo{C(FrameCommand::OtpReadWrite), "otp r/w", FieldLine::None, 17, 0},
    CommandInfo{C(FrameCommand::OtpReadback), "otp readback", FieldLine::None, 17, 0},
};

}  // namespace

CommandInfo LookupCommand(uint8_t code) {
  for (const CommandInfo& c : kCommands) {
    if (c.code == code) return c;
  }
  // SendingTimingBlock, SendingExtConfig and SendingOutputWindow have no row and end up here; the
  // final 0 makes their length field the true byte count.
  return CommandInfo{code, nullptr, FieldLine::None, 17, 0};
}
