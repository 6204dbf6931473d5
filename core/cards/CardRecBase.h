// What the library holds for each receiving card: how frames reach it, where
// it sits and how big it is, which board and display records it uses, and
// the rectangles of its outputs. The library only ever creates the
// CCardRecASIC kind (CardRecASIC.h).
#pragma once

#include <cstdint>
#include <vector>

// A rectangle of the card's picture and the port number driving it; with the
// data types that carry three signals on a port, the number is the signal's.
struct StructPortRect {
  uint8_t portNo = 0;
  uint8_t portClk = 0;
  int16_t x = 0;
  int16_t y = 0;
  int16_t width = 96;
  int16_t height = 32;

  bool operator==(const StructPortRect&) const = default;
};

// Values of a card's state.
inline constexpr uint32_t kCardInit = 0;     // empty slot
inline constexpr uint32_t kCardActive = 1;   // a card that is written
inline constexpr uint32_t kCardVirtual = 2;  // a place holder of widthUser x heightUser

class CCardRecBase {
 public:
  CCardRecBase() = default;
  virtual ~CCardRecBase() = default;
  CCardRecBase(const CCardRecBase&) = delete;
  CCardRecBase& operator=(const CCardRecBase&) = delete;

  // Port-to-output mapping; only the ASIC card remaps, this default
  // returns portNo unchanged.
  virtual int MapOutputBit(int workMode, bool dataTypeZero, int portCapacity, int portNo) const;

  uint32_t state = kCardInit;
  uint8_t uScreenID = 0;
  uint8_t transCardID = 0;
  uint8_t netPort = 0;
  uint8_t cardAddress = 0;
  uint8_t ID = 0;
  uint8_t uBoardParamIndex = 0;
  uint8_t uDispParamIndex = 0;
  int16_t left = 0;
  int16_t top = 0;
  int16_t widthUser = 64;
  int16_t heightUser = 64;
  // Set when a parameter write supplied the port geometry; the card's control
  // data then places its picture at (0, 0).
  uint8_t useLocalOrigin = 0;
  // The output ports; its size is the derived kind's portNum.
  std::vector<StructPortRect> tbl_port;
};
