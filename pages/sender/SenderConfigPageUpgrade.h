// The pieces of a sending-card program upgrade that do not depend on the
// thread they run on: which part of the FPGA flash a card type keeps its
// program in, how that part is erased, how an image file is read and judged
// before the card is touched, and the one loop that writes an image chunk by
// chunk and reads every chunk back.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RyxCoreAPI;

namespace upgrade {

// Result codes of the image checks, as the core's message table knows them.
constexpr int kOpenFailed = 3;
constexpr int kReadFailed = 4;
constexpr int kFormatError = 6;
constexpr int kNotUpgradable = 53;
constexpr int kVerifyFailed = 1106;
// The program's own refusal of an image larger than the card takes; no code
// of the core's is negative, so none reads as it. The job's text says what
// the card takes, as the core has no text for it.
constexpr int kTooLarge = -3;

constexpr uint32_t kEraseBlock = 0x10000;
constexpr uint32_t kEraseSector = 0x1000;
constexpr char kBlockKind = 0x30;
constexpr char kSectorKind = 0x20;
constexpr int kFpgaChunk = 4096;
constexpr int kMcuChunk = 1024;
// The MCU flash address travels in 24 bits.
constexpr qint64 kMcuReach = qint64(1) << 24;

struct FpgaWindow {
  uint32_t start = 0;
  uint32_t size = 0;
};

// The window of the card type text (matched whole, ignoring case), or none
// for a type that cannot be upgraded.
std::optional<FpgaWindow> fpgaWindowFor(const QString& type);

struct EraseStep {
  uint32_t address = 0;
  char kind = kBlockKind;
  uint32_t erasedAfter = 0;  // bytes of the window erased once this step is done
};

// 64 KiB blocks as long as a whole one fits in length; the rest in 4 KiB
// sectors, so the last sector may reach past length to a 4 KiB multiple.
std::vector<EraseStep> fpgaErasePlan(uint32_t windowStart, uint32_t length);

// An image read whole into memory, or the code that refuses it.
struct Image {
  int code = 0;
  QByteArray data;
  qint64 limit = 0;  // with kTooLarge: the most bytes the card takes
};

// Opens a program file for reading; the program opens the file on disk.
// Tests put in a device whose reads fail part way, which no file on disk
// does on demand.
using ImageOpener = std::function<std::unique_ptr<QIODevice>(const QString& path)>;
// An empty opener restores the file on disk.
void setImageOpener(ImageOpener opener);

// A program file opened for reading; the job reads it whole before the
// first command that changes the card, so no file error can fall between
// two chunks.
class ImageSource {
 public:
  explicit ImageSource(const QString& path);
  // False: the job ends with code 3.
  bool opened() const { return isOpen; }
  // An FPGA image: refused when empty, when it cannot be read whole, or as
  // too large when it reaches past the window with anything but erased
  // (0xFF) bytes, which are then left out.
  Image readFpga(uint32_t windowSize);
  // An MCU image: refused when empty, as too large past the 24-bit reach, or
  // on a short read.
  Image readMcu();

 private:
  std::unique_ptr<QIODevice> file;
  bool isOpen = false;
};

enum class LoopEnd { Done, Cancelled, Failed };

struct LoopResult {
  LoopEnd end = LoopEnd::Done;
  int code = 0;
  int chunksStarted = 0;
};

// Writes image from base on in chunks of chunkSize (the last one filled with
// 0xFF), reads each chunk back and compares it whole. cancel is tested
// before each chunk. progress gets the compare's code (0 or the mismatch)
// and the percent done after every compared chunk; a failed write or read
// ends the loop without a progress call.
LoopResult writeVerified(RyxCoreAPI& api, int card, int selector, uint32_t base,
                         const QByteArray& image, int chunkSize, const std::atomic<bool>& cancel,
                         const std::function<void(int code, double percent)>& progress);

}  // namespace upgrade
