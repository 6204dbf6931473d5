#include "chips/hx8863/HX8863Display.h"

#include "chips/hx8863/HX8863DisplayTable.h"

namespace {

const char* const kDivision = "cbbGCLKDivision";
const char* const kRefreshRate = "cbbRefreshRate";
const char* const kGrayLevel = "cbbGrayLevel";

}  // namespace

HX8863Display::HX8863Display(QWidget* parent) : ChipPanelEngine(hx8863DisplayTable(), parent) {}

std::vector<const char*> HX8863Display::hookNames() const {
  return {kDivision, kRefreshRate, kGrayLevel};
}

void HX8863Display::onUserChange(const QString& group) {
  if (group != QLatin1String("onCheckBoxChecked")) return;
  // Both lists refilled for the mode now in force (a text both lists offer
  // stays chosen), then the grayscale read-out again.
  rebuildRatioKeepingText(kDivision);
  rebuildRatioKeepingText(kRefreshRate);
  fillReadOutOf(kGrayLevel);
}
