// What the sending-card page's scans find. The page owns both lists and
// every record in them; the work object only appends new records to the list
// it is handed, and the page reads that list again after the job's last
// report. Every record starts zeroed, so a core call that fails leaves zeros
// behind rather than whatever the memory held.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>

struct Trans_Info {
  QString strType;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  int32_t nRefreshRate = 0;
  int16_t nPosX = 0;
  int16_t nPosY = 0;
  int16_t nLoadWidth = 0;
  int16_t nLoadHeight = 0;
  uint8_t uFpgaVerMajor = 0;
  uint8_t uFpgaVerMinor = 0;
  uint8_t uMcuVerMajor = 0;
  uint8_t uMcuVerMinor = 0;
};

struct Rev_Info {
  QString strType;
  QString strVersion;
  uint8_t uSending = 0;  // sending-card id + 1
  uint8_t uPort = 0;     // net-port index + 1
};

using Trans_Info_List = QList<Trans_Info*>;
using Rev_Info_List = QList<Rev_Info*>;

// Deletes every record of the list and empties it.
template <typename Record>
void clearRecords(QList<Record*>& list) {
  qDeleteAll(list);
  list.clear();
}

Q_DECLARE_METATYPE(Trans_Info_List*)
Q_DECLARE_METATYPE(Rev_Info_List*)
