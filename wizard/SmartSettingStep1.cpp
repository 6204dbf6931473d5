/*
 * Shows the module's basic data as a form and turns it into a SmartSettingFirstStep record and
 * back. setFirstStep fills the controls from a record and getFirstStep reads them out again. The
 * two picker buttons show just a name, so the chosen codes live in driverCode and mosCode. The
 * driver code supplies the channels for the chip count of an irregular module, and a single-wire
 * chip locks the data type, decoder and double clock. Data types are stored as keys but shown as
 * names, so both directions go through dataTypeNames.
 */
#include "wizard/SmartSettingStep1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/settings/ChipNames.h"
#include "app/widgets/DialogSeam.h"
#include "app/widgets/FocusWheelGuard.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/WindowHelpers.h"
#include "wizard/DriverQueryDialog.h"
#include "wizard/MosQueryDialog.h"

namespace {

// Upper limit of the port list: a count of 200 still gives J1 to J128.
constexpr int kMaxPorts = 128;
// Order of the data-type box, which differs from the ascending order of the keys. A box index is
// therefore not a key: index 1 holds key 9, and key 1 sits at index 7.
constexpr int kDataTypeOrder[] = {0, 9, 8, 7, 6, 5, 4, 1};

// Both ends belong to the range, so seven codes count as single-wire. onDirverTypeClicked walks
// the same range and has to change with it.
bool isSingleWireCode(quint16 code) { return code >= 1792 && code <= 1798; }

using form::make;

QLabel* rowLabel(QWidget* parent, const char* name, int width) {
  return form::caption(parent, name, {width, 20});
}

// Every control of the left column has this size.
constexpr form::Fixed kControl = {150, 30};

// One 40-pixel row of a column: label, then control.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets, int height = 40) {
  auto* line = new QWidget(parent);
  line->setMinimumHeight(height);
  QHBoxLayout* layout = form::hbox(line);
  for (QWidget* w : widgets) {
    w->setParent(line);
    layout->addWidget(w);
  }
  // The stretch takes the spare width, so label and control stay together at the left.
  layout->addStretch(1);
  return line;
}

}  // namespace

SmartSettingStep1::SmartSettingStep1(QWidget* parent, int editionCode)
    : QWidget(parent), edition(editionCode) {
  // Comes first because everything below uses the widgets it creates.
  buildForm();
  loadStyleSheet(this, QStringLiteral(":/style/dialog/smartSetting.qss"));
  // names and keys run in parallel: names[2], the 16 dot type, has key 4. Keys 2 and 3 have no
  // name. The macro just marks the text for translation; tr() in the loop looks it up.
  const char* const names[] = {
      QT_TR_NOOP("Parallel drive"),        QT_TR_NOOP("Single bus"),
      QT_TR_NOOP("3 color 16 dot serial"), QT_TR_NOOP("3 color 12 dot serial"),
      QT_TR_NOOP("3 color 8 dot serial"),  QT_TR_NOOP("3 color 4 dot serial"),
      QT_TR_NOOP("3 color 2 dot serial"),  QT_TR_NOOP("3 color 1 dot serial")};
  const int keys[] = {0, 1, 4, 5, 6, 7, 8, 9};
  for (int i = 0; i < 8; ++i) dataTypeNames.insert(keys[i], tr(names[i]));

  // Both captions sit in the same row in front of the same box, and the edition decides which one
  // is seen.
  lDataGroups->setVisible(edition == 2);
  lQelDataGroups->setVisible(edition != 2);
  // The entries must stay plain numbers, because their text is parsed with toInt to get the port
  // count.
  cbbQelDataGroups->addItems({QStringLiteral("8"), QStringLiteral("16"), QStringLiteral("32")});
  ignoreWheelUnlessFocused(cbbQelDataGroups);
  sbChipCountOfPortColor->setRange(0, 256);
  sbBoardWidth->setRange(1, 256);
  for (int key : kDataTypeOrder) cbbDataType->addItem(dataTypeNames.value(key));

  // Connected after the boxes are filled and the ranges set, so those changes run no handler.
  // Switching the module type toggles both radio buttons, so the slot runs twice with the same
  // outcome.
  connect(rbNormalBoard, &QRadioButton::toggled, this, &SmartSettingStep1::onBoardTypeToggled);
  connect(rbStrangeBoard, &QRadioButton::toggled, this, &SmartSettingStep1::onBoardTypeToggled);
  connect(cbbQelDataGroups, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &SmartSettingStep1::onQel7720DataGroupsChanged);
  connect(pbDriverType, &QPushButton::clicked, this, &SmartSettingStep1::onDirverTypeClicked);
  connect(pbMosType, &QPushButton::clicked, this, &SmartSettingStep1::onMosTypeClicked);
  connect(sbBoardWidth, qOverload<int>(&QSpinBox::valueChanged), this,
          &SmartSettingStep1::onBoardWidthChanged);
}

