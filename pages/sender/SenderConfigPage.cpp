/*
 * Builds the sending-card page from code and drives it: scans and upgrades go by signal to a work
 * object on its own thread, while resolution writes go straight to the core from the GUI thread
 * under the device gate. A button slot marks the job as running, disables the four job buttons and
 * emits the request; progress, errors and results come back as signals that update the dialog, the
 * labels and the table. The two record lists are shared with the work object by pointer, so the
 * page empties a list before a scan and reads it again when the finished signal arrives. The
 * running job guards that hand-over: a second job is refused until the first has ended. The
 * destructor waits for the thread before it frees what both sides use.
 */
#include "pages/sender/SenderConfigPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include "app/corelink/DeviceLink.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/DeviceGate.h"
#include "app/jobs/ProcessStateDlg.h"
#include "app/widgets/DialogSeam.h"
#include "app/widgets/FocusWheelGuard.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "pages/sender/SenderConfigPageUpgrade.h"
#include "pages/sender/SenderConfigPageWorkObj.h"

namespace {

struct FixedResolution {
  int width;
  int height;
};

// The order matters: entries are added to the combo box in this order, and the combo index is used
// to look up the size again when it is sent. Index 3, for example, is 1600 by 900.
constexpr FixedResolution kFixedResolutions[] = {
    {1920, 1200}, {1920, 1080}, {1680, 1050}, {1600, 900}, {1440, 900}, {1366, 768},
    {1280, 1024}, {1280, 800},  {1280, 768},  {1280, 720}, {1024, 768}, {800, 600},
};
// Selected when the page opens, and sent in place of an index that lies outside the table.
constexpr FixedResolution kDefaultResolution = {1920, 1080};
// Kept as text because the combo shows these strings, a card's rate is looked up among them, and
// the chosen one is turned back into a number when it is sent.
constexpr const char* kFrameRates[] = {"50", "60", "72", "75", "85", "100", "120"};
// Fixed resolutions always go out at this rate.
constexpr int kFixedRate = 60;
// Limits of both custom size boxes. A spin box clamps what code sets as well, so a card reporting
// a width of 200 would be shown as 256.
constexpr int kSpinMinimum = 256;
constexpr int kSpinMaximum = 4096;
constexpr int kRowHeight = 30;
// One width for each of the five receiver columns, in the order of the headers and of the cell
// texts.
constexpr int kColumnWidths[] = {40, 240, 80, 120, 100};
// No core or transport result is negative.
constexpr int kDeviceBusy = -1;
constexpr uchar kSendingCard0 = 0;

// This text is a lookup key as well as a label: the combo entries are made with it, and the
// default size and a card's size are found by comparing it. 1920 and 1080 give "1920*1080"; a
// different format in one place would make the match fail.
QString resolutionText(int width, int height) {
  return QStringLiteral("%1*%2").arg(width).arg(height);
}

// Every label of the form stands one row high.
constexpr form::Fixed kRow = {0, kRowHeight};

constexpr form::Fixed buttonSize(int width) { return {width, 26}; }

}  // namespace

