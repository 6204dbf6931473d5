// A parameter service that can write its parameters to the receiving cards
// and have the cards keep them in flash. Services are owned through their
// own class; nothing is deleted through this interface.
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
