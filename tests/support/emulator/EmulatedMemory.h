// Memories of emulated cards: a byte-addressed memory that allocates pages on
// first write (so a 16 MiB PSRAM or flash costs only what is used), and a NOR
// flash on top of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace emu {

class SparseMemory {
 public:
  // size must be a power of two: addresses wrap around it, as a device drops
  // the address bits it does not have.
  SparseMemory(uint32_t size, uint8_t fill);

  uint32_t size() const { return size_; }
  uint8_t fill() const { return fill_; }
  uint8_t Get(uint32_t address) const;
  void Set(uint32_t address, uint8_t value);
  void Write(uint32_t address, const uint8_t* data, size_t length);
  void Write(uint32_t address, const std::vector<uint8_t>& data) {
    Write(address, data.data(), data.size());
  }
  std::vector<uint8_t> Read(uint32_t address, size_t length) const;
  void Fill(uint32_t address, size_t length, uint8_t value);

 private:
  static constexpr uint32_t kPageSize = 4096;
  using Page = std::vector<uint8_t>;
  Page& PageAt(uint32_t address);

  uint32_t size_;
  uint8_t fill_;
  std::map<uint32_t, Page> pages_;
};

// NOR flash: erased bytes read 0xFF; programming can only clear bits (the
// stored byte becomes old AND new); erases set whole sectors or blocks back
// to 0xFF. While write protection is on, programs and erases are ignored, as
// the chip ignores them.
class NorFlash {
 public:
  static constexpr uint32_t kDefaultSize = 1u << 24;
  static constexpr uint32_t kSectorSize = 0x1000;
  static constexpr uint32_t kBlockSize = 0x10000;

  explicit NorFlash(uint32_t size = kDefaultSize) : memory_(size, 0xFF) {}

  bool writeProtected() const { return protected_; }
  void SetWriteProtected(bool on) { protected_ = on; }

  // False (nothing changed) while protected.
  bool Program(uint32_t address, const uint8_t* data, size_t length);
  bool EraseSector(uint32_t address);
  bool EraseBlock(uint32_t address);

  std::vector<uint8_t> Read(uint32_t address, size_t length) const {
    return memory_.Read(address, length);
  }
  // Direct access for tests (bypasses NOR rules and protection).
  SparseMemory& raw() { return memory_; }
  const SparseMemory& raw() const { return memory_; }

  int programsIgnored = 0;
  int erasesIgnored = 0;

 private:
  bool Erase(uint32_t address, uint32_t unit);

  SparseMemory memory_;
  bool protected_ = true;
};

}  // namespace emu
