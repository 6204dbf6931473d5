// What a connection setting may hold, shared by the start-argument parser
// and the settings dialog: a value outside these rules would name another
// destination or a line speed no port can run, so it is refused whole.
#pragma once

#include <QString>
#include <optional>

namespace connrules {

constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;

// A decimal number, or 0 for text that is no number.
int numberOrZero(const QString& text);

// A dotted quad of octets 0..255, written back with plain decimal octets
// (a leading zero would be read as octal further on: "010" as 8).
std::optional<QString> acceptedIp(const QString& text);
// A port 1..65535.
std::optional<int> acceptedPort(const QString& text);
// A baud rate above 0.
std::optional<int> acceptedBaudRate(const QString& text);

// Where, in the edition's main window, the user tells the program of a
// device: the hint beside "No device found!" and after "No device is
// connected.".
QString whereToAddADevice(int editionCode);

}  // namespace connrules
