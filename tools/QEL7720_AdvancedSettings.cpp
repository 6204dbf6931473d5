/*
 * Shows and changes four voltage settings of a controller chip on one receiving card. A voltage is
 * a code towards the card and a text towards the user; the code is the text's position in a
 * code-ordered list, while the boxes list the same texts in rising order. Readback fetches the
 * block directly on the GUI thread if the device is free, decodes it and selects the matching
 * texts. Write turns the selections back into codes and hands them to the rewrite as a merge step.
 * init() must fill the lists before any code can be shown or collected.
 */
#include "tools/QEL7720_AdvancedSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "tools/GateTry.h"

namespace {

// The form's fixed texts are translated under this context, while the messages and the title bar
// use the class's own through tr(). QT_TRANSLATE_NOOP marks the literals so Qt's string extraction
// finds them although they pass through a lambda.
constexpr const char* kFormContext = "QEL7720_AdvancedSettingsClass";
// Shared by readback and write, so both work on the same block.
constexpr uint32_t kVoltageBlockAddress = 0;

// The text of code in codeTexts becomes the box's current item.
void selectCode(QComboBox* box, const QStringList& codeTexts, int code) {
  // The lookup goes through the text because the box position is not the code. A code past the end
  // of the list yields an empty text; when no item matches, findText() gives -1 and the box is
  // left without a selection.
  box->setCurrentIndex(box->findText(codeTexts.value(code)));
}

// The reverse of selectCode(). If the code order were A, C, B and the box showed A, B, C, choosing
// B would be box position 1 but code 2. A text that is not in the list gives -1, which is raised
// to code 0.
int codeOf(const QComboBox* box, const QStringList& codeTexts) {
  return std::max(0, codeTexts.indexOf(box->currentText()));
}

}  // namespace

QEL7720_AdvancedSettings::QEL7720_AdvancedSettings(QWidget* parent) : FramelessDialog(parent) {
  setObjectName(QStringLiteral("QEL7720_AdvancedSettingsClass"));
  resize(528, 309);
  buildForm();
  retranslate();
  initFrameless(QStringLiteral(":/style/dialog/qel7720_advSetting.qss"));
  // Follows buildForm(), which creates the boxes that init() fills.
  init();
  connect(pbWrite, &QPushButton::clicked, this, &QEL7720_AdvancedSettings::onWriteButtonClicked);
  connect(pbRead, &QPushButton::clicked, this, &QEL7720_AdvancedSettings::onReadButtonClicked);
  connect(pbDefault, &QPushButton::clicked, this, &QEL7720_AdvancedSettings::onDefButtonClicked);
  connect(pbClose, &QPushButton::clicked, this, &QEL7720_AdvancedSettings::onCloseButtonClicked);
}

void QEL7720_AdvancedSettings::buildForm() {
  QVBoxLayout* contentLayout = addContentBody({0, 0, 0, 0});
  QWidget* winContent = contentLayout->parentWidget();

  QHBoxLayout* topLayout = namedRow(winContent, "contentTop", {10, 10, 10, 0});
  QWidget* contentTop = topLayout->parentWidget();
  auto* topLeft = new QWidget(contentTop);
  topLeft->setObjectName(QStringLiteral("topLeft"));
  auto* leftColumn = new QVBoxLayout(topLeft);
  leftColumn->setContentsMargins(0, 0, 0, 0);
  leftColumn->setSpacing(0);
  selectors.addRows(topLeft, leftColumn);
  leftColumn->addStretch(1);
  auto* topRight = new QWidget(contentTop);
  topRight->setObjectName(QStringLiteral("topRight"));
  auto* rightColumn = new QVBoxLayout(topRight);
  rightColumn->setContentsMargins(0, 0, 0, 0);
  rightColumn->setSpacing(0);
  // Each call also sets the label field passed last; retranslate() relies on it.
  cbbVRef = qel7720::addComboRow(topRight, rightColumn, "label_vref", "cbbVRef", label_vref);
  cbbPLL = qel7720::addComboRow(topRight, rightColumn, "label_PLL", "cbbPLL", label_PLL);
  cbbDVDD = qel7720::addComboRow(topRight, rightColumn, "label_DVDD", "cbbDVDD", label_DVDD);
  cbbPS = qel7720::addComboRow(topRight, rightColumn, "label_PS", "cbbPS", label_PS);
  rightColumn->addStretch(1);
  topLayout->addWidget(topLeft);
  topLayout->addWidget(topRight);
  contentLayout->addWidget(contentTop, 1);

  QHBoxLayout* bottomLayout = namedRow(winContent, "contentBottom", {15, 0, 15, 0}, 10);
  QWidget* contentBottom = bottomLayout->parentWidget();
  contentBottom->setFixedHeight(45);
  pbDefault = qel7720::addButton(contentBottom, bottomLayout, "pbDefault", 70);
  pbRead = qel7720::addButton(contentBottom, bottomLayout, "pbRead", 85);
  pbWrite = qel7720::addButton(contentBottom, bottomLayout, "pbWrite", 70);
  bottomLayout->addStretch(1);
  pbClose = qel7720::addButton(contentBottom, bottomLayout, "pbClose", 70);
  contentLayout->addWidget(contentBottom);
  // Enter writes the chosen voltages; Default and Readback would replace them.
  markDefault(pbWrite);
  keepOffEnter({pbDefault, pbRead});
}

