/*
 * Edits the display parameters held by the service, plus the lighting order and source frame rate
 * kept behind RyxCoreAPI, and leads to two chip dialogs by access code. The constructor builds the
 * widgets; each show emits loadedSignal, whose slot fills the fields and then connects the
 * buttons. OK writes the fields back through writeValues, while Cancel and an accepted access code
 * leave the stored values alone. writeValues compares two boxes with what loadWidgets recorded for
 * them, so a load must come before a write.
 */
#include "pages/receiver/dialogs/MoreSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/widgets/DialogSeam.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/PasswordDialog.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"

using form::make;

namespace {

const char* const kStyleSheet = ":/style/dialog/moreSettings.qss";
// Edition 2 feeds every cabinet through 16 data groups.
constexpr int kFixedDataGroupsEdition = 2;

// Every field of the form has this size.
constexpr form::Fixed kField = {150, 28};

// Items whose texts the language gives later.
QStringList blankItems(int count) {
  QStringList items;
  for (int i = 0; i < count; ++i) items.append(QString());
  return items;
}

// Renames the items in place instead of refilling the box, so a change of language keeps the
// selection. Surplus texts or items are left alone.
void setItemTexts(QComboBox* box, const QStringList& texts) {
  for (int i = 0; i < texts.size() && i < box->count(); ++i) box->setItemText(i, texts[i]);
}

}  // namespace

MoreSettingsDialog::MoreSettingsDialog(QWidget* parent, ReceiverConfigService* service,
                                       int editionCode, AccessCodeStore codes)
    : LoadedDialog(parent), service(service), editionCode(editionCode), codes(std::move(codes)) {
  setObjectName(QStringLiteral("MoreSettingsDialogClass"));
  resize(800, 400);

  // The settings stand inset; the button row below spans the body, framed
  // like the other dialogs' button rows, its buttons inset from its border.
  QVBoxLayout* contentLayout = addContentBody({0, 10, 0, 0}, 6);
  QWidget* winContent = contentLayout->parentWidget();
  auto* settingsLayout = new QVBoxLayout;
  settingsLayout->setContentsMargins(15, 0, 15, 0);
  settingsLayout->setSpacing(6);
  contentLayout->addLayout(settingsLayout, 1);

  QWidget* rows[7];
  for (int i = 0; i < 7; ++i) {
    // namedRow returns the row's layout; the widget that the fields need as parent is the one
    // owning that layout.
    rows[i] = form::namedRow(winContent, QStringLiteral("wRow%1").arg(i))->parentWidget();
    settingsLayout->addWidget(rows[i]);
  }

  cbbNoSignalDisplay = form::combo(rows[0], "cbbNoSignalDisplay", blankItems(2), kField);
  addRow(rows[0], "lNoSignalDisplay", cbbNoSignalDisplay);
  cbForceFront = make<QCheckBox>(rows[0], "cbForceFront");
  rows[0]->layout()->addWidget(cbForceFront);

  cbbFadeIn = form::combo(rows[1], "cbbFadeIn", blankItems(2), kField);
  addRow(rows[1], "lFadeIn", cbbFadeIn);
  cbSecondClockEnable = make<QCheckBox>(rows[1], "cbSecondClockEnable");
  rows[1]->layout()->addWidget(cbSecondClockEnable);

  // The setting is stored as the item's index, not as the percentage: uDutyCycle 2 shows 50%.
  // Inserting or reordering items would change what stored values mean.
  cbbDCLKBlank = form::combo(rows[2], "cbbDCLKBlank",
                             {QStringLiteral("25%"), QStringLiteral("40%"), QStringLiteral("50%"),
                              QStringLiteral("60%"), QStringLiteral("75%")},
                             kField);
  addRow(rows[2], "lDCLKBlank", cbbDCLKBlank);
  QStringList phases;
  // Each text equals its index, 0 to 15, so the phase can be bound by index like the other combo
  // fields.
  for (int phase = 0; phase < 16; ++phase) phases.append(QString::number(phase));
  cbbSecondClockPhase = form::combo(rows[2], "cbbSecondClockPhase", phases, kField);
  addRow(rows[2], "lSecondClockPhase", cbbSecondClockPhase);

  cbbDataGroups =
      form::combo(rows[3], "cbbDataGroups",
                  {QStringLiteral("8"), QStringLiteral("16"), QStringLiteral("32")}, kField);
  addRow(rows[3], "lDataGroups", cbbDataGroups);
  spbSourceFPS = make<QDoubleSpinBox>(rows[3], "spbSourceFPS", kField);
  spbSourceFPS->setDecimals(1);
  spbSourceFPS->setRange(15.0, 120.0);
  addRow(rows[3], "lSourceFPS", spbSourceFPS);

  cbbImagelRotation = form::combo(rows[4], "cbbImagelRotation", blankItems(4), kField);
  addRow(rows[4], "lImageRotation", cbbImagelRotation);
  spbFrameBlank = form::spin(rows[4], "spbFrameBlank", 0, 2048, kField);
  addRow(rows[4], "lFrameBlank", spbFrameBlank);

  cbbPointCalibration = form::combo(rows[5], "cbbPointCalibration", blankItems(3), kField);
  addRow(rows[5], "lPointCalibration", cbbPointCalibration);
  cbShortPos = form::combo(rows[6], "cbShortPos", blankItems(2), kField);
  addRow(rows[6], "lShortPos", cbShortPos);
  // Added only once all rows have their fields, so that the spare width falls to the right of
  // them.
  for (QWidget* row : rows) static_cast<QHBoxLayout*>(row->layout())->addStretch(1);
  settingsLayout->addStretch(1);

  QHBoxLayout* bottomLayout = namedRow(winContent, "contentBottom", {15, 0, 15, 0}, 10);
  QWidget* contentBottom = bottomLayout->parentWidget();
  contentBottom->setFixedHeight(45);
  pbAdv = new QPushButton(contentBottom);
  pbAdv->setObjectName(QStringLiteral("pbAdv"));
  pbAdv->setMinimumWidth(90);
  bottomLayout->addWidget(pbAdv);
  bottomLayout->addStretch(1);
  pbConfirm = new QPushButton(contentBottom);
  pbConfirm->setObjectName(QStringLiteral("pbConfirm"));
  pbConfirm->setFixedWidth(70);
  markDefault(pbConfirm);
  keepOffEnter({pbAdv});
  pbCancel = new QPushButton(contentBottom);
  pbCancel->setObjectName(QStringLiteral("pbCancel"));
  pbCancel->setFixedWidth(70);
  bottomLayout->addWidget(pbConfirm);
  bottomLayout->addWidget(pbCancel);
  contentLayout->addWidget(contentBottom);

  // The fields bound by the shared rule: a stored value without an item
  // shows none and is written back as it was.
  comboFields = {
      {cbbNoSignalDisplay, ComboEncoding::ItemIndex, &StructDispParam::uNoSigDisp, nullptr},
      {cbbFadeIn, ComboEncoding::ItemIndex, &StructDispParam::bFadeIn, nullptr},
      {cbbDCLKBlank, ComboEncoding::ItemIndex, &StructDispParam::uDutyCycle, nullptr},
      {cbbPointCalibration, ComboEncoding::ItemIndex, &StructDispParam::uCalType, nullptr},
      {cbbSecondClockPhase, ComboEncoding::ItemIndex, &StructDispParam::uPhaseDCLK_2, nullptr},
  };

  // Must follow the creation of all ten labels and the combo boxes, since it sets the label texts
  // by index and renames existing items.
  retranslate();
  initFrameless(QLatin1String(kStyleSheet));
  cbSecondClockEnable->setChecked(false);
  // Made once and not held, so releaseConnections leaves it in place and a later show can load the
  // dialog again.
  connect(this, &MoreSettingsDialog::loadedSignal, this, &MoreSettingsDialog::onLoaded);
}

