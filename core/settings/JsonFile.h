// Whole JSON files: read and parsed, or written whole or not at all.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <json/json.h>

// Files from this size on are mapped rather than read.
inline constexpr size_t kMapFilesFrom = size_t{32} << 20;

// A file's bytes in one block of memory, followed by zero bytes up to its
// capacity: read into a buffer of its own, or mapped read-only, so that a
// large file is neither copied nor given fresh memory to fault in.
class FileBytes {
 public:
  FileBytes() = default;
  FileBytes(FileBytes&& other) noexcept { *this = std::move(other); }
  FileBytes& operator=(FileBytes&& other) noexcept;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes() { Release(); }

  const char* data() const { return data_; }
  size_t size() const { return size_; }
  size_t capacity() const { return capacity_; }  // size plus at least the padding asked for
  bool mapped() const { return mapping_ != nullptr; }

  // Gives the memory back; the bytes are gone.
  void Release();

 private:
  friend bool ReadFileBytes(const std::string& path, FileBytes& bytes, size_t padding,
                            size_t mapFrom);
  std::unique_ptr<char[]> buffer_;
  void* mapping_ = nullptr;
  size_t mappingLength_ = 0;
  const char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// The whole file, with padding readable zero bytes after its end (a parser
// that reads ahead in blocks needs them); a regular file of mapFrom bytes or
// more is mapped. False when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, FileBytes& bytes, size_t padding = 0,
                   size_t mapFrom = kMapFilesFrom);

// 0, or VANTOR_FILE_PARSE_FAILED when the text is not a JSON object
// (comments allowed).
int ParseJsonText(const char* begin, const char* end, Json::Value& root);

// 0, VANTOR_FILE_OPEN_FAILED when the file cannot be read, or
// VANTOR_FILE_PARSE_FAILED when it is not a JSON object (comments allowed).
int ReadJsonFile(const std::string& path, Json::Value& root);

// Streams the styled text, with a final newline, into a new temporary file
// in the same folder, flushes it to the disk and renames it over path, so a
// failed or interrupted save leaves the old file and no temporary one. The
// saved file gets the mode the process umask gives any new file. 0, or
// VANTOR_FILE_OPEN_FAILED on any failure.
int WriteJsonFileAtomic(const std::string& path, const Json::Value& root);

// Takes bytes of the file being written; false once any write has failed.
using FileByteSink = bool (*)(void* context, const char* data, size_t size);

// The same atomic write for text made piece by piece: produce writes the whole
// text through the sink it is given (with its final newline) and returns
// false when the sink refused any of it.
int WriteFileAtomic(const std::string& path,
                    const std::function<bool(FileByteSink sink, void* context)>& produce);
