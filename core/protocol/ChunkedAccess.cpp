/*
 * Splits long memory transfers into frames and sends them one at a time through TransactFrame,
 * each after the previous one has succeeded. The public functions check the length and address
 * range first, then run a loop of their own or share one: ReadInChunks for RAM and flash reads,
 * WalkPsramRows for PSRAM rows, WriteSteppedArea for chunks at fixed distances. No state is kept
 * between calls, so when a transfer fails part way, the chunks before the failure have already
 * been written or copied out.
 */
#include "core/protocol/ChunkedAccess.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/protocol/Frame.h"
#include "core/protocol/Transaction.h"
#include "vantor/Vantor.h"

namespace {

constexpr int64_t kRamSpace = 0x10000;
constexpr int64_t kWideSpace = 0x1000000;  // flash and PSRAM: 24-bit addresses
constexpr int kRamWriteChunk = 256;
constexpr int kPsramWriteChunk = 256;
constexpr int kPsramReadChunk = 64;
constexpr int kWaveCodeChunk = 256;
constexpr int kDriverRegChunk = 64;

// The largest reply: a 1024-byte flash chunk of a sending-card MCU.
using ReplyBuffer = std::array<uint8_t, 1024 + kReplyOverhead>;

// A null buffer is accepted for length 0. The writers that send zeros for null data test the
// length alone instead.
bool BadLength(const void* buffer, int length) { return length < 0 || (length > 0 && !buffer); }

// 64-bit sums cannot overflow for int lengths. The end may equal space: 256 bytes at 0xFF00 just
// fit in RAM. A negative length must be refused before this is called.
bool Fits(int64_t start, int64_t length, int64_t space) {
  return start >= 0 && start + length <= space;
}

// PSRAM row base as the data model gives it: ((bank << 12) + row) << 10.
int64_t PsramRowBase(int bank, int row) {
  // Bank 1, row 2 gives (4096 + 2) * 1024 = 0x400800: the column takes the low 10 bits, the row
  // the next 12 and the bank the bits from 22 up.
  return ((static_cast<int64_t>(bank) << 12) + row) * kPsramRowSpan;
}

}  // namespace

int RamReadChunk(int object) { return object == 1 ? 256 : 128; }
int FlashWriteChunk(int object) { return object == 2 ? 1024 : 256; }
int FlashReadChunk(int object) {
  if (object == 2) return 1024;
  return object == 1 ? 256 : 128;
}

int WriteRam(const FrameAddress& address, uint32_t ramAddress, const uint8_t* data, int length) {
  if (length < 0 || !Fits(ramAddress, length, kRamSpace)) return VANTOR_INVALID_PARAMETER;
  for (int offset = 0; offset < length; offset += kRamWriteChunk) {
    // The last frame carries just the rest, without padding: 600 bytes go out as 256, 256 and 88.
    const int n = std::min(kRamWriteChunk, length - offset);
    Frame f(address, FrameCommand::RamWrite);
    // The null test comes before the offset is added, so that null reaches Bytes as null for every
    // chunk.
    f.U16(ramAddress + offset).Bytes(data ? data + offset : nullptr, n);
    if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
    if (const int r = TransactFrame(f, nullptr, 0, 0)) return r;
  }
  return VANTOR_OK;
}

namespace {

// Reads length bytes in chunks: request(offset, n) builds each request into
// its frame, which is sent up to `attempts` times until it succeeds.
template <typename Request>
int ReadInChunks(const FrameAddress& address, FrameCommand command, int chunk, uint8_t* out,
                 int length, int attempts, Request&& request) {
  // One buffer serves all chunks, so chunk must not exceed its 1024 payload bytes. attempts must
  // be at least 1, or r would stay 0 without anything having been sent.
  ReplyBuffer reply;
  for (int offset = 0; offset < length; offset += chunk) {
    const int n = std::min(chunk, length - offset);
    Frame f(address, command);
    request(f, offset, n);
    if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
    int r = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
      // The frame is finished once and the same bytes are sent again on a retry. The code of the
      // last attempt is the one returned.
      r = TransactFrame(f, reply.data(), n + kReplyOverhead, 0);
      if (r == VANTOR_OK) break;
    }
    if (r) return r;
    // The payload follows the frame head. Copying after success alone keeps a damaged reply out of
    // the caller's buffer.
    std::memcpy(out + offset, reply.data() + kFrameHeadSize, static_cast<size_t>(n));
  }
  return VANTOR_OK;
}

}  // namespace

int ReadRam(const FrameAddress& address, uint32_t ramAddress, uint8_t* out, int length) {
  if (BadLength(out, length) || !Fits(ramAddress, length, kRamSpace)) {
    return VANTOR_INVALID_PARAMETER;
  }
  return ReadInChunks(address, FrameCommand::RamRead, RamReadChunk(address.object()), out, length,
                      1, [&](Frame& f, int offset, int n) { f.U16(ramAddress + offset).U16(n); });
}

