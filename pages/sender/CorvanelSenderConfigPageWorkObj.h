// Lives on its own thread and does the partner page's slow work: looking
// for devices, and moving each frame to the chosen one. It keeps its own
// note of the current device, set and cleared only by calls queued to its
// thread, so a transfer never reaches a device that has been deleted: the
// deletion runs on this thread too, after the note was cleared.
#pragma once

#include <QObject>
#include <memory>

#include "pages/sender/CorvanelDevice.h"
#include "platform/LanDiscovery.h"

class CorvanelSenderConfigPageWorkObj : public QObject {
  Q_OBJECT

 public:
  CorvanelSenderConfigPageWorkObj(std::unique_ptr<ILanDiscovery> discovery,
                                  CorvanelDevice::TimeoutSource timeoutMs);
  ~CorvanelSenderConfigPageWorkObj() override;

  // Worker thread: the device later transfers go to (nullptr for none).
  void selectDevice(CorvanelDevice* device);
  // Worker thread: forgets the current device when it is among them, then
  // deletes them all.
  void releaseDevices(const Corvanel_Device_List& devices);

 signals:
  void state_find_dev(bool bFinished, int devCount);

 public slots:
  // Appends every device found to devList, which the page does not touch
  // until the finished report.
  void onFindCards(Corvanel_Device_List* devList);
  // One frame to the current device: 7 when there is none, else the
  // device's own result.
  int onDataIO(const quint8* bufToWrite, int sizeOfWrite, quint8* bufToRead, int sizeOfRead);

 private:
  std::unique_ptr<ILanDiscovery> discovery;
  CorvanelDevice::TimeoutSource timeoutMs;
  CorvanelDevice* current = nullptr;
};
