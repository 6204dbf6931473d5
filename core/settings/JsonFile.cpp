#include "core/settings/JsonFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <random>

#include "vantor/Vantor.h"

namespace {

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The whole file as raw bytes; false when it cannot be opened or read (a
// folder, for instance).
bool ReadAll(const std::string& path, std::string& text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return ok;
}

// Creates a new file beside path under a random name, with mode 0666 so that
// the kernel applies the process umask as for any new file: the descriptor,
// or -1. A name taken by another file is drawn again.
int CreateTempFile(const std::string& path, std::string& temp) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    uint64_t bits = (static_cast<uint64_t>(random()) << 32) | random();
    temp = path + ".tmp-";
    for (int i = 0; i < 16; ++i, bits >>= 4) temp += kDigits[bits & 15];
    const int fd = ::open(temp.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

int ReadJsonFile(const std::string& path, Json::Value& root) {
  std::string text;
  if (!ReadAll(path, text)) return VANTOR_FILE_OPEN_FAILED;

  Json::CharReaderBuilder builder;
  builder["allowComments"] = true;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  Json::Value parsed;
  if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &errors) ||
      !parsed.isObject()) {
    return VANTOR_FILE_PARSE_FAILED;
  }
  root = std::move(parsed);
  return VANTOR_OK;
}

int WriteJsonFileAtomic(const std::string& path, const Json::Value& root) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "   ";
  builder["emitUTF8"] = true;
  const std::string text = Json::writeString(builder, root) + "\n";

  std::string temp;
  const int fd = CreateTempFile(path, temp);
  if (fd < 0) return VANTOR_FILE_OPEN_FAILED;
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return VANTOR_FILE_OPEN_FAILED;
  }
  return VANTOR_OK;
}
