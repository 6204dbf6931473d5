// The search for partner network sending devices. The program asks for the
// local addresses, searches from each IPv4 one in turn and then reads the
// devices that search found by index; nothing else is promised about how
// they are found. Called on one thread only.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QString>
#include <functional>

#include "platform/PartnerAddress.h"

class ILanDiscovery {
 public:
  virtual ~ILanDiscovery() = default;

  // The addresses of this machine a search may start from, of any protocol.
  virtual QList<QHostAddress> localAddresses() = 0;
  // Searches the network of the local IPv4 address given as dotted text and
  // returns the number of devices found (0 when none). They stay listed for
  // entry until the next search.
  virtual int search(const QString& localIpv4) = 0;
  // Device index (0 up to the count of the last search); false outside it.
  virtual bool entry(int index, PartnerAddress* found) const = 0;
};

// The stand-in that finds only what the user listed: each listed device in
// the subnet of the local address is confirmed by opening a TCP connection
// to its port within the time-out. Nothing is broadcast and no address that
// is not listed is ever tried.
class ConfiguredDiscovery final : public ILanDiscovery {
 public:
  struct Plan {
    QList<PartnerAddress> devices;
    int timeoutMs = 300;
  };
  using PlanSource = std::function<Plan()>;
  using AddressEntries = std::function<QList<QNetworkAddressEntry>()>;
  // True when a connection to address:port opened within timeoutMs.
  using Probe = std::function<bool(const QHostAddress& address, int port, int timeoutMs)>;

  // The plan is read afresh at every search, so edits apply to the next one.
  explicit ConfiguredDiscovery(PlanSource plan, AddressEntries entries = systemAddressEntries,
                               Probe probe = tcpProbe);

  // Every address of every interface that is up, loopback included, so that
  // a device on this machine (an emulated controller) is found too.
  static QList<QNetworkAddressEntry> systemAddressEntries();
  static bool tcpProbe(const QHostAddress& address, int port, int timeoutMs);

  QList<QHostAddress> localAddresses() override;
  int search(const QString& localIpv4) override;
  bool entry(int index, PartnerAddress* found) const override;

 private:
  PlanSource plan;
  AddressEntries entries;
  Probe probe;
  QList<PartnerAddress> found;
};
