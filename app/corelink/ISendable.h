// The two device operations of a parameter service: pushing its records to
// the receiving cards, and having the cards persist them to flash. The
// destructor is protected because no one deletes a service through this.
#pragma once

#include <functional>

class ISendable {
 public:
  using ProgressFunction = std::function<void(int status, int percent)>;

  // Both run on the calling thread and return the core's result code.
  virtual int send(const ProgressFunction& progress) = 0;
  virtual int saveToFlash(const ProgressFunction& progress) = 0;

 protected:
  ~ISendable() = default;
};
