/*
 * Stores card memory in pages held in a map and builds the flash rules on top. Reads of an
 * untouched page give the fill byte and allocate nothing; writes go through PageAt, which creates
 * the page. NorFlash checks protection first, then changes bytes through Set and Fill.
 */
#include "tests/support/emulator/EmulatedMemory.h"

#include <algorithm>
#include <cstring>

namespace emu {

SparseMemory::SparseMemory(uint32_t size, uint8_t fill) : size_(size), fill_(fill) {}

SparseMemory::Page& SparseMemory::PageAt(uint32_t address) {
  // Clears the low 12 bits: 0x12345 lies in the page at 0x12000. Callers wrap the address to the
  // memory size first.
  const uint32_t base = address & ~(kPageSize - 1);
  auto it = pages_.find(base);
  if (it == pages_.end()) it = pages_.emplace(base, Page(kPageSize, fill_)).first;
  return it->second;
}

uint8_t SparseMemory::Get(uint32_t address) const {
  address &= size_ - 1;
  const auto it = pages_.find(address & ~(kPageSize - 1));
  return it == pages_.end() ? fill_ : it->second[address & (kPageSize - 1)];
}

void SparseMemory::Set(uint32_t address, uint8_t value) {
  address &= size_ - 1;
  PageAt(address)[address & (kPageSize - 1)] = value;
}

void SparseMemory::Write(uint32_t address, const uint8_t* data, size_t length) {
  // Page by page: a chunk never crosses a page or the end of the memory.
  while (length > 0) {
    // Wraps again for each chunk: four bytes written at 0xFFFE of a 64 KiB memory fill 0xFFFE,
    // 0xFFFF, 0 and 1.
    address &= size_ - 1;
    const uint32_t inPage = address & (kPageSize - 1);
    const size_t n = std::min<size_t>(length, kPageSize - inPage);
    std::memcpy(PageAt(address).data() + inPage, data, n);
    address += static_cast<uint32_t>(n);
    data += n;
    length -= n;
  }
}

std::vector<uint8_t> SparseMemory::Read(uint32_t address, size_t length) const {
  std::vector<uint8_t> out(length, fill_);
  size_t done = 0;
  while (done < length) {
    address &= size_ - 1;
    const uint32_t inPage = address & (kPageSize - 1);
    const size_t n = std::min<size_t>(length - done, kPageSize - inPage);
    const auto it = pages_.find(address - inPage);
    if (it != pages_.end()) std::memcpy(out.data() + done, it->second.data() + inPage, n);
    address += static_cast<uint32_t>(n);
    done += n;
  }
  return out;
}

void SparseMemory::Fill(uint32_t address, size_t length, uint8_t value) {
  for (size_t i = 0; i < length; ++i) Set(address + static_cast<uint32_t>(i), value);
}

bool NorFlash::Program(uint32_t address, const uint8_t* data, size_t length) {
  // Flash starts out protected, so a program before protection is turned off is only counted.
  if (protected_) {
    ++programsIgnored;
    return false;
  }
  for (size_t i = 0; i < length; ++i) {
    const uint32_t a = address + static_cast<uint32_t>(i);
    // Bits can only go from 1 to 0: 0x3C programmed over 0xF0 leaves 0x30, so new data needs an
    // erase first.
    memory_.Set(a, memory_.Get(a) & data[i]);
  }
  return true;
}

bool NorFlash::Erase(uint32_t address, uint32_t unit) {
  if (protected_) {
    ++erasesIgnored;
    return false;
  }
  // Any address inside the unit erases all of it: 0x12345 clears the sector at 0x12000 or the
  // block at 0x10000. The mask needs a power of two.
  memory_.Fill(address & ~(unit - 1), unit, 0xFF);
  return true;
}

bool NorFlash::EraseSector(uint32_t address) { return Erase(address, kSectorSize); }
bool NorFlash::EraseBlock(uint32_t address) { return Erase(address, kBlockSize); }

}  // namespace emu