QLabel* MoreSettingsDialog::addRow(QWidget* row, const char* labelName, QWidget* field) {
  QLabel* label = form::caption(row, labelName);
  label->setMinimumWidth(170);
  form::fill(static_cast<QHBoxLayout*>(row->layout()), {label, field});
  // The order of the addRow calls fixes each label's index. The texts in retranslate and the
  // column picks in alignColumns go by that index, so a row added or moved must be matched in
  // both.
  labels.push_back(label);
  return label;
}

// The rows are separate widgets: their labels get the width of the widest
// of their column, so that the fields line up in two columns whatever the
// language.
void MoreSettingsDialog::alignColumns() {
  // The labels of the second fields in rows 2, 3 and 4: clock phase, source frame rate and frame
  // gap.
  const QLabel* const second[] = {labels[3], labels[5], labels[7]};
  int firstWidth = 0, secondWidth = 0;
  for (QLabel* label : labels) {
    const bool inSecond =
        std::find(std::begin(second), std::end(second), label) != std::end(second);
    int& width = inSecond ? secondWidth : firstWidth;
    // The size hint follows the current text and not the fixed width set by an earlier call, so a
    // column can shrink as well as grow when the language changes.
    width = std::max(width, label->sizeHint().width());
  }
  for (QLabel* label : labels) {
    const bool inSecond =
        std::find(std::begin(second), std::end(second), label) != std::end(second);
    label->setFixedWidth(inSecond ? secondWidth : firstWidth);
  }
  // The two check boxes stand in the second column without a label, so each takes the width of a
  // label and a field plus a gap of 6. A label width of 200 and a field of 150 give 356.
  const int checkWidth = secondWidth + cbbSecondClockPhase->width() + 6;
  cbForceFront->setFixedWidth(checkWidth);
  cbSecondClockEnable->setFixedWidth(checkWidth);
}

