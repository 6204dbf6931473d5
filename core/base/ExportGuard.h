// No C++ exception leaves an export. Each export runs its body through one of
// the guards below; an exception that escapes the body becomes a debug line
// with its text and a result saying what went wrong. It is never reported as
// the wrong-parameter code: arguments are judged by explicit checks, and an
// exception means the work failed inside the library or its transport.
#pragma once

#include <exception>
#include <new>
#include <utility>

#include "vantor/Vantor.h"

// The kind of work a result-code export does, which decides the code an
// escaped exception is reported as: one for a failed allocation, one for any
// other exception. A road can only be made at compile time and never carries
// the wrong-parameter code.
class ExportRoad {
 public:
  consteval ExportRoad(int allocationFailed, int otherFailure)
      : allocationFailed_(allocationFailed), otherFailure_(otherFailure) {
    if (allocationFailed == VANTOR_INVALID_PARAMETER || otherFailure == VANTOR_INVALID_PARAMETER) {
      throw "an exception is the library's failure, not a wrong parameter";
    }
  }
  constexpr int allocationFailed() const { return allocationFailed_; }
  constexpr int otherFailure() const { return otherFailure_; }

 private:
  int allocationFailed_;
  int otherFailure_;
};

// The library's own work on displays, cards and records. The code list has
// no "internal failure" code: the core's buffer code is the one that says the
// library itself could not complete the work.
inline constexpr ExportRoad kCoreRoad{VANTOR_CARD_BUFFER_FAILED, VANTOR_CARD_BUFFER_FAILED};
// Reading and writing settings files: other failures keep the codes a load
// (the file could not be read) and a save (not written) report anyway.
inline constexpr ExportRoad kFileLoadRoad{VANTOR_CARD_BUFFER_FAILED, VANTOR_FILE_PARSE_FAILED};
inline constexpr ExportRoad kFileSaveRoad{VANTOR_CARD_BUFFER_FAILED, VANTOR_FILE_OPEN_FAILED};
// Exchanges with devices through the transport: an exception breaks the
// exchange off, which the caller sees as a communication failure.
inline constexpr ExportRoad kCommunicationRoad{VANTOR_COMM_BUFFER_FAILED, VANTOR_COMM_DATA_ERROR};

// Writes the debug line for an escaped exception; what is null for an
// exception that is not a std::exception. Never throws.
void ReportEscapedException(const char* what) noexcept;

// A result-code export: the body's code, or the road's code for an exception.
template <typename Body>
int GuardedResult(const ExportRoad& road, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (const std::bad_alloc& e) {
    ReportEscapedException(e.what());
    return road.allocationFailed();
  } catch (const std::exception& e) {
    ReportEscapedException(e.what());
    return road.otherFailure();
  } catch (...) {
    ReportEscapedException(nullptr);
    return road.otherFailure();
  }
}

// An export that answers a value (a count, a handle, a measure) rather than a
// result code: the body's value, or onFailure for an exception.
template <typename Result, typename Body>
Result Guarded(Result onFailure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (const std::exception& e) {
    ReportEscapedException(e.what());
  } catch (...) {
    ReportEscapedException(nullptr);
  }
  return onFailure;
}

// An export without a result: an exception leaves only the debug line.
template <typename Body>
void GuardedVoid(Body&& body) noexcept {
  Guarded(0, [&] {
    std::forward<Body>(body)();
    return 0;
  });
}
