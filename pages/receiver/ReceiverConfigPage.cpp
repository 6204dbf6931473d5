/*
 * Lets the user view and edit the receiving-card records that ReceiverConfigService holds, and
 * starts the commands that send, store, read and export them. Records reach the widgets through
 * reloadFromService, and widget values go back through collectPanelValues, which has to run before
 * a command that should carry what the page shows. Device work runs inside a SendableRing, whose
 * result decides whether the parameter file is saved or the widgets reloaded. Two members link the
 * commands: paramsLoaded tells the next Send to pass the port-table flag, and sendOptions keeps
 * the last target for the export.
 */
#include "pages/receiver/ReceiverConfigPage.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/UserMessages.h"
#include "app/jobs/SendableRing.h"
#include "app/settings/AppSettings.h"
#include "app/settings/ChipNames.h"
#include "app/settings/CommonService.h"
#include "app/widgets/ComboBinding.h"
#include "app/widgets/DialogSeam.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "chips/ChipTableDispatch.h"
#include "chips/RegisterEditorDispatch.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipPanel.h"
#include "pages/receiver/CabinetRules.h"
#include "pages/receiver/HistoryPathDelegate.h"
#include "pages/receiver/ModuleTexts.h"
#include "pages/receiver/dialogs/MoreSettingsDialog.h"
#include "pages/receiver/dialogs/PortExchangeDialog.h"
#include "pages/receiver/dialogs/RGBExchangeDialog.h"
#include "pages/receiver/dialogs/RevParamConfTypeDialog.h"
#include "pages/receiver/dialogs/SignalExchangeDialog.h"
#include "pages/shared/CommandStreamRecorder.h"
#include "pages/shared/IrregularBoxDialog.h"
#include "pages/shared/ReadCardDialog.h"
#include "tools/BoardInfosDialog.h"
#include "tools/QEL7720_AdvancedSettings.h"
#include "tools/QEL7720_UpdateFlash.h"
#include "wizard/SmartSettingDialog.h"

namespace {

const char* const kStyleSheet = ":/style/main/page/receiverConfig.qss";

// The position is the split count less one, so "3 Split" at index 2 is stored as 3. Both
// initWidgets and retranslate walk the list by position; reordering it would change the meaning of
// stored records.
const char* const kSplitModes[] = {
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "No Split"),
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "2 Split"),
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "3 Split"),
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "4 Split"),
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "5 Split"),
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "6 Split"),
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "7 Split"),
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "8 Split"),
};

// The position itself is stored as connDir, so new directions can only go at the end without
// changing existing records.
const char* const kConnectDirections[] = {
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "Left To Right"),
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "Right To Left"),
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "Top To Bottom"),
    QT_TRANSLATE_NOOP("ReceiverConfigPage", "Bottom To Top"),
};

// The form's spin-box ranges, narrower than the records' 16-bit fields.
constexpr int kMaxBoxWidth = 1024;
constexpr int kMaxBoxHeight = 4096;

// The selector names one widget, so the border does not spread to the widgets inside the frame.
// The name must equal that widget's objectName.
QString boxFrameStyle(const char* name, bool selected) {
  return QStringLiteral(
             "QWidget#%1 {\nborder-width: 1px;\nborder-radius: 6px;\nborder-style: "
             "solid;\n%2\n}")
      .arg(QLatin1String(name), selected ? QStringLiteral("border-color: #0000FF;")
                                         : QStringLiteral("border-color: #D8D8D8;"));
}

}  // namespace

// The order of the body matters. setupForm makes the widgets that chipHost and initWidgets use,
// the file is loaded before the records are shown, and the combo boxes get their items before
// reloadFromService selects among them. Signals are connected last, so that filling the form for
// the first time runs none of the page's slots.
ReceiverConfigPage::ReceiverConfigPage(int editionCode, QWidget* parent)
    : QWidget(parent),
      editionCode(editionCode),
      configService(std::make_unique<ReceiverConfigService>()),
      sendTargetPrompt([](QWidget* parent, bool showReset) -> std::optional<SendTarget> {
        RevParamConfTypeDialog dialog(showReset, parent);
        // An empty result means the user cancelled, which callers must keep apart from a default
        // SendTarget.
        if (DialogSeam::exec(dialog) != QDialog::Accepted) return std::nullopt;
        SendTarget target;
        bool reset = false;
        QList<int> cards;
        dialog.sendTarget(&target.sendType, &target.selector, &target.displayIndex, &reset, &cards);
        target.resetCoordinates = reset ? 1 : 0;
        target.cards.assign(cards.begin(), cards.end());
        return target;
      }),
      smartSettingOpener([editionCode](QWidget* parent) {
        SmartSettingDialog dialog(parent, editionCode);
        return DialogSeam::exec(dialog);
      }) {
  chipDispatch = std::make_unique<ChipTableDispatch>();
  setupForm();
  chipHost = {configService.get(), displayPageList};
  txtPortNum->setText(QStringLiteral("32"));
  brightnessPercentValue->setText(QStringLiteral("100"));
  minOEValue->setText(QStringLiteral("70"));
  retranslateForm();
  loadPageStyleSheet(this, QLatin1String(kStyleSheet));
  configService->loadDispParamFile(CommonService::receiverParamFilePath());
  initWidgets();
  reloadFromService();
  connectSignals();
}

