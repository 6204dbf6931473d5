/*
 * Searches for devices and exchanges frames on the worker's thread. A search goes through the
 * local IPv4 addresses, builds a device for each entry it can read and reports the growing count,
 * then a finished report. Frames go to the device last given to selectDevice; as these calls run
 * one after another on one thread, `current` needs no lock.
 */
#include "pages/sender/CorvanelSenderConfigPageWorkObj.h"

#include <QByteArray>
#include <QtDebug>

#include "app/device/LinkLog.h"

namespace {

constexpr int kNoDevice = 7;
// The search reports each text in a buffer of this many bytes.
constexpr int kDiscoveryTextBytes = 20;

// The text cut to what such a field carries: Latin-1, ending at a zero
// byte, never longer than the field.
QString boundedText(const QString& text) {
  // A serial number of 25 characters keeps its first 20; a dotted IPv4 address, at most 15 long,
  // fits whole.
  QByteArray bytes = text.toLatin1().left(kDiscoveryTextBytes);
  const int zero = bytes.indexOf('\0');
  if (zero >= 0) bytes.truncate(zero);
  return QString::fromLatin1(bytes);
}

}  // namespace

CorvanelSenderConfigPageWorkObj::CorvanelSenderConfigPageWorkObj(
    std::unique_ptr<ILanDiscovery> discovery, CorvanelDevice::TimeoutSource timeoutMs)
    : discovery(std::move(discovery)), timeoutMs(std::move(timeoutMs)) {}

CorvanelSenderConfigPageWorkObj::~CorvanelSenderConfigPageWorkObj() = default;

void CorvanelSenderConfigPageWorkObj::selectDevice(CorvanelDevice* device) { current = device; }

void CorvanelSenderConfigPageWorkObj::releaseDevices(const Corvanel_Device_List& devices) {
  if (devices.contains(current)) current = nullptr;
  qDeleteAll(devices);
}

void CorvanelSenderConfigPageWorkObj::onFindCards(Corvanel_Device_List* devList) {
  emit state_find_dev(false, 0);
  for (const QHostAddress& local : discovery->localAddresses()) {
    if (local.protocol() != QAbstractSocket::IPv4Protocol) continue;
    const QString localText = local.toString();
    qCInfo(lcLink).noquote() << localText;
    const int count = discovery->search(localText);
    for (int j = 0; j < count; ++j) {
      PartnerAddress found;
      if (!discovery->entry(j, &found)) continue;
      // Built here, without a parent, so that the device belongs to this thread; it lives until
      // releaseDevices gets it.
      devList->append(new CorvanelDevice(boundedText(found.IP), boundedText(found.SerialNum),
                                         found.Port, timeoutMs));
      emit state_find_dev(false, static_cast<int>(devList->size()));
    }
  }
  // Sent also when nothing was found, because the page counts as searching until it arrives.
  emit state_find_dev(true, static_cast<int>(devList->size()));
}

int CorvanelSenderConfigPageWorkObj::onDataIO(const quint8* bufToWrite, int sizeOfWrite,
                                              quint8* bufToRead, int sizeOfRead) {
  if (!current) return kNoDevice;
  return current->transfer(bufToWrite, sizeOfWrite, bufToRead, sizeOfRead);
}