void QEL7720_AdvancedSettings::retranslate() {
  auto form = [](const char* source) { return QCoreApplication::translate(kFormContext, source); };
  setWindowTitle(
      form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "QEL7720_AdvancedSettings")));
  titleBar()->setTitle(tr("QEL7720 Advanced Settings"));
  selectors.retranslate(form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "Trans：")),
                        form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "Netport：")),
                        form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "Rev ID：")));
  label_vref->setText(form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "VRef：")));
  label_PLL->setText(form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "VDD_Pll：")));
  label_DVDD->setText(form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "DVDD：")));
  label_PS->setText(form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "VDD_PS：")));
  pbDefault->setText(form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "Default")));
  pbRead->setText(form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "Readback")));
  pbWrite->setText(form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "Write")));
  pbClose->setText(form(QT_TRANSLATE_NOOP("QEL7720_AdvancedSettingsClass", "Close")));
}

// Meant to run once per dialog: addItems() appends, so a second call would list every voltage
// twice.
void QEL7720_AdvancedSettings::init() {
  selectors.fill();
  vrefTexts = qel7720::vrefCodeTexts();
  dvddTexts = qel7720::dvddCodeTexts();
  vddPsTexts = qel7720::vddPsCodeTexts();
  vddPllTexts = qel7720::vddPllCodeTexts();
  // Only the box gets the sorted list. The member lists stay in code order, since their positions
  // are the codes.
  cbbVRef->addItems(qel7720::risingOrder(vrefTexts));
  cbbPLL->addItems(qel7720::risingOrder(vddPllTexts));
  cbbDVDD->addItems(qel7720::risingOrder(dvddTexts));
  cbbPS->addItems(qel7720::risingOrder(vddPsTexts));
  // Has to come after the boxes are filled, because a selection is found by searching their items.
  selectDefaults();
}

void QEL7720_AdvancedSettings::selectDefaults() { showCodes(qel7720::defaultCodes()); }

// Serves both the defaults and a readback, so the two select in the same way.
void QEL7720_AdvancedSettings::showCodes(const qel7720::VoltageCodes& codes) {
  selectCode(cbbVRef, vrefTexts, codes.vref);
  selectCode(cbbPLL, vddPllTexts, codes.vddPll);
  selectCode(cbbPS, vddPsTexts, codes.vddPs);
  // A DVDD code without a voltage keeps the selection there is.
  if (codes.dvdd < qel7720::kDvddCodes) selectCode(cbbDVDD, dvddTexts, codes.dvdd);
}

qel7720::VoltageCodes QEL7720_AdvancedSettings::selectedCodes() const {
  qel7720::VoltageCodes codes;
  codes.vref = codeOf(cbbVRef, vrefTexts);
  codes.vddPll = codeOf(cbbPLL, vddPllTexts);
  codes.dvdd = codeOf(cbbDVDD, dvddTexts);
  codes.vddPs = codeOf(cbbPS, vddPsTexts);
  return codes;
}

// Changes the selections only; the card keeps its voltages until Write.
void QEL7720_AdvancedSettings::onDefButtonClicked() { selectDefaults(); }

void QEL7720_AdvancedSettings::onReadButtonClicked() {
  const RevCardAddress card = selectors.selected();
  // Filled by the read below and looked at only if the read ran and returned 0.
  uint8_t block[qel7720::kBlockBytes] = {};
  int code = 0;
  // A handful of frames, read here on the GUI thread, never waiting behind a job.
  if (!runIfDeviceFree("controller-chip readback",
                       [&] { code = readCardBlock(card, kVoltageBlockAddress, block); })) {
    showDeviceBusy(this);
    return;
  }
  if (code != 0) {
    showReadbackFailed(this, code);
    return;
  }
  // Checked before decoding, so an empty block leaves the current selections alone.
  if (qel7720::blockIsEmpty(block)) {
    QelMessageBox::showMessage(this, tr("Tips"), tr("The flash data is empty!!"), QelMessageBox::Ok,
                               QelMessageBox::Warning);
    return;
  }
  const qel7720::VoltageCodes codes = qel7720::decodeVoltageBlock(block);
  showCodes(codes);
  // Codes count from 0, so one equal to kDvddCodes is already past the last voltage. The other
  // three selections have been updated by now, which is why this still reports a successful read.
  if (codes.dvdd >= qel7720::kDvddCodes) {
    QelMessageBox::showMessage(
        this, tr("Tips"),
        tr("Parameters read successfully!") + QLatin1Char('\n') +
            tr("The DVDD code %1 has no voltage; the DVDD selection was kept.").arg(codes.dvdd),
        QelMessageBox::Ok, QelMessageBox::Warning);
    return;
  }
  QelMessageBox::showMessage(this, tr("Tips"), tr("Parameters read successfully!"),
                             QelMessageBox::Ok, QelMessageBox::Information);
}

void QEL7720_AdvancedSettings::onWriteButtonClicked() {
  const RevCardAddress card = selectors.selected();
  const qel7720::VoltageCodes codes = selectedCodes();
  RewriteBlock block;
  block.address = kVoltageBlockAddress;
  // Captured by value: the rewrite uses the codes chosen at the moment of the click. The callback
  // edits the bytes it is given in place.
  block.merge = [codes](uint8_t* bytes) { qel7720::mergeVoltageBlock(bytes, codes); };
  showRewriteOutcome(this, runRewriteBehindRing(this, card, {block}));
}

// Selections that were not written are dropped with the dialog.
void QEL7720_AdvancedSettings::onCloseButtonClicked() { reject(); }
