// The data-group exchange as plain data, no widgets. Each data group of a
// cabinet feeds one rectangle of a grid; the technician tells which port
// lights which rectangle. This holds the grid's sizes, the table's cell texts,
// the counters of automatic mode, the port orders written for each test,
// and the byte records for the pattern window and the wall.
#pragma once

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "vantor/Vantor.h"

// The regions of one cabinet. Only a cabinet that passes the open-time
// check gets one: every size at least 1, at most 8 splits and 101 regions.
struct PortGrid {
  int groupWidth = 0;
  int groupHeight = 0;
  int rows = 0;
  int columns = 0;
  int cells() const { return rows * columns; }
};

class PortExchangeModel {
 public:
  // The wall command holds 13 + 10 bytes a cell in its 1024-byte buffer.
  static constexpr int kMaxCells = 101;
  static constexpr int kMaxSplits = 8;
  static constexpr int kPortSlots = 128;  // entries of a port order
  static constexpr int kCellRecordBytes = 64;
  using PortOrder = uint8_t[kPortSlots];
  using CellRecord = std::array<uint8_t, kCellRecordBytes>;

  enum class ApplyCheck { Valid, Duplicates, BadEntry };

  // The grid of the records, or none when the cabinet cannot be exchanged.
  static std::optional<PortGrid> gridFor(const StructBoardParam& board,
                                         const StructDispParam& disp);
  // (3 for a data type other than 0, else 1) x the group count, held to
  // what a port order can hold.
  static int portCount(const StructBoardParam& board, const StructDispParam& disp);
  static QString columnHeader(int column);
  // Counted column by column: the whole first column top to bottom first.
  static int manualNumber(const PortGrid& grid, int row, int column);

  PortExchangeModel(const PortGrid& grid, int portCount, bool automatic);

  const PortGrid& grid() const { return cellGrid; }
  int ports() const { return portTotal; }
  bool automatic() const { return autoMode; }
  int stepCount() const { return steps; }
  int nullCount() const { return nulls; }

  QString cellText(int cell) const { return texts.value(cell); }
  void setCellText(int cell, const QString& text);
  // Each cell shows its order entry + 1.
  void loadOrder(const PortOrder& order);

  // A new run of a mode (or Reset): counters 0, empty cells, and the order
  // that lets the technician find each port: in automatic mode port i in
  // entry i; in manual mode port i in the cell that carries number i + 1.
  void startMode(bool automatic, PortOrder& order);
  // A press on an empty cell; answers whether the cell took a number.
  bool press(int cell);
  // Automatic mode, when the current port lights nothing: move that port to
  // the back of the order and give the lit cell to the following port.
  void declareNull(PortOrder& order);
  enum class Undone { Nothing, Press, Step, NullPort };
  // Takes back the last press, or else the last step; when that step was a
  // null port its entry goes back into the order, which must then be sent
  // again (NullPort).
  Undone undo(PortOrder& order);

  bool nullAllowed() const;  // some cell is still empty
  // The cell lit in automatic mode, or -1.
  int litCell() const;

  // Manual cells take whole numbers from 1 to the port count only.
  bool acceptableEntry(const QString& text) const;
  ApplyCheck checkApply() const;
  // Stores cell k's number - 1 into entry k (empty cells as 0); entries
  // beyond the last cell are left as they were.
  void writeApplied(PortOrder& order) const;

  std::vector<CellRecord> cellRecords() const;
  std::vector<uint8_t> wallCommand(int cardWidth, int cardHeight) const;
  static std::vector<uint8_t> endPatternCommand() { return {3}; }

 private:
  int cellNumber(int cell) const;  // the cell's number, 0 when empty or not a number

  PortGrid cellGrid;
  int portTotal;
  bool autoMode;
  int steps = 0;
  int nulls = 0;
  QVector<QString> texts;
};
