#include "core/blocks/CardGeometry.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "core/base/DebugLog.h"
#include "core/blocks/CardDataLayout.h"
#include "core/cards/CardRecASIC.h"
#include "core/cards/SendingCardList.h"
#include "core/model/DisplayList.h"
#include "core/model/DisplayObject.h"

namespace {

constexpr int kNetPorts = 32;
constexpr uint8_t kGridCardAddress = 0xFF;

// BuildImageLines maps every line of every card; the card's place in the
// display, which all its lines share, is found once per card rather than on
// each line (a search of the grid each).
struct CardPlace {
  int x = 0;
  int yBase = 0;  // GetCardY with the record's bIrregular flag
  int y0 = 0;     // GetCardY from the spans
};

CardPlace PlaceOf(const CCardRecASIC& card, const DisplayObject& display) {
  const bool irregular = display.DispParamOf(card).bIrregular != 0;
  CardPlace place;
  place.x = display.GetCardX(card, false);
  place.yBase = display.GetCardY(card, irregular);
  place.y0 = irregular ? display.GetCardY(card, false) : place.yBase;
  return place;
}

// The picture row that line i of the card shows: with the light order in
// front the lines of one scan group are interleaved across its breaks.
int LineNumber(const StructBoardParam& board, int height, int i) {
  if (!IsLightOrderFront(board)) return i;
  const int scans = board.scanNum;
  const int breaks = board.breakNum;
  const int scanRows = board.bColScan ? 1 : scans;
  const int group = scans * breaks;
  if (group <= 0 || breaks * scanRows <= 0) return i;
  const int groupIndex = i / group;
  // Lines past the last whole group have no place in the interleave.
  if (groupIndex >= height / (breaks * scanRows)) return i;
  const int scan = (i % group) / breaks;
  const int breakIndex = (i % group) % breaks;
  return scans * breakIndex + breaks * scanRows * groupIndex + scan;
}

int MapLine(const CCardRecASIC& card, const DisplayObject& display, const CardPlace& place,
            int index, int* x, int* y, int* offset) {
  const int spanHeight = card.GetSpanHeight();
  if (index < 0 || index >= spanHeight) return 0;
  const StructBoardParam& board = display.BoardParamOf(card);
  const StructDispParam& disp = display.DispParamOf(card);
  const int entry = LineNumber(board, spanHeight, index);
  if (x) *x = place.x;
  if (disp.bIrregular) {
    const int mapped = card.MapIrregularLine(disp, entry);
    if (y) *y = place.yBase + mapped;
    if (offset) *offset = entry + place.y0 - place.yBase - mapped;
  } else {
    if (y) *y = place.yBase + entry;
    if (offset) *offset = 0;
  }
  return 1;
}

uint32_t PortBit(int port) { return port >= 0 && port < kNetPorts ? 1u << port : 0u; }

bool OnPort(const CCardRecASIC& card, int sendingCardId, int port) {
  return card.transCardID == sendingCardId && (port == kAllPorts || card.netPort == port);
}

void Append(ImageLineEntry entry, int& count, ImageLineEntry* out) { out[count++] = entry; }

// Takes the cards out of the rows without destroying them.
std::vector<CCardRecASIC*> ReleaseRows(CardRowList& list) {
  std::vector<CCardRecASIC*> cards;
  for (auto& row : list.rows) {
    for (auto& card : row->cards) cards.push_back(card.release());
  }
  list.rows.clear();
  return cards;
}

void AppendRow(CardRowList& list, const std::vector<CCardRecASIC*>& cards) {
  auto row = std::make_unique<CardRow>();
  for (CCardRecASIC* card : cards) row->cards.emplace_back(card);
  list.rows.push_back(std::move(row));
}

bool TurnedGrid(const DisplayObject& display) {
  if (display.type != kDisplayTypeGrid || display.dispParams.empty()) return false;
  const int degree = display.dispParams[0]->nDegree;
  return degree == 90 || degree == 270;
}

// What the three forms of the image-line list share: the container walked,
// the lines to walk and where each card lies.
struct ImageLineWalk {
  ImageLineWalk(const DisplayObject& shown, const CardRowList& cards)
      : display(shown), list(cards) {}

