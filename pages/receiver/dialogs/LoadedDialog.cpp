/*
 * Disconnects and forgets the held connections before the base class ends the dialog.
 */
#include "pages/receiver/dialogs/LoadedDialog.h"

void LoadedDialog::releaseConnections() {
  for (const QMetaObject::Connection& connection : held) disconnect(connection);
  held.clear();
}

void LoadedDialog::done(int result) {
  releaseConnections();
  FramelessDialog::done(result);
}