void MoreSettingsDialog::showEvent(QShowEvent* event) {
  LoadedDialog::showEvent(event);
  emit loadedSignal();
}

void MoreSettingsDialog::onLoaded() {
  loadStyleSheet(this, QLatin1String(kStyleSheet));
  // Comes before the connections, so that filling the fields of a fresh dialog does not run the
  // slots meant for the user's own changes.
  loadWidgets();
  releaseConnections();
  hold(connect(titleBar(), &DialogTitleBar::closeDialog, this, &MoreSettingsDialog::onCloseDialog));
  hold(
      connect(pbConfirm, &QPushButton::clicked, this, &MoreSettingsDialog::onConfirmButtonClicked));
  hold(connect(pbCancel, &QPushButton::clicked, this, &MoreSettingsDialog::onCancelButtonClicked));
  hold(connect(pbAdv, &QPushButton::clicked, this, &MoreSettingsDialog::onAdvButtonClicked));
  hold(connect(cbSecondClockEnable, &QCheckBox::toggled, this,
               &MoreSettingsDialog::onSecondClockChecked));
}

void MoreSettingsDialog::loadWidgets() {
  // Fetched anew on each load, as in writeValues. The service and its parameter set must exist
  // whenever the dialog is shown or confirmed.
  const StructDispParam* disp = service->dispParam();
  RyxCoreAPI& api = RyxCoreAPI::instance();
  for (const ComboField& field : comboFields)
    showComboValue(field.box, field.encoding, disp->*field.narrow);

  // The box is fixed at 16 here whatever is stored. writeValues still reads it while it is
  // disabled, so OK stores 16 for this edition.
  if (editionCode == kFixedDataGroupsEdition) {
    cbbDataGroups->setCurrentIndex(comboIndexFor(cbbDataGroups, ComboEncoding::ItemText, 16));
    cbbDataGroups->setEnabled(false);
  } else {
    // Any count other than 8 or 16 is shown as 32, and OK then stores 32: a stored 24 does not
    // survive it.
    const int groups = disp->nMaxPortCnt == 8 || disp->nMaxPortCnt == 16 ? disp->nMaxPortCnt : 32;
    cbbDataGroups->setCurrentIndex(comboIndexFor(cbbDataGroups, ComboEncoding::ItemText, groups));
    cbbDataGroups->setEnabled(true);
  }

  // The index truncates toward zero; a rotation that gives no item shows none.
  const int rotation = disp->nDegree / 90;
  cbbImagelRotation->setCurrentIndex(
      rotation >= 0 && rotation < cbbImagelRotation->count() ? rotation : -1);
  cbShortPos->setCurrentIndex(disp->bShortRight != 0 ? 1 : 0);
  cbForceFront->setChecked(api.isLightOrderProcFront());
  cbSecondClockEnable->setChecked(disp->bDClkCopy != 0);
  // Set here too, because toggled is not connected yet on the first load and is not emitted when
  // the box keeps its state.
  cbbSecondClockPhase->setEnabled(disp->bDClkCopy != 0);

  loadedRate = api.getSrcFrameRate();
  spbSourceFPS->setValue(double(loadedRate));
  // Read back from the box, which rounds to one decimal and clamps to 15 to 120: a rate of 59.94
  // is shown as 59.9. Comparing with the loaded rate itself would make an untouched box look
  // edited.
  shownRate = spbSourceFPS->value();
  spbFrameBlank->setValue(disp->nFrameBlankTimeUs);
  // Read back for the same reason: a stored 3000 is shown as 2048, the top of the box's range.
  shownFrameBlank = spbFrameBlank->value();
}