SenderConfigPage::SenderConfigPage(QWidget* parent) : QWidget(parent) {
  stateDlg = new ProcessStateDlg(this);
  setupForm();
  // Start values are set before the signals below are connected, so choosing the default
  // resolution calls no slot and sends nothing to a card.
  initWidgets();
  // Created without a parent, because Qt refuses to move an object that has one to another thread.
  // The destructor therefore deletes it by hand.
  workObj = new SenderConfigPageWorkObj;
  workThread = new QThread;
  loadPageStyleSheet(this, QStringLiteral(":/style/main/page/senderConfig.qss"));

  // The scan signals carry these pointer types across threads, and a queued connection can only
  // store argument types that the meta-type system knows.
  qRegisterMetaType<Trans_Info_List*>();
  qRegisterMetaType<Rev_Info_List*>();
  connect(pbGetSender, &QPushButton::clicked, this, &SenderConfigPage::onGetSendersInfoButton);
  connect(pbGetReceivers, &QPushButton::clicked, this, &SenderConfigPage::onGetReceiversInfoButton);
  connect(cbCustomResolution, &QCheckBox::toggled, this, &SenderConfigPage::onUseCoustomBoxToggled);
  connect(pbSetAsFixedResolution, &QPushButton::clicked, this,
          &SenderConfigPage::onSetSenderEdidButton);
  connect(pbUpdateFlash, &QPushButton::clicked, this, &SenderConfigPage::onSenderFPGAUpdateButton);
  connect(pbUpgradeMcu, &QPushButton::clicked, this, &SenderConfigPage::onSenderMcuUpgrade);
  connect(cbbFixedResolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &SenderConfigPage::onResolutionIndexChanged);
  // These connections are made before the move to the thread, but an automatic connection picks
  // its mode when the signal is emitted. Requests are therefore queued to the work thread, and
  // reports are queued back to the GUI thread.
  connect(this, &SenderConfigPage::upgradeTransFirmware, workObj,
          &SenderConfigPageWorkObj::onUpgradeTransFirmware);
  connect(this, &SenderConfigPage::upgradeTransFpgaPrg, workObj,
          &SenderConfigPageWorkObj::onUpgradeTransFpgaPrg);
  connect(this, &SenderConfigPage::scanRevCards, workObj, &SenderConfigPageWorkObj::onScanRevCards);
  connect(this, &SenderConfigPage::scanTransCards, workObj,
          &SenderConfigPageWorkObj::onScanTransCards);
  connect(workObj, &SenderConfigPageWorkObj::stateWorkObj, this, &SenderConfigPage::onStateWorkObj);
  connect(workObj, &SenderConfigPageWorkObj::scanRevCardFinished, this,
          &SenderConfigPage::onScanRevCardFinished);
  connect(workObj, &SenderConfigPageWorkObj::scanTransCardFinished, this,
          &SenderConfigPage::onScanTransCardFinished);
  connect(stateDlg, &ProcessStateDlg::processCancel, this, &SenderConfigPage::onProcessCancel);
  workObj->moveToThread(workThread);
  workThread->start(QThread::InheritPriority);
}

SenderConfigPage::~SenderConfigPage() {
  // A job in progress runs to its end first: an upgrade cut off halfway
  // would leave the card with part of a program.
  workThread->quit();
  // quit() takes effect only once the running slot has returned to the event loop, so this blocks
  // until the job is over. Until then the job may still use the work object and append to the
  // lists, which is why all the deletes come after it.
  workThread->wait();
  delete workObj;
  delete workThread;
  clearRecords(transInfoList);
  clearRecords(revInfoList);
}

