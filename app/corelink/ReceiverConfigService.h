// The receiving-card page's parameters: a board and a display record that
// its panels and dialogs change in place (no one keeps a copy), plus how the
// next Send addresses the cards. The record-level core calls go with both.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

#include "app/corelink/ISendable.h"
#include "vantor/Vantor.h"

class RevCardOps;
class RyxCoreAPI;

class ReceiverConfigService : public ISendable {
 public:
  // The program's core and its receiving-card calls.
  ReceiverConfigService();
  ReceiverConfigService(RyxCoreAPI& api, RevCardOps& ops);
  ReceiverConfigService(const ReceiverConfigService&) = delete;
  ReceiverConfigService& operator=(const ReceiverConfigService&) = delete;

  // Both records before the page loads its parameter file.
  static void presetBoard(StructBoardParam& board);
  static void presetDisp(StructDispParam& disp);

  StructBoardParam* boardParam() { return &board; }
  StructDispParam* dispParam() { return &disp; }
  uint8_t resetCoordinates() const { return resetFlag; }
  void setResetCoordinates(uint8_t value) { resetFlag = value; }
  int displayIndex() const { return dispIndex; }
  void setDisplayIndex(int index) { dispIndex = index; }
  // Replaces the card list by a copy of cards.
  void setCardList(const QList<int>& cards);
  const int* cardList() const { return cards.empty() ? nullptr : cards.data(); }
  int cardCount() const { return static_cast<int>(cards.size()); }

  int refreshRate();
  float gclkDivision();
  int bitCount();
  void getDispLimits(int32_t* maxLoadWidth, int32_t* maxLoadHeight, float* lightRatio,
                     int32_t* lsbTime);
  int loadDispParamFile(const QString& path);
  int saveDispParamFile(const QString& path);
  void applySmartSetResult();
  // The records of the core's first display.
  void reloadFromCore();
  int writeDriverRegisters();
  int setChannelColor(int red, int green, int blue);

  // plainWrite selects the unaddressed write; otherwise the addressed one,
  // with portTableFlag telling the core whether the display record's port
  // tables are to be used.
  int send(const ProgressFunction& progress, uint8_t portTableFlag);
  // The addressed write with the record's port tables.
  int send(const ProgressFunction& progress) override { return send(progress, 1); }
  int saveToFlash(const ProgressFunction& progress) override;
  // Sends only the port order held in this service's display record, to the
  // same cards a Send would reach.
  int sendPortOrder();
  // Both records read back from one receiving card into this service's.
  int readFromCard(int sender, int port, int card);

  // Written by the page before a Send.
  uint8_t plainWrite = 0;
  int sendType = 0;
  int selector = 0;

 private:
  RyxCoreAPI& api;
  RevCardOps& ops;
  uint8_t resetFlag = 0;
  int dispIndex = 0;
  std::vector<int> cards;
  StructBoardParam board;
  StructDispParam disp;
};
