#include "app/corelink/DeviceLink.h"

#include <QtDebug>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/device/LinkChannel.h"
#include "app/device/LinkOutcomes.h"
#include "app/device/PartnerTransport.h"

namespace {

// The core's answer to a read without any transport.
constexpr int kNoTransport = 1101;
constexpr int kSendOnlyBit = 0x80;

}  // namespace

DeviceLink& DeviceLink::instance() {
  static DeviceLink link;
  return link;
}

DeviceLink::DeviceLink() {
  setLinkOutcomeWatcher([](int code, int missingNow) { instance().jobEnded(code, missingNow); });
}

int DeviceLink::missingDeviceCode() {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  TransferCallback callback = nullptr;
  void* user = nullptr;
  uint8_t mode = 0;
  // While a job holds the library its transport is in use: present.
  if (!api.tryRun([&] { Vantor_GetConfCallback(api.handle(), &callback, &user, &mode); })) return 0;
  // A recording of the frames needs no device.
  if (mode & kSendOnlyBit) return 0;
  if (!callback) return kNoTransport;
  if (callback == &DataInteractionService::dataIOCallback) {
    return user ? static_cast<DataInteractionService*>(user)->missingDeviceCode()
                : DataInteractionService::kNoUserData;
  }
  if (callback == &corvanelTransportCallback) return partnerDevicePresent() ? 0 : kNoPartnerDevice;
  return 0;
}

int DeviceLink::checkBeforeJob(const char* job, int missing) {
  if (missing == 0) return 0;
  qWarning().nospace() << job << " not started: no device is connected (transport code " << missing
                       << ")";
  return RyxCoreAPI::kNoDeviceConnected;
}

bool DeviceLink::isLinkFailure(int code, int missingNow) {
  if (code == 0 || code == RyxCoreAPI::kNoDeviceConnected) return false;
  if (code == linkcode::kNoDevice || code == linkcode::kSocketConnectFailed) return true;
  return missingNow != 0;
}

void DeviceLink::jobEnded(int code, int missingNow) {
  if (isLinkFailure(code, missingNow) || isNoAnswer(code)) {
    // Every command over a lost link fails the same way: the line once.
    if (!down.exchange(true)) qWarning() << "the device link is lost, code" << code;
    emit lost(code);
  } else if (code == 0 && down.exchange(false)) {
    qInfo() << "the device link is back";
    emit restored();
  }
}