void SenderConfigPage::setupForm() {
  using form::make;
  setObjectName(QStringLiteral("SenderConfigPageClass"));
  resize(1165, 630);
  QVBoxLayout* outer = form::vbox(this, {20, 16, 20, 16}, 8);

  // A heading over each part, with the part's refresh button if it has one.
  const auto heading = [&](QLabel* title, QPushButton* refresh) {
    // The refresh button may be null, as it is for the resolution heading.
    title->setMinimumSize(200, 40);
    auto* row = new QHBoxLayout;
    form::fill(row, {title, form::Stretch{1}, refresh});
    outer->addLayout(row);
  };

  sendersInfoLabel = make<QLabel>(this, "sendersInfoLabel");
  pbGetSender = make<QPushButton>(this, "pbGetSender", buttonSize(85));
  heading(sendersInfoLabel, pbGetSender);
  sendersInfoFrame = make<QFrame>(this, "sendersInfoFrame");
  QGridLayout* info = form::grid(sendersInfoFrame, {15, 8, 15, 8});
  info->setHorizontalSpacing(12);
  info->setVerticalSpacing(4);
  labelSenderType = make<QLabel>(sendersInfoFrame, "labelSenderType", kRow);
  txtSenderType = make<QLabel>(sendersInfoFrame, "txtSenderType", kRow);
  labelFPGAType = make<QLabel>(sendersInfoFrame, "labelFPGAType", kRow);
  txtFPGAType = make<QLabel>(sendersInfoFrame, "txtFPGAType", kRow);
  labelMCUType = make<QLabel>(sendersInfoFrame, "labelMCUType", kRow);
  txtMCUType = make<QLabel>(sendersInfoFrame, "txtMCUType", kRow);
  pbUpdateFlash = make<QPushButton>(sendersInfoFrame, "pbUpdateFlash", buttonSize(110));
  pbUpgradeMcu = make<QPushButton>(sendersInfoFrame, "pbUpgradeMcu", buttonSize(110));
  labelDeviceLocation = make<QLabel>(sendersInfoFrame, "labelDeviceLocation", kRow);
  txtDeviceLocation = make<QLabel>(sendersInfoFrame, "txtDeviceLocation", kRow);
  labelDeviceLoading = make<QLabel>(sendersInfoFrame, "labelDeviceLoading", kRow);
  txtDeviceLoading = make<QLabel>(sendersInfoFrame, "txtDeviceLoading", kRow);
  form::gridRows(
      info, {
                {labelSenderType, txtSenderType, nullptr, labelDeviceLocation, txtDeviceLocation},
                {labelFPGAType, txtFPGAType, pbUpdateFlash, labelDeviceLoading, txtDeviceLoading},
                {labelMCUType, txtMCUType, pbUpgradeMcu},
            });
  // Spare width goes to the value labels, two parts to the right-hand pair for each part to the
  // left, so the captions and upgrade buttons keep their size.
  info->setColumnStretch(1, 1);
  info->setColumnStretch(4, 2);
  outer->addWidget(sendersInfoFrame);

  sendersInfoLabel_2 = make<QLabel>(this, "sendersInfoLabel_2");
  heading(sendersInfoLabel_2, nullptr);
  res_frame = make<QFrame>(this, "res_frame");
  QGridLayout* res = form::grid(res_frame, {15, 8, 15, 8});
  res->setHorizontalSpacing(12);
  labelFixedResolution = make<QLabel>(res_frame, "labelFixedResolution", kRow);
  cbbFixedResolution = make<QComboBox>(res_frame, "cbbFixedResolution");
  cbbFixedResolution->setMinimumWidth(140);
  labelHostResolution = make<QLabel>(res_frame, "labelHostResolution", kRow);
  txtHostResolution = make<QLabel>(res_frame, "txtHostResolution", kRow);
  cbCustomResolution = make<QCheckBox>(res_frame, "cbCustomResolution");
  sbCustomResolution_X = make<QSpinBox>(res_frame, "sbCustomResolution_X");
  labelResolutionFlag = make<QLabel>(res_frame, "labelResolutionFlag", kRow);
  sbCustomResolution_Y = make<QSpinBox>(res_frame, "sbCustomResolution_Y");
  labelFrameRate = make<QLabel>(res_frame, "labelFrameRate", kRow);
  cbbFrameRate = make<QComboBox>(res_frame, "cbbFrameRate");
  pbSetAsFixedResolution = make<QPushButton>(res_frame, "pbSetAsFixedResolution", buttonSize(70));
  form::gridRows(
      res, {
               {labelFixedResolution,
                {cbbFixedResolution, 3},
                nullptr,
                labelHostResolution,
                txtHostResolution},
               {cbCustomResolution, sbCustomResolution_X, labelResolutionFlag, sbCustomResolution_Y,
                nullptr, labelFrameRate, cbbFrameRate, pbSetAsFixedResolution},
           });
  // Column 4 is the gap between the two halves and column 8 lies past the last control, so spare
  // width turns into empty space instead of stretching the controls.
  res->setColumnStretch(4, 1);
  res->setColumnStretch(8, 2);
  outer->addWidget(res_frame);

  receiversInfoLabel = make<QLabel>(this, "receiversInfoLabel");
  pbGetReceivers = make<QPushButton>(this, "pbGetReceivers", buttonSize(85));
  heading(receiversInfoLabel, pbGetReceivers);
  tb_ReceiversInfoList = make<QTableWidget>(this, "tb_ReceiversInfoList");
  // The arrow keys walk the cells; Tab goes on to the next widget.
  tb_ReceiversInfoList->setTabKeyNavigation(false);
  outer->addWidget(tb_ReceiversInfoList, 1);
  // Sets the texts of the form's own widgets. The table headers are not among them, since their
  // items are first created in initWidgets().
  retranslateForm();
}

