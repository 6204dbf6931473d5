#include "core/settings/JsonFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <streambuf>
#include <utility>

#include "core/settings/WriteBehind.h"
#include "vantor/Vantor.h"

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// An output stream buffer that writes straight into a file, so the writer's
// text goes to the file once and is never held whole in memory. After the
// first failed write it drops everything and Failed() stays true.
class FileWriteBuffer : public std::streambuf {
 public:
  explicit FileWriteBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

  bool Failed() const { return failed_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (n > epptr() - pptr()) {
      if (!Drain()) return 0;
      if (n > epptr() - pptr()) {
        if (!WriteAll(fd_, s, static_cast<size_t>(n))) failed_ = true;
        return failed_ ? 0 : n;
      }
    }
    std::memcpy(pptr(), s, static_cast<size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }

  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    if (!failed_ && !WriteAll(fd_, pbase(), static_cast<size_t>(pptr() - pbase()))) {
      failed_ = true;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return !failed_;
  }

  int fd_;
  bool failed_ = false;
  char buffer_[1 << 16];
};

// The temporary file a save writes before it takes the target's place:
// created beside the target under a random name with mode 0666, so that the
// kernel applies the process umask as for any new file (a name already taken
// is drawn again). The name does not grow with the target's, so any name the
// folder takes can be saved to. Closed and removed on every way out but
// RenameTo, exceptions included.
class TempFile {
 public:
  explicit TempFile(const std::string& target) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      uint64_t bits = (static_cast<uint64_t>(random()) << 32) | random();
      std::string name = folder + ".save-";
      for (int i = 0; i < 16; ++i, bits >>= 4) name += kDigits[bits & 15];
      fd_ = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
      if (fd_ >= 0) name_ = std::move(name);
      if (fd_ >= 0 || errno != EEXIST) return;
    }
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // -1 when the file could not be created.
  int fd() const { return fd_; }

  // Flushes the contents to the disk and closes the file.
  bool SyncAndClose() {
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return synced && closed;
  }

  bool RenameTo(const std::string& target) {
    if (::rename(name_.c_str(), target.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  int fd_ = -1;
  std::string name_;
};

}  // namespace

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  if (this != &other) {
    Release();
    buffer_ = std::move(other.buffer_);
    mapping_ = std::exchange(other.mapping_, nullptr);
    mappingLength_ = std::exchange(other.mappingLength_, 0);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

void FileBytes::Release() {
  if (mapping_) ::munmap(mapping_, mappingLength_);
  mapping_ = nullptr;
  mappingLength_ = 0;
  buffer_.reset();
  data_ = nullptr;
  size_ = capacity_ = 0;
}

namespace {

// Maps size bytes of the file read-only, followed by at least padding zero
// bytes: the rest of the file's last page reads as zeros, and pages of
// zeros are mapped after it where that rest is too short. The pages are
// faulted in at once from the page cache (or read, when the file is not
// there yet). False when the file cannot be mapped.
bool MapFile(int fd, size_t size, size_t padding, void*& mapping, size_t& length) {
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  const size_t page = pageSize > 0 ? static_cast<size_t>(pageSize) : 4096;
  length = (size + padding + page - 1) / page * page;
  void* region = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (region == MAP_FAILED) return false;
  if (::mmap(region, size, PROT_READ, MAP_PRIVATE | MAP_FIXED | MAP_POPULATE, fd, 0) ==
      MAP_FAILED) {
    ::munmap(region, length);
    return false;
  }
  mapping = region;
  return true;
}

}  // namespace

// The whole file, read into a buffer of the size the file has (grown should
// the file grow meanwhile), so the bytes are copied once, or mapped when it
// is large; false when it cannot be opened or read (a folder, for instance).
bool ReadFileBytes(const std::string& path, FileBytes& bytes, size_t padding, size_t mapFrom) {
  bytes.Release();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  size_t capacity = known && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
  if (known && S_ISREG(st.st_mode) && capacity > 0 && capacity >= mapFrom &&
      MapFile(fd, capacity, padding, bytes.mapping_, bytes.mappingLength_)) {
    ::close(fd);
    bytes.data_ = static_cast<const char*>(bytes.mapping_);
    bytes.size_ = capacity;
    bytes.capacity_ = bytes.mappingLength_;
    return true;
  }
  capacity += 1;  // room to see the end of the file without growing
  auto buffer = std::make_unique_for_overwrite<char[]>(capacity + padding);
  size_t size = 0;
  bool ok = true;
  for (;;) {
    if (size == capacity) {
      auto grown = std::make_unique_for_overwrite<char[]>(capacity * 2 + padding);
      std::memcpy(grown.get(), buffer.get(), size);
      buffer = std::move(grown);
      capacity *= 2;
    }
    const ssize_t n = ::read(fd, buffer.get() + size, capacity - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    size += static_cast<size_t>(n);
  }
  ::close(fd);
  // What follows the text reads as zeros, never as stale heap bytes.
  std::memset(buffer.get() + size, 0, capacity + padding - size);
  bytes.buffer_ = std::move(buffer);
  bytes.data_ = bytes.buffer_.get();
  bytes.size_ = size;
  bytes.capacity_ = capacity + padding;
  return ok;
}

int ReadJsonFile(const std::string& path, Json::Value& root) {
  FileBytes text;
  if (!ReadFileBytes(path, text)) return VANTOR_FILE_OPEN_FAILED;
  return ParseJsonText(text.data(), text.data() + text.size(), root);
}

int ParseJsonText(const char* begin, const char* end, Json::Value& root) {
  Json::CharReaderBuilder builder;
  builder["allowComments"] = true;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  Json::Value parsed;
  try {
    if (!reader->parse(begin, end, &parsed, &errors) || !parsed.isObject()) {
      return VANTOR_FILE_PARSE_FAILED;
    }
  } catch (const Json::Exception&) {
    // The reader throws rather than fails on nesting past its depth limit.
    return VANTOR_FILE_PARSE_FAILED;
  }
  root = std::move(parsed);
  return VANTOR_OK;
}

int WriteJsonFileAtomic(const std::string& path, const Json::Value& root) {
  TempFile temp(path);
  if (temp.fd() < 0) return VANTOR_FILE_OPEN_FAILED;
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "   ";
  builder["emitUTF8"] = true;
  const std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
  FileWriteBuffer buffer(temp.fd());
  std::ostream out(&buffer);
  writer->write(root, &out);
  out << '\n';
  out.flush();
  const bool ok = !buffer.Failed() && out.good() && temp.SyncAndClose() && temp.RenameTo(path);
  return ok ? VANTOR_OK : VANTOR_FILE_OPEN_FAILED;
}

int WriteFileAtomic(const std::string& path,
                    const std::function<bool(FileByteSink sink, void* context)>& produce) {
  TempFile temp(path);
  if (temp.fd() < 0) return VANTOR_FILE_OPEN_FAILED;
  bool ok = false;
  {
    // The text is written, and on its way to the disk, while it is made.
    WriteBehind writer(temp.fd());
    ok = produce(&WriteBehind::Sink, &writer);
    ok = writer.Finish() && ok;
  }
  ok = ok && temp.SyncAndClose() && temp.RenameTo(path);
  return ok ? VANTOR_OK : VANTOR_FILE_OPEN_FAILED;
}
