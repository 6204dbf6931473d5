// The form of the receiving-card page: its widgets, their names and texts.
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "pages/receiver/ReceiverConfigPage.h"
#include "chips/engine/ChipRegistries.h"

namespace {

template <typename W>
W* named(QWidget* parent, const char* name) {
  auto* widget = new W(parent);
  widget->setObjectName(QLatin1String(name));
  return widget;
}

QWidget* frame(QWidget* parent, const char* name) {
  QWidget* widget = named<QWidget>(parent, name);
  widget->setAttribute(Qt::WA_StyledBackground);
  return widget;
}

// A title row: the group's caption on the left, its button on the right.
QWidget* titleRow(QWidget* parent, QLabel* caption, QPushButton* button) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(caption);
  layout->addStretch(1);
  if (button) layout->addWidget(button);
  return row;
}

}  // namespace

void ReceiverConfigPage::setupForm() {
  if (objectName().isEmpty()) setObjectName(QStringLiteral("ReceiverConfigPageClass"));
  resize(1165, 630);
  auto* pageLayout = new QVBoxLayout(this);
  pageLayout->setSpacing(6);
  pageLayout->setContentsMargins(12, 12, 12, 8);

  QWidget* wConfigurations = named<QWidget>(this, "wConfigurations");
  auto* configurations = new QHBoxLayout(wConfigurations);
  configurations->setSpacing(15);
  configurations->setContentsMargins(0, 0, 0, 0);
  QWidget* wLeftContent = named<QWidget>(wConfigurations, "wLeftContent");
  QWidget* wRightContent = named<QWidget>(wConfigurations, "wRightContent");
  configurations->addWidget(wLeftContent, 3);
  configurations->addWidget(wRightContent, 2);
  pageLayout->addWidget(wConfigurations, 1);

  // Left: the cabinet and the performance settings.
  auto* left = new QVBoxLayout(wLeftContent);
  left->setContentsMargins(0, 0, 0, 0);
  left->setSpacing(6);
  boxGroupLabel = named<QLabel>(wLeftContent, "boxGroupLabel");
  pbPortExchange = named<QPushButton>(wLeftContent, "pbPortExchange");
  left->addWidget(titleRow(wLeftContent, boxGroupLabel, pbPortExchange));

  QWidget* boxInfoFrame = frame(wLeftContent, "boxInfoFrame");
  auto* boxInfo = new QHBoxLayout(boxInfoFrame);
  boxInfo->setContentsMargins(10, 10, 10, 10);
  boxInfo->setSpacing(12);
  QWidget* leftBoxInfo = named<QWidget>(boxInfoFrame, "leftBoxInfo");
  auto* leftBox = new QVBoxLayout(leftBoxInfo);
  leftBox->setContentsMargins(0, 0, 0, 0);
  QWidget* inerraticType1 = named<QWidget>(leftBoxInfo, "inerraticType1");
  auto* regularType = new QHBoxLayout(inerraticType1);
  regularType->setContentsMargins(0, 0, 0, 0);
  rb_InerraticBox = named<QRadioButton>(inerraticType1, "rb_InerraticBox");
  regularType->addWidget(rb_InerraticBox);
  regularType->addStretch(1);
  leftBox->addWidget(inerraticType1);
  inerraticBoxInfo = frame(leftBoxInfo, "inerraticBoxInfo");
  auto* regular = new QGridLayout(inerraticBoxInfo);
  regular->setContentsMargins(10, 8, 10, 8);
  regular->setHorizontalSpacing(6);
  labelBoxWidth = named<QLabel>(inerraticBoxInfo, "labelBoxWidth");
  spbBoxWidth = named<QSpinBox>(inerraticBoxInfo, "spbBoxWidth");
  spbBoxWidth->setRange(1, 1024);
  lableMinWidthFlag = named<QLabel>(inerraticBoxInfo, "lableMinWidthFlag");
  labelMaxWidthValue = named<QLabel>(inerraticBoxInfo, "labelMaxWidthValue");
  labelBoxHeight = named<QLabel>(inerraticBoxInfo, "labelBoxHeight");
  spbBoxHeight = named<QSpinBox>(inerraticBoxInfo, "spbBoxHeight");
  spbBoxHeight->setRange(1, 4096);
  lableMinHeightFlag = named<QLabel>(inerraticBoxInfo, "lableMinHeightFlag");
  labelMaxHeightValue = named<QLabel>(inerraticBoxInfo, "labelMaxHeightValue");
  labelSplitModes = named<QLabel>(inerraticBoxInfo, "labelSplitModes");
  cbbSplitModes = named<QComboBox>(inerraticBoxInfo, "cbbSplitModes");
  labelConnectDirections = named<QLabel>(inerraticBoxInfo, "labelConnectDirections");
  cbbConnectDirections = named<QComboBox>(inerraticBoxInfo, "cbbConnectDirections");
  for (QWidget* box :
       {static_cast<QWidget*>(spbBoxWidth), static_cast<QWidget*>(spbBoxHeight),
        static_cast<QWidget*>(cbbSplitModes), static_cast<QWidget*>(cbbConnectDirections)})
    box->setMinimumWidth(110);
  regular->addWidget(labelBoxWidth, 0, 0);
  regular->addWidget(spbBoxWidth, 0, 1);
  regular->addWidget(lableMinWidthFlag, 0, 2);
  regular->addWidget(labelMaxWidthValue, 0, 3);
  regular->addWidget(labelBoxHeight, 1, 0);
  regular->addWidget(spbBoxHeight, 1, 1);
  regular->addWidget(lableMinHeightFlag, 1, 2);
  regular->addWidget(labelMaxHeightValue, 1, 3);
  regular->addWidget(labelSplitModes, 2, 0);
  regular->addWidget(cbbSplitModes, 2, 1);
  regular->addWidget(labelConnectDirections, 3, 0);
  regular->addWidget(cbbConnectDirections, 3, 1);
  regular->setColumnStretch(3, 1);
  leftBox->addWidget(inerraticBoxInfo, 1);
  boxInfo->addWidget(leftBoxInfo, 3);

  QWidget* rightBoxInfo = named<QWidget>(boxInfoFrame, "rightBoxInfo");
  auto* rightBox = new QVBoxLayout(rightBoxInfo);
  rightBox->setContentsMargins(0, 0, 0, 0);
  QWidget* irregularType = named<QWidget>(rightBoxInfo, "irregularType");
  auto* irregularTypeRow = new QHBoxLayout(irregularType);
  irregularTypeRow->setContentsMargins(0, 0, 0, 0);
  rb_IrregularBox = named<QRadioButton>(irregularType, "rb_IrregularBox");
  irregularTypeRow->addWidget(rb_IrregularBox);
  irregularTypeRow->addStretch(1);
  rightBox->addWidget(irregularType);
  irregularBoxInfo = frame(rightBoxInfo, "irregularBoxInfo");
  auto* irregular = new QGridLayout(irregularBoxInfo);
  irregular->setContentsMargins(10, 8, 10, 8);
  labelPortNum = named<QLabel>(irregularBoxInfo, "labelPortNum");
  txtPortNum = named<QLabel>(irregularBoxInfo, "txtPortNum");
  pbIrregularPortConfig = named<QPushButton>(irregularBoxInfo, "pbIrregularPortConfig");
  irregular->addWidget(labelPortNum, 0, 0);
  irregular->addWidget(txtPortNum, 0, 1);
  irregular->addWidget(pbIrregularPortConfig, 1, 0, 1, 2);
  irregular->setRowStretch(2, 1);
  rightBox->addWidget(irregularBoxInfo, 1);
  boxInfo->addWidget(rightBoxInfo, 2);
  left->addWidget(boxInfoFrame);

  displayGroupLabel = named<QLabel>(wLeftContent, "displayGroupLabel");
  pbMoreSettings = named<QPushButton>(wLeftContent, "pbMoreSettings");
  left->addWidget(titleRow(wLeftContent, displayGroupLabel, pbMoreSettings));
  QWidget* displayConfigFrame = frame(wLeftContent, "displayConfigFrame");
  auto* display = new QVBoxLayout(displayConfigFrame);
  display->setContentsMargins(10, 8, 10, 8);
  QWidget* displayLimit = named<QWidget>(displayConfigFrame, "displayLimit");
  auto* limits = new QHBoxLayout(displayLimit);
  limits->setContentsMargins(0, 0, 0, 0);
  QWidget* limitBrightness = named<QWidget>(displayLimit, "limitBrightness");
  auto* brightness = new QHBoxLayout(limitBrightness);
  brightness->setContentsMargins(0, 0, 0, 0);
  brightnessRateText = named<QLabel>(limitBrightness, "brightnessRateText");
  brightnessPercentValue = named<QLabel>(limitBrightness, "brightnessPercentValue");
  brightnessPercentUnit = named<QLabel>(limitBrightness, "brightnessPercentUnit");
  brightness->addWidget(brightnessRateText);
  brightness->addWidget(brightnessPercentValue);
  brightness->addWidget(brightnessPercentUnit);
  QWidget* limitOE = named<QWidget>(displayLimit, "limitOE");
  auto* oe = new QHBoxLayout(limitOE);
  oe->setContentsMargins(0, 0, 0, 0);
  minOEText = named<QLabel>(limitOE, "minOEText");
  minOEValue = named<QLabel>(limitOE, "minOEValue");
  minOEUnit = named<QLabel>(limitOE, "minOEUnit");
  oe->addWidget(minOEText);
  oe->addWidget(minOEValue);
  oe->addWidget(minOEUnit);
  limits->addWidget(limitBrightness);
  limits->addSpacing(30);
  limits->addWidget(limitOE);
  limits->addStretch(1);
  display->addWidget(displayLimit);
  displayPageList = named<QStackedWidget>(displayConfigFrame, "displayPageList");
  fillChipPanelStack(displayPageList);
  display->addWidget(displayPageList, 1);
  left->addWidget(displayConfigFrame, 1);

  // Right: the module information and the history.
  auto* right = new QVBoxLayout(wRightContent);
  right->setContentsMargins(0, 0, 0, 0);
  right->setSpacing(6);
  boardInfoLabel = named<QLabel>(wRightContent, "boardInfoLabel");
  right->addWidget(titleRow(wRightContent, boardInfoLabel, nullptr));
  QWidget* boardInfoFrame = frame(wRightContent, "boardInfoFrame");
  auto* boardFrame = new QVBoxLayout(boardInfoFrame);
  boardFrame->setContentsMargins(10, 8, 10, 8);
  QWidget* wBoardInfos = named<QWidget>(boardInfoFrame, "wBoardInfos");
  auto* infos = new QGridLayout(wBoardInfos);
  infos->setContentsMargins(0, 0, 0, 0);
  infos->setVerticalSpacing(4);
  const struct {
    QLabel** caption;
    const char* captionName;
    QLabel** value;
    const char* valueName;
  } pairs[] = {
      {&labelBoardType, "labelBoardType", &txtBoardType, "txtBoardType"},
      {&labelDirverIC, "labelDirverIC", &txtDirverIC, "txtDirverIC"},
      {&labelDirverClass, "labelDirverClass", &txtDriverClass, "txtDriverClass"},
      {&labelMosIC, "labelMosIC", &txtMosIC, "txtMosIC"},
      {&labelScanNum, "labelScanNum", &txtScanNum, "txtScanNum"},
      {&labelBoardSize, "labelBoardSize", &txtBoardSize, "txtBoardSize"},
      {&labelBreakNum, "labelBreakNum", &txtBreakNum, "txtBreakNum"},
      {&labelDoubleClock, "labelDoubleClock", &txtDoubleClock, "txtDoubleClock"},
      {&labelIsJump, "labelIsJump", &txtIsJump, "txtIsJump"},
  };
  int row = 0;
  for (const auto& pair : pairs) {
    *pair.caption = named<QLabel>(wBoardInfos, pair.captionName);
    (*pair.caption)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    *pair.value = named<QLabel>(wBoardInfos, pair.valueName);
    infos->addWidget(*pair.caption, row, 0);
    infos->addWidget(*pair.value, row, 1);
    ++row;
  }
  infos->setColumnStretch(1, 1);
  boardFrame->addWidget(wBoardInfos);
  QWidget* wBoardOptions = named<QWidget>(boardInfoFrame, "wBoardOptions");
  auto* options = new QHBoxLayout(wBoardOptions);
  options->setContentsMargins(0, 0, 0, 0);
  options->addStretch(1);
  pbBoardInfos = named<QPushButton>(wBoardOptions, "pbBoardInfos");
  pbRGBExchange = named<QPushButton>(wBoardOptions, "pbRGBExchange");
  options->addWidget(pbBoardInfos);
  options->addWidget(pbRGBExchange);
  boardFrame->addWidget(wBoardOptions);
  right->addWidget(boardInfoFrame);

  historyFilesLabel = named<QLabel>(wRightContent, "historyFilesLabel");
  right->addWidget(titleRow(wRightContent, historyFilesLabel, nullptr));
  QWidget* hitoryFilesFrame = frame(wRightContent, "hitoryFilesFrame");
  auto* history = new QVBoxLayout(hitoryFilesFrame);
  history->setContentsMargins(10, 8, 10, 8);
  QWidget* historyDescription = named<QWidget>(hitoryFilesFrame, "historyDescription");
  auto* description = new QHBoxLayout(historyDescription);
  description->setContentsMargins(0, 0, 0, 0);
  descriptionTone = named<QLabel>(historyDescription, "descriptionTone");
  descriptionMSG = named<QLabel>(historyDescription, "descriptionMSG");
  description->addWidget(descriptionTone);
  description->addWidget(descriptionMSG, 1);
  history->addWidget(historyDescription);
  tableWidget = named<QTableWidget>(hitoryFilesFrame, "tableWidget");
  history->addWidget(tableWidget, 1);
  right->addWidget(hitoryFilesFrame, 1);

  // The command row.
  QWidget* wOperations = named<QWidget>(this, "wOperations");
  auto* operations = new QHBoxLayout(wOperations);
  operations->setContentsMargins(0, 4, 0, 0);
  operations->setSpacing(10);
  pbSmartSetting = named<QPushButton>(wOperations, "pbSmartSetting");
  operations->addWidget(pbSmartSetting);
  operations->addStretch(1);
  pbSendConfig = named<QPushButton>(wOperations, "pbSendConfig");
  pbSynchronize = named<QPushButton>(wOperations, "pbSynchronize");
  pbLoad = named<QPushButton>(wOperations, "pbLoad");
  pbLoadFormFile = named<QPushButton>(wOperations, "pbLoadFormFile");
  pbSaveAsFile = named<QPushButton>(wOperations, "pbSaveAsFile");
  pbSaveToUDisk = named<QPushButton>(wOperations, "pbSaveToUDisk");
  pbReadFromCard = named<QPushButton>(wOperations, "pbReadFromCard");
  pbWriteIntoFlash = named<QPushButton>(wOperations, "pbWriteIntoFlash");
  pbSendToRAM = named<QPushButton>(wOperations, "pbSendToRAM");
  for (QPushButton* button : {pbSendConfig, pbSynchronize, pbLoad, pbLoadFormFile, pbSaveAsFile,
                              pbSaveToUDisk, pbReadFromCard, pbWriteIntoFlash, pbSendToRAM}) {
    button->setMinimumSize(96, 32);
    operations->addWidget(button);
  }
  pageLayout->addWidget(wOperations);
}