void SenderConfigPage::initWidgets() {
  for (const FixedResolution& r : kFixedResolutions)
    cbbFixedResolution->addItem(resolutionText(r.width, r.height));
  for (const char* rate : kFrameRates) cbbFrameRate->addItem(QLatin1String(rate));
  for (QSpinBox* spin : {sbCustomResolution_X, sbCustomResolution_Y})
    spin->setRange(kSpinMinimum, kSpinMaximum);
  cbbFrameRate->setCurrentText(QStringLiteral("60"));
  // On a combo box that is not editable this selects the entry with the same text, so the entries
  // must have been added before.
  cbbFixedResolution->setCurrentText(
      resolutionText(kDefaultResolution.width, kDefaultResolution.height));
  ignoreWheelUnlessFocused(cbbFixedResolution);
  cbCustomResolution->setChecked(false);
  // Called directly because the check box starts unchecked: setting it to false again changes
  // nothing and would emit no signal.
  setCustomEnabled(false);

  tb_ReceiversInfoList->setColumnCount(5);
  for (int column = 0; column < 5; ++column) {
    // The header items must exist before retranslateHeaders() runs, as it sets their text without
    // checking for null.
    tb_ReceiversInfoList->setHorizontalHeaderItem(column, new QTableWidgetItem);
    tb_ReceiversInfoList->setColumnWidth(column, kColumnWidths[column]);
  }
  tb_ReceiversInfoList->verticalHeader()->setHidden(true);
  tb_ReceiversInfoList->verticalHeader()->setDefaultSectionSize(kRowHeight);
  tb_ReceiversInfoList->horizontalHeader()->setFixedHeight(30);
  tb_ReceiversInfoList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  tb_ReceiversInfoList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tb_ReceiversInfoList->setSelectionBehavior(QAbstractItemView::SelectRows);
  retranslateHeaders();
  resetSenderInfo();
}

// The texts are looked up in the context "SenderConfigPageClass", whereas tr() in this class uses
// "SenderConfigPage". Changing these calls to tr(), or editing a source text including its
// full-width colon, would lose the existing translations.
void SenderConfigPage::retranslateForm() {
  setWindowTitle(QCoreApplication::translate("SenderConfigPageClass", "SenderConfigPage"));
  sendersInfoLabel->setText(
      QCoreApplication::translate("SenderConfigPageClass", "Sending Card Infos"));
  pbGetSender->setText(QCoreApplication::translate("SenderConfigPageClass", "Refresh"));
  labelSenderType->setText(
      QCoreApplication::translate("SenderConfigPageClass", "Device Type \uFF1A"));
  labelFPGAType->setText(
      QCoreApplication::translate("SenderConfigPageClass", "FPGA Version \uFF1A"));
  labelMCUType->setText(QCoreApplication::translate("SenderConfigPageClass", "MCU Version \uFF1A"));
  pbUpdateFlash->setText(QCoreApplication::translate("SenderConfigPageClass", "Upgrade FPGA"));
  pbUpgradeMcu->setText(QCoreApplication::translate("SenderConfigPageClass", "Upgrade MCU"));
  labelDeviceLocation->setText(
      QCoreApplication::translate("SenderConfigPageClass", "Location \uFF1A"));
  labelDeviceLoading->setText(
      QCoreApplication::translate("SenderConfigPageClass", "Loading Size \uFF1A"));
  sendersInfoLabel_2->setText(
      QCoreApplication::translate("SenderConfigPageClass", "Device Resolution"));
  labelFixedResolution->setText(
      QCoreApplication::translate("SenderConfigPageClass", "Resolution \uFF1A"));
  labelHostResolution->setText(
      QCoreApplication::translate("SenderConfigPageClass", "GPU Resolution \uFF1A"));
  cbCustomResolution->setText(QCoreApplication::translate("SenderConfigPageClass", "Customize"));
  labelResolutionFlag->setText(QStringLiteral("*"));
  labelFrameRate->setText(
      QCoreApplication::translate("SenderConfigPageClass", "Refresh Rate \uFF1A"));
  pbSetAsFixedResolution->setText(QCoreApplication::translate("SenderConfigPageClass", "Set"));
  receiversInfoLabel->setText(
      QCoreApplication::translate("SenderConfigPageClass", "Receiving Card Infos"));
  pbGetReceivers->setText(QCoreApplication::translate("SenderConfigPageClass", "Refresh"));
  // The form's own placeholders, until the next scan shows a card again.
  txtSenderType->setText(QStringLiteral("??"));
  txtFPGAType->setText(QStringLiteral("??"));
  txtMCUType->setText(QStringLiteral("??"));
  txtDeviceLocation->setText(QStringLiteral("0 , 0"));
  txtDeviceLoading->setText(QStringLiteral("0 * 0"));
}