// The widgets are children of the page and are deleted only after this body, so their values can
// still be collected here. The file written is the one the constructor loads, which carries the
// settings over to the next page.
ReceiverConfigPage::~ReceiverConfigPage() {
  collectPanelValues();
  configService->saveDispParamFile(CommonService::receiverParamFilePath());
}

// A null dispatch is allowed, since each use tests for it. The new one is not asked to show
// anything until the next call that goes through the dispatch.
void ReceiverConfigPage::setChipPanelDispatch(std::unique_ptr<ChipPanelDispatch> dispatch) {
  chipDispatch = std::move(dispatch);
}

// The prompt must be callable: askSendTarget invokes it untested, and an empty std::function
// throws.
void ReceiverConfigPage::setSendTargetPrompt(SendTargetPrompt prompt) {
  sendTargetPrompt = std::move(prompt);
}

// As with the send prompt, an empty function would throw when the button is clicked. The page goes
// on only if the opener returns QDialog::Accepted.
void ReceiverConfigPage::setSmartSettingOpener(SmartSettingOpener opener) {
  smartSettingOpener = std::move(opener);
}

// Meant for a single run, because the combo items are appended: a second run would list each split
// and direction twice.
void ReceiverConfigPage::initWidgets() {
  // A minimum of 1 keeps zero and negative sides out of what collectPanelValues stores.
  spbBoxWidth->setMinimum(1);
  spbBoxHeight->setMinimum(1);
  for (const char* text : kConnectDirections) cbbConnectDirections->addItem(tr(text));
  cbbConnectDirections->setMinimumContentsLength(4);
  for (const char* text : kSplitModes) cbbSplitModes->addItem(tr(text));
  cbbSplitModes->setMinimumContentsLength(3);

  tableWidget->setColumnCount(1);
  tableWidget->setHorizontalHeaderLabels({tr("File Path")});
  tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
  tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
  tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableWidget->verticalHeader()->setVisible(true);
  tableWidget->verticalHeader()->setFixedWidth(30);
  // The column fills the table and a long path loses the middle of its
  // folder, so that the file name stays whole in sight, with or without a
  // scroll bar; the whole path is the row's tooltip.
  tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // A view does not take ownership of its delegate, so the table is given as its parent to have it
  // deleted along with the table.
  tableWidget->setItemDelegateForColumn(0, new HistoryPathDelegate(tableWidget));
  tableWidget->setWordWrap(false);
  tableWidget->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  tableWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  tableWidget->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  tableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  tableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  // Radio buttons exclude each other by themselves only under a common parent. The group makes the
  // pair exclusive wherever the form places them.
  boxTypeGroup = new QButtonGroup(this);
  boxTypeGroup->setExclusive(true);
  boxTypeGroup->addButton(rb_InerraticBox);
  boxTypeGroup->addButton(rb_IrregularBox);

  // The menu has no parent: pageMenu owns it, as setMenu does not take ownership. For the same
  // reason it inherits no style from the page and gets the sheet by a call of its own. The actions
  // belong to the page, so they outlive being taken out of the menu.
  pageMenu = std::make_unique<QMenu>();
  signalSwapAction = new QAction(tr("Signal Swap"), this);
  additionalAction = new QAction(tr("Additonal Fun"), this);
  driverRegisterAction = new QAction(tr("Driver Parameters"), this);
  mosRegisterAction = new QAction(tr("Decoding Parameters"), this);
  // The two register actions are left out here; showChipPanel adds them when the current chip or
  // decoder has an editor.
  pageMenu->addAction(signalSwapAction);
  pageMenu->addAction(additionalAction);
  pbMoreSettings->setMenu(pageMenu.get());
  loadStyleSheet(pageMenu.get(), QLatin1String(kStyleSheet));

  pbSendConfig->hide();
  pbLoad->hide();
  pbSaveToUDisk->setVisible(editionCode == 6);
}

