// Connects the core's transport callback to a real link. Per edition it
// registers a callback and mode byte, opens whichever device the settings
// select, and carries each frame over that link (USB, serial or UDP).
// Edition 2 routes frames through the partner transport instead; here it
// only keeps the registration, and nothing it opens is used.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/device/SerialChannel.h"
#include "app/device/UdpChannel.h"
#include "app/device/UsbChannel.h"
#include "app/settings/AppSettings.h"
#include "vantor/Vantor.h"

class DataInteractionService : public QObject {
  Q_OBJECT

 public:
  using SettingsSource = std::function<AppSettingsData()>;

  // What gets handed to the core's registration call for one edition.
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
  // delayMs, raised to 17 ms for receiving-card frames in work mode 1
  // (edition 4 keeps the caller's value).
  static int effectiveDelay(const AppSettingsData& settings, int kind, int delayMs);

  // Registers what the record's edition calls for. Opens nothing.
  void selectConfCallback(const AppSettingsData& settings);
  void setConfCallback(TransferCallback callback, void* user, uint8_t mode);
  void getConfCallback(TransferCallback* callback, void** user, uint8_t* mode) const;

  // Tears down all links and opens the one the settings select. An open
  // failure is not reported here; the next exchange returns 1107.
  void connectDevice();
  // Closes the serial port and the USB device (at quit, and at exit).
  void closeDevices();

  // 0 when the connection type's device is open (always for UDP, which
  // has no connection to lose), else the code its exchanges answer.
  int missingDeviceCode();

  // Sends tx and reads the reply over whichever link is configured now.
  int dataIO(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind, int delayMs);
  // The TransferCallback of every edition but 2: 7 without user data. Each
  // frame's outcome, and whether the device answered it, is reported to the
  // link's watcher.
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
  struct Road;
  static const Road& roadFor(int connectionType);
  // Whether the road in use hears from the device for every frame it
  // carries, so that a frame asking for no reply still proves it there.
  bool hearsEveryFrame();

  int serialTransfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int delayMs,
                     int timeoutMs);
  int udpExchange(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int delayMs,
                  const ConnectionSettings& connection, bool textFraming);

  SettingsSource settings;
  std::vector<usb::DeviceId> usbIds;
  UsbChannel usb;
  SerialChannel serial;
  UdpChannel udp;
  Registration registered;
};
