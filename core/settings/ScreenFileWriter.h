// The screen file written straight from the model: a small streaming JSON
// writer that lays out text exactly as the styled stream writer of JsonCpp
// does with the settings of our files (three spaces, UTF-8 left as it is),
// and the walk that feeds it the displays. The stored text stays what the
// tree-building save wrote, without the tree in between.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/model/DisplayList.h"
#include "core/settings/SettingsJson.h"

// Writes one JSON document through a fixed buffer that is handed to the sink
// whenever it fills and at Finish(). Only what the screen file holds:
// objects, arrays, integers, doubles and strings. Keys are written in the
// order given; the caller gives them in the order JsonCpp keeps a map (byte
// order, a prefix before the longer key).
//
// Layout, as JsonCpp's styled stream writer with every array on many lines:
// each member and each array element on its own line, a container after a
// key on the line after `"key" : `, and an empty container as `[]` or `{}`
// where it stands, so an opening bracket waits for the first child. No
// newline after the document.
class JsonStreamWriter {
 public:
  // Takes bytes; false stops further output (Finish() reports it).
  using Sink = bool (*)(void* context, const char* data, size_t size);

  JsonStreamWriter(Sink sink, void* context);
  JsonStreamWriter(const JsonStreamWriter&) = delete;
  JsonStreamWriter& operator=(const JsonStreamWriter&) = delete;

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);
  void Int(int64_t v);
  // 17 significant digits, ".0" added to a whole number; NaN as null and the
  // infinities as 1e+9999 and -1e+9999.
  void Double(double v);
  // Only '"', '\', the control bytes and nothing else escaped; every other
  // byte, valid UTF-8 or not, is copied.
  void String(std::string_view s);
  // Appends raw bytes after the document (the save's final newline).
  void Raw(std::string_view s);

  // Hands the rest of the buffer to the sink; false when any hand-over failed.
  bool Finish();

 private:
  struct Frame {
    bool array;
    bool open;      // its bracket is written
    bool children;  // at least one child written
  };

  void BeforeValue();
  void OpenPending();
  void Begin(bool array);
  void End(bool array);
  void Indent();
  void Put(const char* data, size_t size) {
    if (kBufferSize - used_ >= size) {
      std::memcpy(buffer_.data() + used_, data, size);
      used_ += size;
    } else {
      PutLong(data, size);
    }
  }
  void PutLong(const char* data, size_t size);
  void Put(std::string_view s) { Put(s.data(), s.size()); }
  void Put(char c) {
    if (used_ == kBufferSize) Drain();
    buffer_[used_++] = c;
  }
  char* Room(size_t size);
  void Drain();

  static constexpr size_t kBufferSize = 1 << 16;

  Sink sink_;
  void* context_;
  bool failed_ = false;
  bool indented_ = true;  // the line break before the next text is written
  size_t depth_ = 0;      // indentation levels
  std::vector<Frame> frames_;
  std::vector<char> buffer_;
  size_t used_ = 0;
};

// The screen file's document for the displays, with the frame settings each
// display record carries, followed by the file's final newline.
void WriteScreenFileJson(JsonStreamWriter& out, const DisplayList& displays,
                         const FileFrameSettings& frame);
