// Thin wrapper over the core for the screen page: screen-file load/save,
// the display list, and ISendable, whose send writes each display's own
// records. Core result codes pass through untouched.
#pragma once

#include <QString>

#include "app/corelink/ISendable.h"
#include "vantor/Vantor.h"

class ScreenConfigService : public ISendable {
 public:
  int loadFile(const QString& path);
  int saveFile(const QString& path);
  void createDisplay();
  void destroyDisplay(DisplayObject* display);
  // Null past the last display.
  DisplayObject* display(int index);
  // At least 1 while the library is open, even without any display.
  int displayCount();

  int send(const ProgressFunction& progress) override;
  int saveToFlash(const ProgressFunction& progress) override;
  // The card layout read back from one receiving card, which replaces the
  // core's displays (a read that fails part-way may have done so already).
  int readConnInfo(int sender, int port, int card);
};
