/*
 * Finds devices by trying a configured list rather than scanning the network: a search takes one
 * local IPv4 address, looks up the prefix of its subnet, and probes the listed devices inside that
 * subnet one after another. The plan, the interface addresses and the probe come in as functions,
 * so each can be replaced on its own. Devices that answer are collected in found, which entry
 * reads by index until the next search.
 */
#include "platform/LanDiscovery.h"

#include <QAbstractSocket>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <optional>

namespace {

constexpr int kMaxPort = 65535;
constexpr int kWholeAddressPrefix = 32;

// The prefix length of the local address's own network, or nothing when the
// address is not one of this machine's.
std::optional<int> localPrefix(const QList<QNetworkAddressEntry>& entries,
                               const QHostAddress& local) {
  for (const QNetworkAddressEntry& entry : entries) {
    if (entry.ip() != local) continue;
    const int prefix = entry.prefixLength();
    // Without a known prefix length the network shrinks to the address itself, since a prefix of
    // 32 admits only an identical address.
    return prefix < 0 ? kWholeAddressPrefix : prefix;
  }
  return std::nullopt;
}

}  // namespace

ConfiguredDiscovery::ConfiguredDiscovery(PlanSource plan, AddressEntries entries, Probe probe)
    : plan(std::move(plan)), entries(std::move(entries)), probe(std::move(probe)) {}

QList<QNetworkAddressEntry> ConfiguredDiscovery::systemAddressEntries() {
  QList<QNetworkAddressEntry> all;
  for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
    if (!face.flags().testFlag(QNetworkInterface::IsUp)) continue;
    all += face.addressEntries();
  }
  return all;
}

bool ConfiguredDiscovery::tcpProbe(const QHostAddress& address, int port, int timeoutMs) {
  QTcpSocket socket;
  socket.connectToHost(address, static_cast<quint16>(port));
  const bool connected = socket.waitForConnected(timeoutMs);
  socket.abort();
  return connected;
}

QList<QHostAddress> ConfiguredDiscovery::localAddresses() {
  QList<QHostAddress> addresses;
  for (const QNetworkAddressEntry& entry : entries()) addresses.append(entry.ip());
  return addresses;
}

int ConfiguredDiscovery::search(const QString& localIpv4) {
  // Clearing comes before the checks, so a search that stops early leaves entry with nothing to
  // return.
  found.clear();
  QHostAddress local;
  if (!local.setAddress(localIpv4) || local.protocol() != QAbstractSocket::IPv4Protocol) return 0;
  const std::optional<int> prefix = localPrefix(entries(), local);
  if (!prefix) return 0;

  // The plan is fetched once, so the whole pass uses one device list and one time-out.
  const Plan current = plan();
  for (const PartnerAddress& device : current.devices) {
    QHostAddress address;
    if (!address.setAddress(device.IP) || address.protocol() != QAbstractSocket::IPv4Protocol)
      continue;
    // With prefix 24, for example, the first three bytes must match those of the local address.
    if (!address.isInSubnet(local, *prefix)) continue;
    if (device.Port < 1 || device.Port > kMaxPort) continue;
    // Probes run in turn and tcpProbe blocks, so ten silent devices at 300 ms hold the caller for
    // about three seconds.
    if (!probe(address, device.Port, current.timeoutMs)) continue;
    const QString ip = address.toString();
    found.append({ip, device.SerialNum.isEmpty() ? ip : device.SerialNum, device.Port});
  }
  return static_cast<int>(found.size());
}

bool ConfiguredDiscovery::entry(int index, PartnerAddress* device) const {
  if (index < 0 || index >= found.size() || !device) return false;
  *device = found.at(index);
  return true;
}
