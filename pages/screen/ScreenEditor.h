// What the two screen editors have in common: the display they edit, where
// they ask for the number of connected controllers, the signals the screen
// page listens to, and a grid control kept at the size of the scroll area
// that holds it.
#pragma once

#include <QWidget>
#include <functional>

#include "pages/screen/DeviceCountSource.h"

class DisplayRef;

class ScreenEditor : public QWidget {
  Q_OBJECT

 public:
  explicit ScreenEditor(QWidget* parent = nullptr) : QWidget(parent) {}

  void setDisplayRef(DisplayRef* display) { displayRef = display; }
  void setDeviceCountSource(DeviceCountSource source) { deviceSource = std::move(source); }

 signals:
  // The user chose the other kind of display: 1 regular, 2 free positions.
  void displayTypeChanged(int nType);
  void hostResize(QObject* object);

 public slots:
  void onHostResized(QObject* object);

 protected:
  // From now on each resize of area moves host's control to fill it, once
  // the resize is over (queued), and only after the control exists.
  template <typename Host>
  void followGridArea(QWidget* area, Host& host) {
    fitGrid = [&host](int width, int height) {
      if (host.isCreated()) host.moveWindow(0, 0, width, height);
    };
    watchGridArea(area);
  }

  bool eventFilter(QObject* watched, QEvent* event) override;

  DisplayRef* displayRef = nullptr;
  DeviceCountSource deviceSource;

 private:
  void watchGridArea(QWidget* area);

  std::function<void(int, int)> fitGrid;
};
