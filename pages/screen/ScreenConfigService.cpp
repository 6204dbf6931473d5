/*
 * Forwards each call to the core's single shared instance, except the read-back, which goes
 * through coreRevCardOps. The class keeps no state of its own, so what one call changes in the
 * core is what the next call sees.
 */
#include "pages/screen/ScreenConfigService.h"

#include "app/corelink/RevCardOps.h"
#include "app/corelink/RyxCoreAPI.h"

int ScreenConfigService::loadFile(const QString& path) {
  return RyxCoreAPI::instance().loadSetting(path);
}

int ScreenConfigService::saveFile(const QString& path) {
  return RyxCoreAPI::instance().saveSetting(path);
}

void ScreenConfigService::createDisplay() { RyxCoreAPI::instance().createDisplay(); }

void ScreenConfigService::destroyDisplay(DisplayObject* display) {
  RyxCoreAPI::instance().destroyDisplay(display);
}

// Ask again after a load or a read-back instead of keeping the pointer, since the displays may
// have been replaced.
DisplayObject* ScreenConfigService::display(int index) {
  return RyxCoreAPI::instance().getDisplay(index);
}

int ScreenConfigService::displayCount() { return RyxCoreAPI::instance().getDisplayCount(); }

int ScreenConfigService::send(const ProgressFunction& progress) {
  return RyxCoreAPI::instance().writeRevCardParams_2(progress);
}

int ScreenConfigService::saveToFlash(const ProgressFunction& progress) {
  return RyxCoreAPI::instance().saveRevCardParams(progress);
}

int ScreenConfigService::readConnInfo(int sender, int port, int card) {
  return coreRevCardOps().readConnInfoFromRev(sender, port, card);
}
