#include "chips/hx8863/HX8863Display.h"

#include "chips/hx8863/HX8863DisplayTable.h"

using panel_desc::Hook;
using panel_desc::Row;

HX8863Display::HX8863Display(QWidget* parent) : ChipPanelEngine(hx8863DisplayTable(), parent) {}

std::vector<Hook> HX8863Display::hooks() const {
  return {Hook::ModeSwitch, Hook::ModeRatio, Hook::ModeReadOut};
}

void HX8863Display::onUserChange(const Row& changed) {
  if (changed.hook != Hook::ModeSwitch) return;
  // Both lists refilled for the mode now in force (a text both lists offer
  // stays chosen), then the grayscale read-out again.
  for (const Row& row : description().rows)
    if (row.hook == Hook::ModeRatio) rebuildRatioKeepingText(row.fieldName);
  for (const Row& row : description().rows)
    if (row.hook == Hook::ModeReadOut) fillReadOutOf(row.fieldName);
}
