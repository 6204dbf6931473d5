// A frameless dialog that fills its widgets and wires its buttons each time
// it is shown, and drops that wiring on accept, on reject and on the title
// bar's close alike. Accept and reject send no close event, so the
// undoing sits in done(), which all three pass through. A load never holds
// two copies of a connection: it drops what an earlier show left first.
#pragma once

#include <QMetaObject>
#include <QVector>

#include "app/FramelessDialog.h"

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