// Must run once only, since a repeated connect would make each slot run twice per signal.
void ReceiverConfigPage::connectSignals() {
  connect(rb_InerraticBox, &QRadioButton::toggled, this,
          &ReceiverConfigPage::onInerraticBoxChecked);
  connect(rb_IrregularBox, &QRadioButton::toggled, this,
          &ReceiverConfigPage::onIrregularBoxChecked);
  connect(tableWidget, &QTableWidget::cellDoubleClicked, this,
          &ReceiverConfigPage::onHistoryDoubleClicked);
  connect(spbBoxWidth, qOverload<int>(&QSpinBox::valueChanged), this,
          &ReceiverConfigPage::onBoxSizeChanged);
  connect(spbBoxHeight, qOverload<int>(&QSpinBox::valueChanged), this,
          &ReceiverConfigPage::onBoxSizeChanged);
  connect(cbbSplitModes, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &ReceiverConfigPage::onSplitIndexChanged);
  // All the slots share one signature, so a table of button and member pointer does for the whole
  // row of plain clicks.
  const struct {
    QPushButton* button;
    void (ReceiverConfigPage::*slot)();
  } buttons[] = {
      {pbPortExchange, &ReceiverConfigPage::onPortExchangeClicked},
      {pbSynchronize, &ReceiverConfigPage::onSynchronizeClicked},
      {pbSmartSetting, &ReceiverConfigPage::onSmartSettingClicked},
      {pbLoadFormFile, &ReceiverConfigPage::onLoadFromFileClicked},
      {pbReadFromCard, &ReceiverConfigPage::onReadFromCardClicked},
      {pbSaveAsFile, &ReceiverConfigPage::onSaveAsFileClicked},
      {pbWriteIntoFlash, &ReceiverConfigPage::onWriteIntoFlashClicked},
      {pbSendToRAM, &ReceiverConfigPage::onSendToRAMClicked},
      {pbSaveToUDisk, &ReceiverConfigPage::onSaveCmdDataToUDiskClicked},
      {pbBoardInfos, &ReceiverConfigPage::onBoardInfosClicked},
      {pbRGBExchange, &ReceiverConfigPage::onRGBExchangeClicked},
      {pbIrregularPortConfig, &ReceiverConfigPage::onShowIrregularPortInfos},
  };
  for (const auto& b : buttons) connect(b.button, &QPushButton::clicked, this, b.slot);
  connect(signalSwapAction, &QAction::triggered, this, &ReceiverConfigPage::onSignalExchangeAction);
  connect(additionalAction, &QAction::triggered, this, &ReceiverConfigPage::onMoreSettingAction);
  connect(driverRegisterAction, &QAction::triggered, this,
          &ReceiverConfigPage::onDriverRegisterSettingAction);
  connect(mosRegisterAction, &QAction::triggered, this,
          &ReceiverConfigPage::onMosRegisterSettingAction);
  // The stack may hold pages that are no ChipPanel, and the cast skips those. The panels found now
  // are the ones connected; one added to the stack later would need its own connection to reach
  // onDispParamChanged.
  for (int index = 0; index < displayPageList->count(); ++index) {
    if (auto* panel = qobject_cast<ChipPanel*>(displayPageList->widget(index)))
      connect(panel, &ChipPanel::paramChanged, this, &ReceiverConfigPage::onDispParamChanged);
  }
}

bool ReceiverConfigPage::event(QEvent* event) {
  // A language change can arrive while the form is still being built; the null test keeps
  // retranslate from using widgets that do not exist yet.
  if (event->type() == QEvent::LanguageChange && tableWidget) retranslate();
  const bool handled = QWidget::event(event);
  // The chip panels fit their captions once the events of the moment are
  // through (the polish before a showing, or the language change that has
  // reached them by now); those behind the shown one are laid out after.
  if (event->type() == QEvent::Show || event->type() == QEvent::LanguageChange)
    QMetaObject::invokeMethod(
        this, [this] { layOutHiddenPanels(); }, Qt::QueuedConnection);
  return handled;
}

// The reload renews the read-outs whose words come from module_texts. Combo items are renamed in
// place, because clearing and refilling them would lose the selection and emit index changes that
// look like edits.
void ReceiverConfigPage::retranslate() {
  retranslateForm();
  reloadFromService();
  for (int i = 0; i < cbbSplitModes->count(); ++i)
    cbbSplitModes->setItemText(i, tr(kSplitModes[i]));
  for (int i = 0; i < cbbConnectDirections->count(); ++i)
    cbbConnectDirections->setItemText(i, tr(kConnectDirections[i]));
  tableWidget->setHorizontalHeaderLabels({tr("File Path")});
  signalSwapAction->setText(tr("Signal Swap"));
  additionalAction->setText(tr("Additonal Fun"));
  driverRegisterAction->setText(tr("Driver Parameters"));
  mosRegisterAction->setText(tr("Decoding Parameters"));
}

// ---- Records and widgets ----

int ReceiverConfigPage::storedSplitIndex() const {
  // The cast to int comes before the subtraction, so a stored 0 gives -1, no item, instead of a
  // huge unsigned index. Adding one back restores the 0, which the width check reports as an
  // invalid split number.
  return static_cast<int>(configService->dispParam()->portBreakNum) - 1;
}

// Goes from the records to the widgets, in an order later steps rely on: the boxes and the chip
// panel come before updateLimitLabels, which reads the box values and asks whether the minimum OE
// field is shown.
void ReceiverConfigPage::reloadFromService() {
  const StructBoardParam& board = *configService->boardParam();
  const StructDispParam& disp = *configService->dispParam();
  showModuleInfo();
  {
    // Values the page puts into its own boxes run no check and collect
    // nothing: the records are being read, not written.
    const QSignalBlocker width(spbBoxWidth);
    const QSignalBlocker height(spbBoxHeight);
    const QSignalBlocker split(cbbSplitModes);
    spbBoxWidth->setValue(disp.nCardWidth);
    spbBoxHeight->setValue(disp.nCardHeight);
    showComboValue(cbbConnectDirections, ComboEncoding::ItemIndex, board.connDir);
    showComboValue(cbbSplitModes, ComboEncoding::ItemIndex, storedSplitIndex());
  }
  txtPortNum->setText(QString::number(disp.nPortCntOfIrregular));
  // Taken into a local first, because the radio slots below write bIrregular themselves.
  const bool irregularBox = disp.bIrregular != 0;
  if (irregularBox)
    rb_IrregularBox->setChecked(true);
  else
    rb_InerraticBox->setChecked(true);
  // setChecked emits nothing when the button already has that state, and during construction no
  // slot is connected yet. Calling both handlers directly brings the frames and enabled states in
  // line in those cases too.
  onInerraticBoxChecked(!irregularBox);
  onIrregularBoxChecked(irregularBox);
  showChipPanel();
  updateLimitLabels();
  fillHistoryTable();
}

