// The program's side of the core library's transport: it registers the
// callback and mode byte the edition calls for, opens the device the
// connection settings name, and moves each frame over USB, a serial port or
// UDP. In edition 2 the partner transport carries the frames and this
// service only keeps its registration and opens nothing that is used.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/AppSettings.h"
#include "app/SerialChannel.h"
#include "app/UdpChannel.h"
#include "app/UsbChannel.h"
#include "vantor/Vantor.h"

class DataInteractionService : public QObject {
  Q_OBJECT

 public:
  using SettingsSource = std::function<AppSettingsData()>;

  // The callback, user data and mode byte an edition registers.
  struct Registration {
    TransferCallback callback = nullptr;
    void* userData = nullptr;
    uint8_t modeByte = 0;
  };

  // What dataIOCallback answers without its service.
  static constexpr int kNoUserData = 7;
  // The send-only bit of the mode byte that the command-stream export sets.
  static constexpr uint8_t kSendOnlyBit = 0x80;
  // The IDs of the controller's USB device, tried in order.
  static const std::vector<usb::DeviceId> kDefaultUsbIds;

  // The process-wide service: AppSettings and the libusb backend.
  static DataInteractionService& instance();

  DataInteractionService(SettingsSource settings, std::unique_ptr<usb::UsbBackend> usbBackend,
                         std::vector<usb::DeviceId> usbIds = kDefaultUsbIds);
  ~DataInteractionService() override;

  // What editionCode registers; the service is the user data of its own
  // callback.
  static Registration registrationFor(int editionCode, DataInteractionService* service);
  // The delay an exchange waits: receiving-card frames in work mode 1 wait
  // at least 17 ms, except in edition 4.
  static int effectiveDelay(const AppSettingsData& settings, int kind, int delayMs);

  // Registers what the record's edition calls for. Opens nothing.
  void selectConfCallback(const AppSettingsData& settings);
  void setConfCallback(TransferCallback callback, void* user, uint8_t mode);
  void getConfCallback(TransferCallback* callback, void** user, uint8_t* mode) const;

  // Closes everything, then opens the device of the current settings; a
  // failure shows as 1107 on the next exchange.
  void connectDevice();
  // Closes the serial port and the USB device (at quit, and at exit).
  void closeDevices();

  // 0 when the connection type's device is open (always for UDP, which
  // has no connection to lose), else the code its exchanges answer.
  int missingDeviceCode();

  // One exchange by the current connection type.
  int dataIO(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind, int delayMs);
  // The TransferCallback of every edition but 2: 7 without user data.
  static int dataIOCallback(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind,
                            int delayMs, void* user);

  int usbTransfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int delayMs,
                  int timeoutMs);
  int openSerialPort(const QString& name, int baudRate);
  int udpTransfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int delayMs,
                  const ConnectionSettings& connection);
  int udpTextTransfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int delayMs,
                      const ConnectionSettings& connection);
  void closeUsb();

 private:
  int serialTransfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int delayMs);
  int udpExchange(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int delayMs,
                  const ConnectionSettings& connection, bool textFraming);

  SettingsSource settings;
  std::vector<usb::DeviceId> usbIds;
  UsbChannel usb;
  SerialChannel serial;
  UdpChannel udp;
  Registration registered;
};
