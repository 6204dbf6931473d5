#include "chips/mbi/WinRegister_MBI5034B.h"

#include "chips/engine/FormDetails.h"
#include "chips/mbi/MBI5034BEditorTable.h"

WinRegister_MBI5034B::WinRegister_MBI5034B(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, mbi5034bEditorDescription()) {
  build();
  form_details::apply(this, mbi5034bFormDetails());
}
