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

#include "app/settings/CommonService.h"
#include "app/widgets/DialogSeam.h"
#include "app/widgets/FocusWheelGuard.h"
#include "app/widgets/WindowHelpers.h"
#include "wizard/DriverQueryDialog.h"
#include "wizard/MosQueryDialog.h"

namespace {

constexpr int kMaxPorts = 128;
constexpr int kDataTypeOrder[] = {0, 9, 8, 7, 6, 5, 4, 1};

bool isSingleWireCode(quint16 code) { return code >= 1792 && code <= 1798; }

template <typename W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

QLabel* rowLabel(QWidget* parent, const char* name, int width) {
  auto* label = named(new QLabel(parent), name);
  label->setFixedHeight(20);
  if (width > 0) label->setFixedWidth(width);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// One 40-pixel row of a column: label, then control.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets, int height = 40) {
  auto* line = new QWidget(parent);
  line->setMinimumHeight(height);
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : widgets) {
    w->setParent(line);
    layout->addWidget(w);
  }
  layout->addStretch(1);
  return line;
}

}  // namespace

SmartSettingStep1::SmartSettingStep1(QWidget* parent, int editionCode)
    : QWidget(parent), edition(editionCode) {
  buildForm();
  loadStyleSheet(this, QStringLiteral(":/style/dialog/smartSetting.qss"));
  const char* const names[] = {
      QT_TR_NOOP("Parallel drive"),        QT_TR_NOOP("Single bus"),
      QT_TR_NOOP("3 color 16 dot serial"), QT_TR_NOOP("3 color 12 dot serial"),
      QT_TR_NOOP("3 color 8 dot serial"),  QT_TR_NOOP("3 color 4 dot serial"),
      QT_TR_NOOP("3 color 2 dot serial"),  QT_TR_NOOP("3 color 1 dot serial")};
  const int keys[] = {0, 1, 4, 5, 6, 7, 8, 9};
  for (int i = 0; i < 8; ++i) dataTypeNames.insert(keys[i], tr(names[i]));

  lDataGroups->setVisible(edition == 2);
  lQelDataGroups->setVisible(edition != 2);
  cbbQelDataGroups->addItems({QStringLiteral("8"), QStringLiteral("16"), QStringLiteral("32")});
  ignoreWheelUnlessFocused(cbbQelDataGroups);
  sbChipCountOfPortColor->setRange(0, 256);
  sbBoardWidth->setRange(1, 256);
  for (int key : kDataTypeOrder) cbbDataType->addItem(dataTypeNames.value(key));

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
  auto* contentTop = named(new QWidget(this), "contentTop");
  contentTop->setFixedHeight(60);
  auto* topLayout = new QHBoxLayout(contentTop);
  topLayout->setContentsMargins(60, 0, 0, 0);
  topLayout->setSpacing(40);
  rbNormalBoard = named(new QRadioButton(contentTop), "rbNormalBoard");
  rbStrangeBoard = named(new QRadioButton(contentTop), "rbStrangeBoard");
  topLayout->addWidget(rbNormalBoard);
  topLayout->addWidget(rbStrangeBoard);
  topLayout->addStretch(1);
  layout->addWidget(contentTop);

  auto* bottom = new QWidget(this);
  auto* columns = new QHBoxLayout(bottom);
  columns->setContentsMargins(0, 0, 0, 0);
  auto* bottomLeft = named(new QWidget(bottom), "bottomLeft");
  auto* bottomRight = named(new QWidget(bottom), "bottomRight");
  columns->addWidget(bottomLeft, 5);
  columns->addWidget(bottomRight, 6);
  layout->addWidget(bottom, 1);

  auto* left = new QVBoxLayout(bottomLeft);
  left->setContentsMargins(0, 0, 0, 0);
  lQelDataGroups = rowLabel(bottomLeft, "lQelDataGroups", 150);
  lDataGroups = rowLabel(bottomLeft, "lDataGroups", 150);
  cbbQelDataGroups = named(new QComboBox(bottomLeft), "cbbQelDataGroups");
  cbbQelDataGroups->setFixedSize(150, 30);
  left->addWidget(row(bottomLeft, {lQelDataGroups, lDataGroups, cbbQelDataGroups}));
  lBoardWidth = rowLabel(bottomLeft, "lBoardWidth", 150);
  sbBoardWidth = named(new QSpinBox(bottomLeft), "sbBoardWidth");
  sbBoardWidth->setFixedSize(150, 30);
  left->addWidget(row(bottomLeft, {lBoardWidth, sbBoardWidth}));
  lDriverType = rowLabel(bottomLeft, "lDriverType", 150);
  pbDriverType = named(new QPushButton(bottomLeft), "pbDriverType");
  pbDriverType->setFixedSize(150, 30);
  left->addWidget(row(bottomLeft, {lDriverType, pbDriverType}));
  lPort = rowLabel(bottomLeft, "lPort", 150);
  cbbPort = named(new QComboBox(bottomLeft), "cbbPort");
  cbbPort->setFixedSize(150, 30);
  left->addWidget(row(bottomLeft, {lPort, cbbPort}));
  lDataType = rowLabel(bottomLeft, "lDataType", 150);
  cbbDataType = named(new QComboBox(bottomLeft), "cbbDataType");
  cbbDataType->setFixedSize(150, 30);
  left->addWidget(row(bottomLeft, {lDataType, cbbDataType}));
  left->addStretch(1);

  auto* right = new QVBoxLayout(bottomRight);
  right->setContentsMargins(0, 0, 0, 0);
  right->addWidget(row(bottomRight, {}));
  lChipCountOfPortColor = rowLabel(bottomRight, "lChipCountOfPortColor", 0);
  sbChipCountOfPortColor = named(new QSpinBox(bottomRight), "sbChipCountOfPortColor");
  sbChipCountOfPortColor->setFixedSize(60, 26);
  QWidget* chipRow = row(bottomRight, {lChipCountOfPortColor, sbChipCountOfPortColor});
  chipRow->setMaximumHeight(80);
  right->addWidget(chipRow);
  lMosType = rowLabel(bottomRight, "lMosType", 120);
  pbMosType = named(new QPushButton(bottomRight), "pbMosType");
  pbMosType->setFixedSize(150, 30);
  right->addWidget(row(bottomRight, {lMosType, pbMosType}));
  lDoubleClock = rowLabel(bottomRight, "lDoubleClock", 130);
  rightItemControlArea_3 = named(new QWidget(bottomRight), "rightItemControlArea_3");
  rightItemControlArea_3->setFixedWidth(150);
  auto* clockLayout = new QHBoxLayout(rightItemControlArea_3);
  clockLayout->setContentsMargins(0, 0, 0, 0);
  cbDoubleClock = named(new QCheckBox(rightItemControlArea_3), "cbDoubleClock");
  clockLayout->addWidget(cbDoubleClock);
  right->addWidget(row(bottomRight, {lDoubleClock, rightItemControlArea_3}));
  right->addStretch(1);
  retranslateUi();
}

