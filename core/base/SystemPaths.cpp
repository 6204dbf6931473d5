/*
 * Finds the folder of the running executable through /proc and the per-user dump folder through
 * environment variables, creating the latter on request.
 */
#include "core/base/SystemPaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

bool MakeDir(const std::string& path, mode_t mode) {
  if (mkdir(path.c_str(), mode) == 0) return true;
  // An existing entry counts only if it is itself a directory; lstat does not follow links, so a
  // symbolic link to a directory is refused.
  if (errno != EEXIST) return false;
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string ExecutableDir() {
  char buf[4096];
  // readlink adds no terminating zero, hence the explicit length below.
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return {};
  std::string path(buf, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // "/opt/x/app" gives "/opt/x", while "/app" keeps its slash and gives "/".
  return path.substr(0, slash == 0 ? 1 : slash);
}

std::string DumpDir(bool create) {
  std::string state;
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && xdg[0] == '/') {
    state = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    state = std::string(home) + "/.local/state";
    if (create) {
      MakeDir(std::string(home) + "/.local", 0700);
    }
  } else {
    return {};
  }
  const std::string app = state + "/QelRyx";
  const std::string dump = app + "/dump";
  // Parents come first, since mkdir creates one level only.
  if (create && !(MakeDir(state, 0700) && MakeDir(app, 0700) && MakeDir(dump, 0700))) return {};
  return dump;
}