void SmartSettingStep1::buildForm() {
  setObjectName(QStringLiteral("SmartSettingStep1Class"));
  resize(776, 315);
  auto* layout = new QVBoxLayout(this);
  auto* contentTop = make<QWidget>(this, "contentTop", {0, 60});
  QHBoxLayout* topLayout = form::hbox(contentTop, {60, 0, 0, 0}, 40);
  rbNormalBoard = make<QRadioButton>(contentTop, "rbNormalBoard");
  rbStrangeBoard = make<QRadioButton>(contentTop, "rbStrangeBoard");
  form::fill(topLayout, {rbNormalBoard, rbStrangeBoard, form::Stretch{1}});
  layout->addWidget(contentTop);

  auto* bottom = new QWidget(this);
  QHBoxLayout* columns = form::hbox(bottom);
  auto* bottomLeft = make<QWidget>(bottom, "bottomLeft");
  auto* bottomRight = make<QWidget>(bottom, "bottomRight");
  form::fill(columns, {{bottomLeft, 5}, {bottomRight, 6}});
  layout->addWidget(bottom, 1);

  QVBoxLayout* left = form::vbox(bottomLeft);
  // Two labels go into this row; the constructor hides one of them.
  lQelDataGroups = rowLabel(bottomLeft, "lQelDataGroups", 150);
  lDataGroups = rowLabel(bottomLeft, "lDataGroups", 150);
  cbbQelDataGroups = make<QComboBox>(bottomLeft, "cbbQelDataGroups", kControl);
  left->addWidget(row(bottomLeft, {lQelDataGroups, lDataGroups, cbbQelDataGroups}));
  lBoardWidth = rowLabel(bottomLeft, "lBoardWidth", 150);
  sbBoardWidth = make<QSpinBox>(bottomLeft, "sbBoardWidth", kControl);
  left->addWidget(row(bottomLeft, {lBoardWidth, sbBoardWidth}));
  lDriverType = rowLabel(bottomLeft, "lDriverType", 150);
  pbDriverType = make<QPushButton>(bottomLeft, "pbDriverType", kControl);
  left->addWidget(row(bottomLeft, {lDriverType, pbDriverType}));
  lPort = rowLabel(bottomLeft, "lPort", 150);
  cbbPort = make<QComboBox>(bottomLeft, "cbbPort", kControl);
  left->addWidget(row(bottomLeft, {lPort, cbbPort}));
  lDataType = rowLabel(bottomLeft, "lDataType", 150);
  cbbDataType = make<QComboBox>(bottomLeft, "cbbDataType", kControl);
  left->addWidget(row(bottomLeft, {lDataType, cbbDataType}));
  left->addStretch(1);

  QVBoxLayout* right = form::vbox(bottomRight);
  // An empty row keeps the right column in step with the left, so that the chip count stands
  // opposite the module width and the decoder opposite the driver chip.
  right->addWidget(row(bottomRight, {}));
  lChipCountOfPortColor = rowLabel(bottomRight, "lChipCountOfPortColor", 0);
  sbChipCountOfPortColor = make<QSpinBox>(bottomRight, "sbChipCountOfPortColor", {60, 26});
  QWidget* chipRow = row(bottomRight, {lChipCountOfPortColor, sbChipCountOfPortColor});
  chipRow->setMaximumHeight(80);
  right->addWidget(chipRow);
  lMosType = rowLabel(bottomRight, "lMosType", 120);
  pbMosType = make<QPushButton>(bottomRight, "pbMosType", kControl);
  // Each opens its picker; Enter in the step goes to the next one instead.
  keepOffEnter({pbDriverType, pbMosType});
  right->addWidget(row(bottomRight, {lMosType, pbMosType}));
  lDoubleClock = rowLabel(bottomRight, "lDoubleClock", 130);
  // The check box sits in a container of its own. applySingleWire disables the container, which
  // disables the box inside it.
  rightItemControlArea_3 = make<QWidget>(bottomRight, "rightItemControlArea_3", {150, 0});
  QHBoxLayout* clockLayout = form::hbox(rightItemControlArea_3);
  cbDoubleClock = make<QCheckBox>(rightItemControlArea_3, "cbDoubleClock");
  clockLayout->addWidget(cbDoubleClock);
  right->addWidget(row(bottomRight, {lDoubleClock, rightItemControlArea_3}));
  right->addStretch(1);
  // Must follow the creation of all widgets, since it sets text on them without checking for null.
  retranslateUi();
}

