// The UDP road of the transport: one datagram out, one back, on a socket
// connected to the configured peer. Plain framing sends the frame as it is;
// text framing (edition 3) sends "b,<count>," and the frame's body.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/device/LinkChannel.h"
#include "platform/UdpLink.h"

class UdpChannel final : public LinkChannel {
 public:
  // The acknowledgement a controller sends for a write.
  static const std::array<uint8_t, 22> kAckFrame;
  // The text-framed acknowledgement "c,1,0".
  static const std::array<uint8_t, 5> kTextAck;

  // Wraps a frame for the text transport: the prefix "b,<count>," and the
  // frame without preamble and CRC, zero-padded to a minimum of 14 bytes.
  static std::vector<uint8_t> textDatagram(const uint8_t* frame, int length);

  // Where the datagrams go and how they are framed.
  struct Peer {
    std::string ip;
    int port = 0;
    bool textFraming = false;
  };

  // One exchange with peer; 0 or the channel's result code.
  int exchange(const ExchangeRequest& request, const Peer& peer);
  void close();

 protected:
  int prepare(const ExchangeRequest& request) override;
  void discardStaleInput() override;
  int writeFrame(const ExchangeRequest& request) override;
  int readReply(const ExchangeRequest& request) override;
  DelayPoint delayPoint(const ExchangeRequest& request) const override;

 private:
  UdpLink link;
  // The peer of the exchange under way, set with the channel's lock held.
  Peer peer;
};
