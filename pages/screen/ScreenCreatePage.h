// Screen page: one tab per core display holding that display's editors,
// and underneath a row of whole-screen actions (display count, brightness,
// screen files, command-stream export, read-back, save to flash, send).
//
// One DisplayRef serves every tab and is repointed at the current tab's
// display on each switch. Only the visible tab's editors are bound to it;
// hidden ones just retranslate and track the device count, so they cannot
// edit someone else's display. "screen.json" is loaded in the constructor
// and saved in the destructor.
#pragma once

#include <QWidget>

#include "app/corelink/DisplayRef.h"
#include "pages/screen/DeviceCountSource.h"
#include "pages/screen/ScreenConfigService.h"

class ManageScreenDialog;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class ReceiverConfigService;

class ScreenCreatePage : public QWidget {
  Q_OBJECT

 public:
  // The tabs' editors read the device count from `devices`; the brightness
  // dialog edits `receiverService`, the receiving-card page's records (none:
  // the dialog goes without them).
  explicit ScreenCreatePage(int editionCode, DeviceCountSource devices = {},
                            ReceiverConfigService* receiverService = nullptr,
                            QWidget* parent = nullptr);
  ~ScreenCreatePage() override;

  // The count last handed on to the editors.
  int devices() const { return deviceNum; }
  DisplayRef& currentDisplay() { return displayRef; }
  // The current tab, null while there is none.
  ManageScreenDialog* currentTab() const;
  ManageScreenDialog* tab(int index) const;

 signals:
  void sizeChanged();
  void connectionChanged(int count);

 public slots:
  void onDevicesChanged(int count);
  void onDisplayTypeChanged(int nType);
  void onLightnessSettingClicked();
  void onLoadFromFileClicked();
  void onSaveAsFileClicked();
  void onReadConnInfoFromRev();
  void onWriteIntoFlashClicked();
  void onSendToRAMClicked();
  void onSaveCmdDataToUDiskClicked();
  void onScreenCountClicked();
  void onTabCurrentChanged(int index);
  // Re-reads the display into the visible editor of the current tab.
  void refreshCurrentScreen();

 protected:
  bool event(QEvent* event) override;

 private:
  void buildForm();
  void retranslate();
  void connectSignals();
  void rebuildTabs();
  void retitleTabs();
  void destroyTabs();
  // The number of displays for Apply: 0 when the library holds none,
  // although the library itself never reports fewer than 1.
  int appliedCount();
  const int editionCode;
  const DeviceCountSource deviceSource;
  ReceiverConfigService* const receiverService;
  ScreenConfigService service;
  DisplayRef displayRef;
  int deviceNum = 0;

  QTabWidget* tabWidget = nullptr;
  QWidget* pageBottom = nullptr;
  QLabel* label_screnCount = nullptr;
  QSpinBox* sbScreenCnt = nullptr;
  QPushButton* pb_ScreenCount = nullptr;
  QPushButton* pbScreenLightness = nullptr;
  QPushButton* pbLoadFormFile = nullptr;
  QPushButton* pbSaveAsFile = nullptr;
  QPushButton* pbSaveToUDisk = nullptr;
  QPushButton* pbReadFromRev = nullptr;
  QPushButton* pbWriteIntoFlash = nullptr;
  QPushButton* pbSendToRAM = nullptr;
};