int ProbeRam(const FrameAddress& address, uint32_t ramAddress, uint8_t* out, int length,
             bool& replied) {
  // Cleared before the parameter checks, so a refused call also reports no reply.
  replied = false;
  if (BadLength(out, length) || length > RamReadChunk(address.object()) ||
      !Fits(ramAddress, length, kRamSpace)) {
    return VANTOR_INVALID_PARAMETER;
  }
  Frame f(address, FrameCommand::RamRead);
  f.U16(ramAddress).U16(static_cast<uint32_t>(length));
  if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
  ReplyBuffer reply;
  const int replyLength = length + kReplyOverhead;
  const int r = TransactFrame(f, reply.data(), replyLength, 0);
  if (r == VANTOR_OK) {
    replied = true;
    std::memcpy(out, reply.data() + kFrameHeadSize, static_cast<size_t>(length));
    return r;
  }
  // The reply buffer starts zeroed: any byte in it came from the device.
  replied =
      r == VANTOR_COMM_CHECKSUM || r == VANTOR_COMM_DATA_ERROR ||
      std::any_of(reply.begin(), reply.begin() + replyLength, [](uint8_t b) { return b != 0; });
  return r;
}

int WriteFlash(const FrameAddress& address, uint32_t flashAddress, const uint8_t* data, int length,
               ChunkCallback callback, void* context) {
  if (BadLength(data, length) || !Fits(flashAddress, length, kWideSpace)) {
    return VANTOR_INVALID_PARAMETER;
  }
  const int chunk = FlashWriteChunk(address.object());
  for (int offset = 0; offset < length; offset += chunk) {
    const int n = std::min(chunk, length - offset);
    Frame f(address, FrameCommand::FlashWrite);
    // Padding is sent as data: with 256-byte chunks, 300 bytes go out as 256, then 44 followed by
    // 212 zeros, so the flash range addressed reaches beyond length.
    f.U24(flashAddress + offset).Bytes(data + offset, n).Zeros(chunk - n);
    if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
    // Flash programming needs a little more time than the write minimum.
    const int r = TransactFrame(f, nullptr, 0, 3);
    // Called before the error return, so the caller also hears of the chunk that failed.
    if (callback) callback(r, n, context);
    if (r) return r;
  }
  return VANTOR_OK;
}

int ReadFlash(const FrameAddress& address, uint32_t flashAddress, uint8_t* out, int length) {
  if (BadLength(out, length) || !Fits(flashAddress, length, kWideSpace)) {
    return VANTOR_INVALID_PARAMETER;
  }
  // A flash chunk that fails is asked for once more.
  return ReadInChunks(address, FrameCommand::FlashRead, FlashReadChunk(address.object()), out,
                      length, 2,
                      [&](Frame& f, int offset, int n) { f.U24(flashAddress + offset).U16(n); });
}

namespace {

// Walks the frames of a PSRAM transfer row by row: piece(address, offset, n)
// for each frame, endRow(bytes in the row) after each row. Either returns
// non-zero to stop.
template <typename Piece, typename EndRow>
int WalkPsramRows(int64_t base, int column, int length, int divisor, int rowLength, int maxPiece,
                  Piece&& piece, EndRow&& endRow) {
  // done counts bytes over the whole transfer, h within the current row. With rowLength 600,
  // length 1000 and pieces of 256, row 0 gets 256, 256 and 88 bytes and row 1 gets 256 and 144.
  int done = 0;
  for (int64_t rowBase = base; done < length; rowBase += kPsramRowSpan) {
    int h = 0;
    int result = 0;
    while (h < rowLength && done < length) {
      const int n = std::min({maxPiece, rowLength - h, length - done});
      // The data offset moves by bytes but the address by h / divisor: with divisor 4, the piece
      // at h = 256 starts 64 units after the column.
      result = piece(rowBase + column + h / divisor, done, n);
      h += n;
      done += n;
      if (result) break;
    }
    // endRow also runs after a failed piece, with that piece counted in h. Its return value alone
    // ends the walk, so it must pass a non-zero result on.
    if (const int r = endRow(result, h)) return r;
  }
  return 0;
}

// The highest address a PSRAM transfer reaches must fit in 24 bits.
bool PsramFits(int64_t base, int column, int length, int divisor, int rowLength, int maxPiece) {
  // Bounding length here also bounds the trial walk below.
  if (column < 0 || base < 0 || length > kWideSpace) return false;
  int64_t highest = 0;
  // Walks the same pieces as the real transfer without sending, so check and transfer cannot
  // disagree about addresses. Each piece's size is rounded up to whole units: 10 bytes with
  // divisor 4 reach 3 units.
  WalkPsramRows(
      base, column, length, divisor, rowLength, maxPiece,
      [&](int64_t a, int, int n) {
        highest = std::max(highest, a + (n + divisor - 1) / divisor);
        return 0;
      },
      [](int, int) { return 0; });
  return highest <= kWideSpace;
}

}  // namespace

