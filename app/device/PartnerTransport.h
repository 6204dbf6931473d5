// The transport of edition 2: every frame goes to the partner's network
// sending device through the partner page's worker. The page registers its
// forwarder here when it exists; until then (and without a selected device)
// every frame answers 7.
#pragma once

#include <cstdint>

class PartnerForwarder {
 public:
  virtual ~PartnerForwarder() = default;
  // Sends the frame to the selected device and collects its reply or
  // acknowledgement; waits until the worker is done. 0, 7 or a
  // communication code.
  virtual int forward(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength) = 0;
  // GUI thread: whether a device is selected for the frames to go to.
  virtual bool hasDevice() const { return true; }
};

// What every frame answers while no partner device can take it.
inline constexpr int kNoPartnerDevice = 7;

// GUI thread: a forwarder is registered and has a device selected.
bool partnerDevicePresent();

// The partner page's forwarder, or nullptr to withdraw whichever is there.
// Returns once no frame is being handed to the previous one.
void setPartnerForwarder(PartnerForwarder* forwarder);
// Withdraws forwarder if it is still the registered one (a newer page may
// have taken its place); returns once no frame is being handed to it, so
// its owner may then stop the thread that serves it.
void withdrawPartnerForwarder(PartnerForwarder* forwarder);

// The TransferCallback of edition 2; its user data is ignored. Each frame's
// outcome is reported to the link's watcher.
int corvanelTransportCallback(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind,
                              int delayMs, void* user);