// On a language change the texts are set anew, which also puts the card labels back to their
// placeholders although the list still holds the card. The event then goes on to QWidget, which
// does its own handling of it.
bool SenderConfigPage::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    retranslateForm();
    showHostResolution();
    retranslateHeaders();
  }
  return QWidget::event(event);
}

void SenderConfigPage::retranslateHeaders() {
  // QT_TR_NOOP only marks the words for the translation tools. The array keeps the source words
  // and tr() translates them at each call, so the headers can follow repeated language changes.
  static const char* const headers[] = {QT_TR_NOOP("Num"), QT_TR_NOOP("Device Type"),
                                        QT_TR_NOOP("Version"), QT_TR_NOOP("Sending"),
                                        QT_TR_NOOP("Port")};
  for (int column = 0; column < 5; ++column)
    tb_ReceiversInfoList->horizontalHeaderItem(column)->setText(tr(headers[column]));
}

// Reads the primary screen at each call, so a changed desktop resolution shows up with the next
// sending-card scan or language change.
void SenderConfigPage::showHostResolution() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  txtHostResolution->setText(QStringLiteral("%1 * %2").arg(screen.width()).arg(screen.height()));
}

// Resets the labels alone; the resolution controls keep their last values. Used at start-up, when
// a sending-card scan begins and when it has found nothing.
void SenderConfigPage::resetSenderInfo() {
  txtSenderType->setText(QStringLiteral("??"));
  txtFPGAType->setText(QStringLiteral("??"));
  txtMCUType->setText(QStringLiteral("??"));
  txtDeviceLocation->setText(QStringLiteral("0 , 0"));
  txtDeviceLoading->setText(QStringLiteral("0 * 0"));
  showHostResolution();
}

