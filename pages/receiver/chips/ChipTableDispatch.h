// The page's chip dispatch as its table gives it: the panel of the board's
// driver-chip code goes to the front of the panel stack and is bound to the
// page's service, saves on every collect, and refreshes its read-only items
// after an edit. A panel is only ever saved or refreshed once this dispatch
// has bound it.
#pragma once

#include <bitset>

#include "pages/receiver/ReceiverConfigPage.h"
#include "pages/receiver/chips/ChipDispatchTable.h"

class ChipPanel;

class ChipTableDispatch : public ChipPanelDispatch {
 public:
  void showChipPanel(ReceiverConfigPage& page) override;
  void applyChipPanel(ReceiverConfigPage& page) override;
  void updateDerivedValues(ReceiverConfigPage& page) override;
  void reloadChipPanel(ReceiverConfigPage& page) override;

 private:
  // The panel of the board's code when this dispatch has bound it.
  ChipPanel* boundPanel(ReceiverConfigPage& page, const chip_dispatch::ChipRow& row) const;

  std::bitset<chip_dispatch::kChipPageCount> bound;
};