// Goes from the widgets to the records and leaves the device and the files alone. The choice
// between regular and irregular box is not gathered here, as the radio handlers store it at once.
void ReceiverConfigPage::collectPanelValues() {
  StructBoardParam& board = *configService->boardParam();
  StructDispParam& disp = *configService->dispParam();
  board.connDir = static_cast<uint8_t>(
      comboValue(cbbConnectDirections, ComboEncoding::ItemIndex, board.connDir));
  disp.nCardWidth = static_cast<int16_t>(spbBoxWidth->value());
  disp.nCardHeight = static_cast<int16_t>(spbBoxHeight->value());
  // The record counts from 1 and the combo box from 0: "No Split" is index 0 and is stored as 1.
  disp.portBreakNum = static_cast<uint16_t>(
      comboValue(cbbSplitModes, ComboEncoding::ItemIndex, storedSplitIndex()) + 1);
  applyChipPanel();
}

// ---- Chip panel and register editors ----

void ReceiverConfigPage::showChipPanel() {
  if (chipDispatch) chipDispatch->showChipPanel(chipHost);
  // The minimum OE trio is shown only for chips whose table row asks for it. updateLimitLabels
  // later goes by this visibility when it decides whether to write the value.
  const bool minimumOE = chip_dispatch::chipRow(configService->boardParam()->icType).minimumOE;
  for (QLabel* label : {minOEText, minOEValue, minOEUnit}) label->setVisible(minimumOE);
  // Adding an action the menu holds moves it to the end, which keeps the
  // editors' entries after the page's own two in this order.
  for (auto [action, offered] :
       {std::pair{driverRegisterAction, hasDriverRegisterDialog(configService.get())},
        std::pair{mosRegisterAction, hasDecoderRegisterDialog(configService.get())}}) {
    // removeAction only takes the entry out of the menu. The action stays alive with its
    // connection and can be added again for another chip.
    if (offered)
      pageMenu->addAction(action);
    else
      pageMenu->removeAction(action);
  }
}

void ReceiverConfigPage::applyChipPanel() {
  if (chipDispatch) chipDispatch->applyChipPanel(chipHost);
}

void ReceiverConfigPage::reloadChipPanel() {
  if (chipDispatch) chipDispatch->reloadChipPanel(chipHost);
}

// Collecting comes first, since the limits and the derived values are worked out from the records,
// not from the widgets.
void ReceiverConfigPage::onDispParamChanged() {
  collectPanelValues();
  updateLimitLabels();
  if (chipDispatch) chipDispatch->updateDerivedValues(chipHost);
}

void ReceiverConfigPage::onRegisterEditorApplied() {
  // The panel has to take up the editor's values before onDispParamChanged collects. In the other
  // order the panel's older values would be applied over the ones just edited.
  reloadChipPanel();
  onDispParamChanged();
}

void ReceiverConfigPage::onDriverRegisterSettingAction() {
  // The editor answers the page only when it runs over the page's window,
  // as in the main window; a page standing alone lets it run unanswered.
  QWidget* window = findTopLevelWindow(this);
  std::function<void()> applied;
  if (window) applied = [this] { onRegisterEditorApplied(); };
  if (createDriverRegisterDialog(window, configService.get(), applied)) reloadChipPanel();
}

void ReceiverConfigPage::onMosRegisterSettingAction() {
  // The decoder editor gets no callback, so the panel is reloaded once, after the call reports a
  // change by returning true.
  if (createDecoderRegisterDialog(findTopLevelWindow(this), configService.get())) reloadChipPanel();
}

void ReceiverConfigPage::showModuleInfo() {
  using namespace module_texts;
  const StructBoardParam& board = *configService->boardParam();
  txtBoardType->setText(moduleTypeText(board.uDataType));
  txtDirverIC->setText(CommonService::chipName(board.icType));
  txtDriverClass->setText(CommonService::chipClass(board.icType));
  txtMosIC->setText(CommonService::decoderName(board.mosType));
  txtScanNum->setText(scanModeText(board.scanNum));
  txtBoardSize->setText(moduleSizeText(board.width, board.scanNum, board.breakNum));
  txtBreakNum->setText(QString::number(board.breakNum));
  txtDoubleClock->setText(yesNoText(board.bDoubleClk != 0));
  txtIsJump->setText(yesNoText(board.bJump != 0));
}

// Asks the service for the limits of the records as they stand, so edits must have been collected
// before the call. The label texts written here are also the input of the two checks at the end,
// which is why those come last.
void ReceiverConfigPage::updateLimitLabels() {
  int32_t maxWidth = 0;
  int32_t maxHeight = 0;
  float ratio = 0;
  int32_t minOE = 0;
  configService->getDispLimits(&maxWidth, &maxHeight, &ratio, &minOE);
  const int degree = configService->dispParam()->nDegree;
  const bool turned = degree == 90 || degree == 270;
  // The labels show the limits as they apply to the turned cabinet: maxima of 512 by 256 appear as
  // 256 wide and 512 high at 90 or 270 degrees.
  labelMaxWidthValue->setText(QString::number(turned ? maxHeight : maxWidth));
  labelMaxHeightValue->setText(QString::number(turned ? maxWidth : maxHeight));
  brightnessPercentValue->setText(module_texts::brightnessPercentText(ratio));
  // isVisibleTo ignores whether the page itself is on screen. isVisible would be false throughout
  // construction and the value would not be filled in.
  if (minOEValue->isVisibleTo(this)) minOEValue->setText(QString::number(minOE));
  checkBoxWidth();
  checkBoxHeight();
}

