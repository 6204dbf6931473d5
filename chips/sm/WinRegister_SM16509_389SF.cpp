/*
 * Passes the SM16509_389SF description to the engine and builds the editor as the last step of
 * construction.
 */
#include "chips/sm/WinRegister_SM16509_389SF.h"

#include "chips/sm/SM16509_389SFEditorTable.h"

WinRegister_SM16509_389SF::WinRegister_SM16509_389SF(QWidget* parent,
                                                     ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16509_389sfEditorDescription()) {
  // Called from this body so that metaObject() already names this class.
  build();
}
