// Ends the program through its normal quit on SIGTERM, SIGINT and SIGHUP
// (a logout, kill or Ctrl-C), so the quit handler still saves the settings
// and the main window is deleted as after a close. The handler only writes
// one byte to a socket pair; the GUI thread reads it and quits.
#pragma once

#include <QObject>

class QSocketNotifier;

class QuitSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; one object per process.
  explicit QuitSignals(QObject* parent = nullptr);
  ~QuitSignals() override;

  bool installed() const { return notifier != nullptr; }

 private:
  void onSignalByte();

  QSocketNotifier* notifier = nullptr;
  bool quitting = false;
};
