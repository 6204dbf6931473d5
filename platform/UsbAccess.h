// USB access to the controller on libusb-1.0: one backend finds the device
// by vendor and product ID, claims interface 0 for as long as it is open and
// moves bulk transfers. The pure rules (endpoint lists, the zero-length
// packet, the read size) sit beside it so that they are tested without a
// device; the transport reaches the device only through UsbBackend, which
// tests replace.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace usb {

// A vendor and product ID pair the controller may carry.
struct DeviceId {
  uint16_t vendorId = 0;
  uint16_t productId = 0;
};

// The IDs looked for when the settings name no others.
inline constexpr DeviceId kDefaultDeviceId{0x0483, 0x5741};

// The bulk pipes of one interface, in descriptor order.
struct Endpoints {
  static constexpr int kMaxPerDirection = 8;
  std::vector<uint8_t> in;   // device-to-host pipes (0x80 bit on)
  std::vector<uint8_t> out;  // host-to-device pipes
  // One bit per pipe: the low half for OUT numbers, the high half for IN.
  uint32_t mask = 0;
  // Endpoints beyond the eight a direction keeps.
  int dropped = 0;
};

// Sorts endpoint addresses into the IN and OUT lists; an address past the
// eighth of its direction is counted in dropped, never stored.
Endpoints sortEndpoints(const std::vector<uint8_t>& addresses);

// Where the transfers go: the first bulk OUT and IN pipes of interface 0, or
// 0x01 and 0x81 when the descriptor names none.
uint8_t outEndpoint(const Endpoints& endpoints);
uint8_t inEndpoint(const Endpoints& endpoints);

// True for a positive length that is an exact multiple of 64: such a
// transfer needs a trailing empty packet, or the device cannot tell that
// the frame has ended.
bool needsZeroLengthPacket(int length);

// A read asks for whole packets: a device that sends a full packet into a
// shorter buffer makes libusb fail the transfer with an overflow.
int readRequestLength(int length, int maxPacketSize);

// Errors are libusb's own negative codes.
inline constexpr int kErrorNoDevice = -4;  // LIBUSB_ERROR_NO_DEVICE
inline constexpr int kErrorTimeout = -7;   // LIBUSB_ERROR_TIMEOUT

// The device side the transport drives. Every call comes under the
// transport's USB mutex.
class UsbBackend {
 public:
  virtual ~UsbBackend() = default;
  // Opens the first present device with one of the IDs and claims interface
  // 0; false when none is present or none opens.
  virtual bool open(const std::vector<DeviceId>& ids) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  virtual Endpoints endpoints() const = 0;
  virtual int maxPacketSize(uint8_t endpoint) const = 0;
  // One bulk transfer; returns 0 or a negative error, the bytes moved in
  // actual. A closed device answers kErrorNoDevice, never a count.
  virtual int bulkTransfer(uint8_t endpoint, uint8_t* data, int length, int* actual,
                           unsigned timeoutMs) = 0;
  virtual void clearHalt(uint8_t endpoint) = 0;
};

// The real device through libusb-1.0. libusb is set up on first use and
// closed with the backend.
std::unique_ptr<UsbBackend> makeLibusbBackend();

}  // namespace usb
