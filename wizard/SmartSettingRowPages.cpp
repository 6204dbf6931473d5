/*
 * Builds two wizard pages, each a single question with one control below it. Populating a page
 * sets the control and then emits subStep, which asks for that page's test pattern; the getter
 * reads the answer back from the control, which is its only store. Both pages set their texts
 * again whenever the language changes.
 */
#include "wizard/SmartSettingRowPages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Sets both the length of the list and the range setFourthStep accepts, so a listed count always
// has an entry.
constexpr int kMostBreakRows = 32;

// The shared arrangement of both pages: a question above its control.
QVBoxLayout* questionLayout(QWidget* page, QWidget* label, QWidget* control) {
  page->resize(630, 315);
  // Passing the page installs the layout on it, and the page then owns it.
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(40, 9, 40, 9);
  label->setFixedSize(240, 30);
  control->setFixedSize(240, 30);
  layout->addWidget(label);
  layout->addWidget(control);
  // Takes up the spare height, which keeps the question and its control at the top.
  layout->addStretch(1);
  return layout;
}

QString formText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source);
}

}  // namespace

SmartSettingStep3::SmartSettingStep3(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SmartSettingStep3Class"));
  lLightedRowsPerScan = new QLabel(this);
  lLightedRowsPerScan->setObjectName(QStringLiteral("lLightedRowsPerScan"));
  spinBox = new QSpinBox(this);
  spinBox->setObjectName(QStringLiteral("spinBox"));
  // A QSpinBox otherwise runs from 0 to 99, which would admit 0 and cut off larger modules.
  spinBox->setRange(1, 128);
  questionLayout(this, lLightedRowsPerScan, spinBox);
  // Needs the label, so it runs after the widgets exist.
  retranslateUi();
}

SmartSettingStep3::~SmartSettingStep3() = default;

void SmartSettingStep3::retranslateUi() {
  setWindowTitle(formText("SmartSettingStep3Class",
                          QT_TRANSLATE_NOOP("SmartSettingStep3Class", "SmartSettingStep3")));
  lLightedRowsPerScan->setText(
      formText("SmartSettingStep3Class",
               QT_TRANSLATE_NOOP("SmartSettingStep3Class", "Num of rows lightened in module")));
}

bool SmartSettingStep3::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  // The event is still passed on, so the base class handles it as usual.
  return QWidget::event(event);
}

void SmartSettingStep3::setThirdStep(int lightedRowNum) {
  // Set before the signal, so a directly connected slot that reads the page gets the new count.
  // The signal goes out even if the value is unchanged, and its step number counts from 0.
  spinBox->setValue(lightedRowNum);
  emit subStep(2, 0);
}

void SmartSettingStep3::getThirdStep(int& lightedRowNum) const { lightedRowNum = spinBox->value(); }

SmartSettingStep4::SmartSettingStep4(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SmartSettingStep4Class"));
  lLightedRowsPerBreak = new QLabel(this);
  lLightedRowsPerBreak->setObjectName(QStringLiteral("lLightedRowsPerBreak"));
  cbbLightedBreakNums = new QComboBox(this);
  cbbLightedBreakNums->setObjectName(QStringLiteral("cbbLightedBreakNums"));
  // Count i sits at index i - 1, which setFourthStep relies on: 8 selects index 7.
  for (int i = 1; i <= kMostBreakRows; ++i) cbbLightedBreakNums->addItem(QString::number(i));
  questionLayout(this, lLightedRowsPerBreak, cbbLightedBreakNums);
  retranslateUi();
}

SmartSettingStep4::~SmartSettingStep4() = default;

void SmartSettingStep4::retranslateUi() {
  setWindowTitle(formText("SmartSettingStep4Class",
                          QT_TRANSLATE_NOOP("SmartSettingStep4Class", "SmartSettingStep4")));
  lLightedRowsPerBreak->setText(
      formText("SmartSettingStep4Class",
               QT_TRANSLATE_NOOP("SmartSettingStep4Class", "Num of rows lightened in module")));
}

bool SmartSettingStep4::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  return QWidget::event(event);
}

void SmartSettingStep4::setFourthStep(int lightedBreakNum) {
  // Only a damaged file holds a count outside the list; the formulas divide
  // by it, so it falls back to one row.
  const bool listed = lightedBreakNum >= 1 && lightedBreakNum <= kMostBreakRows;
  cbbLightedBreakNums->setCurrentIndex(listed ? lightedBreakNum - 1 : 0);
  emit subStep(3, 0);
}

void SmartSettingStep4::getFourthStep(int& lightedBreakNum) const {
  // Reads the shown number rather than the index, so the entries must stay plain digits.
  lightedBreakNum = cbbLightedBreakNums->currentText().toInt();
}