void SmartSettingStep1::retranslateUi() {
  // These texts are filed under the context SmartSettingStep1Class, whereas tr() would search
  // under the class name SmartSettingStep1. The context here and in the macros must agree or the
  // translation is not found.
  auto text = [](const char* source) {
    return QCoreApplication::translate("SmartSettingStep1Class", source);
  };
  setWindowTitle(QString());
  rbNormalBoard->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep1Class", "Inerratic Module")));
  rbStrangeBoard->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep1Class", "Irregular Module")));
  lQelDataGroups->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep1Class", "QEL7720Data Sets ：")));
  lDataGroups->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep1Class", "Data Sets ：")));
  lBoardWidth->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep1Class", "Module Width ：")));
  lDriverType->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep1Class", "Driver Chip ：")));
  lPort->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep1Class", "Signal Port ：")));
  lDataType->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep1Class", "Data Type ：")));
  lChipCountOfPortColor->setText(
      text(QT_TRANSLATE_NOOP("SmartSettingStep1Class", "Chip Count(1 set-color) ：")));
  lMosType->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep1Class", "Decoding ：")));
  lDoubleClock->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep1Class", "Double Clock ：")));
}

bool SmartSettingStep1::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  return QWidget::event(event);
}

// A partly used chip counts as a whole one: width 128 with 16 channels gives 8, width 100 gives
// 6.25 and so 7. Zero or negative channels give 0 instead of a division by zero.
int SmartSettingStep1::chipCountFor(int width, int channels) {
  if (channels <= 0) return 0;
  return int(std::ceil(float(width) / float(channels)));
}

// Finds the key by comparing the shown text with the names, so the names must differ from each
// other. An empty box or an unknown text yields 0, the key of parallel drive.
int SmartSettingStep1::currentDataType() const {
  const QString text = cbbDataType->currentText();
  for (auto it = dataTypeNames.constBegin(); it != dataTypeNames.constEnd(); ++it) {
    if (it.value() == text) return it.key();
  }
  return 0;
}

// A key without a name, such as 2, finds no entry and leaves the selection as it is.
void SmartSettingStep1::selectDataType(int key) {
  const int index = cbbDataType->findText(dataTypeNames.value(key), Qt::MatchExactly);
  if (index >= 0) cbbDataType->setCurrentIndex(index);
}

// Index 0 stands for J1, so the stored port is one less than the number shown. Clearing drops the
// selection, so callers set the index afterwards. A count of zero or less leaves the list empty.
void SmartSettingStep1::fillPorts(int count) {
  cbbPort->clear();
  for (int i = 1; i <= std::min(count, kMaxPorts); ++i) cbbPort->addItem(tr("J%1").arg(i));
}

// Works out the count just for an irregular module with parallel drive; otherwise the number in
// the box stays. The box limits the result to 256.
void SmartSettingStep1::calculateChipCount() {
  if (rbNormalBoard->isChecked() || currentDataType() != 0) return;
  sbChipCountOfPortColor->setValue(
      chipCountFor(sbBoardWidth->value(), CommonService::chipChannels(driverCode)));
}

// Reads the radio button instead of the argument, because the signal arrives from both buttons
// with opposite values. A regular module keeps its last count but cannot edit it.
void SmartSettingStep1::onBoardTypeToggled(bool) {
  if (rbNormalBoard->isChecked()) {
    sbChipCountOfPortColor->setEnabled(false);
    return;
  }
  calculateChipCount();
  sbChipCountOfPortColor->setEnabled(true);
}

void SmartSettingStep1::onBoardWidthChanged(int) {
  if (!rbNormalBoard->isChecked()) calculateChipCount();
}

void SmartSettingStep1::onQel7720DataGroupsChanged(int index) {
  // Responds while the user is in the box. setFirstStep changes the box from code and fills the
  // port list itself from the record.
  if (!cbbQelDataGroups->hasFocus()) return;
  fillPorts(cbbQelDataGroups->itemText(index).toInt());
  // The old port may lie beyond the new list, so the choice returns to J1.
  cbbPort->setCurrentIndex(0);
}