  const DisplayObject& display;
  const CardRowList& list;
  int rowCount = 0;
  int columnCount = 0;  // the card count of row 0
  int lineCount = 0;    // the tallest span among the sending card's cards
  int sendingCardId = 0;
  uint8_t senderByte = 0;
  // The display's position, 0 when its coordinates are reset.
  int offsetX = 0;
  int offsetY = 0;
  // Every line of a card shares its place, so it is found once per card.
  std::vector<std::vector<CardPlace>> places;

  const CCardRecASIC* CardAt(int row, int column) const { return list.at(row, column); }
  const CardPlace& PlaceAt(int row, int column) const { return places[row][column]; }
};

ImageLineWalk WalkOf(const DisplayObject& display, int sendingCardId) {
  const CardRowList& list = display.CurrentContainer();
  ImageLineWalk walk(display, list);
  walk.rowCount = list.count();
  walk.columnCount = list.columns();
  display.ForEachCard(CardFilter::Placed, [&](const CCardRecASIC& card) {
    if (card.transCardID == sendingCardId) {
      walk.lineCount = std::max<int>(walk.lineCount, card.GetSpanHeight());
    }
  });
  walk.sendingCardId = sendingCardId;
  walk.senderByte = static_cast<uint8_t>(sendingCardId);
  const bool reset = display.resetCoordinates != 0;
  walk.offsetX = reset ? 0 : display.left;
  walk.offsetY = reset ? 0 : display.top;
  walk.places.resize(walk.rowCount);
  for (int r = 0; r < walk.rowCount; ++r) {
    for (int c = 0; c < walk.columnCount; ++c) {
      const CCardRecASIC* card = list.at(r, c);
      walk.places[r].push_back(card ? PlaceOf(*card, display) : CardPlace{});
    }
  }
  return walk;
}

// One entry per active card and line, at the card's own place (no display
// offset), tagged with the card's address and the line.
void IrregularImageLines(const ImageLineWalk& walk, int& count, ImageLineEntry* out) {
  const DisplayObject& display = walk.display;
  for (int line = 0; line < walk.lineCount; ++line) {
    for (int r = 0; r < walk.rowCount; ++r) {
      for (int c = 0; c < walk.columnCount; ++c) {
        const CCardRecASIC* card = walk.CardAt(r, c);
        if (!card || card->state != kCardActive || card->transCardID != walk.sendingCardId) {
          continue;
        }
        int x = 0, y = 0;
        if (!MapLine(*card, display, walk.PlaceAt(r, c), line, &x, &y, nullptr)) continue;
        if (count >= kMaxImageLines) continue;
        Append({walk.senderByte, PortBit(card->netPort), display.index, card->cardAddress,
                static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(line),
                display.SpanWidthOf(*card), 0, static_cast<uint8_t>(line == 0 ? 1 : 0), 0, 0},
               count, out);
      }
    }
  }
}

// A grid, one entry per line, row and net port: the active cards of that port
// in the row make one stretch, its row given relative to the port's origin.
void PerPortImageLines(const ImageLineWalk& walk, int& count, ImageLineEntry* out) {
  const DisplayObject& display = walk.display;
  int originY[kNetPorts];
  for (int p = 0; p < kNetPorts; ++p) {
    int originX = 0;
    GetPortOrigin(display, walk.sendingCardId, p, originX, originY[p]);
  }
  for (int line = 0; line < walk.lineCount; ++line) {
    for (int r = 0; r < walk.rowCount; ++r) {
      for (int p = 0; p < kNetPorts; ++p) {
        bool found = false;
        int x0 = INT_MAX, yMax = INT_MIN, right = 0;
        for (int c = 0; c < walk.columnCount; ++c) {
          const CCardRecASIC* card = walk.CardAt(r, c);
          if (!card || card->state != kCardActive || card->transCardID != walk.sendingCardId ||
              card->netPort != p) {
            continue;
          }
          int x = 0, y = 0;
          if (!MapLine(*card, display, walk.PlaceAt(r, c), line, &x, &y, nullptr)) continue;
          found = true;
          x0 = std::min(x0, x);
          yMax = std::max(yMax, y);
          right = x + display.SpanWidthOf(*card);
        }
        if (!found) continue;
        if (count >= kMaxImageLines) {
          DebugLog("img line count overflow!!\n");
          continue;
        }
        Append({walk.senderByte, PortBit(p), display.index, kGridCardAddress,
                static_cast<int16_t>(x0 + walk.offsetX), static_cast<int16_t>(yMax + walk.offsetY),
                static_cast<int16_t>(yMax - originY[p]), static_cast<int16_t>(right - x0), 0,
                static_cast<uint8_t>(line == 0 ? 1 : 0), 1, 0},
               count, out);
      }
    }
  }
}

// A grid, one entry per line and row: every placed card of the sending card
// in the row joins one stretch, the port mask naming their ports.
void MergedImageLines(const ImageLineWalk& walk, int& count, ImageLineEntry* out) {
  const DisplayObject& display = walk.display;
  for (int line = 0; line < walk.lineCount; ++line) {
    for (int r = 0; r < walk.rowCount; ++r) {
      uint32_t mask = 0;
      int x0 = INT_MAX, right = 0, yLast = 0, tag = 0;
      for (int c = 0; c < walk.columnCount; ++c) {
        const CCardRecASIC* card = walk.CardAt(r, c);
        if (!card || card->state == kCardInit || card->transCardID != walk.sendingCardId) {
          continue;
        }
        int x = 0, y = 0, offset = 0;
        if (!MapLine(*card, display, walk.PlaceAt(r, c), line, &x, &y, &offset)) continue;
        x0 = std::min(x0, x);
        right = x + display.SpanWidthOf(*card);
        mask |= PortBit(card->netPort);
        yLast = y;
        tag = offset;
      }
      if (mask == 0 || count >= kMaxImageLines) continue;
      Append({walk.senderByte, mask, display.index, kGridCardAddress,
              static_cast<int16_t>(x0 + walk.offsetX), static_cast<int16_t>(yLast + walk.offsetY),
              0, static_cast<int16_t>(right - x0), static_cast<int16_t>(tag), 0, 1, 0},
             count, out);
    }
  }
}

}  // namespace