void SmartSettingStep1::retranslateUi() {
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

int SmartSettingStep1::chipCountFor(int width, int channels) {
  if (channels <= 0) return 0;
  return int(std::ceil(float(width) / float(channels)));
}

int SmartSettingStep1::currentDataType() const {
  const QString text = cbbDataType->currentText();
  for (auto it = dataTypeNames.constBegin(); it != dataTypeNames.constEnd(); ++it) {
    if (it.value() == text) return it.key();
  }
  return 0;
}

void SmartSettingStep1::selectDataType(int key) {
  const int index = cbbDataType->findText(dataTypeNames.value(key), Qt::MatchExactly);
  if (index >= 0) cbbDataType->setCurrentIndex(index);
}

void SmartSettingStep1::fillPorts(int count) {
  cbbPort->clear();
  for (int i = 1; i <= std::min(count, kMaxPorts); ++i) cbbPort->addItem(tr("J%1").arg(i));
}

void SmartSettingStep1::calculateChipCount() {
  if (rbNormalBoard->isChecked() || currentDataType() != 0) return;
  sbChipCountOfPortColor->setValue(
      chipCountFor(sbBoardWidth->value(), CommonService::chipChannels(driverCode)));
}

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
  if (!cbbQelDataGroups->hasFocus()) return;
  fillPorts(cbbQelDataGroups->itemText(index).toInt());
  cbbPort->setCurrentIndex(0);
}

void SmartSettingStep1::applySingleWire(bool singleWire, bool resetDataType) {
  if (singleWire) {
    cbbDataType->setEnabled(false);
    selectDataType(1);
  } else {
    cbbDataType->setEnabled(true);
    if (resetDataType) selectDataType(0);
  }
  pbMosType->setEnabled(!singleWire);
  rightItemControlArea_3->setEnabled(!singleWire);
}

void SmartSettingStep1::onDirverTypeClicked() {
  DriverQueryDialog dialog;
  dialog.setCurrentChip(driverCode);
  if (DialogSeam::exec(dialog) != QDialog::Accepted) return;
  QString name;
  dialog.selectedChip(&driverCode, &name);
  pbDriverType->setText(name);
  const QHash<quint16, QString>& supported = CommonService::instance().supportedChips();
  bool singleWire = false;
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
  sbChipCountOfPortColor->setEnabled(!in->isNormalBoard);
  if (edition == 2) {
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
  sbChipCountOfPortColor->setValue(in->chipCount);
  // Only a damaged file holds no port count; the box's count stands in, so
  // that the list is never empty.
  fillPorts(in->maxPortCount >= 1 ? in->maxPortCount : cbbQelDataGroups->currentText().toInt());
  cbbPort->setCurrentIndex(in->port);
  if (dataTypeNames.contains(in->dataType)) selectDataType(in->dataType);
  cbDoubleClock->setChecked(in->isDoubleClock != 0);
  applySingleWire(isSingleWireCode(driverCode), false);
}
