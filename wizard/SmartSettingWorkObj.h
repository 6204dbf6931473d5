// The wizard's device work: one smart-setting run at a time, on the
// wizard's own thread, holding the process-wide device gate throughout.
#pragma once

#include <QMetaType>
#include <QObject>

#include "vantor/Vantor.h"

Q_DECLARE_METATYPE(StructBoardParam*)

class SmartSettingWorkObj : public QObject {
  Q_OBJECT

 public:
  SmartSettingWorkObj();
  ~SmartSettingWorkObj() override;

 signals:
  void smartSetting_finished(int errCode);

 public slots:
  // state_callback_fun is a ProgressCallback; it is handed to the core with
  // userParam unchanged.
  void onSmartSetting(int maxPortCount, int portNO, int portWidth, StructBoardParam* boardParam,
                      void* state_callback_fun, void* userParam);
};
