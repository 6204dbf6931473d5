// The core calls of the long receiving-card jobs, behind one interface so
// that the job runner and the parameter service do not depend on which
// wrapper carries each call. The process-wide binding is coreRevCardOps().
#pragma once

#include <cstdint>
#include <functional>

#include "app/corelink/SendTarget.h"
#include "vantor/Vantor.h"

class RevCardOps {
 public:
  using Progress = std::function<void(int status, int percent)>;

  virtual ~RevCardOps() = default;

  // Targeted write: the target's send type, selector, display index and
  // card list together pick which cards receive the records (its plain-write
  // flag is the caller's to act on).
  virtual int writeRevCardParams_3(StructBoardParam* board, StructDispParam* disp,
                                   const SendTarget& target, uint8_t portTable,
                                   const Progress& progress) = 0;
  // Plain write of the two records to every card.
  virtual int writeRevCardParams(StructBoardParam* board, StructDispParam* disp, uint8_t reset,
                                 const Progress& progress) = 0;
  // Writes each display's own stored records to its cards.
  virtual int writeRevCardParams_2(const Progress& progress) = 0;
  virtual int saveRevCardParams(const Progress& progress) = 0;
  // Both saves act on every display.
  virtual int saveDisplayBrightness(int brightness, int contrast, int colorTemperature) = 0;
  virtual int saveDisplayGamma(int gamma) = 0;
  virtual int changeRevDataPortOrder(StructDispParam* disp, const SendTarget& target) = 0;
  virtual int readDispParamFromRev(int sender, int port, int card, StructBoardParam* board,
                                   StructDispParam* disp) = 0;
  virtual int readConnInfoFromRev(int sender, int port, int card) = 0;
  virtual int writeDriverReg(StructBoardParam* board, StructDispParam* disp) = 0;
  virtual int setDisplayChannelColorAll(int red, int green, int blue) = 0;
  virtual void smartSetResult(StructBoardParam* board, StructDispParam* disp) = 0;
  // Reconnects using the current settings, rescans, and returns how many
  // sending cards answered.
  virtual int rescan() = 0;
  // 0 when the calls have a device to reach, else the code the transport
  // answers without one.
  virtual int missingDeviceCode() = 0;
};

// The binding to the program's core library and its transport.
RevCardOps& coreRevCardOps();
