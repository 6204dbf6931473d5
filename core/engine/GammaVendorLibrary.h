// The outside gamma library that serves the ICN2053 and ICN2153 (codes 271
// and 272). Each computation loads it and lets it go when done.
//
// It is loaded only by an absolute path, chipLib/chipone/libIcnGamma.so under
// the running program's own folder: never through the loader's search path
// or the current folder, and never from a place a setting chooses. Whoever can write to the
// program's folder can therefore run code in the process, as with any plug-in folder.
#pragma once

#include <cstdint>
#include <string>

// Library entry point, called once per colour to fill out[256]. Negative
// returns mean failure; of each output word only bits 0-15 are used.
using ExtendedGammaEntry = int (*)(int32_t* out, int bitWidth, int topLevel, int refreshHz,
                                   int regField6, int regField3, int reserved0, double gamma,
                                   int reserved1);

inline constexpr const char* kExtendedGammaEntryName =
    "ExtendedGamma_Variable_BitWidth_Exponent_Mode";
inline constexpr const char* kGammaVendorLibraryFile = "libIcnGamma.so";

// The absolute path the library is loaded from; empty when the program's
// folder cannot be read.
std::string GammaVendorLibraryPath();

// Tests only: look for the library in this absolute folder instead of the
// program's. Empty restores the program's folder.
void SetGammaVendorLibraryDirForTests(std::string dir);

// One loading of the library; released when the object goes.
class GammaVendorLibrary {
 public:
  GammaVendorLibrary();
  ~GammaVendorLibrary();
  GammaVendorLibrary(const GammaVendorLibrary&) = delete;
  GammaVendorLibrary& operator=(const GammaVendorLibrary&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  // The entry, or null when the library does not have it.
  ExtendedGammaEntry Entry() const;

 private:
  void* handle_ = nullptr;
};