void SmartSettingStep1::applySingleWire(bool singleWire, bool resetDataType) {
  if (singleWire) {
    cbbDataType->setEnabled(false);
    selectDataType(1);
  } else {
    cbbDataType->setEnabled(true);
    // After a new chip is picked, the type falls back to parallel drive. When a record is loaded
    // the flag is false and the stored type survives.
    if (resetDataType) selectDataType(0);
  }
  pbMosType->setEnabled(!singleWire);
  rightItemControlArea_3->setEnabled(!singleWire);
}

void SmartSettingStep1::onDirverTypeClicked() {
  DriverQueryDialog dialog;
  dialog.setCurrentChip(driverCode);
  // Cancelling leaves the code, the button text and the data type untouched.
  if (DialogSeam::exec(dialog) != QDialog::Accepted) return;
  QString name;
  dialog.selectedChip(&driverCode, &name);
  pbDriverType->setText(name);
  const QHash<quint16, QString>& supported = CommonService::supportedChips();
  bool singleWire = false;
  // Compares the chosen name with the names of the single-wire codes. Codes without a name are
  // skipped, so an empty name cannot match.
  for (quint16 code = 1792; code <= 1798; ++code) {
    const QString wireName = supported.value(code);
    if (!wireName.isEmpty() && wireName == name) singleWire = true;
  }
  applySingleWire(singleWire, true);
}

void SmartSettingStep1::onMosTypeClicked() {
  MosQueryDialog dialog;
  dialog.setCurrentChip(mosCode);
  if (DialogSeam::exec(dialog) != QDialog::Accepted) return;
  QString name;
  dialog.selectedChip(&mosCode, &name);
  pbMosType->setText(name);
}

// connectionType is not written and keeps the caller's value, so the record passed in should
// already hold it. The port is -1 when none is selected.
void SmartSettingStep1::getFirstStep(SmartSettingFirstStep* out) const {
  out->isNormalBoard = rbNormalBoard->isChecked() ? 1 : 0;
  out->maxPortCount = cbbQelDataGroups->currentText().toInt();
  out->chipCount = sbChipCountOfPortColor->value();
  out->width = sbBoardWidth->value();
  out->driver = driverCode;
  out->mos = mosCode;
  out->port = cbbPort->currentIndex();
  out->dataType = uint8_t(currentDataType());
  out->isDoubleClock = cbDoubleClock->isChecked() ? 1 : 0;
}

void SmartSettingStep1::setFirstStep(const SmartSettingFirstStep* in) {
  (in->isNormalBoard ? rbNormalBoard : rbStrangeBoard)->setChecked(true);
  // Set explicitly, because the radio buttons send no signal when the type is already the right
  // one.
  sbChipCountOfPortColor->setEnabled(!in->isNormalBoard);
  if (edition == 2) {
    // Index 1 is the entry 16. The box is locked on it, so getFirstStep reports 16 ports for this
    // edition.
    cbbQelDataGroups->setCurrentIndex(1);
    cbbQelDataGroups->setEnabled(false);
  } else {
    const int index = cbbQelDataGroups->findText(QString::number(in->maxPortCount));
    if (index >= 0) cbbQelDataGroups->setCurrentIndex(index);
  }
  driverCode = in->driver;
  mosCode = in->mos;
  pbDriverType->setText(CommonService::chipName(driverCode));
  pbMosType->setText(CommonService::decoderName(mosCode));
  sbBoardWidth->setValue(in->width);
  // Has to come after the width: for an irregular module a changed width can recalculate the
  // count, and the stored number must win.
  sbChipCountOfPortColor->setValue(in->chipCount);
  // Only a damaged file holds no port count; the box's count stands in, so
  // that the list is never empty.
  fillPorts(in->maxPortCount >= 1 ? in->maxPortCount : cbbQelDataGroups->currentText().toInt());
  // Follows fillPorts, which would otherwise wipe the selection. A stored -1 selects no port.
  cbbPort->setCurrentIndex(in->port);
  if (dataTypeNames.contains(in->dataType)) selectDataType(in->dataType);
  cbDoubleClock->setChecked(in->isDoubleClock != 0);
  // Runs last so that a single-wire chip overrides the stored data type with single bus.
  applySingleWire(isSingleWireCode(driverCode), false);
}
