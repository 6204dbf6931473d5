// The ICN1065S driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class ICN1065SDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN1065SDisplay(QWidget* parent = nullptr);

 protected:
  // Logs the dividers read back.
  void onRatioReadBack(const panel_desc::Field& field,
                       const chip_codecs::RatioContext& context) override;
};
