// A search for partner devices that answers from a table the test fills:
// the local addresses, and the devices each local address finds. It touches
// no network. The table is shared, so the test can change the answers while
// the page's worker owns the search.
#pragma once

#include <QMap>
#include <QStringList>
#include <memory>
#include <mutex>

#include "platform/LanDiscovery.h"

class FakeLanDiscovery final : public ILanDiscovery {
 public:
  struct Table {
    void set(QList<QHostAddress> locals, QMap<QString, QList<PartnerAddress>> found) {
      std::lock_guard<std::mutex> hold(mutex);
      localAddresses = std::move(locals);
      devices = std::move(found);
    }
    QStringList searches() {
      std::lock_guard<std::mutex> hold(mutex);
      return searched;
    }

    std::mutex mutex;
    QList<QHostAddress> localAddresses;
    QMap<QString, QList<PartnerAddress>> devices;
    QStringList searched;
  };

  explicit FakeLanDiscovery(std::shared_ptr<Table> table) : table(std::move(table)) {}

  QList<QHostAddress> localAddresses() override {
    std::lock_guard<std::mutex> hold(table->mutex);
    return table->localAddresses;
  }
  int search(const QString& localIpv4) override {
    std::lock_guard<std::mutex> hold(table->mutex);
    table->searched << localIpv4;
    last = table->devices.value(localIpv4);
    return static_cast<int>(last.size());
  }
  bool entry(int index, PartnerAddress* found) const override {
    if (index < 0 || index >= last.size()) return false;
    *found = last.at(index);
    return true;
  }

 private:
  std::shared_ptr<Table> table;
  QList<PartnerAddress> last;
};