int MapImageLine(const CCardRecASIC& card, const DisplayObject& display, int index, int* x, int* y,
                 int* offset) {
  if (index < 0 || index >= card.GetSpanHeight()) return 0;
  return MapLine(card, display, PlaceOf(card, display), index, x, y, offset);
}

bool GetPortBounds(const DisplayObject& display, int sendingCardId, int port, int& x, int& y,
                   int& width, int& height) {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  bool found = false;
  display.ForEachCard(CardFilter::Placed, [&](const CCardRecASIC& card) {
    if (!OnPort(card, sendingCardId, port)) return;
    const int cx = display.GetCardX(card, false);
    const int cy = display.GetCardY(card, false);
    x0 = std::min(x0, cx);
    y0 = std::min(y0, cy);
    x1 = std::max(x1, cx + display.SpanWidthOf(card));
    y1 = std::max(y1, cy + card.GetSpanHeight());
    found = true;
  });
  if (!found) {
    x = y = width = height = 0;
    return false;
  }
  width = x1 - x0;
  height = y1 - y0;
  if (display.resetCoordinates == 0 && display.type != kDisplayTypeIrregular) {
    x0 += display.left;
    y0 += display.top;
  }
  x = x0;
  y = y0;
  return true;
}

void GetPortOrigin(const DisplayObject& display, int sendingCardId, int port, int& x, int& y) {
  x = y = kNoPortOrigin;
  display.ForEachCard(CardFilter::Placed, [&](const CCardRecASIC& card) {
    if (card.transCardID != sendingCardId || card.netPort != port) return;
    x = std::min(x, display.GetCardX(card, false));
    y = std::min(y, display.GetCardY(card, false));
  });
}

