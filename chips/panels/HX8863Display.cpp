#include "chips/panels/HX8863Display.h"

#include "chips/tables/HX8863DisplayTable.h"

HX8863Display::HX8863Display(QWidget* parent) : ChipPanelEngine(hx8863DisplayTable(), parent) {}

void HX8863Display::onUserChange(const QString& group) {
  if (group != QLatin1String("onCheckBoxChecked")) return;
  // The lists of the new mode, each keeping the text it showed where the
  // new list has it, else its first item; the grayscale bits refilled.
  rebuildRatioKeepingText("cbbGCLKDivision");
  rebuildRatioKeepingText("cbbRefreshRate");
  fillReadOutOf("cbbGrayLevel");
}
