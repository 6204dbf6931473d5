// The USB road of the transport: bulk transfers to the controller through a
// UsbBackend (libusb-1.0 in the program, a fake in tests).
#pragma once

#include <memory>
#include <vector>

#include "app/device/LinkChannel.h"
#include "platform/UsbAccess.h"

class UsbChannel final : public LinkChannel {
 public:
  // The settling wait after opening, before the first frame.
  static constexpr int kOpenSettleMs = 2000;

  explicit UsbChannel(std::unique_ptr<usb::UsbBackend> backend);
  ~UsbChannel() override;

  // Closes any open device, then opens the first present one of ids, resets
  // its OUT pipe and waits for it to settle. False when none opens.
  bool open(const std::vector<usb::DeviceId>& ids);
  void close();
  bool isOpen();

 protected:
  int prepare(const ExchangeRequest& request) override;
  void discardStaleInput() override;
  int writeFrame(const ExchangeRequest& request) override;
  int readReply(const ExchangeRequest& request) override;
  DelayPoint delayPoint(const ExchangeRequest&) const override { return DelayPoint::AfterWrite; }

 private:
  // Under the channel's lock, after a failed transfer.
  void dropIfGone(int rc);

  std::unique_ptr<usb::UsbBackend> backend;
  // Set when a read failed or timed out: its reply may still come.
  bool staleInputPossible = false;
};