// Takes the limit from the label, where it is already swapped for a turned cabinet, and the split
// from the combo box, so a choice not yet collected counts. The verdict colours both labels and
// becomes their tooltip.
bool ReceiverConfigPage::checkBoxWidth() {
  const int split = comboValue(cbbSplitModes, ComboEncoding::ItemIndex, storedSplitIndex()) + 1;
  const cabinet::RuleVerdict verdict =
      cabinet::checkBoxWidth(spbBoxWidth->value(), labelMaxWidthValue->text().toInt(), split,
                             configService->boardParam()->width);
  const QString style = cabinet::limitStyleSheet(verdict.holds);
  for (QLabel* label : {lableMinWidthFlag, labelMaxWidthValue}) {
    label->setToolTip(verdict.tip);
    label->setStyleSheet(style);
  }
  return verdict.holds;
}

bool ReceiverConfigPage::checkBoxHeight() {
  const StructBoardParam& board = *configService->boardParam();
  // The module height is scans times breaks: 16 scans and 2 breaks make 32, so a height of 96
  // passes and 100 fails.
  const cabinet::RuleVerdict verdict =
      cabinet::checkBoxHeight(spbBoxHeight->value(), labelMaxHeightValue->text().toInt(),
                              int(board.scanNum) * int(board.breakNum));
  const QString style = cabinet::limitStyleSheet(verdict.holds);
  for (QLabel* label : {lableMinHeightFlag, labelMaxHeightValue}) {
    label->setToolTip(verdict.tip);
    label->setStyleSheet(style);
  }
  return verdict.holds;
}

// Holds back a command only when a side is over its maximum. A width that does not divide by the
// split or the module turns the labels red but does not fail here. The maxima go in unswapped,
// because the cabinet function does the swap for 90 and 270 degrees itself.
bool ReceiverConfigPage::checkLoadLimits() {
  int32_t maxWidth = 0;
  int32_t maxHeight = 0;
  float ratio = 0;
  int32_t minOE = 0;
  configService->getDispLimits(&maxWidth, &maxHeight, &ratio, &minOE);
  return cabinet::checkLoadLimits(spbBoxWidth->value(), spbBoxHeight->value(), maxWidth, maxHeight,
                                  configService->dispParam()->nDegree);
}

// Used wherever a whole new set of records has come in. A spin box clamps what it is given, so a
// record width of 2048 would show as 1024; the user is told, because the next collect stores the
// shown value in place of the loaded one.
void ReceiverConfigPage::reloadLoadedRecords() {
  reloadFromService();
  // The reload only displays the size fields, so the record still holds the loaded numbers and can
  // be compared with the range.
  const StructDispParam& disp = *configService->dispParam();
  if (disp.nCardWidth >= 1 && disp.nCardWidth <= kMaxBoxWidth && disp.nCardHeight >= 1 &&
      disp.nCardHeight <= kMaxBoxHeight)
    return;
  QelMessageBox::showMessage(
      findTopLevelWindow(this), tr("Tips"),
      tr("The cabinet size %1 x %2 in the loaded parameters is outside what the page accepts; it "
         "is shown as %3 x %4 and will be sent as shown.")
          .arg(disp.nCardWidth)
          .arg(disp.nCardHeight)
          .arg(spbBoxWidth->value())
          .arg(spbBoxHeight->value()),
      QelMessageBox::Ok, QelMessageBox::Information);
}

// ---- Cabinet widgets ----

void ReceiverConfigPage::onInerraticBoxChecked(bool checked) {
  // The name passed must match the frame's objectName, as the style selects by it.
  inerraticBoxInfo->setStyleSheet(boxFrameStyle("inerraticBoxInfo", checked));
  for (QWidget* widget :
       {static_cast<QWidget*>(spbBoxWidth), static_cast<QWidget*>(spbBoxHeight),
        static_cast<QWidget*>(cbbSplitModes), static_cast<QWidget*>(cbbConnectDirections),
        static_cast<QWidget*>(pbPortExchange)})
    widget->setEnabled(checked);
  // Stored at once, without waiting for collectPanelValues. When the selection moves, both radio
  // handlers run and write the same value, so their order does not matter.
  configService->dispParam()->bIrregular = checked ? 0 : 1;
}

void ReceiverConfigPage::onIrregularBoxChecked(bool checked) {
  irregularBoxInfo->setStyleSheet(boxFrameStyle("irregularBoxInfo", checked));
  pbIrregularPortConfig->setEnabled(checked);
  // Gives the same state as the regular-box handler does, so the button ends up right whichever of
  // the two runs last.
  pbPortExchange->setEnabled(!checked);
  configService->dispParam()->bIrregular = checked ? 1 : 0;
}

void ReceiverConfigPage::onBoxSizeChanged(int) {
  // Only the box being typed in is judged again. The value stays in the widget until something
  // collects it, so the limits themselves are not recomputed here.
  if (spbBoxWidth->hasFocus()) checkBoxWidth();
  if (spbBoxHeight->hasFocus()) checkBoxHeight();
}

void ReceiverConfigPage::onSplitIndexChanged(int) {
  // Without focus the change came from code, not from the user, and collecting then could store
  // values from a form that is only partly filled.
  if (!cbbSplitModes->hasFocus()) return;
  // The split is stored before the limits are asked for, because the service works from the
  // records.
  collectPanelValues();
  updateLimitLabels();
}

