// A page fixture whose transport is the program's own UDP road, as the
// settings choose it, to the emulated controller on a loopback port. Base
// is a page fixture with settings, link and page members.
#pragma once

#include <QString>
#include <memory>

#include "app/corelink/DataInteractionService.h"
#include "app/settings/AppSettings.h"
#include "tests/support/LoopbackEmulator.h"

template <typename Base>
class ProgramOverLoopbackUdp : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    wire.AddReceivingCard(0, 0, 0);
    server = emu::ServeOn(wire, emu::Front::Udp);
    ASSERT_TRUE(server);
    const uint16_t port = server->UdpPort();
    this->settings.update([port](AppSettingsData& d) {
      d.Connection.Type = 1;
      d.Connection.IP = QStringLiteral("127.0.0.1");
      d.Connection.Port = port;
    });
    this->link.setConfCallback(&DataInteractionService::dataIOCallback, &this->link, 0x10);
  }
  void TearDown() override {
    // The page goes before the wire it may still talk to.
    this->page.reset();
    if (server) server->Stop();
    Base::TearDown();
  }

  emu::EmulatedController wire;
  std::unique_ptr<emu::EmulatorServer> server;
};
