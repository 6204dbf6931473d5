/*
 * Asks for the colour seen in each of three states and exchanges the answers as a
 * SmartSettingSecondStep. Choosing a state emits subStep(1, 0), which carries no state number;
 * currentStateIndex tells which one is chosen. setSecondStep also selects the first state and
 * announces it.
 */
#include "wizard/SmartSettingStep2.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

SmartSettingStep2::SmartSettingStep2(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SmartSettingStep2Class"));
  resize(630, 315);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(40, 9, 40, 9);
  auto* grid = new QGridLayout();
  grid->setSpacing(0);
  layout->addLayout(grid);
  layout->addStretch(1);
  cbAuto = new QCheckBox(this);
  cbAuto->setObjectName(QStringLiteral("cbAuto"));
  cbAuto->setFixedSize(130, 40);
  grid->addWidget(cbAuto, 0, 0);
  // The group lets one state be chosen at a time.
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    radios[i] = new QRadioButton(this);
    radios[i]->setObjectName(QStringLiteral("radioStatus") + n);
    radios[i]->setMinimumSize(100, 30);
    group->addButton(radios[i]);
    auto* display = new QWidget(this);
    display->setObjectName(QStringLiteral("status%1Display").arg(n));
    display->setFixedHeight(40);
    auto* row = new QHBoxLayout(display);
    row->setContentsMargins(0, 0, 0, 0);
    labels[i] = new QLabel(display);
    labels[i]->setObjectName(QStringLiteral("lStatus") + n);
    labels[i]->setFixedSize(70, 30);
    colours[i] = new QComboBox(display);
    colours[i]->setObjectName(QStringLiteral("cbbStatusColor") + n);
    colours[i]->setFixedSize(220, 30);
    // The order is the stored colour code, 0 red, 1 green, 2 blue, because the record takes the
    // box index directly. Reordering would change the meaning of saved records.
    colours[i]->addItems({tr("Red"), tr("Green"), tr("Blue")});
    row->addWidget(labels[i]);
    row->addWidget(colours[i]);
    row->addStretch(1);
    grid->addWidget(radios[i], i + 1, 0);
    grid->addWidget(display, i + 1, 1);
    connect(radios[i], &QRadioButton::toggled, this, &SmartSettingStep2::onRGBChannelChecked);
  }
  auto* placeholder = new QWidget(this);
  placeholder->setObjectName(QStringLiteral("wPlaceholder"));
  // Row 4 lies below the hidden check box in row 0 and the three states in rows 1 to 3.
  grid->addWidget(placeholder, 4, 0, 1, 2);
  retranslateUi();
  // Hidden explicitly, so showing the page does not bring it back. getSecondStep still reads it.
  cbAuto->hide();
}

SmartSettingStep2::~SmartSettingStep2() = default;

void SmartSettingStep2::retranslateUi() {
  auto text = [](const char* source) {
    return QCoreApplication::translate("SmartSettingStep2Class", source);
  };
  setWindowTitle(text(QT_TRANSLATE_NOOP("SmartSettingStep2Class", "SmartSettingStep2")));
  cbAuto->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep2Class", "Is Auto")));
  const char* const states[3] = {QT_TRANSLATE_NOOP("SmartSettingStep2Class", "State 1"),
                                 QT_TRANSLATE_NOOP("SmartSettingStep2Class", "State 2"),
                                 QT_TRANSLATE_NOOP("SmartSettingStep2Class", "State 3")};
  for (int i = 0; i < 3; ++i) {
    // The macro above just marks the texts; the lookup happens here, so a language change takes
    // effect.
    radios[i]->setText(text(states[i]));
    labels[i]->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep2Class", "Display ：")));
  }
}

bool SmartSettingStep2::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  return QWidget::event(event);
}

// Moving from one state to another toggles two buttons. Ignoring the one that goes off leaves one
// signal per move.
void SmartSettingStep2::onRGBChannelChecked(bool checked) {
  if (checked) emit subStep(1, 0);
}

void SmartSettingStep2::setSecondStep(const SmartSettingSecondStep& in) {
  const int stored[3] = {in.firstState, in.secondState, in.thirdState};
  // A colour outside the list (a damaged file) shows the state's own colour,
  // so that no state is left without an answer.
  for (int i = 0; i < 3; ++i)
    colours[i]->setCurrentIndex(stored[i] >= 0 && stored[i] <= 2 ? stored[i] : i);
  radios[0]->setChecked(true);
  // If the first state was already chosen, setChecked sends nothing and this is the sole signal.
  // If not, onRGBChannelChecked has already sent one, so a receiver must accept it twice.
  emit subStep(1, 0);
}

void SmartSettingStep2::getSecondStep(SmartSettingSecondStep& out) const {
  out.isAuto = cbAuto->isChecked();
  out.firstState = colours[0]->currentIndex();
  out.secondState = colours[1]->currentIndex();
  out.thirdState = colours[2]->currentIndex();
}

// With no state chosen yet, the first one is reported.
int SmartSettingStep2::currentStateIndex() const {
  if (radios[1]->isChecked()) return 1;
  if (radios[2]->isChecked()) return 2;
  return 0;
}
