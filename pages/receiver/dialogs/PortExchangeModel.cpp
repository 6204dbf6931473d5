/*
 * Holds the state of the port search and turns it into table texts, a port order and pattern data,
 * without touching any widget. Cells are numbered row by row; the order stores ports from 0 while
 * the texts show them from 1. In automatic mode steps counts the ports dealt with and nulls those
 * without a place, so steps minus nulls is the lit cell. startMode resets all this, press,
 * declareNull and undo move through it, and checkApply should pass before writeApplied stores the
 * texts.
 */
#include "pages/receiver/dialogs/PortExchangeModel.h"

#include <algorithm>

namespace {

void putU32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = uint8_t(value >> (8 * i));
}

// Low byte first, keeping the low 16 bits: 300 becomes 0x2C, 0x01.
void putU16(std::vector<uint8_t>& out, int value) {
  out.push_back(uint8_t(value & 0xFF));
  out.push_back(uint8_t((value >> 8) & 0xFF));
}

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint8_t kGridOfCells = 4;
constexpr uint8_t kPlainCell = 16;
constexpr uint8_t kLitCell = 68;
constexpr int kTextUnits = 16;

}  // namespace

// Example: width 128 with 4 splits gives groups 32 wide; breakNum 2 and scanNum 16 without column
// scan give a height of 32. A cabinet 100 high then has 3 rows, 12 cells in all, and its last 4
// lines belong to no group.
std::optional<PortGrid> PortExchangeModel::gridFor(const StructBoardParam& board,
                                                   const StructDispParam& disp) {
  const int splits = disp.portBreakNum;
  if (splits < 1 || splits > kMaxSplits) return std::nullopt;
  PortGrid grid;
  grid.columns = splits;
  grid.groupWidth = disp.nCardWidth / splits;
  grid.groupHeight = board.breakNum * (board.bColScan != 0 ? 1 : board.scanNum);
  // Also keeps the division by groupHeight below from dividing by zero.
  if (grid.groupWidth < 1 || grid.groupHeight < 1) return std::nullopt;
  grid.rows = disp.nCardHeight / grid.groupHeight;
  if (grid.rows < 1 || grid.cells() > kMaxCells) return std::nullopt;
  return grid;
}

int PortExchangeModel::portCount(const StructBoardParam& board, const StructDispParam& disp) {
  const int perGroup = board.uDataType != 0 ? 3 : 1;
  return std::clamp(perGroup * int(disp.nMaxPortCnt), 0, kPortSlots);
}

QString PortExchangeModel::columnHeader(int column) { return QString(QChar('A' + column)); }

// Counts down each column in turn: with 4 rows, row 1 of column 2 is 1 + 1 + 2 * 4 = 10.
int PortExchangeModel::manualNumber(const PortGrid& grid, int row, int column) {
  return 1 + row + column * grid.rows;
}

PortExchangeModel::PortExchangeModel(const PortGrid& grid, int portCount, bool automatic)
    : cellGrid(grid),
      portTotal(std::clamp(portCount, 0, kPortSlots)),
      autoMode(automatic),
      texts(grid.cells()) {}

void PortExchangeModel::setCellText(int cell, const QString& text) {
  if (cell >= 0 && cell < texts.size()) texts[cell] = text;
}

void PortExchangeModel::loadOrder(const PortOrder& order) {
  for (int cell = 0; cell < texts.size(); ++cell) texts[cell] = QString::number(order[cell] + 1);
}

void PortExchangeModel::startMode(bool automatic, PortOrder& order) {
  autoMode = automatic;
  steps = nulls = 0;
  texts.fill(QString());
  const int cells = cellGrid.cells();
  for (int port = 0; port < portTotal; ++port) {
    // Manual order runs down the columns to agree with manualNumber. With 4 rows and 3 columns,
    // port 5 goes to row 1, column 1, which is slot 4, and that cell is numbered 6. Ports beyond
    // the grid, and all ports in automatic mode, go to the slot of their own number.
    if (!autoMode && port < cells)
      order[(port % cellGrid.rows) * cellGrid.columns + port / cellGrid.rows] = uint8_t(port);
    else
      order[port] = uint8_t(port);
  }
}

// Empty or non-numeric text gives 0, which matches no port because shown numbers start at 1.
int PortExchangeModel::cellNumber(int cell) const {
  bool ok = false;
  const int number = texts.value(cell).toInt(&ok);
  return ok ? number : 0;
}

bool PortExchangeModel::press(int cell) {
  if (cell < 0 || cell >= texts.size() || !texts[cell].isEmpty()) return false;
  if (autoMode) {
    if (steps >= portTotal) return false;
    texts[cell] = QString::number(++steps);
    return true;
  }
  // Manual mode hands out the lowest number no cell holds: with 1, 2 and 4 taken, the press gives
  // 3.
  for (int number = 1; number <= portTotal; ++number) {
    bool held = false;
    for (int other = 0; other < texts.size() && !held; ++other) held = cellNumber(other) == number;
    if (!held) {
      texts[cell] = QString::number(number);
      return true;
    }
  }
  return false;
}

void PortExchangeModel::declareNull(PortOrder& order) {
  const int searched = std::min(cellGrid.cells(), kPortSlots);
  for (int i = 0; i < searched; ++i) {
    if (order[i] != uint8_t(steps)) continue;
    // Closes the gap and parks the port in the last slot. With order 0 1 2 3 and steps 1, port 1
    // leaves slot 1 and port 2 moves into it, so the same lit cell now tests port 2.
    std::copy(order + i + 1, order + kPortSlots, order + i);
    order[kPortSlots - 1] = uint8_t(steps);
    break;
  }
  ++steps;
  ++nulls;
}

