#include "chips/hx8863/HX8863Chips.h"

#include "chips/hx8863/HX8863Descriptions.h"

using panel_desc::Field;
using panel_desc::Hook;

HX8863Display::HX8863Display(QWidget* parent) : ChipPanelEngine(hx8863DisplayTable(), parent) {}

std::vector<Hook> HX8863Display::hooks() const {
  return {Hook::ModeSwitch, Hook::ModeRatio, Hook::ModeReadOut};
}

void HX8863Display::onUserChange(const Field& changed) {
  if (changed.hook != Hook::ModeSwitch) return;
  // Both lists refilled for the mode now in force (a text both lists offer
  // stays chosen), then the grayscale read-out again.
  for (const Field& field : description().fields)
    if (field.hook == Hook::ModeRatio) rebuildRatioKeepingText(field.name);
  for (const Field& field : description().fields)
    if (field.hook == Hook::ModeReadOut) fillReadOutOf(field.name);
}
