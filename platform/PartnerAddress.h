// One partner network sending device as the user lists it for the search,
// and as a search reports it back.
#pragma once

#include <QString>

struct PartnerAddress {
  static constexpr int kDefaultPort = 6000;

  QString IP;         // IPv4 as dotted text
  QString SerialNum;  // empty in a list entry: the device is shown under its IP
  int Port = kDefaultPort;

  bool operator==(const PartnerAddress&) const = default;
};