void SenderConfigPage::showSenderInfo() {
  if (transInfoList.isEmpty()) {
    resetSenderInfo();
    return;
  }
  // The page describes one card, the first in the list, however many were found.
  const Trans_Info& card = *transInfoList.first();
  // For an unnamed card this is the only label that changes: the others keep the placeholders set
  // when the scan began, and the resolution controls stay as they were.
  txtSenderType->setText(card.strType);
  // The wrapper's own word for a card that named nothing, never translated.
  if (card.strType.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0) return;
  showHostResolution();
  txtDeviceLocation->setText(QStringLiteral("%1 , %2").arg(card.nPosX).arg(card.nPosY));
  txtDeviceLoading->setText(QStringLiteral("%1 * %2").arg(card.nLoadWidth).arg(card.nLoadHeight));
  txtFPGAType->setText(QStringLiteral("v %1.%2").arg(card.uFpgaVerMajor).arg(card.uFpgaVerMinor));
  txtMCUType->setText(QStringLiteral("v %1.%2").arg(card.uMcuVerMajor).arg(card.uMcuVerMinor));

  // Showing what the card has must never write to it: both value widgets
  // are set with their signals blocked.
  const QSignalBlocker blockCustom(cbCustomResolution);
  const QSignalBlocker blockFixed(cbbFixedResolution);
  // The size alone decides which mode is shown. A card at 1920 by 1080 matches entry 1, so the
  // fixed list is selected and the custom box cleared; 1000 by 700 gives -1 and goes to the custom
  // controls.
  const int fixed = cbbFixedResolution->findText(resolutionText(card.nWidth, card.nHeight),
                                                 Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (fixed >= 0) {
    cbbFixedResolution->setCurrentIndex(fixed);
    cbCustomResolution->setChecked(false);
  } else {
    sbCustomResolution_X->setValue(card.nWidth);
    sbCustomResolution_Y->setValue(card.nHeight);
    // A rate that is not in the list gives -1, and the combo box then keeps its previous entry.
    const int rate = cbbFrameRate->findText(QString::number(card.nRefreshRate),
                                            Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (rate >= 0) cbbFrameRate->setCurrentIndex(rate);
    cbCustomResolution->setChecked(true);
  }
  // With its signals blocked, the check box did not run its slot, so the controls are switched to
  // the matching mode here.
  setCustomEnabled(cbCustomResolution->isChecked());
}

// Keeps the two modes exclusive: either the custom size, rate and Set button can be used, or the
// fixed list. The list type is spelled out because the widgets have different classes and no
// common type could be deduced.
void SenderConfigPage::setCustomEnabled(bool custom) {
  for (QWidget* w : std::initializer_list<QWidget*>{cbbFrameRate, sbCustomResolution_X,
                                                    sbCustomResolution_Y, pbSetAsFixedResolution})
    w->setEnabled(custom);
  cbbFixedResolution->setEnabled(!custom);
}

// Marks the device job as running and locks the buttons that start one. The resolution controls
// stay usable; their writes are held off by the device gate instead.
void SenderConfigPage::beginJob(Job job) {
  running = job;
  for (QPushButton* b : {pbGetSender, pbGetReceivers, pbUpdateFlash, pbUpgradeMcu})
    b->setEnabled(false);
}

void SenderConfigPage::endJob() {
  running = Job::None;
  for (QPushButton* b : {pbGetSender, pbGetReceivers, pbUpdateFlash, pbUpgradeMcu})
    b->setEnabled(true);
}

void SenderConfigPage::onGetSendersInfoButton() {
  // The slot is public, so it checks for itself instead of relying on the disabled button.
  // Clearing the list during a scan would delete records while the work thread may be appending to
  // it.
  if (running != Job::None) return;
  beginJob(Job::SendingScan);
  clearRecords(transInfoList);
  resetSenderInfo();
  // Passes the address of the page's own list. From here until the scan has ended the list belongs
  // to the work thread, and the page must not read or change it.
  emit scanTransCards(&transInfoList);
}

void SenderConfigPage::onGetReceiversInfoButton() {
  if (running != Job::None) return;
  beginJob(Job::ReceivingScan);
  clearRecords(revInfoList);
  // The old rows go together with their records, so the table stays empty while the scan runs and
  // also if it fails.
  tb_ReceiversInfoList->setRowCount(0);
  emit scanRevCards(&revInfoList);
}

void SenderConfigPage::onScanTransCardFinished() {
  endJob();
  showSenderInfo();
  QelMessageBox::showMessage(this, tr("Tips"),
                             tr("Found %1 sending card in total!").arg(transInfoList.size()),
                             QelMessageBox::Ok, QelMessageBox::Information);
  // Sent for a count of 0 too, so listeners also learn that no card is left.
  emit deviceChanged(transInfoList.size());
}

void SenderConfigPage::onScanRevCardFinished() {
  endJob();
  tb_ReceiversInfoList->setRowCount(revInfoList.size());
  for (int row = 0; row < revInfoList.size(); ++row) {
    const Rev_Info& card = *revInfoList.at(row);
    // The order must match the headers. Rows are numbered from 1, and the sending card and port
    // are shown as stored because the records already hold them plus one: card id 0 and port index
    // 1 appear as 1 and 2.
    const QString texts[] = {QString::number(row + 1), card.strType, card.strVersion,
                             QString::number(card.uSending), QString::number(card.uPort)};
    // The table takes ownership of each item and deletes it when the row is removed.
    for (int column = 0; column < 5; ++column)
      tb_ReceiversInfoList->setItem(row, column, new QTableWidgetItem(texts[column]));
    tb_ReceiversInfoList->setRowHeight(row, kRowHeight);
  }
  QelMessageBox::showMessage(this, tr("Tips"),
                             tr("Found %1 receiving card in total!").arg(revInfoList.size()),
                             QelMessageBox::Ok, QelMessageBox::Information);
}

// Takes every report of the work object and sorts it in a fixed order: an error first, then the
// end of the job, then the start of progress at 0 percent, then further progress. Each of the
// first three returns, so later branches can rely on the earlier ones not applying.
void SenderConfigPage::onStateWorkObj(bool bFinished, bool bCancel, int errCode, bool,
                                      QString strInfo, bool, double fPercent) {
  // A completed scan hands its list back with the finished signal that
  // follows; every other last report ends the job here.
  const bool scan = running == Job::SendingScan || running == Job::ReceivingScan;
  // A scan that ended without cancel or error stays marked as running until its finished slot.
  // Ending it here would enable the buttons while that signal is still queued, and a click in
  // between could clear the list before it is shown. A cancelled or failed scan and every upgrade
  // end at once.
  if (bFinished && !(scan && !bCancel && errCode == 0)) endJob();
  // Tested before the finished case, so a last report with an error shows the error text and not
  // the closing message. An empty text closes the dialog without a box.
  if (errCode != 0) {
    DeviceLink::instance().jobEnded(errCode);
    stateDlg->close();
    if (!strInfo.isEmpty()) {
      // The program's own refusal comes with its whole text.
      const QString told = errCode == upgrade::kTooLarge
                               ? strInfo
                               : QStringLiteral("%1%2%3").arg(strInfo, tr("\nError : "),
                                                              RyxCoreAPI::errorString(errCode));
      QelMessageBox::showMessage(this, tr("Error"), told, QelMessageBox::Ok, QelMessageBox::Error);
    }
    return;
  }
  if (bFinished) {
    stateDlg->close();
    if (strInfo.isEmpty()) return;
    // A cancel that left the flash changed is worth a warning.
    QelMessageBox::showMessage(this, tr("Tips"), strInfo, QelMessageBox::Ok,
                               bCancel ? QelMessageBox::Warning : QelMessageBox::Information);
    return;
  }
  // Exactly 0 marks the start of a stage: it sets the range to 0 to 100 and opens the dialog if it
  // is not yet visible. A later 0 just sets the open dialog back to the start.
  if (fPercent == 0) {
    stateDlg->setValue(0);
    stateDlg->setMinimum(0);
    stateDlg->setMaximum(100);
    stateDlg->setInfo(true, strInfo);
    // Opened without a loop of its own, so no report waits inside this one.
    if (!stateDlg->isVisible()) stateDlg->open();
    return;
  }
  // The cast cuts off the fraction, so 99.9 shows as 99 and the bar is full only at 100.
  stateDlg->setValue(static_cast<int>(fPercent));
  stateDlg->setInfo(true, strInfo);
}

// Called directly and so run on the GUI thread. A queued signal would wait in the work thread's
// event loop until the job had returned, too late to stop it; cancel() must therefore cope with
// being called while a job runs.
void SenderConfigPage::onProcessCancel() { workObj->cancel(); }

int SenderConfigPage::setCardResolution(int width, int height, int rate) {
  // The GUI thread never waits at the gate: a job holding it may be
  // waiting on this very thread.
  DeviceGate& gate = DeviceGate::instance();
  if (!gate.tryAcquire()) return kDeviceBusy;
  const int result =
      RyxCoreAPI::instance().transSetCardResolution(kSendingCard0, width, height, rate);
  // Released before returning, so the message boxes the callers open afterwards do not hold up
  // other device operations.
  gate.release();
  return result;
}

// Index 3 sends 1600 by 900 at 60. An index outside the table, such as the -1 of a combo box with
// no selection, sends the default 1920 by 1080 instead of reading past the array.
int SenderConfigPage::applyFixedResolution(int index) {
  const int count = static_cast<int>(std::size(kFixedResolutions));
  const FixedResolution r =
      index >= 0 && index < count ? kFixedResolutions[index] : kDefaultResolution;
  return setCardResolution(r.width, r.height, kFixedRate);
}

// Tells three outcomes apart by one number: -1 for a write that was not sent, 0 for success,
// anything else as a core error. This works because core results are not negative.
void SenderConfigPage::showSendOutcome(int result) {
  if (result == kDeviceBusy) {
    QelMessageBox::showMessage(
        this, tr("Tips"),
        tr("The device is busy with another operation, please try again when it has finished!"),
        QelMessageBox::Ok, QelMessageBox::Warning);
  } else if (result == 0) {
    QelMessageBox::showMessage(this, tr("Tips"), tr("Parameters sent successfully!"),
                               QelMessageBox::Ok, QelMessageBox::Information);
  } else {
    QelMessageBox::showMessage(this, tr("Error"),
                               QStringLiteral("%1%2").arg(tr("Parameters sent failed!\nError : "),
                                                          RyxCoreAPI::errorString(result)),
                               QelMessageBox::Ok, QelMessageBox::Error);
  }
}

void SenderConfigPage::onUseCoustomBoxToggled(bool check) {
  // Checking the box only unlocks the custom controls; nothing is sent until Set is clicked.
  // Unchecking sends the selected fixed resolution straight away.
  setCustomEnabled(check);
  if (check) return;
  // The outcome of this write is not shown, but a write that could not be
  // sent at all is.
  const int result = applyFixedResolution(cbbFixedResolution->currentIndex());
  if (result == kDeviceBusy) showSendOutcome(result);
}

void SenderConfigPage::onResolutionIndexChanged(int index) {
  // Only the user's own pick goes to the card, never an entry set by code.
  if (!cbbFixedResolution->hasFocus()) return;
  showSendOutcome(applyFixedResolution(index));
}

void SenderConfigPage::onSetSenderEdidButton() {
  // The text is one of the listed rates, so the conversion succeeds, and the spin boxes keep both
  // sizes between 256 and 4096.
  const int rate = cbbFrameRate->currentText().toInt();
  showSendOutcome(
      setCardResolution(sbCustomResolution_X->value(), sbCustomResolution_Y->value(), rate));
}

bool SenderConfigPage::deviceConnected() {
  const int refused = DeviceLink::checkBeforeJob("upgrade");
  if (refused == 0) return true;
  QelMessageBox::showMessage(this, tr("Error"), RyxCoreAPI::errorString(refused), QelMessageBox::Ok,
                             QelMessageBox::Error);
  return false;
}

QString SenderConfigPage::askForProgram(const QString& question) {
  // The full path is returned, but the question shows only the file name, put in place of its %1.
  // Cancelling the file dialog skips the question.
  const QString path = DialogSeam::openFileName(this, tr("Open program file"), QString(),
                                                qtFileFilter(tr("Program file(*.bin)|*.bin")));
  if (path.isEmpty()) return {};
  const int answer =
      QelMessageBox::showMessage(this, tr("Question"), question.arg(QFileInfo(path).fileName()),
                                 QelMessageBox::YesNo, QelMessageBox::Question);
  return answer == QelMessageBox::ResultYes ? path : QString();
}

void SenderConfigPage::onSenderFPGAUpdateButton() {
  // The running job is tested first, so the device is not checked while a job is using it, and a
  // missing device is reported before the user has to pick a file.
  if (running != Job::None || !deviceConnected()) return;
  const QString path =
      askForProgram(tr("Are you sure you want to upgrade FPGA using the program file %1 ?"));
  if (path.isEmpty()) return;
  // Comes after the last early return. From here on the buttons are enabled again only by the work
  // object's last report, so leaving the slot between this line and the signal would lock them for
  // good.
  beginJob(Job::Upgrade);
  emit upgradeTransFpgaPrg(kSendingCard0, path);
}

void SenderConfigPage::onSenderMcuUpgrade() {
  if (running != Job::None || !deviceConnected()) return;
  const QString path =
      askForProgram(tr("Are you sure you want to upgrade MCU using the program file %1 ?"));
  if (path.isEmpty()) return;
  beginJob(Job::Upgrade);
  // Both upgrade signals take the same arguments, so the compiler would not notice if they were
  // swapped and an MCU program went to the FPGA upgrade.
  emit upgradeTransFirmware(kSendingCard0, path);
}
