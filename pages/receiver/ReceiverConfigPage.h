// Page for receiving-card parameters: cabinet geometry (regular or
// irregular), module data and the load limits the chip timing permits, all
// validated live against the cabinet rules. Send, Save and Read Back run as
// ring jobs; ".disp" files keep a history; the command stream can be
// exported; the chip table picks the driver chip's panel and register editor.
//
// The page's records live in its ReceiverConfigService: widgets are filled
// from them on every reload and written back when the page collects.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/corelink/SendTarget.h"
#include "chips/ChipPanelDispatch.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class ReceiverConfigService;

class ReceiverConfigPage : public QWidget {
  Q_OBJECT

 public:
  // Only consulted when the work mode is 2 or 3; an empty optional is a
  // cancel. showReset adds the reset-coordinates option to the prompt.
  using SendTargetPrompt =
      std::function<std::optional<SendTarget>(QWidget* parent, bool showReset)>;
  // Runs the smart-setting wizard over parent and returns its exec result;
  // the page runs the real wizard unless a test puts another opener in.
  using SmartSettingOpener = std::function<int(QWidget* parent)>;

  // editionCode decides whether the U-disk export is offered.
  explicit ReceiverConfigPage(int editionCode, QWidget* parent = nullptr);
  ~ReceiverConfigPage() override;

  ReceiverConfigService& service() { return *configService; }
  // The cards of the last Send or Group Swap; the U-disk export sends to
  // them too.
  const SendTarget& sendTarget() const { return sendOptions; }
  bool paramsAreLoaded() const { return paramsLoaded; }

  void setChipPanelDispatch(std::unique_ptr<ChipPanelDispatch> dispatch);
  void setSendTargetPrompt(SendTargetPrompt prompt);
  void setSmartSettingOpener(SmartSettingOpener opener);

  void collectPanelValues();
  void reloadFromService();
  void updateLimitLabels();
  bool checkBoxWidth();
  bool checkBoxHeight();
  bool checkLoadLimits();
  void showModuleInfo();
  void fillHistoryTable();
  void highlightHistoryRow(const QString& path);
  // A register editor's Apply committed into the records: the visible panel
  // shows them before the page collects, so its widgets cannot write stale
  // values over the editor's.
  void onRegisterEditorApplied();

 signals:
  // A Send to the cards' RAM or a save into their flash succeeded, after the
  // records were stored in the parameter file.
  void paramsSentOrSaved();

 public slots:
  void onDispParamChanged();
  void onHistoryDoubleClicked(int row, int column);
  void onBoardInfosClicked();
  void onInerraticBoxChecked(bool checked);
  void onIrregularBoxChecked(bool checked);
  void onBoxSizeChanged(int value);
  void onSplitIndexChanged(int index);
  void onPortExchangeClicked();
  void onSynchronizeClicked();
  void onSmartSettingClicked();
  void onLoadFromFileClicked();
  void onReadFromCardClicked();
  void onSaveAsFileClicked();
  void onWriteIntoFlashClicked();
  void onSendToRAMClicked();
  void onSaveCmdDataToUDiskClicked();
  void onRGBExchangeClicked();
  void onSignalExchangeAction();
  void onDriverRegisterSettingAction();
  void onMosRegisterSettingAction();
  void onMoreSettingAction();
  void onQel7720AdvSetting();
  void onQel7720UpdateFlash();
  void onShowIrregularPortInfos();

 protected:
  bool event(QEvent* event) override;

 private:
  void setupForm();
  void retranslateForm();
  // Lays out the chip panels that are not on show, as showing them would.
  void layOutHiddenPanels();
  void initWidgets();
  void connectSignals();
  void retranslate();
  // The chip panel of the board's code, the minimum-OE row and the menu's
  // register-editor entries, all as the chip dispatch decides.
  void showChipPanel();
  void applyChipPanel();
  // After a register editor's run, before anything can collect.
  void reloadChipPanel();
  // The work-mode 2 and 3 target, or the all-cards target; empty when the
  // user cancelled.
  std::optional<SendTarget> askSendTarget(bool showReset);
  // A reload after records came from outside the page, with the notice of
  // a cabinet size the spin boxes cannot show.
  void reloadLoadedRecords();
  void showLimitMessage();
  void setHistoryRowColours(int grayRow);
  int storedSplitIndex() const;