// ---- Device commands ----

void ReceiverConfigPage::showLimitMessage() {
  QelMessageBox::showMessage(findTopLevelWindow(this), tr("Tips"),
                             tr("Loading size exceeds the limit, please modify before proceeding!"),
                             QelMessageBox::Ok, QelMessageBox::Information);
}

// Work modes 2 and 3 ask the user for a target; in other modes the default target is returned
// without a question. Empty means cancelled, and callers stop there.
std::optional<SendTarget> ReceiverConfigPage::askSendTarget(bool showReset) {
  const int workMode = AppSettings::instance().data().WorkMode;
  if (workMode != 2 && workMode != 3) return SendTarget{};
  return sendTargetPrompt(findTopLevelWindow(this), showReset);
}

// Checks and questions come before collectPanelValues, so a refused or cancelled send leaves the
// records as they were.
void ReceiverConfigPage::onSendToRAMClicked() {
  if (!checkLoadLimits()) {
    showLimitMessage();
    return;
  }
  const std::optional<SendTarget> target = askSendTarget(true);
  if (!target) return;
  collectPanelValues();
  // Kept beyond this call: the export to a USB drive is addressed to the target stored here.
  sendOptions = *target;
  ReceiverConfigService& s = *configService;
  int result = SendableRing::kNoResult;
  {
    // The inner block ends the ring's life before a message box opens, so the two are not on
    // screen together.
    SendableRing ring(findTopLevelWindow(this));
    // Tells the service that the port tables changed since the last successful Send, for example
    // by a file load.
    const uint8_t portTableFlag = paramsLoaded ? 1 : 0;
    const SendTarget& to = sendOptions;
    // The task holds references to the service and to sendOptions. Both belong to the page, so
    // they outlive the local ring; the local target is not captured.
    if (ring.start([&s, &to, portTableFlag](const SendableRing::Progress& progress) {
          return s.send(to, progress, portTableFlag);
        }))
      ring.exec();
    result = ring.result();
  }
  if (result != 0) {
    QelMessageBox::showMessage(parentWidget(), tr("Error"),
                               failureText(tr("Parameters sending failed!\nError: "), result),
                               QelMessageBox::Ok, QelMessageBox::Error);
    return;
  }
  // Cleared only after success, so that trying again after a failed send still passes the flag.
  paramsLoaded = false;
  s.saveDispParamFile(CommonService::receiverParamFilePath());
  emit paramsSentOrSaved();
}

void ReceiverConfigPage::onWriteIntoFlashClicked() {
  if (!checkLoadLimits()) {
    showLimitMessage();
    return;
  }
  // Asked before anything is collected: answering no leaves the records and the flash unchanged.
  if (QelMessageBox::showMessage(
          this, tr("Question"), tr("Do you really want to save the configurations into flash?"),
          QelMessageBox::YesNo, QelMessageBox::Question) != QelMessageBox::ResultYes)
    return;
  collectPanelValues();
  int result = SendableRing::kNoResult;
  {
    SendableRing ring(findTopLevelWindow(this));
    ReceiverConfigService& s = *configService;
    // Takes no target, unlike the send to RAM, so the user is not asked for one in any work mode.
    // exec runs only if the task started, while the result is read either way.
    if (ring.start(
            [&s](const SendableRing::Progress& progress) { return s.saveToFlash(progress); }))
      ring.exec();
    result = ring.result();
  }
  if (result != 0) {
    QelMessageBox::showMessage(parentWidget(), tr("Error"),
                               failureText(tr("Parameters saving failed!\nError: "), result),
                               QelMessageBox::Ok, QelMessageBox::Error);
    return;
  }
  // The local parameter file follows only a successful flash save, so a failed one returns with
  // the file untouched.
  configService->saveDispParamFile(CommonService::receiverParamFilePath());
  QelMessageBox::showMessage(parentWidget(), tr("Tips"), tr("Parameters saved successfully!"),
                             QelMessageBox::Ok, QelMessageBox::Information);
  emit paramsSentOrSaved();
}

void ReceiverConfigPage::onReadFromCardClicked() {
  // Indices count from 0, so outside work modes 2 and 3 the read goes to the first sender, port
  // and card.
  int sender = 0;
  int port = 0;
  int card = 0;
  const int workMode = AppSettings::instance().data().WorkMode;
  if (workMode == 2 || workMode == 3) {
    ReadCardDialog dialog(nullptr);
    if (DialogSeam::exec(dialog) != QDialog::Accepted) return;
    dialog.selection(&sender, &port, &card);
  }
  int result = SendableRing::kNoResult;
  {
    SendableRing ring(nullptr);
    ReceiverConfigService& s = *configService;
    // The three indices are captured by value, and the progress callback goes unused because
    // readFromCard takes none.
    if (ring.start([&s, sender, port, card](const SendableRing::Progress&) {
          return s.readFromCard(sender, port, card);
        }))
      ring.exec();
    result = ring.result();
  }
  QWidget* top = findTopLevelWindow(this);
  if (result != 0) {
    QelMessageBox::showMessage(
        top, tr("Error"),
        failureText(tr("Reading failed, please check if the serial number input or device "
                       "connection is normal!\nError : "),
                    result),
        QelMessageBox::Ok, QelMessageBox::Error);
    return;
  }
  // Reached only after a successful read; a failed one returns above without touching the widgets.
  reloadLoadedRecords();
  QelMessageBox::showMessage(top, tr("Tips"), tr("Readed successfully, datas has been reloaded!"),
                             QelMessageBox::Ok, QelMessageBox::Information);
}

