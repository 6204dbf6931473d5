// The one bounds-checked little-endian writer and reader that every frame and
// parameter block goes through. A write or read outside the buffer does not
// happen; it clears ok() instead, so a builder checks once at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// ok_ stays false once a write has failed, so one check after the last write covers the whole
// buffer. A refused write leaves the bytes as they were, and the writes after it are still tried.
class ByteWriter {
 public:
  // Null data gives capacity 0, so a write of one byte or more is refused before the pointer is
  // used.
  ByteWriter(uint8_t* data, size_t capacity) : data_(data), capacity_(data ? capacity : 0) {}

  bool ok() const { return ok_; }
  size_t capacity() const { return capacity_; }
  size_t position() const { return pos_; }
  uint8_t* data() const { return data_; }

  // Writes at a fixed offset (the cursor does not move).
  void PutU8(size_t offset, uint32_t v) { Put(offset, v, 1); }
  void PutU16(size_t offset, uint32_t v) { Put(offset, v, 2); }
  void PutU24(size_t offset, uint32_t v) { Put(offset, v, 3); }
  void PutU32(size_t offset, uint32_t v) { Put(offset, v, 4); }
  void PutBytes(size_t offset, const void* src, size_t n) {
    if (!Fits(offset, n)) return;
    // A zero-length write may come with null pointers, which memcpy must not be given.
    if (n) std::memcpy(data_ + offset, src, n);
  }
  void Fill(size_t offset, uint8_t value, size_t n) {
    if (!Fits(offset, n)) return;
    if (n) std::memset(data_ + offset, value, n);
  }

  // Writes at the cursor and moves it on.
  void AppendU8(uint32_t v) { Append(v, 1); }
  void AppendU16(uint32_t v) { Append(v, 2); }
  void AppendU24(uint32_t v) { Append(v, 3); }
  void AppendU32(uint32_t v) { Append(v, 4); }
  void AppendBytes(const void* src, size_t n) {
    PutBytes(pos_, src, n);
    if (ok_) pos_ += n;
  }
  void AppendFill(uint8_t value, size_t n) {
    Fill(pos_, value, n);
    if (ok_) pos_ += n;
  }
  // The end of the buffer itself is a valid position. Bytes that are skipped keep their old
  // content.
  void Seek(size_t pos) {
    if (pos > capacity_) {
      ok_ = false;
      return;
    }
    pos_ = pos;
  }

 private:
  bool Fits(size_t offset, size_t n) {
    // Subtracting instead of adding keeps a huge n from wrapping round: with capacity 16 and
    // offset 14, n = 4 fails because 4 > 2.
    if (offset > capacity_ || n > capacity_ - offset) {
      ok_ = false;
      return false;
    }
    return true;
  }
  void Put(size_t offset, uint32_t v, size_t n) {
    if (!Fits(offset, n)) return;
    // Low byte first: 0x1234 with n = 2 is stored as 34 12, and higher bits of v are dropped.
    for (size_t i = 0; i < n; ++i) data_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
  }
  void Append(uint32_t v, size_t n) {
    Put(pos_, v, n);
    // After a failure, even one at a fixed offset, the cursor no longer moves.
    if (ok_) pos_ += n;
  }

  uint8_t* data_;
  size_t capacity_;
  size_t pos_ = 0;
  bool ok_ = true;
};

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

  bool ok() const { return ok_; }
  size_t size() const { return size_; }

  uint32_t U8(size_t offset) { return Get(offset, 1); }
  uint32_t U16(size_t offset) { return Get(offset, 2); }
  uint32_t U24(size_t offset) { return Get(offset, 3); }
  uint32_t U32(size_t offset) { return Get(offset, 4); }
  // dst is left untouched when the range does not fit.
  void Bytes(size_t offset, void* dst, size_t n) {
    if (offset > size_ || n > size_ - offset) {
      ok_ = false;
      return;
    }
    if (n) std::memcpy(dst, data_ + offset, n);
  }

 private:
  // A refused read gives 0, which only ok() can tell from a stored 0.
  uint32_t Get(size_t offset, size_t n) {
    if (offset > size_ || n > size_ - offset) {
      ok_ = false;
      return 0;
    }
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= static_cast<uint32_t>(data_[offset + i]) << (8 * i);
    return v;
  }

  const uint8_t* data_;
  size_t size_;
  bool ok_ = true;
};
