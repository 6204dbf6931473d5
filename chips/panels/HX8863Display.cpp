#include "chips/panels/HX8863Display.h"

#include "chips/tables/HX8863DisplayTable.h"

HX8863Display::HX8863Display(QWidget* parent) : ChipPanelEngine(hx8863DisplayTable(), parent) {}

void HX8863Display::onUserChange(const QString& group) {
  if (group != QLatin1String("onCheckBoxChecked")) return;
  // Both lists refilled for the mode now in force (a text both lists offer
  // stays chosen), then the grayscale read-out again.
  rebuildRatioKeepingText("cbbGCLKDivision");
  rebuildRatioKeepingText("cbbRefreshRate");
  fillReadOutOf("cbbGrayLevel");
}
