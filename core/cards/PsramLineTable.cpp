/*
 * Splits picture lines into memory fetch packets and shares them out among the outputs. The table
 * builder goes round the slots, one packet per slot and pass, and has the packet builder cut the
 * next piece from the slot's current line. The two communicate through each line's consumedCount,
 * which the packet builder advances and the table builder resets and tests. The port masks must be
 * set beforehand, as BuildImageLookupTable does.
 */
#include "core/cards/PsramLineTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/base/DebugLog.h"
#include "core/cards/SendingCardMath.h"
#include "core/protocol/ByteWriter.h"

namespace {

int OutputOf(const LineTableCard& card, int p) {
  // The mask works as a modulo as long as kLineTableOutputs is a power of two.
  return card.outputOf[std::clamp(p, 0, kPortAreaCount - 1)] & (kLineTableOutputs - 1);
}

// Outputs 0 to 3 take bits 4 to 7; a higher number would be lost in the cast.
uint8_t OutputBit(int output) { return static_cast<uint8_t>(0x10 << output); }

}  // namespace

int BuildPsramLinePacket(const LineTableCard& card, uint8_t* packet, const ImageBounds& bounds,
                         const PortArea& area, int p, ImageLineEntry& line) {
  const int32_t unit = card.widePortMode ? 960 : 480;
  int32_t width = line.lineWidth;
  const bool ownOrigin =
      card.resetCoordinates && (card.resetCoordinatesPort == 63 || card.resetCoordinatesPort == p);
  // As in the look-up table: the area counts from the bounds' top.
  const int32_t y = line.lineY - bounds.top - (ownOrigin ? area.y0 : 0);
  int64_t address = static_cast<int64_t>(y) * card.frameStride4 + line.lineX - bounds.left;
  // Fetches start on a multiple of 4 pixels. Address 4806 moves back 2 to 4804, and the width
  // grows by 2 so that the line's end is still covered.
  const int32_t skip = static_cast<int32_t>(((address % 4) + 4) % 4);
  if (skip > 0) {
    address -= skip;
    width += skip;
  }
  const int32_t pieces = width > 0 ? (width + unit - 1) / unit : 1;
  // Pieces are nearly equal, not full units plus a rest. Width 1000 with unit 480 needs 3 pieces
  // of 333, rounded up to 336. Neither address nor width depends on consumedCount, so every packet
  // of a line gets the same length.
  const int32_t piece = RoundUpToMultiple(std::max(width / pieces, 0), 4);

  const bool first = line.consumedCount == 0;
  const uint8_t start =
      first ? static_cast<uint8_t>(skip | 0x10 | (line.firstLine ? 0x20 : 0)) : uint8_t{0};
  ByteWriter out(packet, kLinePacketBytes);
  // Halving is exact, because the address and the pieces are multiples of 4.
  out.PutU24(0, static_cast<uint32_t>((line.consumedCount + address) / 2));
  out.PutU8(3, static_cast<uint32_t>(piece & 0xFF));
  out.PutU8(4, static_cast<uint32_t>(((piece >> 8) & 0x0F) | OutputBit(OutputOf(card, p))));
  out.PutU8(5, 0);
  out.PutU8(6, start);
  out.PutU16(7, static_cast<uint16_t>(line.lineInPort));
  out.PutU8(9, line.cardAddress);
  out.PutU8(10, line.displayIndex);
  out.PutU8(11, 0);
  line.consumedCount = static_cast<uint16_t>(line.consumedCount + piece);
  // The start byte's low half holds the skip, which is nonzero in a line's first packet at most,
  // so padding pixels are not counted.
  return piece - (start & 0x0F);
}

int BuildPsramLineTable(const LineTableCard& card, uint8_t* packets, int capacity,
                        OutputStatistics& statistics, const PortArea* areas, const int32_t* slice,
                        ImageLineEntry* lines, int lineCount, const ImageBounds& bounds) {
  statistics = OutputStatistics{};
  lineCount = std::max(lineCount, 0);
  for (int i = 0; i < lineCount; ++i) lines[i].consumedCount = 0;

  // Per slot, the next line in list order that its port still has to fetch.
  int next[kLineTableOutputs] = {};
  int count = 0;
  for (bool appended = true; appended;) {
    appended = false;
    for (int k = 0; k < kLineTableOutputs; ++k) {
      const int p = std::clamp(slice[k], 0, kPortAreaCount - 1);
      const uint32_t bit = 1u << p;
      int& i = next[k];
      while (i < lineCount &&
             (!(lines[i].portMask & bit) || lines[i].consumedCount >= lines[i].lineWidth)) {
        ++i;
      }
      if (i == lineCount) continue;
      // Capacity counts packets, not bytes. On this exit the statistics and the lines'
      // consumedCount are left partly advanced.
      if (count == capacity) return -1;
      const int o = OutputOf(card, p);
      const int32_t pixels = BuildPsramLinePacket(card, packets + kLinePacketBytes * count, bounds,
                                                  areas[p], p, lines[i]);
      ++count;
      statistics.pixels[o] += pixels;
      statistics.packets[o] += 1;
      statistics.largest[o] = std::max(statistics.largest[o], pixels);
      appended = true;
    }
  }

  // An output without packets shows the picture of the last slot's output
  // that has some.
  int shown = 0;
  std::vector<int> idle;
  for (int k = 0; k < kLineTableOutputs; ++k) {
    const int o = OutputOf(card, slice[k]);
    if (statistics.packets[o] > 0) {
      shown = o;
    } else if (std::find(idle.begin(), idle.end(), o) == idle.end()) {
      idle.push_back(o);
    }
  }
  // False when no output has a packet; there is then nothing to copy.
  if (statistics.packets[shown] > 0) {
    for (int o : idle) {
      statistics.pixels[o] = statistics.pixels[shown];
      statistics.packets[o] = statistics.packets[shown];
      statistics.largest[o] = statistics.largest[shown];
      for (int n = 0; n < count; ++n) {
        uint8_t& bits = packets[kLinePacketBytes * n + 4];
        // No packets are added: existing ones gain a second output. With output 1 shown and 3
        // idle, 0x21 becomes 0xA1.
        if (bits & OutputBit(shown)) bits = static_cast<uint8_t>(bits | OutputBit(o));
      }
    }
  }
  DebugLog("total pkt count is %d\n", count);
  return kLinePacketBytes * count;
}