int WritePsram(const FrameAddress& address, int bank, int row, int column, const uint8_t* data,
               int length, int divisor, int rowLength, ChunkCallback callback, void* context) {
  if (length < 0 || divisor <= 0 || rowLength <= 0) return VANTOR_INVALID_PARAMETER;
  // The mask wraps the bank instead of refusing it: bank 4 becomes bank 0. The row is not masked,
  // so a row of 4096 or more carries into the bank bits.
  const int64_t base = PsramRowBase(bank & 3, row);
  if (!PsramFits(base, column, length, divisor, rowLength, kPsramWriteChunk)) {
    return VANTOR_INVALID_PARAMETER;
  }
  return WalkPsramRows(
      base, column, length, divisor, rowLength, kPsramWriteChunk,
      [&](int64_t a, int offset, int n) {
        Frame f(address, FrameCommand::PsramWrite);
        f.U24(static_cast<uint32_t>(a)).Bytes(data ? data + offset : nullptr, n);
        // The cast makes both returns of the lambda an int, which its deduced return type
        // requires.
        if (!f.Finish()) return static_cast<int>(VANTOR_INVALID_PARAMETER);
        return TransactFrame(f, nullptr, 0, 0);
      },
      [&](int result, int rowBytes) {
        if (callback) callback(result, rowBytes, context);
        return result;
      });
}

int ReadPsram(const FrameAddress& address, int bank, int row, int column, uint8_t* out, int length,
              int rowLength) {
  if (BadLength(out, length) || rowLength <= 0) return VANTOR_INVALID_PARAMETER;
  const int64_t base = PsramRowBase(bank & 1, row);
  if (!PsramFits(base, column, length, 1, rowLength, kPsramReadChunk)) {
    return VANTOR_INVALID_PARAMETER;
  }
  std::array<uint8_t, kPsramReadChunk + kReplyOverhead> reply{};
  return WalkPsramRows(
      base, column, length, 1, rowLength, kPsramReadChunk,
      [&](int64_t a, int offset, int n) {
        // The card is always asked for a whole 64-byte piece.
        Frame f(address, FrameCommand::PsramRead);
        f.U24(static_cast<uint32_t>(a)).U16(kPsramReadChunk);
        if (!f.Finish()) return static_cast<int>(VANTOR_INVALID_PARAMETER);
        // The expected reply has the full size even for a short last piece. Just the n wanted
        // bytes are copied, so out needs no room for the surplus.
        const int r = TransactFrame(f, reply.data(), static_cast<int>(reply.size()), 0);
        if (r == VANTOR_OK) {
          std::memcpy(out + offset, reply.data() + kFrameHeadSize, static_cast<size_t>(n));
        }
        return r;
      },
      [](int result, int) { return result; });
}

namespace {

// Fixed-size chunks at base, step units apart, the last one zero-filled.
int WriteSteppedArea(const FrameAddress& address, int64_t base, uint32_t step, int chunk,
                     const uint8_t* data, int length, ChunkCallback callback, void* context) {
  if (length < 0) return VANTOR_INVALID_PARAMETER;
  // Rounds up: 600 bytes in chunks of 256 make (600 + 255) / 256 = 3 chunks, the last with 88 data
  // bytes and 168 zeros.
  const int64_t chunks = (static_cast<int64_t>(length) + chunk - 1) / chunk;
  // The last chunk counts in full because its zero fill is written too. Checking it is enough, as
  // the addresses only rise.
  if (chunks > 0 && base + (chunks - 1) * step + chunk > kWideSpace) {
    return VANTOR_INVALID_PARAMETER;
  }
  for (int64_t k = 0; k < chunks; ++k) {
    const int offset = static_cast<int>(k * chunk);
    const int n = std::min(chunk, length - offset);
    Frame f(address, FrameCommand::PsramWrite);
    f.U24(static_cast<uint32_t>(base + k * step))
        .Bytes(data ? data + offset : nullptr, n)
        .Zeros(chunk - n);
    if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
    const int r = TransactFrame(f, nullptr, 0, 0);
    // The wave-code progress counts whole chunks, also for a short last one.
    if (callback) callback(r, chunk, context);
    if (r) return r;
  }
  return VANTOR_OK;
}

}  // namespace

int WriteWaveCodeData(const FrameAddress& address, int bank, const uint8_t* data, int length,
                      ChunkCallback callback, void* context) {
  // Bit 22 is the lowest bank bit of a PSRAM address, so this picks the same bank as PsramRowBase
  // does. The 4096-unit step puts successive chunks four rows apart at the same column.
  const int64_t base = kWaveCodeBase + (static_cast<int64_t>(bank & 1) << 22);
  return WriteSteppedArea(address, base, kWaveCodeStep, kWaveCodeChunk, data, length, callback,
                          context);
}

int WriteDriverRegFrames(const FrameAddress& address, int phase, const uint8_t* data, int length) {
  // The base is row 1920, column 960 (1920 * 1024 + 960 = 0x1E03C0). A step of one row span puts
  // chunk k at the same column of row 1920 + k.
  const int64_t base = kDriverRegBase + (static_cast<int64_t>(phase & 1) << 22);
  return WriteSteppedArea(address, base, kDriverRegStep, kDriverRegChunk, data, length, nullptr,
                          nullptr);
}
