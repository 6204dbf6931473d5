// Frameless dialog whose widgets are loaded and whose connections are made
// on every show, and released on every exit. Qt sends no close event for
// accept() or reject(), so the release lives in done(), the one path all
// exits share. Loading first drops any connections a previous show left, so
// none is ever doubled.
#pragma once

#include <QMetaObject>
#include <QVector>

#include "app/widgets/FramelessDialog.h"

class LoadedDialog : public FramelessDialog {
  Q_OBJECT

 public:
  using FramelessDialog::FramelessDialog;

  // How many connections the last load made that are still held.
  int heldConnections() const { return int(held.size()); }

 protected:
  void hold(const QMetaObject::Connection& connection) { held.push_back(connection); }
  void releaseConnections();

  void done(int result) override;

 private:
  QVector<QMetaObject::Connection> held;
};
