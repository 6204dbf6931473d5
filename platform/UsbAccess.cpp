/*
 * Finds the controller on the USB bus, holds its interface 0 and moves bulk transfers through
 * libusb. open walks the device list, openDevice claims the interface and readEndpoints sorts its
 * bulk pipes with sortEndpoints; outEndpoint and inEndpoint pick a pipe from such a result. A
 * non-null handle is the one sign of an open device, and pipes and packetSizes describe it until
 * close clears all three. The libusb context outlives each opened device and goes only with the
 * backend.
 */
#include "platform/UsbAccess.h"

#include <libusb-1.0/libusb.h>

#include <cstdio>

namespace usb {

Endpoints sortEndpoints(const std::vector<uint8_t>& addresses) {
  Endpoints e;
  for (uint8_t address : addresses) {
    const bool in = address & 0x80;
    std::vector<uint8_t>& list = in ? e.in : e.out;
    if (static_cast<int>(list.size()) >= Endpoints::kMaxPerDirection) {
      ++e.dropped;
      continue;
    }
    list.push_back(address);
    // Bits 0 to 15 stand for OUT numbers and 16 to 31 for IN: 0x02 sets bit 2, 0x81 sets bit 17. A
    // dropped address never gets here, so it has no bit.
    e.mask |= in ? 1u << (16 + (address & 15)) : 1u << (address & 15);
  }
  return e;
}

uint8_t outEndpoint(const Endpoints& endpoints) {
  return endpoints.out.empty() ? 0x01 : endpoints.out.front();
}

uint8_t inEndpoint(const Endpoints& endpoints) {
  return endpoints.in.empty() ? 0x81 : endpoints.in.front();
}

bool needsZeroLengthPacket(int length) { return length > 0 && length % 64 == 0; }

int readRequestLength(int length, int maxPacketSize) {
  if (maxPacketSize <= 0 || length <= 0) return length;
  // Rounds up to whole packets: 100 bytes at 64 give 163 / 64 = 2 packets, so 128; 64 stays 64.
  return (length + maxPacketSize - 1) / maxPacketSize * maxPacketSize;
}

namespace {

class LibusbBackend final : public UsbBackend {
 public:
  ~LibusbBackend() override {
    close();
    if (context) libusb_exit(context);
  }

  bool open(const std::vector<DeviceId>& ids) override {
    close();
    if (!context && libusb_init(&context) != 0) {
      context = nullptr;
      return false;
    }
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context, &list);
    if (count < 0) return false;
    // A match that fails to open leaves handle null, so the search goes on to the next device.
    for (ssize_t i = 0; i < count && !handle; ++i) {
      libusb_device_descriptor descriptor{};
      if (libusb_get_device_descriptor(list[i], &descriptor) != 0) continue;
      for (const DeviceId& id : ids) {
        if (descriptor.idVendor == id.vendorId && descriptor.idProduct == id.productId) {
          openDevice(list[i]);
          break;
        }
      }
    }
    // The 1 drops the list's device references; an open handle keeps its own.
    libusb_free_device_list(list, 1);
    return handle != nullptr;
  }

  void close() override {
    if (!handle) return;
    libusb_release_interface(handle, 0);
    libusb_close(handle);
    handle = nullptr;
    pipes = {};
    packetSizes.clear();
  }

  bool isOpen() const override { return handle != nullptr; }
  Endpoints endpoints() const override { return pipes; }

  int maxPacketSize(uint8_t endpoint) const override {
    for (const auto& [address, size] : packetSizes) {
      if (address == endpoint) return size;
    }
    return 64;
  }

  int bulkTransfer(uint8_t endpoint, uint8_t* data, int length, int* actual,
                   unsigned timeoutMs) override {
    *actual = 0;
    if (!handle) return kErrorNoDevice;
    return libusb_bulk_transfer(handle, endpoint, data, length, actual, timeoutMs);
  }

  void clearHalt(uint8_t endpoint) override {
    if (handle) libusb_clear_halt(handle, endpoint);
  }

 private:
  void openDevice(libusb_device* device) {
    libusb_device_handle* h = nullptr;
    if (libusb_open(device, &h) != 0) return;
    // Must come before the claim: it lets the claim detach a kernel driver from the interface and
    // the release in close() hand it back.
    libusb_set_auto_detach_kernel_driver(h, 1);
    if (libusb_claim_interface(h, 0) != 0) {
      libusb_close(h);
      return;
    }
    handle = h;
    readEndpoints(device);
  }

  void readEndpoints(libusb_device* device) {
    libusb_config_descriptor* config = nullptr;
    // Without a readable descriptor the device still counts as open, with empty lists, so the
    // default addresses and 64-byte packets apply.
    if (libusb_get_active_config_descriptor(device, &config) != 0) return;
    std::vector<uint8_t> addresses;
    if (config->bNumInterfaces > 0 && config->interface[0].num_altsetting > 0) {
      const libusb_interface_descriptor& alt = config->interface[0].altsetting[0];
      for (int i = 0; i < alt.bNumEndpoints; ++i) {
        const libusb_endpoint_descriptor& ep = alt.endpoint[i];
        if ((ep.bmAttributes & 3) != LIBUSB_TRANSFER_TYPE_BULK) continue;
        addresses.push_back(ep.bEndpointAddress);
        // Sizes are kept for each bulk pipe, even one that sortEndpoints then drops.
        packetSizes.emplace_back(ep.bEndpointAddress, ep.wMaxPacketSize);
      }
    }
    libusb_free_config_descriptor(config);
    pipes = sortEndpoints(addresses);
    if (pipes.dropped > 0) {
      std::fprintf(stderr, "usb: %d endpoints beyond eight per direction ignored\n", pipes.dropped);
    }
  }

  libusb_context* context = nullptr;
  libusb_device_handle* handle = nullptr;
  Endpoints pipes;
  std::vector<std::pair<uint8_t, int>> packetSizes;
};

}  // namespace

std::unique_ptr<UsbBackend> makeLibusbBackend() { return std::make_unique<LibusbBackend>(); }

}  // namespace usb
