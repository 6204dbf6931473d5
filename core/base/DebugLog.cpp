/*
 * Formats printf-style text in one helper and hands it to a caller's buffer, a string, the debug
 * outputs or a dump file. The dump functions return at once unless revDataToFile is on. Each dump
 * write opens and closes its file anew, so text lands in call order.
 */
#include "core/base/DebugLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/base/LibraryState.h"
#include "core/base/SystemPaths.h"
#include "core/base/TextCodec.h"

namespace {

std::function<void(const std::string&)> g_sink;
const bool g_registered = RegisterStateReset([] { g_sink = nullptr; });

// The dump texts are built in a buffer of this many characters; a piece that
// would fill it is left out.
constexpr size_t kHexTextCapacity = 131071;
constexpr size_t kSimuPieceCapacity = 131070;

// Measures first, then formats into a buffer of exactly that size. The measuring pass uses a copy
// because vsnprintf consumes its argument list. A formatting error gives an empty string.
std::string VFormat(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return {};
  std::vector<char> buf(static_cast<size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), format, args);
  return std::string(buf.data(), static_cast<size_t>(n));
}

// One write may take only part of the bytes, so the loop resumes at the first unwritten one.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void WriteDumpFile(const char* fileName, const std::string& utf8, bool truncate) {
  const std::string dir = DumpDir(true);
  if (dir.empty()) return;
  const std::string path = dir + "/" + fileName;
  // O_NOFOLLOW makes the open fail when the file name itself is a symbolic link; mode 0600 matters
  // only when the file is created.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (truncate ? O_TRUNC : O_APPEND);
  const int fd = open(path.c_str(), flags, 0600);
  if (fd < 0) return;
  WriteAll(fd, Utf8ToUtf16LeBytes(utf8));
  close(fd);
}

}  // namespace

int FormatWide(char* buf, size_t capacity, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = VFormat(format, args);
  va_end(args);
  // The terminator needs a place too: five characters fit a capacity of 6, not 5.
  if (!buf || text.size() >= capacity) return 0;
  text.copy(buf, text.size());
  buf[text.size()] = '\0';
  return 1;
}

std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = VFormat(format, args);
  va_end(args);
  return text;
}

void DebugLog(const char* format, ...) {
  (void)g_registered;
  va_list args;
  va_start(args, format);
  const std::string text = VFormat(format, args);
  va_end(args);
  if (g_sink) g_sink(text);
  // The sink hears the line whatever logConsole says; the console also needs descriptor 2 to be
  // open.
  if (Settings().logConsole && fcntl(STDERR_FILENO, F_GETFD) != -1) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }
}

void SetDebugSink(std::function<void(const std::string&)> sink) { g_sink = std::move(sink); }

void AppendDumpText(const char* fileName, const std::string& text) {
  if (!Settings().revDataToFile) return;
  WriteDumpFile(fileName, text, false);
}

void RecreateDumpLog() {
  if (!Settings().revDataToFile) return;
  WriteDumpFile(kDumpLogFile, "this is ryx log....\n", true);
}

void DumpHexToLog(const char* title, const uint8_t* bytes, int length) {
  if (!Settings().revDataToFile) return;
  std::string text = title ? title : "";
  std::string hex;
  // Null bytes skip the loop, leaving just the title and the closing line end.
  for (int i = 0; bytes && i < length; ++i) {
    std::string piece = FormatText("%.2x ", bytes[i]);
    if ((i + 1) % 8 == 0) piece += "  ";
    if ((i + 1) % 16 == 0) piece += "\n";
    if (hex.size() + piece.size() < kHexTextCapacity) hex += piece;
  }
  if (hex.size() + 1 < kHexTextCapacity) hex += "\n";
  WriteDumpFile(kDumpLogFile, text + hex, false);
}

void DumpSimuBits(const char* title, const uint8_t* bytes, int length) {
  if (!Settings().revDataToFile) return;
  if (title) WriteDumpFile(kDumpSimuFile, title, false);
  std::string piece;
  for (int i = 0; bytes && i < length; ++i) {
    const uint8_t b = bytes[i];
    piece += FormatText("%1d%1d%1d%1d%1d%1d%1d%1d\n", (b >> 7) & 1, (b >> 6) & 1, (b >> 5) & 1,
                        (b >> 4) & 1, (b >> 3) & 1, (b >> 2) & 1, (b >> 1) & 1, b & 1);
    // Each byte adds nine characters, so a full piece is flushed after 14563 bytes (131067
    // characters), before a further line could pass the capacity.
    if (piece.size() + 9 > kSimuPieceCapacity) {
      WriteDumpFile(kDumpSimuFile, piece, false);
      piece.clear();
    }
  }
  // Writes the remainder; nothing is left when the last byte triggered a flush.
  if (!piece.empty()) WriteDumpFile(kDumpSimuFile, piece, false);
}
