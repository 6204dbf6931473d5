// Lays out a free-position display: a table of its receiving cards beside
// movable cells of the same cards. Every change goes straight into the
// display the shared DisplayRef names; nothing is sent to devices here.
#pragma once

#include <QWidget>

class DisplayRef;

class IrregularScreen : public QWidget {
  Q_OBJECT

 public:
  explicit IrregularScreen(QWidget* parent = nullptr);
  ~IrregularScreen() override;

  void setDisplayRef(DisplayRef* display) { displayRef = display; }
  // Loads the editor from the current display.
  void activate();
  // The table and the cells again from the display.
  void refresh();

  int deviceCount() const { return devices; }

 signals:
  void displayTypeChanged(int nType);

 public slots:
  void onConnectedDeviceChanged(int count);

 private:
  DisplayRef* displayRef = nullptr;
  int devices = 0;
};