void ReceiverConfigPage::onSynchronizeClicked() {
  configService->reloadFromCore();
  reloadLoadedRecords();
  // Set so that the next Send passes the port-table flag along with the records just taken from
  // the core.
  paramsLoaded = true;
}

void ReceiverConfigPage::onSmartSettingClicked() {
  if (smartSettingOpener(findTopLevelWindow(this)) != QDialog::Accepted) return;
  // The wizard's result enters the records first, then the file, then the widgets. A cancelled
  // wizard changes none of the three here.
  configService->applySmartSetResult();
  configService->saveDispParamFile(CommonService::receiverParamFilePath());
  reloadLoadedRecords();
}

void ReceiverConfigPage::onBoardInfosClicked() {
  BoardInfosDialog dialog(findTopLevelWindow(this), configService.get());
  DialogSeam::exec(dialog);
}

void ReceiverConfigPage::onRGBExchangeClicked() {
  RGBExchangeDialog dialog(findTopLevelWindow(this), configService.get());
  DialogSeam::exec(dialog);
}

void ReceiverConfigPage::onSignalExchangeAction() {
  SignalExchangeDialog dialog(findTopLevelWindow(this), configService.get());
  DialogSeam::exec(dialog);
}

void ReceiverConfigPage::onMoreSettingAction() {
  MoreSettingsDialog dialog(findTopLevelWindow(this), configService.get(), editionCode);
  // The gate emits these while the dialog is still open.
  connect(&dialog, &MoreSettingsDialog::sigQel7720AdvSetting, this,
          &ReceiverConfigPage::onQel7720AdvSetting);
  connect(&dialog, &MoreSettingsDialog::sigQel7720UpdateFlash, this,
          &ReceiverConfigPage::onQel7720UpdateFlash);
  // An accepted dialog may have changed records the limits depend on, so the labels are worked out
  // anew.
  if (DialogSeam::exec(dialog) == QDialog::Accepted) updateLimitLabels();
}

void ReceiverConfigPage::onQel7720AdvSetting() {
  QEL7720_AdvancedSettings dialog(findTopLevelWindow(this));
  DialogSeam::exec(dialog);
}

void ReceiverConfigPage::onQel7720UpdateFlash() {
  QEL7720_UpdateFlash dialog(findTopLevelWindow(this));
  DialogSeam::exec(dialog);
}

void ReceiverConfigPage::onShowIrregularPortInfos() {
  IrregularBoxDialog dialog(findTopLevelWindow(this), configService.get());
  // A cancelled dialog leaves the shown port count and paramsLoaded as they were.
  if (DialogSeam::exec(dialog) != QDialog::Accepted) return;
  txtPortNum->setText(QString::number(configService->dispParam()->nPortCntOfIrregular));
  // The builder wrote new group IDs into the port tables; the next Send
  // must hand those tables to the cards, as after a file load.
  paramsLoaded = true;
}

void ReceiverConfigPage::onPortExchangeClicked() {
  if (!checkLoadLimits()) {
    showLimitMessage();
    return;
  }
  const std::optional<SendTarget> target = askSendTarget(false);
  if (!target) return;
  StructDispParam& disp = *configService->dispParam();
  // Stores just the cabinet size and the split. The connection direction and the chip panel's
  // values are not collected here and wait for the next full collect.
  disp.nCardWidth = static_cast<int16_t>(spbBoxWidth->value());
  disp.nCardHeight = static_cast<int16_t>(spbBoxHeight->value());
  disp.portBreakNum = static_cast<uint16_t>(
      comboValue(cbbSplitModes, ComboEncoding::ItemIndex, storedSplitIndex()) + 1);
  // The exchange always resets the coordinates, whatever the target said.
  sendOptions = *target;
  // The setting remains in sendOptions, so an export made before the next Send carries the reset
  // too.
  sendOptions.resetCoordinates = 1;
  QWidget* top = findTopLevelWindow(this);
  // Asked after the size and split are stored, because it is handed the service and not the
  // widgets.
  if (!PortExchangeDialog::cabinetFits(top, configService.get())) return;
  PortExchangeDialog dialog(top, configService.get(), sendOptions);
  DialogSeam::exec(dialog);
}

// ---- Files, history and export ----

void ReceiverConfigPage::onLoadFromFileClicked() {
  const QString path = DialogSeam::openFileName(this, tr("Load configuration"),
                                                AppSettings::instance().data().lastOpenFilePath,
                                                qtFileFilter(tr("config(*.disp)|*.disp")));
  if (path.isEmpty()) return;
  QWidget* top = findTopLevelWindow(this);
  // Zero means success. A failure returns before the folder, the history and the widgets are
  // touched.
  if (configService->loadDispParamFile(path) != 0) {
    QelMessageBox::showMessage(
        top, tr("Error"),
        tr("Loading failed, please check if the specified file is working properly!"),
        QelMessageBox::Ok, QelMessageBox::Error);
    return;
  }
  const QString folder = QFileInfo(path).absolutePath();
  AppSettings::instance().update([&folder](AppSettingsData& d) { d.lastOpenFilePath = folder; });
  // Has to precede the reload, which rebuilds the history table; otherwise the new path would have
  // no row to highlight.
  AppSettings::instance().addHistoryFile(path);
  reloadLoadedRecords();
  // The reload ends with all history rows white, so the highlight must come after it.
  highlightHistoryRow(path);
  paramsLoaded = true;
  QelMessageBox::showMessage(top, tr("Tips"), tr("Loaded successfully!"), QelMessageBox::Ok,
                             QelMessageBox::Information);
}

