// The program's handle of one display of the core library: holds the
// display handle and puts it in front of the per-display and per-card
// calls. It owns nothing; the display belongs to the core library.
#pragma once

#include "core/api/Vantor.h"

class DisplayRef {
 public:
  DisplayRef() = default;

  void setHandle(DisplayObject* display) { handle = display; }
  DisplayObject* displayHandle() const { return handle; }

 private:
  DisplayObject* handle = nullptr;
};
