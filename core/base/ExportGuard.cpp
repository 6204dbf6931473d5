#include "core/base/ExportGuard.h"

#include "core/base/DebugLog.h"

void ReportEscapedException(const char* what) noexcept {
  // Formatting the line allocates; when even that fails the result code is
  // all the caller gets.
  try {
    DebugLog("Vantor: an export stopped on an exception: %s\n",
             what ? what : "(not a std::exception)");
  } catch (...) {
  }
}
