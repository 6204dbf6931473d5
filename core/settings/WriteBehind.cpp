/*
 * Gathers bytes into fixed-size blocks on the caller's thread and writes them to the descriptor in
 * order on a second one. Put fills current_ without the lock, since the writing thread never
 * touches it; Hand queues a full block, Run writes it and returns its buffer through spare_ for
 * reuse. mutex_ guards the queue, spares, count and flags. Finish must come before destruction,
 * which discards queued blocks.
 */
#include "core/settings/WriteBehind.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    // A write may take fewer bytes than asked, so the next one resumes at done.
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

WriteBehind::WriteBehind(int fd) : fd_(fd) { current_.reserve(kBlockSize); }

WriteBehind::~WriteBehind() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
    queued_.clear();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool WriteBehind::Sink(void* context, const char* data, size_t size) {
  return static_cast<WriteBehind*>(context)->Put(data, size);
}

bool WriteBehind::Put(const char* data, size_t size) {
  while (size > 0) {
    const size_t room = kBlockSize - current_.size();
    const size_t part = size < room ? size : room;
    current_.insert(current_.end(), data, data + part);
    data += part;
    size -= part;
    if (current_.size() == kBlockSize) Hand(std::move(current_));
  }
  std::lock_guard<std::mutex> lock(mutex_);
  return !failed_;
}

void WriteBehind::Hand(std::vector<char>&& block) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  // inFlight_ counts queued blocks plus the one being written, so a slot frees only after its
  // write ends.
  changed_.wait(lock, [this] { return inFlight_ < kBlocks || failed_; });
  if (failed_) {
    // block still refers to current_ here; left full, it would give Put no room and its loop would
    // never end.
    current_.clear();
    return;
  }
  queued_.push_back(std::move(block));
  ++inFlight_;
  if (!spare_.empty()) {
    current_ = std::move(spare_.back());
    spare_.pop_back();
  } else {
    current_ = std::vector<char>();
    current_.reserve(kBlockSize);
  }
  current_.clear();
  lock.unlock();
  changed_.notify_all();
}

void WriteBehind::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !queued_.empty() || closing_; });
    if (queued_.empty()) return;
    std::vector<char> block = std::move(queued_.front());
    queued_.pop_front();
    // After a failure the remaining blocks are skipped but still counted down, so Finish's wait
    // for zero ends.
    const bool skip = failed_;
    lock.unlock();
    const bool ok = skip || WriteBlock(block);
    lock.lock();
    if (!ok) failed_ = true;
    spare_.push_back(std::move(block));
    --inFlight_;
    changed_.notify_all();
  }
}

bool WriteBehind::WriteBlock(const std::vector<char>& block) {
  if (!WriteAll(fd_, block.data(), block.size())) return false;
#ifdef SYNC_FILE_RANGE_WRITE
  // Starts the write-back of this block without waiting for it; where the
  // file system cannot, the final fsync does all of it.
  ::sync_file_range(fd_, offset_, static_cast<off_t>(block.size()), SYNC_FILE_RANGE_WRITE);
#endif
  // Counts from 0, so the hint's range matches only if fd_ started at the beginning of the file.
  offset_ += static_cast<long long>(block.size());
  return true;
}

bool WriteBehind::Finish() {
  if (!thread_.joinable()) {
    // Never more than one block: written here, no thread needed.
    const bool ok = WriteAll(fd_, current_.data(), current_.size());
    current_.clear();
    return ok;
  }
  if (!current_.empty()) Hand(std::move(current_));
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return inFlight_ == 0; });
  return !failed_;
}
