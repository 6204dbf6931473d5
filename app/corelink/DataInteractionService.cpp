/*
 * Takes frames from the core through dataIOCallback and sends them over USB, serial or UDP, as the
 * settings say at that moment. dataIO reads the settings once, picks a Road by connection type and
 * lets it carry the frame; the transfer methods fill an ExchangeRequest and hand it to their
 * channel. The callback then reports the outcome to the link's watcher. A USB device or serial
 * port must have been opened first, normally by connectDevice, while UDP gets its peer with each
 * exchange.
 */
#include "app/corelink/DataInteractionService.h"

#include <algorithm>

#include "app/corelink/RyxCoreAPI.h"
#include "app/device/LinkOutcomes.h"
#include "app/device/PartnerTransport.h"

namespace {

constexpr int kTypeUsb = 0;
constexpr int kTypeSerial = 2;

// Stores the buffer pointers, not the bytes, so tx and rx must stay valid until the exchange
// returns. The timeout is left for the caller to set.
ExchangeRequest frameRequest(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength,
                             int delayMs) {
  ExchangeRequest r;
  r.tx = tx;
  r.txLength = txLength;
  r.rx = rx;
  r.rxLength = rxLength;
  r.delayMs = delayMs;
  return r;
}

}  // namespace

const std::vector<usb::DeviceId> DataInteractionService::kDefaultUsbIds = {usb::kDefaultDeviceId};

DataInteractionService& DataInteractionService::instance() {
  // Built on the first call. The lambda fetches the current settings each time it is asked, so a
  // later change of settings is seen without rebuilding the service.
  static DataInteractionService service([] { return AppSettings::instance().data(); },
                                        usb::makeLibusbBackend());
  return service;
}

DataInteractionService::DataInteractionService(SettingsSource settings,
                                               std::unique_ptr<usb::UsbBackend> usbBackend,
                                               std::vector<usb::DeviceId> usbIds)
    : settings(std::move(settings)), usbIds(std::move(usbIds)), usb(std::move(usbBackend)) {}

DataInteractionService::~DataInteractionService() { closeDevices(); }

DataInteractionService::Registration DataInteractionService::registrationFor(
    int editionCode, DataInteractionService* service) {
  switch (editionCode) {
    case 2:
      // The partner's callback gets no user data, so the service pointer is not passed on for this
      // edition.
      return {&corvanelTransportCallback, nullptr, 0x03};
    case 3:
    case 5:
      return {&DataInteractionService::dataIOCallback, service, 0x13};
    case 10:
      return {&DataInteractionService::dataIOCallback, service, 0x03};
    default:
      return {&DataInteractionService::dataIOCallback, service, 0x10};
  }
}

int DataInteractionService::effectiveDelay(const AppSettingsData& s, int kind, int delayMs) {
  if (s.WorkMode == 1 && kind == kReceivingCardKind && s.editionCode != 4) {
    // A lower limit, not an extra wait: a delay below kMinReceivingCardGapMs is raised to it, and
    // a longer one stays as it is.
    return std::max(delayMs, kMinReceivingCardGapMs);
  }
  return delayMs;
}

void DataInteractionService::selectConfCallback(const AppSettingsData& s) {
  // The core is given this as user data for editions other than 2, so the service must outlive its
  // registration.
  const Registration r = registrationFor(s.editionCode, this);
  setConfCallback(r.callback, r.userData, r.modeByte);
}

void DataInteractionService::setConfCallback(TransferCallback callback, void* user, uint8_t mode) {
  // Kept here as well, so that getConfCallback can answer without asking the core.
  registered = {callback, user, mode};
  RyxCoreAPI::instance().setConfCallback(callback, user, mode);
}

// The three pointers are written without a check, so none may be null.
void DataInteractionService::getConfCallback(TransferCallback* callback, void** user,
                                             uint8_t* mode) const {
  *callback = registered.callback;
  *user = registered.userData;
  *mode = registered.modeByte;
}

// What each connection type does at each step, in one place: open its
// device, say whether it is missing, carry a frame, and whether a frame it
// carried was answered by the device even when no reply was asked for (a
// USB device takes each transfer itself, the controller acknowledges every
// datagram; a serial line takes bytes whoever listens). Any type not listed
// is the UDP road, which opens nothing and has no device to lose.
struct DataInteractionService::Road {
  // Compared only for the entries of kRoads; the -1 of the UDP road is never looked up.
  int connectionType;
  bool hearsEveryFrame;
  // Plain function pointers, so the lambdas in the table can capture nothing and get the service
  // and settings as arguments.
  void (*open)(DataInteractionService& service, const AppSettingsData& s);
  int (*missingDevice)(DataInteractionService& service);
  int (*carry)(DataInteractionService& service, const AppSettingsData& s, const uint8_t* tx,
               int txLength, uint8_t* rx, int rxLength, int delayMs);
};

