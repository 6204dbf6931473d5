/*
 * Turns raw frames into readable text blocks and writes them to a log file, to standard output or
 * to both. SetCmdLogConfigUtf8 fills the shared g_log, and LogFrameToCommandLog passes those
 * settings to LogFrame, which has FormatCmdLogBlock decode the bytes and then writes the result.
 * The frame counters also live in g_log but are raised by separate calls, so a frame must be
 * counted before it is logged if its own counter line is to include it.
 */
#include "core/protocol/CommandLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "core/base/DebugLog.h"
#include "core/base/LibraryState.h"
#include "core/base/LogConf.h"
#include "core/base/TextCodec.h"
#include "core/protocol/ByteWriter.h"
#include "core/protocol/FrameCommands.h"

namespace {

CmdLogSettings g_log;
const bool g_registered = RegisterStateReset([] { g_log = CmdLogSettings{}; });

// Collects the pieces of one block; a piece that would not leave room for the
// terminator is dropped, as the bounded formatter does.
class Block {
 public:
  void Piece(const std::string& text) {
    // The strict comparison keeps one byte free. A piece is dropped whole, never cut, and a
    // shorter one after it may still fit.
    if (text_.size() + text.size() < kCmdLogBlockCapacity) text_ += text;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

void CounterLine(Block& b, int direction) {
  // The total is derived from the two counters. A direction other than 1 counts as incoming.
  const int total = g_log.sent + g_log.received;
  const bool out = direction == 1;
  const int count = out ? g_log.sent : g_log.received;
  if (g_log.time) {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    tm local{};
    localtime_r(&tv.tv_sec, &local);
    const int ms = static_cast<int>(tv.tv_usec / 1000);
    b.Piece(out ? FormatText("OUT   >>>total:%d, out:%d, %.2d:%.2d:%.2d.%d<<<\n", total, count,
                             local.tm_hour, local.tm_min, local.tm_sec, ms)
                : FormatText("IN    >>>total:%d, in:%d, %.2d:%.2d:%.2d.%d<<<\n", total, count,
                             local.tm_hour, local.tm_min, local.tm_sec, ms));
  } else {
    b.Piece(out ? FormatText("OUT   >>>total:%d, out:%d<<<\n", total, count)
                : FormatText("IN    >>>total:%d, in:%d<<<\n", total, count));
  }
}

// Expects the low four bits of address byte 10. Each text ends in a comma and space because
// AddressLine continues the same line.
const char* ObjectText(int object) {
  switch (object) {
    case 0:
      return "object: pc, ";
    case 1:
      return "object: trans fpga, ";
    case 2:
      return "object: trans mcu, ";
    case 3:
      return "object: rev card, ";
    case 4:
      return "object: rev mcu, ";
    default:
      return "object: unknown, ";
  }
}

void AddressLine(Block& b, const uint8_t* p) {
  b.Piece(FormatText("      %.2x.%.2x.%.2x.%.2x (", p[10], p[11], p[12], p[13]));
  b.Piece(ObjectText(p[10] & 0x0F));
  b.Piece(p[10] & 0x80 ? "read: y, " : "read: n, ");
  const int sender = p[11] & 0x0F;
  b.Piece(sender == 0x0F ? std::string("trans id: all, ") : FormatText("trans id: %d, ", sender));
  if ((p[11] >> 4) == 0x0F && (p[12] & 0xC0) == 0xC0) {
    b.Piece("netport: all, ");
  } else {
    // The port number is split: its low four bits are the high half of p[11], its top two bits
    // those of p[12]. With p[11] = 0x52 and p[12] = 0x43 this prints trans id 2, netport 1 * 16 +
    // 5 = 21 and screen 3. All bits set means all.
    b.Piece(FormatText("netport: %d, ", (p[12] >> 6) << 4 | p[11] >> 4));
  }
  const int screen = p[12] & 0x3F;
  b.Piece(screen == 0x3F ? std::string("screen: all, ") : FormatText("screen: %d, ", screen));
  b.Piece(FormatText("obj addr: %d)\n", p[13]));
}

// Takes apart the 24-bit address stored low byte first from byte 17: bytes C0 03 1E (0x1E03C0)
// give row 0x780 and column 0x3C0. The top two bits of p[19], the bank, are left out.
int PsramRow(const uint8_t* p) { return (p[19] & 0x3F) << 6 | p[18] >> 2; }
int PsramColumn(const uint8_t* p) { return (p[18] & 3) << 8 | p[17]; }
int RamAddress(const uint8_t* p) { return (p[18] & 3) << 8 | p[17]; }
// The five bits above the 10-bit RAM address: bytes 05 0C give address 5 and number 3.
int RamNumber(const uint8_t* p) { return (p[18] >> 2) & 0x1F; }
int Address24(const uint8_t* p) { return p[19] << 16 | p[18] << 8 | p[17]; }

// Field lines read bytes from 17 on; a frame too short for them has none.
void FieldLineText(Block& b, FieldLine kind, const uint8_t* p, int length) {
  // last is the index just past the final field byte, so each case needs it to be one more than
  // the highest byte it prints: RamRead reads p[20] and asks for 21.
  const int last = length - 4;  // the CRC is not a field
  switch (kind) {
    case FieldLine::None:
      break;
    case FieldLine::RamWrite:
      if (last < 19) break;
      b.Piece(FormatText("      %.2x.%.2x (ram addr: 0x%x, ram no: %d)\n", p[17], p[18],
                         RamAddress(p), RamNumber(p)));
      break;
    case FieldLine::RamRead:
      if (last < 21) break;
      b.Piece(FormatText("      %.2x.%.2x.%.2x.%.2x (ram addr: 0x%x, ram no: %d, read size: %d)\n",
                         p[17], p[18], p[19], p[20], RamAddress(p), RamNumber(p),
                         p[20] << 8 | p[19]));
      break;
    case FieldLine::PsramWrite:
      if (last < 20) break;
      b.Piece(FormatText("      %.2x.%.2x.%.2x (psram row: 0x%x, col: 0x%x)\n", p[17], p[18], p[19],
                         PsramRow(p), PsramColumn(p)));
      break;
    case FieldLine::FlashAddr:
      if (last < 20) break;
      b.Piece(FormatText("      %.2x.%.2x.%.2x (flash addr: 0x%x)\n", p[17], p[18], p[19],
                         Address24(p)));
      break;
    case FieldLine::FlashRead:
      if (last < 22) break;
      b.Piece(FormatText("      %.2x.%.2x.%.2x.%.2x.%.2x (flash addr: 0x%x, read size: %d)\n",
                         p[17], p[18], p[19], p[20], p[21], Address24(p), p[21] << 8 | p[20]));
      break;
    case FieldLine::PsramRead:
      if (last < 22) break;
      b.Piece(FormatText(
          "      %.2x.%.2x.%.2x.%.2x.%.2x (psram row: 0x%x, col: 0x%x, read size: %d)\n", p[17],
          p[18], p[19], p[20], p[21], PsramRow(p), PsramColumn(p), p[21] << 8 | p[20]));
      break;
  }
}

void HexTable(Block& b, const uint8_t* p, int start, int count) {
  if (count <= 0) return;
  // Ten spaces match the width of a row label such as "      00: ", which puts the headings above
  // their columns.
  std::string heading(10, ' ');
  for (int c = 0; c < 16; ++c) heading += FormatText("A%d ", c);
  b.Piece(heading + "\n");
  for (int i = 0; i < count; ++i) {
    const int column = i % 16;
    if (column == 0) b.Piece(FormatText("      %.2d: ", i / 16));
    // From column 10 on the heading is one character wider ("A10 "), so the byte gets a second
    // space.
    b.Piece(FormatText(column < 10 ? "%.2x " : "%.2x  ", p[start + i]));
    if (column == 15) b.Piece("\n");
  }
  // A full last row has already ended its line. With 20 bytes, row 01 holds four and is closed
  // here.
  if (count % 16) b.Piece("\n");
}

// Creates the last level alone, so the parent must exist. An existing path that is not a directory
// counts as failure.
bool EnsureFolder(const std::string& folder) {
  struct stat st {};
  if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  return mkdir(folder.c_str(), 0755) == 0;
}

void WriteBytes(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so the loop goes on from there. On an error the rest
    // of the block is dropped.
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

}  // namespace

const CmdLogSettings& CmdLog() {
  (void)g_registered;
  return g_log;
}

void SetCmdLogConfigUtf8(const std::string& folder, int toFile, int toConsole, int time,
                         int pktCounter) {
  // Without a folder, or with toFile 0, the earlier path stays in place. The flags and counters
  // below are set on every call.
  if (!folder.empty() && toFile) {
    std::time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    const std::string path = FormatText("%s/Vantor_cmd_log_%.4d_%.2d_%.2d.txt", folder.c_str(),
                                        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // Over-long names are rejected outright; truncating could log elsewhere.
    if (folder.size() <= kMaxLogDirLength && path.size() <= kCmdLogMaxPath) {
      g_log.folder = folder;
      g_log.filePath = path;
      if (EnsureFolder(folder)) {
        // Opening with O_TRUNC empties the day's file at configuration time; LogFrame later
        // appends to it. The date in the name is fixed here, so logging past midnight continues in
        // the same file.
        const int fd =
            open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) close(fd);
      }
    } else {
      // An empty filePath makes LogFrame skip the file even with toFile set, while console output
      // still works.
      g_log.folder.clear();
      g_log.filePath.clear();
    }
  }
  g_log.toFile = toFile;
  g_log.toConsole = toConsole;
  g_log.time = time;
  g_log.pktCounter = pktCounter;
  g_log.sent = 0;
  g_log.received = 0;
}

void SetCmdLogConfig(const char16_t* folder, int toFile, int toConsole, int time, int pktCounter) {
  SetCmdLogConfigUtf8(folder ? Utf16ToUtf8(folder) : std::string(), toFile, toConsole, time,
                      pktCounter);
}

void CountSentFrame() { ++g_log.sent; }
void CountReceivedFrame() { ++g_log.received; }

std::string FormatCmdLogBlock(int direction, const uint8_t* p, int length) {
  // 22 bytes guarantee that the fixed reads up to p[16] and the four CRC bytes at the end do not
  // overlap.
  if (!p || length < 22) return {};
  Block b;
  if (g_log.pktCounter) CounterLine(b, direction);
  b.Piece(FormatText("      %.2x.%.2x.%.2x.%.2x.%.2x.%.2x.%.2x.%.2x\n", p[0], p[1], p[2], p[3],
                     p[4], p[5], p[6], p[7]));
  b.Piece(FormatText("      %.2x.%.2x\n", p[8], p[9]));
  const uint8_t* crc = p + length - 4;
  // The CRC is read low byte first: bytes 78 56 34 12 print as 0x12345678.
  b.Piece(FormatText("      %.2x.%.2x.%.2x.%.2x (crc: 0x%.8x)\n", crc[0], crc[1], crc[2], crc[3],
                     ByteReader(crc, 4).U32(0)));
  AddressLine(b, p);

  const CommandInfo info = LookupCommand(p[14]);
  const int lengthField = p[15] | p[16] << 8;
  b.Piece(FormatText("      %.2x.%.2x.%.2x    (", p[14], p[15], p[16]));
  b.Piece(info.logName ? FormatText("cmd: %s, ", info.logName) : std::string("cmd: unknown, "));
  b.Piece(FormatText("pkt len: %d)\n", lengthField));

  FieldLineText(b, info.fieldLine, p, length);
  // The table never reaches into the CRC, whatever the length field says.
  const int start = info.tableStart;
  // The length field counts from byte 17, so the bytes before the table are taken off: a field of
  // 258 with the table at 19 leaves 256.
  int count = lengthField - (start - 17);
  // In a 60-byte frame the same table is cut to 60 - 4 - 19 = 37 bytes. A negative count prints no
  // table.
  if (count > length - 4 - start) count = length - 4 - start;
  HexTable(b, p, start, count);
  b.Piece("\n");
  return b.Text();
}

void LogFrame(const std::string& filePath, bool toFile, bool toConsole, int direction,
              const uint8_t* bytes, int length) {
  if ((!toFile && !toConsole) || !bytes || length < 22) return;
  const std::string block = FormatCmdLogBlock(direction, bytes, length);
  if (toFile && !filePath.empty()) {
    // The folder may have gone since the log was configured.
    if (!g_log.folder.empty()) EnsureFolder(g_log.folder);
    // The file is opened and closed for each frame, so one deleted in between is created again by
    // O_CREAT.
    const int fd =
        open(filePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) {
      // The file receives the block as UTF-16LE, while the console gets the bytes unconverted.
      WriteBytes(fd, Utf8ToUtf16LeBytes(block));
      close(fd);
    }
  }
  if (toConsole) {
    std::fwrite(block.data(), 1, block.size(), stdout);
    // Flushing makes each block appear at once even when standard output is buffered.
    std::fflush(stdout);
  }
}

void LogFrameToCommandLog(int direction, const uint8_t* bytes, int length) {
  LogFrame(g_log.filePath, g_log.toFile, g_log.toConsole, direction, bytes, length);
}