void ReceiverConfigPage::onSaveAsFileClicked() {
  // Only a proposal, built from the chip, decoder and module size in the records; the user may
  // change it in the dialog.
  const QString name = module_texts::defaultSaveFileName(*configService->boardParam());
  const QString path = DialogSeam::saveFileName(this, tr("Save configuration"), name,
                                                qtFileFilter(tr("config(*.disp)|*.disp")));
  if (path.isEmpty()) return;
  // The file holds what the page shows, typed values included.
  collectPanelValues();
  QWidget* top = findTopLevelWindow(this);
  reportFileSave(
      top, configService->saveDispParamFile(path) == 0,
      {tr("Error"),
       tr("File saving failed, please check if the specified path is functioning properly!"),
       tr("Tips"), tr("File saved successfully!")});
}

void ReceiverConfigPage::fillHistoryTable() {
  // Dropping to zero rows deletes the old items, so pointers to them must not be kept across a
  // refill.
  tableWidget->setRowCount(0);
  const QList<HistoryFile>& history = AppSettings::instance().historyFiles();
  tableWidget->setRowCount(history.size());
  for (int row = 0; row < history.size(); ++row) {
    auto* item = new QTableWidgetItem(history[row].Path);
    // The delegate may shorten the drawn path, and the tooltip still gives it whole.
    item->setToolTip(history[row].Path);
    tableWidget->setItem(row, 0, item);
  }
  // An empty path selects no row and just sets the colours and alignment of the fresh items.
  highlightHistoryRow(QString());
}

// Passing -1 matches no row and turns the whole table white, which is how a highlight is cleared.
void ReceiverConfigPage::setHistoryRowColours(int grayRow) {
  for (int row = 0; row < tableWidget->rowCount(); ++row) {
    for (int column = 0; column < tableWidget->columnCount(); ++column) {
      QTableWidgetItem* item = tableWidget->item(row, column);
      if (!item) continue;
      item->setBackground(QBrush(row == grayRow ? QColor(Qt::lightGray) : QColor(Qt::white)));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
}

void ReceiverConfigPage::highlightHistoryRow(const QString& path) {
  int found = -1;
  if (!path.isEmpty()) {
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
      for (int column = 0; column < tableWidget->columnCount(); ++column) {
        const QTableWidgetItem* item = tableWidget->item(row, column);
        // Compares with the stored text, which is the full path even when the cell draws it
        // shortened. The match is exact, and the last of several equal rows would win.
        if (item && item->text() == path) found = row;
      }
    }
  }
  setHistoryRowColours(found);
  if (found >= 0) tableWidget->scrollToItem(tableWidget->item(found, 0));
}

void ReceiverConfigPage::onHistoryDoubleClicked(int row, int column) {
  const QTableWidgetItem* first = tableWidget->item(row, 0);
  if (!first) return;
  // Copied out of the item because the reload below deletes the table's items.
  const QString path = first->text();
  QWidget* top = findTopLevelWindow(this);
  if (!QFileInfo::exists(path)) {
    QelMessageBox::showMessage(top, tr("Tips"),
                               tr("File does not exist, the record will be removed soon!"),
                               QelMessageBox::Ok, QelMessageBox::Information);
    // A file that is gone is dropped from the saved history, and the refill makes the row
    // disappear.
    AppSettings::instance().removeHistoryFile(path);
    fillHistoryTable();
    return;
  }
  if (configService->loadDispParamFile(path) != 0) {
    QelMessageBox::showMessage(
        top, tr("Error"),
        tr("File loading failed, please check if the specified file is working properly!"),
        QelMessageBox::Ok, QelMessageBox::Error);
    return;
  }
  AppSettings::instance().addHistoryFile(path);
  reloadLoadedRecords();
  setHistoryRowColours(row);
  // Looked up again, since the item that was clicked no longer exists after the reload.
  if (QTableWidgetItem* clicked = tableWidget->item(row, column))
    tableWidget->scrollToItem(clicked);
  QelMessageBox::showMessage(top, tr("Tips"), tr("File loaded successfully!"), QelMessageBox::Ok,
                             QelMessageBox::Information);
}

void ReceiverConfigPage::onSaveCmdDataToUDiskClicked() {
  const QString path = DialogSeam::saveFileName(this, tr("Export to USB drive"), QString(),
                                                qtFileFilter(tr("Config(*.bin)|*.bin")));
  if (path.isEmpty()) return;
  // Uses the target of the last Send or port exchange instead of asking for one, so the exported
  // commands are addressed the same way.
  TargetedSend toLastTarget(*configService, sendOptions);
  const std::optional<int> exported =
      exportCommandStream(DataInteractionService::instance(), path, toLastTarget);
  reportExport(parentWidget(), exported,
               {tr("Tips"), tr("File open failed!"), tr("Error"), tr("Export failed!\nError: "),
                tr("Export completed!")});
}
