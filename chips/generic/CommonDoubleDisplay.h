// The generic panel of the dual-latch driver chips: its refresh rates follow
// the chosen refresh times from one fixed list.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class CommonDoubleDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit CommonDoubleDisplay(QWidget* parent = nullptr);

  std::vector<const char*> hookNames() const override;

 protected:
  void beforeLoading(const panel_desc::Row& row) override;
  void onUserChange(const QString& group) override;

 private:
  void fillRefreshRateList();
};
