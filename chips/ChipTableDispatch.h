// The page's chip dispatch, read from the chip table: the row of the board's
// chip code names a stack page, which comes to the front bound to the
// page's service, writes its fields on every collect and, where the row says
// so, recomputes its display-only values after an edit. No panel is saved
// or recomputed before this dispatch has bound it.
#pragma once

#include <bitset>

#include "chips/ChipPanelDispatch.h"
#include "chips/engine/ChipDispatchTable.h"

class ChipPanel;

class ChipTableDispatch : public ChipPanelDispatch {
 public:
  void showChipPanel(const ChipHost& host) override;
  void applyChipPanel(const ChipHost& host) override;
  void updateDerivedValues(const ChipHost& host) override;
  void reloadChipPanel(const ChipHost& host) override;

 private:
  // Null until this dispatch has bound the row's panel to a service.
  ChipPanel* boundPanel(const ChipHost& host, const chip_dispatch::ChipRow& row) const;

  std::bitset<chip_dispatch::kChipPageCount> bound;
};
