// Writes a file's bytes on a thread of its own while the caller goes on
// making them, and sends each written block on its way to the disk at once,
// so the disk works while the text is still being made and the final fsync
// waits only for the tail. Memory stays bounded: the caller waits when all
// blocks are in flight.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class WriteBehind {
 public:
  explicit WriteBehind(int fd);
  // Waits for the thread; what was not finished is dropped.
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // Takes bytes to write; false once any write has failed.
  bool Put(const char* data, size_t size);
  // As a sink of the atomic save: context is the WriteBehind.
  static bool Sink(void* context, const char* data, size_t size);
  // Writes what is left and waits for every write; false when any failed.
  // The bytes are written, not yet flushed: the caller syncs the file.
  bool Finish();

  static constexpr size_t kBlockSize = size_t{1} << 20;
  static constexpr int kBlocks = 8;

 private:
  void Hand(std::vector<char>&& block);
  void Run();
  bool WriteBlock(const std::vector<char>& block);

  int fd_;
  long long offset_ = 0;  // of the next block, for the write-back hint
  std::vector<char> current_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<char>> queued_;
  std::vector<std::vector<char>> spare_;
  int inFlight_ = 0;
  bool closing_ = false;
  bool failed_ = false;
  // Started with the first full block, so a small file is written in place.
  std::thread thread_;
};
