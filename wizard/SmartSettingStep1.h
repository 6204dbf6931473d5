// The wizard's first page: what the technician knows of the module before
// the wall is asked anything. It exchanges its values as one record and
// never reaches the core or a device itself.
#pragma once

#include <QMap>
#include <QWidget>

#include "app/settings/Edition.h"
#include "wizard/SmartSettingState.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class SmartSettingStep1 : public QWidget {
  Q_OBJECT

 public:
  explicit SmartSettingStep1(QWidget* parent = nullptr, int editionCode = kBuildEditionCode);

  void getFirstStep(SmartSettingFirstStep* out) const;
  void setFirstStep(const SmartSettingFirstStep* in);

  // Data-type key to name, translated.
  const QMap<int, QString>& dataTypes() const { return dataTypeNames; }
  // ceil(width / channels) in single precision, as the chip-count box takes it.
  static int chipCountFor(int width, int channels);

 signals:
  void subStep(uchar step, uchar sub);

 public slots:
  void onBoardTypeToggled(bool checked);
  void onQel7720DataGroupsChanged(int index);
  void onDirverTypeClicked();
  void onMosTypeClicked();
  void onBoardWidthChanged(int value);

 protected:
  bool event(QEvent* event) override;

 private:
  void buildForm();
  void retranslateUi();
  int currentDataType() const;
  void selectDataType(int key);
  void fillPorts(int count);
  void calculateChipCount();
  // Single-wire chips pin the data-type box to single bus and grey out
  // the decoder and double-clock boxes; any other chip re-enables them.
  void applySingleWire(bool singleWire, bool resetDataType);

  int edition;
  QMap<int, QString> dataTypeNames;
  quint16 driverCode = 0;
  quint16 mosCode = 0;

  QRadioButton* rbNormalBoard = nullptr;
  QRadioButton* rbStrangeBoard = nullptr;
  QLabel* lQelDataGroups = nullptr;
  QLabel* lDataGroups = nullptr;
  QComboBox* cbbQelDataGroups = nullptr;
  QLabel* lBoardWidth = nullptr;
  QSpinBox* sbBoardWidth = nullptr;
  QLabel* lDriverType = nullptr;
  QPushButton* pbDriverType = nullptr;
  QLabel* lPort = nullptr;
  QComboBox* cbbPort = nullptr;
  QLabel* lDataType = nullptr;
  QComboBox* cbbDataType = nullptr;
  QLabel* lChipCountOfPortColor = nullptr;
  QSpinBox* sbChipCountOfPortColor = nullptr;
  QLabel* lMosType = nullptr;
  QPushButton* pbMosType = nullptr;
  QLabel* lDoubleClock = nullptr;
  QWidget* rightItemControlArea_3 = nullptr;
  QCheckBox* cbDoubleClock = nullptr;
};
