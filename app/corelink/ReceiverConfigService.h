// The receiving-card page's parameters: a board and a display record that
// its panels and dialogs change in place (no one keeps a copy). The
// record-level core calls go with both; the cards a Send or a port order
// reaches come with each call.
#pragma once

#include <QString>
#include <cstdint>

#include "app/corelink/ISendable.h"
#include "app/corelink/SendTarget.h"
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

  // Both records to target's cards: its plain-write flag selects the
  // unaddressed write; otherwise the addressed one, with portTableFlag
  // telling the core whether the display record's port tables are to be
  // used.
  int send(const SendTarget& target, const ProgressFunction& progress, uint8_t portTableFlag);
  // The addressed write to every card with the record's port tables.
  int send(const ProgressFunction& progress) override { return send({}, progress, 1); }
  int saveToFlash(const ProgressFunction& progress) override;
  // Sends only the port order held in this service's display record to
  // target's cards.
  int sendPortOrder(const SendTarget& target);
  // Both records read back from one receiving card into this service's.
  int readFromCard(int sender, int port, int card);

 private:
  RyxCoreAPI& api;
  RevCardOps& ops;
  StructBoardParam board;
  StructDispParam disp;
};

// The service's Send to one target with the record's port tables, for what
// takes a sendable service (the command-stream export).
class TargetedSend final : public ISendable {
 public:
  TargetedSend(ReceiverConfigService& service, const SendTarget& target)
      : service(service), target(target) {}
  int send(const ProgressFunction& progress) override { return service.send(target, progress, 1); }
  int saveToFlash(const ProgressFunction& progress) override {
    return service.saveToFlash(progress);
  }

 private:
  ReceiverConfigService& service;
  SendTarget target;
};
