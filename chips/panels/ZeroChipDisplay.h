// The panel of the single-wire, return-to-zero driver chips (codes 1792 to
// 1798): its read-outs are the bit timing worked out from the record.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class ZeroChipDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ZeroChipDisplay(QWidget* parent = nullptr);

 protected:
  QString readOutText(const panel_desc::Row& row, const StructDispParam& disp) const override;
};
