// The configured search for partner devices: only listed devices in the
// local address's subnet are tried, each confirmed by a TCP connection
// within the time-out, and named by its serial number or else its address.
#include <gtest/gtest.h>

#include <QTcpServer>

#include "platform/LanDiscovery.h"

namespace {

QNetworkAddressEntry entryOf(const char* ip, int prefix) {
  QNetworkAddressEntry entry;
  entry.setIp(QHostAddress(QLatin1String(ip)));
  entry.setPrefixLength(prefix);
  return entry;
}

PartnerAddress device(const char* ip, const char* serial, int port) {
  return {QLatin1String(ip), QLatin1String(serial), port};
}

}  // namespace

TEST(ConfiguredDiscovery, ListedDevicesAreConfirmedByAConnection) {
  QTcpServer first, second;
  ASSERT_TRUE(first.listen(QHostAddress::LocalHost));
  ASSERT_TRUE(second.listen(QHostAddress::LocalHost));
  int closedPort = 0;
  {
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    closedPort = gone.serverPort();
  }
  const QList<PartnerAddress> listed{
      device("127.0.0.1", "SN-A", first.serverPort()), device("127.0.0.1", "", second.serverPort()),
      device("127.0.0.1", "SN-C", closedPort), device("not-an-ip", "SN-D", first.serverPort())};
  ConfiguredDiscovery discovery(
      [&listed] {
        return ConfiguredDiscovery::Plan{listed, 300};
      },
      [] { return QList<QNetworkAddressEntry>{entryOf("127.0.0.1", 8)}; });

  ASSERT_EQ(discovery.search(QStringLiteral("127.0.0.1")), 2);
  PartnerAddress found;
  ASSERT_TRUE(discovery.entry(0, &found));
  EXPECT_EQ(found, device("127.0.0.1", "SN-A", first.serverPort()));
  ASSERT_TRUE(discovery.entry(1, &found));
  // Without a serial number the device goes by its address.
  EXPECT_EQ(found, device("127.0.0.1", "127.0.0.1", second.serverPort()));
  EXPECT_FALSE(discovery.entry(2, &found));
  EXPECT_FALSE(discovery.entry(-1, &found));
}

TEST(ConfiguredDiscovery, OnlyListedAddressesOfTheLocalSubnetAreTried) {
  std::vector<std::pair<QString, int>> tried;
  int timeoutSeen = 0;
  QList<PartnerAddress> listed{device("127.0.0.9", "A", 6000), device("127.0.1.9", "B", 6000),
                               device("127.0.0.8", "C", 0), device("127.0.0.7", "D", 70000),
                               device("127.0.0.6", "E", 6001)};
  ConfiguredDiscovery discovery(
      [&listed] {
        return ConfiguredDiscovery::Plan{listed, 1200};
      },
      [] {
        return QList<QNetworkAddressEntry>{entryOf("127.0.0.1", 24), entryOf("::1", 128)};
      },
      [&](const QHostAddress& address, int port, int timeoutMs) {
        tried.emplace_back(address.toString(), port);
        timeoutSeen = timeoutMs;
        return address.toString() != QStringLiteral("127.0.0.6");
      });

  EXPECT_EQ(discovery.localAddresses(),
            (QList<QHostAddress>{QHostAddress("127.0.0.1"), QHostAddress("::1")}));
  EXPECT_EQ(discovery.search(QStringLiteral("127.0.0.1")), 1);
  EXPECT_EQ(tried,
            (std::vector<std::pair<QString, int>>{{"127.0.0.9", 6000}, {"127.0.0.6", 6001}}));
  EXPECT_EQ(timeoutSeen, 1200);

  // An address that is not this machine's, or not IPv4, searches nothing
  // and forgets what the search before found.
  tried.clear();
  for (const char* local : {"127.0.0.2", "::1", "nonsense"}) {
    SCOPED_TRACE(local);
    EXPECT_EQ(discovery.search(QLatin1String(local)), 0);
    PartnerAddress found;
    EXPECT_FALSE(discovery.entry(0, &found));
  }
  EXPECT_TRUE(tried.empty());

  // The list is read again at every search.
  listed = {device("127.0.0.5", "F", 6002)};
  EXPECT_EQ(discovery.search(QStringLiteral("127.0.0.1")), 1);
  EXPECT_EQ(tried, (std::vector<std::pair<QString, int>>{{"127.0.0.5", 6002}}));
}

TEST(ConfiguredDiscovery, LoopbackIsAmongTheLocalAddresses) {
  bool loopback = false;
  for (const QNetworkAddressEntry& entry : ConfiguredDiscovery::systemAddressEntries())
    loopback = loopback || entry.ip() == QHostAddress(QHostAddress::LocalHost);
  EXPECT_TRUE(loopback);
}
