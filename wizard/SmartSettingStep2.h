// Step 2: for three test states in turn, the colour the technician sees
// on the module. These colours become the signal numbers of the board.
#pragma once

#include <QWidget>

#include "wizard/SmartSettingState.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class SmartSettingStep2 : public QWidget {
  Q_OBJECT

 public:
  explicit SmartSettingStep2(QWidget* parent = nullptr);
  ~SmartSettingStep2() override;

  void setSecondStep(const SmartSettingSecondStep& in);
  void getSecondStep(SmartSettingSecondStep& out) const;
  // 0, 1 or 2: the state whose pattern is asked for.
  int currentStateIndex() const;

 signals:
  void subStep(uchar step, uchar sub);

 public slots:
  void onRGBChannelChecked(bool checked);

 protected:
  bool event(QEvent* event) override;

 private:
  void retranslateUi();

  QCheckBox* cbAuto = nullptr;
  QRadioButton* radios[3] = {};
  QLabel* labels[3] = {};
  QComboBox* colours[3] = {};
};