void MoreSettingsDialog::writeValues() {
  StructDispParam* disp = service->dispParam();
  RyxCoreAPI& api = RyxCoreAPI::instance();
  // Finds the box's row in comboFields and stores through its member pointer, passing the present
  // value along for a box that shows no item. A box without a row there writes nothing.
  const auto write = [&](QComboBox* box) {
    for (const ComboField& field : comboFields) {
      if (field.box == box)
        disp->*field.narrow = uint8_t(comboValue(box, field.encoding, disp->*field.narrow));
    }
  };
  write(cbbNoSignalDisplay);
  write(cbbFadeIn);
  write(cbbDCLKBlank);
  // Taken from the text, not the index: the item "16" has index 1 but stores 16.
  disp->nMaxPortCnt = int16_t(cbbDataGroups->currentText().toInt());
  disp->nDegree =
      int16_t(comboValue(cbbImagelRotation, ComboEncoding::IndexTimes90, disp->nDegree));
  write(cbbPointCalibration);
  disp->bShortRight = uint8_t(cbShortPos->currentIndex());
  api.setLightOrderProcFront(cbForceFront->isChecked() ? 1 : 0);
  disp->bDClkCopy = cbSecondClockEnable->isChecked() ? 1 : 0;
  // Written also while the phase box is disabled.
  write(cbbSecondClockPhase);
  // An untouched box hands back the rate as loaded, so 59.94 is not turned into the 59.9 on show.
  api.setSrcFrameRate(spbSourceFPS->value() == shownRate ? loadedRate
                                                         : float(spbSourceFPS->value()));
  // A stored gap the box cannot show survives an OK that left the box alone.
  if (spbFrameBlank->value() != shownFrameBlank)
    disp->nFrameBlankTimeUs = int16_t(spbFrameBlank->value());
}

void MoreSettingsDialog::onSecondClockChecked(bool checked) {
  cbbSecondClockPhase->setEnabled(checked);
}

void MoreSettingsDialog::onConfirmButtonClicked() {
  // Written before accept, so the new values are in place when the caller's modal run returns.
  writeValues();
  releaseConnections();
  accept();
}

void MoreSettingsDialog::onCancelButtonClicked() {
  releaseConnections();
  reject();
}

// Unlike onCancelButtonClicked, this does not end the dialog itself; it releases the connections
// and answers true.
bool MoreSettingsDialog::onCloseDialog() {
  releaseConnections();
  return true;
}

void MoreSettingsDialog::onAdvButtonClicked() {
  PasswordDialog prompt(this);
  // A cancelled prompt leaves this dialog open with its edits as they were.
  if (DialogSeam::exec(prompt) != QDialog::Accepted) return;
  const QString typed = prompt.password();
  // The codes are tried in this order, so if both entries held the same code the advanced settings
  // would open. Either match rejects the dialog without writeValues, which drops any edits made in
  // it.
  if (codes.matches(AccessCodeStore::Code::AdvancedSettings, typed)) {
    // Rejected before the signal: the page's modal run ends as a rejection,
    // so it refreshes nothing, and its slot opens the chip dialog at once.
    reject();
    emit sigQel7720AdvSetting();
    return;
  }
  if (codes.matches(AccessCodeStore::Code::FlashUpdate, typed)) {
    reject();
    emit sigQel7720UpdateFlash();
    return;
  }
  // A wrong code ends neither the dialog nor its connections, so the user can press the button
  // again.
  QelMessageBox::showMessage(this, tr("Warning"), tr("The password is incorrect!"),
                             QelMessageBox::Ok, QelMessageBox::Warning);
}

void MoreSettingsDialog::retranslate() {
  setWindowTitle(tr("MoreSettingDialog"));
  titleBar()->setTitle(tr("Additonal Function"));
  const QString labelTexts[] = {
      tr("No Signal Display ："),   tr("Fade In Starting ："),
      tr("DCLK Duty Cycle ："),     tr("Second Clock Phase ："),
      tr("Data Groups ："),         tr("Video Source Frame Rate(Hz) ："),
      tr("Image Rotation ："),      tr("Frame Gap Time(us) ："),
      tr("Correction By Point ："), tr("Short Edge Position ："),
  };
  // labelTexts must have a text for each label, in the order of the addRow calls, because the loop
  // runs over labels.
  for (int i = 0; i < labels.size(); ++i) labels[i]->setText(labelTexts[i]);
  cbForceFront->setText(tr("Front Points Lighting Order"));
  cbSecondClockEnable->setText(tr("Second Clock Enabled"));
  // Needs the label texts set just above, as the column widths are measured from them.
  alignColumns();
  setItemTexts(cbbNoSignalDisplay, {tr("Last Frame"), tr("Blank Screen")});
  setItemTexts(cbbFadeIn, {tr("Close"), tr("Open")});
  setItemTexts(cbbImagelRotation,
               {tr("0 Degree"), tr("90 Degrees"), tr("180 Degrees"), tr("270 Degrees")});
  setItemTexts(cbbPointCalibration, {tr("No Correction"), tr("Brightness"), tr("Chroma")});
  setItemTexts(cbShortPos, {tr("Left"), tr("Right")});
  pbAdv->setText(tr("Advanced..."));
  pbConfirm->setText(tr("OK"));
  pbCancel->setText(tr("Cancel"));
}
