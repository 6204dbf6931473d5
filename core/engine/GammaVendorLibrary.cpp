/*
 * Works out the one absolute path the gamma library may come from and keeps the library open for
 * the life of an object. An empty path skips the load and a failed load leaves the handle null;
 * both show up as Loaded() false and a null Entry().
 */
#include "core/engine/GammaVendorLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "core/base/LibraryState.h"
#include "core/base/SystemPaths.h"

namespace {

std::string g_testDir;
const bool g_registered = RegisterStateReset([] { g_testDir.clear(); });

}  // namespace

std::string GammaVendorLibraryPath() {
  (void)g_registered;
  std::string dir = g_testDir;
  if (dir.empty()) {
    const std::string program = ExecutableDir();
    if (program.empty()) return {};
    dir = program + "/chipLib/chipone";
  }
  if (dir[0] != '/') return {};
  return dir + "/" + kGammaVendorLibraryFile;
}

void SetGammaVendorLibraryDirForTests(std::string dir) { g_testDir = std::move(dir); }

GammaVendorLibrary::GammaVendorLibrary() {
  const std::string path = GammaVendorLibraryPath();
  if (!path.empty()) handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

GammaVendorLibrary::~GammaVendorLibrary() {
  // A pointer from Entry() must not be called after this.
  if (handle_) dlclose(handle_);
}

ExtendedGammaEntry GammaVendorLibrary::Entry() const {
  if (!handle_) return nullptr;
  return reinterpret_cast<ExtendedGammaEntry>(dlsym(handle_, kExtendedGammaEntryName));
}
