// Step 5: a grid modelling the module. For each blinking output the user
// clicks the lit position (or says nothing lit), then marks the remaining
// scan lines. PointMarks owns the marks; the page only displays them.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include "wizard/PointMarks.h"

class QLabel;
class QPushButton;
class QTableWidget;

class SmartSettingStep5 : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBlinkMs = 300;

  explicit SmartSettingStep5(QWidget* parent = nullptr);
  ~SmartSettingStep5() override;

  void beginFifthStep();
  void endFifthStep();
  void setupTable(int columnCount, int scanCount, int groupRows, uint8_t dataType, int pointTotal);
  void litRanges(LitRange* first, LitRange* second) const;
  bool hasNullPoints() const { return marks.hasNullPoints(); }
  void fillBoardTables(uint8_t* scanOrder, uint16_t* lightOrder, uint8_t* jumpOrder) const;

  const PointMarks& model() const { return marks; }
  bool blinking() const { return blinkOn; }
  QTimer& timer() { return blinkTimer; }

 signals:
  void subStep(uchar step, uchar sub);

 public slots:
  void onNullPointButtonClicked(bool checked);
  void onRollbackButtonClicked(bool checked);
  void onResetButtonClicked(bool checked);
  void onCellSelectionChanged();
  void onTimerElapsed();

 protected:
  bool event(QEvent* event) override;

 private:
  void retranslateUi();
  void buildTable();
  void paintCell(int index);

  PointMarks marks;
  QTimer blinkTimer;
  bool blinkOn = false;
  QList<QMetaObject::Connection> stepConnections;

  QLabel* lNullNums = nullptr;
  QLabel* txtNullNums = nullptr;
  QPushButton* pbAddNull = nullptr;
  QPushButton* pbRollback = nullptr;
  QPushButton* pbReset = nullptr;
  QTableWidget* tableWidget = nullptr;
};
