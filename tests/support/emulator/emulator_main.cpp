// The emulated controller as a program: it serves one topology on loopback
// UDP and TCP ports and a pseudo-terminal until it is interrupted.
//
//   emulated_controller [--udp-port N] [--tcp-port N] [--no-udp] [--no-tcp]
//       [--no-pty] [--sending-cards N] [--type T] [--ports N] [--cards N]
//       [--ack] [--late-ms N] [--fault NAME[:SKIP[:TIMES[:COMMAND]]]]... [--verbose]
//
// It prints the addresses it serves, one a line ("udp 127.0.0.1:PORT",
// "tcp 127.0.0.1:PORT", "pty /dev/pts/N"), then "ready".
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/emulator/EmulatedController.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "tests/support/emulator/EmulatorServer.h"

namespace {

// Written by the signal handler and read by the wait loop in main: volatile makes the loop read it
// afresh each time, and sig_atomic_t is stored in one piece even if a signal cuts in.
volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int) { stopRequested = 1; }

// Turns one --fault text into an InjectFault call. The answer is false only for a name that
// kFaults lacks, and the controller is then left as it was.
bool parseFault(const std::string& text, emu::EmulatedController& controller) {
  struct Named {
    const char* name;
    emu::Fault fault;
  };
  static constexpr Named kFaults[] = {
      {"no-answer", emu::Fault::NoAnswer},
      {"late-answer", emu::Fault::LateAnswer},
      {"bad-crc", emu::Fault::BadCrc},
      {"bad-preamble", emu::Fault::BadPreamble},
      {"short-reply", emu::Fault::ShortReply},
      {"transport-error", emu::Fault::TransportError},
      {"write-failure", emu::Fault::WriteFailure},
  };
  // Without a colon find gives npos: substr then takes the whole text as the name, and the loop
  // below stops at once with the defaults kept.
  const size_t colon = text.find(':');
  const std::string name = text.substr(0, colon);
  int numbers[3] = {0, 1, -1};  // skip, times, command
  size_t at = colon;
  // Each pass reads the number after one colon; atoi stops by itself at the next. "bad-crc:2:3"
  // gives skip 2 and times 3 and leaves command at -1, while an empty field, as in "bad-crc::3",
  // reads as 0 and not as the default.
  for (int& n : numbers) {
    if (at == std::string::npos) break;
    n = std::atoi(text.c_str() + at + 1);
    at = text.find(':', at + 1);
  }
  for (const Named& f : kFaults) {
    if (name == f.name) {
      controller.InjectFault(f.fault, numbers[0], numbers[1], numbers[2]);
      return true;
    }
  }
  return false;
}

// Returns the exit status too, so main can end with it: 2 for a bad command line, against 1 for a
// server that does not start.
int usage() {
  std::fprintf(stderr,
               "usage: emulated_controller [--udp-port N] [--tcp-port N] [--no-udp] [--no-tcp]\n"
               "  [--no-pty] [--sending-cards N] [--type T] [--ports N] [--cards N] [--ack]\n"
               "  [--late-ms N] [--fault NAME[:SKIP[:TIMES[:COMMAND]]]] [--verbose]\n"
               "faults: no-answer late-answer bad-crc bad-preamble short-reply\n"
               "        transport-error write-failure\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  emu::EmulatedController controller;
  emu::EmulatorServer::Options options;
  int sendingCards = 1;
  int type = 1;
  int ports = 1;
  int cards = 1;
  // Kept as text until the cards exist, so --fault may stand before or after the options that set
  // the card counts.
  std::vector<std::string> faults;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves i on to the argument it takes, so that the loop does not read that one as an option;
    // null when the command line ends there.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    auto number = [&](int& out) {
      const char* v = value();
      if (!v) return false;
      out = std::atoi(v);
      return true;
    };
    int n = 0;
    bool ok = true;
    if (arg == "--udp-port") {
      ok = number(n);
      options.udpPort = static_cast<uint16_t>(n);
    } else if (arg == "--tcp-port") {
      ok = number(n);
      options.tcpPort = static_cast<uint16_t>(n);
    } else if (arg == "--no-udp") {
      options.udp = false;
    } else if (arg == "--no-tcp") {
      options.tcp = false;
    } else if (arg == "--no-pty") {
      options.pty = false;
    } else if (arg == "--sending-cards") {
      ok = number(sendingCards);
    } else if (arg == "--type") {
      ok = number(type);
    } else if (arg == "--ports") {
      ok = number(ports);
    } else if (arg == "--cards") {
      ok = number(cards);
    } else if (arg == "--ack") {
      controller.acknowledgeWrites = true;
    } else if (arg == "--late-ms") {
      ok = number(options.lateMs);
    } else if (arg == "--fault") {
      const char* v = value();
      ok = v != nullptr;
      if (v) faults.emplace_back(v);
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else {
      ok = false;
    }
    if (!ok) return usage();
  }

  // Two sending cards, two ports and three cards make 2 x 2 x 3 = 12 receiving cards. Each sending
  // card is added before the receiving cards behind it.
  for (int s = 0; s < sendingCards; ++s) {
    emu::AddEmulatedSendingCard(controller, s, type);
    for (int p = 0; p < ports; ++p) {
      for (int c = 0; c < cards; ++c) {
        controller.AddReceivingCard(s, p, static_cast<uint8_t>(c));
      }
    }
  }
  for (const std::string& f : faults) {
    if (!parseFault(f, controller)) return usage();
  }

  emu::EmulatorServer server(controller, options);
  std::string error;
  if (!server.Start(error)) {
    std::fprintf(stderr, "emulated_controller: %s\n", error.c_str());
    return 1;
  }
  if (options.udp) std::printf("udp 127.0.0.1:%u\n", server.UdpPort());
  if (options.tcp) std::printf("tcp 127.0.0.1:%u\n", server.TcpPort());
  if (options.pty) std::printf("pty %s\n", server.PtyPath().c_str());
  std::printf("ready\n");
  // Output to a pipe stays in a buffer, and the program is about to sleep: without the flush a
  // parent process waiting for "ready" would not see it.
  std::fflush(stdout);

  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  while (!stopRequested) pause();
  server.Stop();
  return 0;
}
