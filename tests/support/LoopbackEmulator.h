// The emulated controller served on one of its wire front ends, for tests
// that go through a real transport.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/emulator/EmulatedController.h"
#include "tests/support/emulator/EmulatorServer.h"

namespace emu {

enum class Front { Udp, Tcp, Pty };

// The controller answering on the given front end only (UDP and TCP on a
// free loopback port). When it cannot start, the reason is a test failure
// and the result is empty, so a caller's ASSERT_TRUE stops its set-up.
inline std::unique_ptr<EmulatorServer> ServeOn(EmulatedController& controller, Front front) {
  EmulatorServer::Options options;
  options.udp = front == Front::Udp;
  options.tcp = front == Front::Tcp;
  options.pty = front == Front::Pty;
  auto server = std::make_unique<EmulatorServer>(controller, options);
  std::string error;
  if (server->Start(error)) return server;
  ADD_FAILURE() << "the emulated controller did not start: " << error;
  return nullptr;
}

}  // namespace emu
