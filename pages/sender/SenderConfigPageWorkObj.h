// Background worker of the sending-card page: card scans and the two
// firmware upgrades. A job keeps the global device gate for its whole run,
// so neither a hot-plug rescan nor another page can rebuild the core's
// sending-card list underneath it. Progress goes out via stateWorkObj.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>

#include "pages/sender/SenderConfigPageRecords.h"

class RyxCoreAPI;

// One progress report with its seven fields; jobs build them only through
// the named forms below, so each moment of a job reads the same everywhere.
struct WorkReport {
  bool bFinished = false;
  bool bCancel = false;
  int errCode = 0;
  bool bShowInfo = false;
  QString strInfo;
  bool bShowProgreessCtrl = false;
  double fPercent = 0;

  // The dialog opens with info.
  static WorkReport start(const QString& info);
  // The job goes on; a code here reaches the user before the job ends.
  static WorkReport running(const QString& info, double percent, int code = 0);
  // A scan's end.
  static WorkReport completed();
  // An upgrade's end, either way: code 0 is success.
  static WorkReport ended(int code, const QString& info);
  // A scan's cancel carries no text; an upgrade cancelled after the flash
  // changed carries its warning.
  static WorkReport cancelled(const QString& info = {});
  // A report as the page's handler receives it.
  static WorkReport of(bool bFinished, bool bCancel, int errCode, bool bShowInfo,
                       const QString& strInfo, bool bShowProgreessCtrl, double fPercent);

  bool operator==(const WorkReport& other) const;
};

class SenderConfigPageWorkObj : public QObject {
  Q_OBJECT

 public:
  SenderConfigPageWorkObj();
  ~SenderConfigPageWorkObj() override;

  // Any thread: asks the running job to stop at its next boundary.
  void cancel() { bCancel = true; }

  // The warning of an upgrade cancelled after it changed the flash.
  static QString incompleteWarning();

 signals:
  void scanRevCardFinished();
  void scanTransCardFinished();
  void stateWorkObj(bool bFinished, bool bCancel, int errCode, bool bShowInfo, QString strInfo,
                    bool bShowProgreessCtrl, double fPercent);

 public slots:
  void onScanRevCards(Rev_Info_List* revInfoList);
  void onScanTransCards(Trans_Info_List* transInfoList);
  void onUpgradeTransFirmware(uchar transID, QString strFilePath);
  void onUpgradeTransFpgaPrg(uchar transID, QString strFilePath);

 private:
  void report(const WorkReport& r);

  RyxCoreAPI& api;
  std::atomic<bool> bCancel{false};
};