  int editionCode;
  std::unique_ptr<ReceiverConfigService> configService;
  std::unique_ptr<ChipPanelDispatch> chipDispatch;
  ChipHost chipHost;
  SendTargetPrompt sendTargetPrompt;
  SendTarget sendOptions;
  SmartSettingOpener smartSettingOpener;
  bool paramsLoaded = false;

  QButtonGroup* boxTypeGroup = nullptr;
  std::unique_ptr<QMenu> pageMenu;
  QAction* signalSwapAction = nullptr;
  QAction* additionalAction = nullptr;
  QAction* driverRegisterAction = nullptr;
  QAction* mosRegisterAction = nullptr;

  QLabel* boxGroupLabel = nullptr;
  QPushButton* pbPortExchange = nullptr;
  QRadioButton* rb_InerraticBox = nullptr;
  QLabel* labelBoxWidth = nullptr;
  QSpinBox* spbBoxWidth = nullptr;
  QLabel* lableMinWidthFlag = nullptr;
  QLabel* labelMaxWidthValue = nullptr;
  QLabel* labelBoxHeight = nullptr;
  QSpinBox* spbBoxHeight = nullptr;
  QLabel* lableMinHeightFlag = nullptr;
  QLabel* labelMaxHeightValue = nullptr;
  QLabel* labelSplitModes = nullptr;
  QComboBox* cbbSplitModes = nullptr;
  QLabel* labelConnectDirections = nullptr;
  QComboBox* cbbConnectDirections = nullptr;
  QWidget* inerraticBoxInfo = nullptr;
  QRadioButton* rb_IrregularBox = nullptr;
  QLabel* labelPortNum = nullptr;
  QLabel* txtPortNum = nullptr;
  QPushButton* pbIrregularPortConfig = nullptr;
  QWidget* irregularBoxInfo = nullptr;
  QLabel* displayGroupLabel = nullptr;
  QPushButton* pbMoreSettings = nullptr;
  QLabel* brightnessRateText = nullptr;
  QLabel* brightnessPercentValue = nullptr;
  QLabel* brightnessPercentUnit = nullptr;
  QLabel* minOEText = nullptr;
  QLabel* minOEValue = nullptr;
  QLabel* minOEUnit = nullptr;
  QStackedWidget* displayPageList = nullptr;
  QLabel* boardInfoLabel = nullptr;
  QLabel* labelBoardType = nullptr;
  QLabel* labelDirverIC = nullptr;
  QLabel* labelDirverClass = nullptr;
  QLabel* labelMosIC = nullptr;
  QLabel* labelScanNum = nullptr;
  QLabel* labelBoardSize = nullptr;
  QLabel* labelBreakNum = nullptr;
  QLabel* labelDoubleClock = nullptr;
  QLabel* labelIsJump = nullptr;
  QLabel* txtBoardType = nullptr;
  QLabel* txtDirverIC = nullptr;
  QLabel* txtDriverClass = nullptr;
  QLabel* txtMosIC = nullptr;
  QLabel* txtScanNum = nullptr;
  QLabel* txtBoardSize = nullptr;
  QLabel* txtBreakNum = nullptr;
  QLabel* txtDoubleClock = nullptr;
  QLabel* txtIsJump = nullptr;
  QPushButton* pbBoardInfos = nullptr;
  QPushButton* pbRGBExchange = nullptr;
  QLabel* historyFilesLabel = nullptr;
  QLabel* descriptionTone = nullptr;
  QLabel* descriptionMSG = nullptr;
  QTableWidget* tableWidget = nullptr;
  QPushButton* pbSmartSetting = nullptr;
  QPushButton* pbSendConfig = nullptr;
  QPushButton* pbSynchronize = nullptr;
  QPushButton* pbLoad = nullptr;
  QPushButton* pbLoadFormFile = nullptr;
  QPushButton* pbSaveAsFile = nullptr;
  QPushButton* pbSaveToUDisk = nullptr;
  QPushButton* pbReadFromCard = nullptr;
  QPushButton* pbWriteIntoFlash = nullptr;
  QPushButton* pbSendToRAM = nullptr;
};
