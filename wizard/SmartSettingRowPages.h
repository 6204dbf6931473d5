// Steps 3 and 4 ask for the count of lit rows on the module and the count
// per break; each requests its own test pattern when populated.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QSpinBox;

class SmartSettingStep3 : public QWidget {
  Q_OBJECT

 public:
  explicit SmartSettingStep3(QWidget* parent = nullptr);
  ~SmartSettingStep3() override;

  // The spin box keeps the count within 1 to 128.
  void setThirdStep(int lightedRowNum);
  void getThirdStep(int& lightedRowNum) const;

 signals:
  void subStep(uchar step, uchar sub);

 protected:
  bool event(QEvent* event) override;

 private:
  void retranslateUi();

  QLabel* lLightedRowsPerScan = nullptr;
  QSpinBox* spinBox = nullptr;
};

class SmartSettingStep4 : public QWidget {
  Q_OBJECT

 public:
  explicit SmartSettingStep4(QWidget* parent = nullptr);
  ~SmartSettingStep4() override;

  // A count outside 1 to 32 selects "1".
  void setFourthStep(int lightedBreakNum);
  void getFourthStep(int& lightedBreakNum) const;

 signals:
  void subStep(uchar step, uchar sub);

 protected:
  bool event(QEvent* event) override;

 private:
  void retranslateUi();

  QLabel* lLightedRowsPerBreak = nullptr;
  QComboBox* cbbLightedBreakNums = nullptr;
};