PortExchangeModel::Undone PortExchangeModel::undo(PortOrder& order) {
  if (steps == 0) return Undone::Nothing;
  // A press leaves its step number in a cell, so if some cell holds the current number the last
  // step was a press. Otherwise it was a null port, or a plain step when none are counted.
  for (int cell = 0; cell < texts.size(); ++cell) {
    if (cellNumber(cell) == steps) {
      texts[cell].clear();
      --steps;
      return Undone::Press;
    }
  }
  --steps;
  if (nulls == 0) return Undone::Step;
  --nulls;
  // Reverses declareNull: with steps back at 1 and nulls at 0, slot 1 is opened and port 1 returns
  // to it. The shift runs backward because the ranges overlap to the right.
  const int index = std::clamp(steps - nulls, 0, kPortSlots - 1);
  std::copy_backward(order + index, order + kPortSlots - 1, order + kPortSlots);
  order[index] = uint8_t(steps);
  return Undone::NullPort;
}

bool PortExchangeModel::nullAllowed() const {
  return std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.isEmpty(); });
}

// Gives -1, meaning no lit cell, in manual mode and once the search has passed the last cell.
int PortExchangeModel::litCell() const {
  if (!autoMode) return -1;
  const int cell = steps - nulls;
  return cell >= 0 && cell < cellGrid.cells() ? cell : -1;
}

bool PortExchangeModel::acceptableEntry(const QString& text) const {
  bool ok = false;
  const int number = text.toInt(&ok, 10);
  return ok && number >= 1 && number <= portTotal;
}

PortExchangeModel::ApplyCheck PortExchangeModel::checkApply() const {
  for (const QString& text : texts) {
    if (!text.isEmpty() && !acceptableEntry(text)) return ApplyCheck::BadEntry;
  }
  bool seen[256] = {};
  for (int cell = 0; cell < texts.size(); ++cell) {
    const uint8_t value = uint8_t(cellNumber(cell) - 1);
    // An empty cell is stored as 0, the same as a cell showing 1, so two empty cells, or an empty
    // one beside a 1, count as duplicates.
    const uint8_t written = texts[cell].isEmpty() ? 0 : value;
    if (seen[written]) return ApplyCheck::Duplicates;
    seen[written] = true;
  }
  return ApplyCheck::Valid;
}

// Uses the same mapping as checkApply. Slots past the grid keep what they held.
void PortExchangeModel::writeApplied(PortOrder& order) const {
  const int cells = std::min(int(texts.size()), kPortSlots);
  for (int cell = 0; cell < cells; ++cell)
    order[cell] = texts[cell].isEmpty() ? 0 : uint8_t(cellNumber(cell) - 1);
}

std::vector<PortExchangeModel::CellRecord> PortExchangeModel::cellRecords() const {
  std::vector<CellRecord> records;
  const int lit = litCell();
  for (int row = 0; row < cellGrid.rows; ++row) {
    for (int column = 0; column < cellGrid.columns; ++column) {
      CellRecord record{};
      const bool isLit = row * cellGrid.columns + column == lit;
      putU32(&record[0], uint32_t(column * cellGrid.groupWidth));
      putU32(&record[4], uint32_t(row * cellGrid.groupHeight));
      putU32(&record[8], uint32_t((column + 1) * cellGrid.groupWidth));
      putU32(&record[12], uint32_t((row + 1) * cellGrid.groupHeight));
      putU32(&record[16], isLit ? kWhite : kBlack);
      putU32(&record[20], kRed);
      putU32(&record[24], isLit ? kWhite : kRed);
      putU32(&record[28], 1);
      if (!autoMode) {
        const QString text = QString::number(manualNumber(cellGrid, row, column));
        // Stops one unit short so the zeroed last unit ends the text.
        for (int unit = 0; unit < text.size() && unit < kTextUnits - 1; ++unit) {
          const char16_t code = text[unit].unicode();
          record[size_t(32 + 2 * unit)] = uint8_t(code & 0xFF);
          record[size_t(33 + 2 * unit)] = uint8_t(code >> 8);
        }
      }
      records.push_back(record);
    }
  }
  return records;
}

// A 13-byte header, then 10 bytes for each cell, so 12 cells take 133 bytes. Cells are given as
// position and size here, while cellRecords gives their edges.
std::vector<uint8_t> PortExchangeModel::wallCommand(int cardWidth, int cardHeight) const {
  std::vector<uint8_t> out = {kGridOfCells, 0, 0, 0, 0};
  putU16(out, cardWidth);
  putU16(out, cardHeight);
  out.insert(out.end(), {0, 0, 0, uint8_t(cellGrid.cells() & 0xFF)});
  const int lit = litCell();
  for (int row = 0; row < cellGrid.rows; ++row) {
    for (int column = 0; column < cellGrid.columns; ++column) {
      putU16(out, column * cellGrid.groupWidth);
      putU16(out, row * cellGrid.groupHeight);
      putU16(out, cellGrid.groupWidth);
      putU16(out, cellGrid.groupHeight);
      const bool isLit = row * cellGrid.columns + column == lit;
      out.push_back(isLit ? kLitCell : kPlainCell);
      out.push_back(autoMode ? 0 : uint8_t(manualNumber(cellGrid, row, column) & 0xFF));
    }
  }
  return out;
}