void GetCardSourcePos(const DisplayList& displays, const DisplayObject& display,
                      const CCardRecASIC& card, int& x, int& y) {
  if (display.resetCoordinates != 0) {
    x = y = 0;
    return;
  }
  if (display.type != kDisplayTypeGrid) {
    const CCardTransBase* sender = FindSendingCard(card.transCardID);
    if (sender && sender->lookupTableInPsram) {
      x = y = 0;
    } else {
      x = card.left;
      y = card.top;
    }
    return;
  }
  int mx = kNoPortOrigin, my = kNoPortOrigin;
  const int n = displays.EffectiveCount();
  for (int i = 0; i < n; ++i) {
    const DisplayObject* other = displays.Effective(i);
    if (!other) continue;
    int bx = 0, by = 0, bw = 0, bh = 0;
    if (GetPortBounds(*other, card.transCardID, card.netPort, bx, by, bw, bh)) {
      mx = std::min(mx, bx);
      my = std::min(my, by);
    }
  }
  x = display.GetCardX(card, false) + display.left - mx;
  y = display.GetCardY(card, false) + display.top - my;
}

int BuildImageLines(const DisplayObject& display, int sendingCardId, bool perPortLines, int& count,
                    ImageLineEntry* out) {
  const ImageLineWalk walk = WalkOf(display, sendingCardId);
  if (display.type != kDisplayTypeGrid) {
    IrregularImageLines(walk, count, out);
  } else if (perPortLines) {
    PerPortImageLines(walk, count, out);
  } else {
    MergedImageLines(walk, count, out);
  }
  return count;
}

int16_t MaxPortChainUnits(const DisplayObject& display, const StructClockParam& clock) {
  int16_t longest = 0;
  const int ch = clock.uChannels;
  display.ForEachCard(CardFilter::All, [&](const CCardRecASIC& card) {
    const int16_t len = MaxPortChainLength(card, display.BoardParamOf(card), clock, true);
    const int16_t units = static_cast<int16_t>(ch == 0 ? len : len / ch);
    longest = std::max(longest, units);
  });
  return longest;
}

void RemapForRotation(DisplayObject& display) {
  if (!TurnedGrid(display)) return;
  const int rows = display.grid.count();
  const int columns = display.grid.columns();
  if (rows <= 0 || columns <= 0) return;
  for (const auto& row : display.grid.rows) {
    if (row->count() != columns) return;  // not a grid; nothing to turn
  }
  const std::vector<CCardRecASIC*> old = ReleaseRows(display.grid);
  display.rotationList = old;
  const bool quarter = display.dispParams[0]->nDegree == 90;
  // The turned grid has a row per old column: 90 degrees reads each column
  // bottom to top, 270 degrees the columns from the right, top to bottom.
  for (int i = 0; i < columns; ++i) {
    std::vector<CCardRecASIC*> row;
    for (int k = 0; k < rows; ++k) {
      row.push_back(quarter ? old[(rows - 1 - k) * columns + i]
                            : old[k * columns + (columns - 1 - i)]);
    }
    AppendRow(display.grid, row);
  }
}

void RestoreFromRotation(DisplayObject& display) {
  if (display.type != kDisplayTypeGrid || display.rotationList.empty()) return;
  const int rows = display.grid.count();
  const int perRow = display.grid.columns();
  // The turned grid must hold exactly the listed cards; anything else means it
  // was rebuilt meanwhile and the list no longer describes it (it may even
  // name cards that are gone). The same number of cards is not enough.
  bool even = true;
  for (const auto& row : display.grid.rows) even = even && row->count() == perRow;
  bool same = even && static_cast<size_t>(rows) * perRow == display.rotationList.size();
  if (same) {
    std::vector<const CCardRecASIC*> held;
    for (const auto& row : display.grid.rows) {
      for (const auto& card : row->cards) held.push_back(card.get());
    }
    std::vector<const CCardRecASIC*> listed(display.rotationList.begin(),
                                            display.rotationList.end());
    std::sort(held.begin(), held.end(), std::less<>());
    std::sort(listed.begin(), listed.end(), std::less<>());
    same = held == listed;
  }
  if (!same) {
    display.rotationList.clear();
    return;
  }
  ReleaseRows(display.grid);
  for (int j = 0; j < perRow; ++j) {
    const auto first = display.rotationList.begin() + static_cast<long>(j) * rows;
    AppendRow(display.grid, std::vector<CCardRecASIC*>(first, first + rows));
  }
  display.rotationList.clear();
}
