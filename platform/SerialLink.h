// A serial port on termios: raw 8N1 at the given rate, opened exclusively,
// with whole-transfer time-outs built on poll deadlines (VTIME counts only
// the gap between bytes). Only character devices under /dev are opened, so a
// port name from a file or the command line cannot make it write elsewhere.
// Not thread-safe: the transport serialises every call.
#pragma once

#include <cstdint>
#include <string>

class SerialLink {
 public:
  enum class OpenResult { Opened, OpenFailed, ConfigureFailed };
  struct ReadResult {
    int count = 0;
    bool callFailed = false;  // the port reported an error, not a time-out
  };

  SerialLink() = default;
  ~SerialLink() { close(); }
  SerialLink(const SerialLink&) = delete;
  SerialLink& operator=(const SerialLink&) = delete;

  // The device path a port name stands for: a bare name of letters, digits
  // and '_' under /dev, or an absolute path inside /dev without "..";
  // anything else gives an empty path.
  static std::string devicePath(const std::string& name);

  OpenResult open(const std::string& name, int baudRate);
  void close();
  bool isOpen() const { return fd >= 0; }
  // Throws away whatever the port holds in both directions.
  void purge();
  // Throws away unread input, such as a reply that came too late.
  void discardInput();
  // Writes all of data before the time-out runs out; returns the bytes written.
  int write(const uint8_t* data, int length, int timeoutMs);
  // The port reports a hang-up or an error (its device has gone).
  bool hungUp() const;
  // Reads length bytes unless the time-out runs out first.
  ReadResult read(uint8_t* data, int length, int timeoutMs);

 private:
  int fd = -1;
};

// Sets a rate termios has no constant for (termios2, BOTHER); in its own
// file because the kernel's termios header clashes with the C library's.
bool setCustomBaudRate(int fd, int baudRate);