const DataInteractionService::Road& DataInteractionService::roadFor(int connectionType) {
  static const Road kRoads[] = {
      {kTypeUsb, true,
       [](DataInteractionService& d, const AppSettingsData&) { d.usb.open(d.usbIds); },
       [](DataInteractionService& d) { return d.usb.isOpen() ? 0 : linkcode::kNoDevice; },
       [](DataInteractionService& d, const AppSettingsData& s, const uint8_t* tx, int txLength,
          uint8_t* rx, int rxLength, int delayMs) {
         return d.usbTransfer(tx, txLength, rx, rxLength, delayMs,
                              clampTimeout(s.Connection.Timeout));
       }},
      {kTypeSerial, false,
       [](DataInteractionService& d, const AppSettingsData& s) {
         d.openSerialPort(s.Connection.SerialPort, s.Connection.BaudRate);
       },
       [](DataInteractionService& d) { return d.serial.isOpen() ? 0 : linkcode::kNoDevice; },
       [](DataInteractionService& d, const AppSettingsData& s, const uint8_t* tx, int txLength,
          uint8_t* rx, int rxLength, int delayMs) {
         return d.serialTransfer(tx, txLength, rx, rxLength, delayMs,
                                 clampTimeout(s.Connection.Timeout));
       }},
  };
  static const Road kUdp = {
      -1, true, [](DataInteractionService&, const AppSettingsData&) {},
      [](DataInteractionService&) { return 0; },
      [](DataInteractionService& d, const AppSettingsData& s, const uint8_t* tx, int txLength,
         uint8_t* rx, int rxLength, int delayMs) {
        // Edition 3 alone wraps its frames as text. Both calls take the whole connection record,
        // because the peer's address goes with the frame.
        return s.editionCode == 3
                   ? d.udpTextTransfer(tx, txLength, rx, rxLength, delayMs, s.Connection)
                   : d.udpTransfer(tx, txLength, rx, rxLength, delayMs, s.Connection);
      }};
  for (const Road& road : kRoads) {
    if (road.connectionType == connectionType) return road;
  }
  return kUdp;
}

void DataInteractionService::connectDevice() {
  const AppSettingsData s = settings();
  // Closed before opening, and whatever the type, since the settings may now name another link
  // than the one still open.
  closeDevices();
  roadFor(s.Connection.Type).open(*this, s);
}

void DataInteractionService::closeDevices() {
  closeUsb();
  serial.close();
  udp.close();
}

void DataInteractionService::closeUsb() { usb.close(); }

int DataInteractionService::missingDeviceCode() {
  // Judges the type set now, not the one last opened: after a switch from USB to serial this gives
  // kNoDevice until the serial port is open.
  return roadFor(settings().Connection.Type).missingDevice(*this);
}

bool DataInteractionService::hearsEveryFrame() {
  return roadFor(settings().Connection.Type).hearsEveryFrame;
}

int DataInteractionService::dataIO(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength,
                                   int kind, int delayMs) {
  // One copy serves the whole frame, so its road, delay and timeout come from the same settings
  // even if they change meanwhile.
  const AppSettingsData s = settings();
  return roadFor(s.Connection.Type)
      .carry(*this, s, tx, txLength, rx, rxLength, effectiveDelay(s, kind, delayMs));
}

// Static because the core calls a plain function; the service comes back to it through user.
int DataInteractionService::dataIOCallback(const uint8_t* tx, int txLength, uint8_t* rx,
                                           int rxLength, int kind, int delayMs, void* user) {
  if (!user) return kNoUserData;
  auto* service = static_cast<DataInteractionService*>(user);
  const int code = service->dataIO(tx, txLength, rx, rxLength, kind, delayMs);
  if (code != 0) {
    // Asked after the failure, so that a device lost during the exchange shows up as missing.
    reportLinkOutcome(code, service->missingDeviceCode(), false);
  } else {
    // A success counts as answered when a reply was asked for or the road hears every frame. A
    // serial write without a reply buffer reports false, the same write over USB true.
    reportLinkOutcome(0, 0, (rx && rxLength > 0) || service->hearsEveryFrame());
  }
  return code;
}

int DataInteractionService::usbTransfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength,
                                        int delayMs, int timeoutMs) {
  ExchangeRequest r = frameRequest(tx, txLength, rx, rxLength, delayMs);
  // Clamped here too, because this method is public and can be called without going through
  // dataIO.
  r.timeoutMs = clampTimeout(timeoutMs);
  return usb.exchange(r);
}

int DataInteractionService::openSerialPort(const QString& name, int baudRate) {
  return serial.open(name, baudRate);
}

int DataInteractionService::serialTransfer(const uint8_t* tx, int txLength, uint8_t* rx,
                                           int rxLength, int delayMs, int timeoutMs) {
  ExchangeRequest r = frameRequest(tx, txLength, rx, rxLength, delayMs);
  r.timeoutMs = clampTimeout(timeoutMs);
  return serial.exchange(r);
}

int DataInteractionService::udpTransfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength,
                                        int delayMs, const ConnectionSettings& connection) {
  return udpExchange(tx, txLength, rx, rxLength, delayMs, connection, false);
}

int DataInteractionService::udpTextTransfer(const uint8_t* tx, int txLength, uint8_t* rx,
                                            int rxLength, int delayMs,
                                            const ConnectionSettings& connection) {
  return udpExchange(tx, txLength, rx, rxLength, delayMs, connection, true);
}

int DataInteractionService::udpExchange(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength,
                                        int delayMs, const ConnectionSettings& connection,
                                        bool textFraming) {
  ExchangeRequest r = frameRequest(tx, txLength, rx, rxLength, delayMs);
  r.timeoutMs = clampTimeout(connection.Timeout);
  // The address is taken from the settings with each frame, so a new IP or port applies to the
  // next one without connectDevice.
  return udp.exchange(r, {connection.IP.toStdString(), connection.Port, textFraming});
}
