// What a long operation's progress listener heard, in order: the tests hand
// RecordProgress to the core with a std::vector<ProgressReport> as user data.
#pragma once

#include <vector>

struct ProgressReport {
  int status;
  int percent;
  bool operator==(const ProgressReport&) const = default;
};

inline void RecordProgress(int status, int percent, void* user) {
  static_cast<std::vector<ProgressReport>*>(user)->push_back({status, percent});
}
