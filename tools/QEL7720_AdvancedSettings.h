// The controller chip's voltage choices on one receiving card, picked by
// its sending card, net port and number. Readback shows the
// card's four voltage codes; Write merges the chosen ones into the card's
// voltage block through the verified rewrite. Nothing is read at opening.
#pragma once

#include <QStringList>

#include "app/widgets/FramelessDialog.h"
#include "tools/Qel7720Form.h"
#include "tools/Qel7720VoltageBlock.h"

class QComboBox;
class QLabel;
class QPushButton;

class QEL7720_AdvancedSettings : public FramelessDialog {
  Q_OBJECT

 public:
  explicit QEL7720_AdvancedSettings(QWidget* parent = nullptr);

  // The codes of the four current selections.
  qel7720::VoltageCodes selectedCodes() const;

 public slots:
  void init();
  void onWriteButtonClicked();
  void onReadButtonClicked();
  void onDefButtonClicked();
  void onCloseButtonClicked();

 protected:
  void retranslate() override;

 private:
  void buildForm();
  void selectDefaults();
  void showCodes(const qel7720::VoltageCodes& codes);

  // Position in each list = the voltage code sent to the card; keep the order.
  QStringList vrefTexts;
  QStringList dvddTexts;
  QStringList vddPsTexts;
  QStringList vddPllTexts;

  qel7720::CardSelectors selectors;
  QLabel* label_vref = nullptr;
  QLabel* label_PLL = nullptr;
  QLabel* label_DVDD = nullptr;
  QLabel* label_PS = nullptr;
  QComboBox* cbbVRef = nullptr;
  QComboBox* cbbPLL = nullptr;
  QComboBox* cbbDVDD = nullptr;
  QComboBox* cbbPS = nullptr;
  QPushButton* pbDefault = nullptr;
  QPushButton* pbRead = nullptr;
  QPushButton* pbWrite = nullptr;
  QPushButton* pbClose = nullptr;
};