void ReceiverConfigPage::retranslateForm() {
  setWindowTitle(QCoreApplication::translate("ReceiverConfigPageClass", "ReceiverConfigPage"));
  boxGroupLabel->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Cabinet Information"));
  pbPortExchange->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Group Swap"));
  rb_InerraticBox->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Regular"));
  labelBoxWidth->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Width(pix)："));
  lableMinWidthFlag->setText(QCoreApplication::translate("ReceiverConfigPageClass", "<="));
  labelBoxHeight->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Height(pix)："));
  lableMinHeightFlag->setText(QCoreApplication::translate("ReceiverConfigPageClass", "<="));
  labelSplitModes->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Split Style："));
  labelConnectDirections->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Cascade："));
  rb_IrregularBox->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Irregular"));
  labelPortNum->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Group Num："));
  pbIrregularPortConfig->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Construct"));
  displayGroupLabel->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Performance Settings"));
  pbMoreSettings->setText(QCoreApplication::translate("ReceiverConfigPageClass", "More Settings"));
  brightnessRateText->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Brightness Percent ："));
  brightnessPercentUnit->setText(QCoreApplication::translate("ReceiverConfigPageClass", "%"));
  minOEText->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Minimum OE ："));
  minOEUnit->setText(QCoreApplication::translate("ReceiverConfigPageClass", "ns"));
  boardInfoLabel->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Module Information"));
  labelBoardType->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Module Type ："));
  labelDirverIC->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Driver Chip ："));
  labelDirverClass->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Driver Class ："));
  labelMosIC->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Decoding ："));
  labelScanNum->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Scan Mode ："));
  labelBoardSize->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Module Size ："));
  labelBreakNum->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Breaks ："));
  labelDoubleClock->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Double-Clock ："));
  labelIsJump->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Exist Null ："));
  pbBoardInfos->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Details"));
  pbRGBExchange->setText(QCoreApplication::translate("ReceiverConfigPageClass", "RGB Swap"));
  historyFilesLabel->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "History Files"));
  descriptionTone->setText(QCoreApplication::translate("ReceiverConfigPageClass", "*"));
  descriptionMSG->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Double click to load file content."));
  pbSmartSetting->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Smart Settings"));
  pbSendConfig->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Send Config"));
  pbSynchronize->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Synchronization"));
  pbLoad->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Load"));
  pbLoadFormFile->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Load File"));
  pbSaveAsFile->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Save File"));
  pbSaveToUDisk->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Save U-Disk"));
  pbReadFromCard->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Read Back"));
  pbWriteIntoFlash->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Save"));
  pbSendToRAM->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Send"));
}
