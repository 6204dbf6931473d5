// No C++ exception may leave an export: each export runs its body through
// Guarded, which turns an escaped exception into the export's failure value.
#pragma once

#include <new>
#include <utility>

#include "vantor/Vantor.h"

template <typename Result, typename Body>
Result Guarded(Result onFailure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return onFailure;
  }
}

template <typename Body>
void GuardedVoid(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
  }
}
