#include "app/device/UsbChannel.h"

#include <algorithm>
#include <vector>

#include "app/settings/ProgramClock.h"

namespace {

// A drain read waits this long for leftovers, and gives up after this many
// packets so that a device that never stops talking cannot hold it.
constexpr unsigned kDrainTimeoutMs = 10;
constexpr int kDrainMaxReads = 64;

}  // namespace

UsbChannel::UsbChannel(std::unique_ptr<usb::UsbBackend> backend) : backend(std::move(backend)) {}

UsbChannel::~UsbChannel() { close(); }

bool UsbChannel::open(const std::vector<usb::DeviceId>& ids) {
  return locked([&] {
    backend->close();
    staleInputPossible = false;
    if (!backend->open(ids)) return false;
    backend->clearHalt(usb::outEndpoint(backend->endpoints()));
    ProgramClock::current().sleepMs(kOpenSettleMs);
    return true;
  });
}

void UsbChannel::close() {
  locked([&] { backend->close(); });
}

bool UsbChannel::isOpen() {
  return locked([&] { return backend->isOpen(); });
}

int UsbChannel::prepare(const ExchangeRequest&) {
  return backend->isOpen() ? 0 : linkcode::kNoDevice;
}

void UsbChannel::dropIfGone(int rc) {
  // An unplugged device never answers again: its handle is let go, so the
  // next job finds no device and the next plug event opens it afresh.
  if (rc == usb::kErrorNoDevice) backend->close();
}

void UsbChannel::discardStaleInput() {
  if (!staleInputPossible) return;
  staleInputPossible = false;
  const uint8_t in = usb::inEndpoint(backend->endpoints());
  backend->clearHalt(in);
  std::vector<uint8_t> scratch(
      static_cast<size_t>(usb::readRequestLength(1, backend->maxPacketSize(in))));
  for (int i = 0; i < kDrainMaxReads; ++i) {
    int got = 0;
    const int rc = backend->bulkTransfer(in, scratch.data(), static_cast<int>(scratch.size()), &got,
                                         kDrainTimeoutMs);
    if (rc != 0 || got == 0) break;
  }
}

int UsbChannel::writeFrame(const ExchangeRequest& r) {
  const uint8_t out = usb::outEndpoint(backend->endpoints());
  const unsigned timeout = static_cast<unsigned>(r.timeoutMs);
  int written = 0;
  // libusb takes a non-const buffer for both directions; an OUT transfer
  // only reads it.
  const int rc =
      backend->bulkTransfer(out, const_cast<uint8_t*>(r.tx), r.txLength, &written, timeout);
  if (rc != 0 || written != r.txLength) {
    backend->clearHalt(out);
    dropIfGone(rc);
    return linkcode::kUsbWriteFailed;
  }
  if (usb::needsZeroLengthPacket(r.txLength)) {
    int none = 0;
    backend->bulkTransfer(out, nullptr, 0, &none, timeout);
  }
  return 0;
}

int UsbChannel::readReply(const ExchangeRequest& r) {
  if (!r.reads()) return 0;
  const uint8_t in = usb::inEndpoint(backend->endpoints());
  std::vector<uint8_t> packets(
      static_cast<size_t>(usb::readRequestLength(r.rxLength, backend->maxPacketSize(in))));
  int got = 0;
  const int rc = backend->bulkTransfer(in, packets.data(), static_cast<int>(packets.size()), &got,
                                       static_cast<unsigned>(r.timeoutMs));
  if (rc != 0) {
    staleInputPossible = true;
    dropIfGone(rc);
    return linkcode::kUsbReadFailed;
  }
  if (got != r.rxLength) return linkcode::kUsbReadFailed;
  std::copy(packets.begin(), packets.begin() + got, r.rx);
  return 0;
}
