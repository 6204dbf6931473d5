// The generic panels, which many chips of other families run on: the engine
// over their descriptions, with the refresh lists they work out in code.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class ChipFamilyRegistrar;

// The default driver-chip panel. Its refresh times come from a table chosen
// by gray level and priority mode, and its refresh rates from the times.
class CommonSingleDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit CommonSingleDisplay(QWidget* parent = nullptr);
  // Over another description that carries the same hooks; a hook it leaves
  // out is refused in the log, and what needs its widget is left undone.
  explicit CommonSingleDisplay(const panel_desc::Description& description,
                               QWidget* parent = nullptr);

  std::vector<panel_desc::Hook> hooks() const override;

 protected:
  void beforeLoading(const panel_desc::Field& field) override;
  void onUserChange(const panel_desc::Field& changed) override;

 private:
  void fillRefreshTimesList(int grayLevel, int priorityMode);
  void fillRefreshRateList();
};

// The generic panel of the dual-latch driver chips: its refresh rates follow
// the chosen refresh times from one fixed list.
class CommonDoubleDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit CommonDoubleDisplay(QWidget* parent = nullptr);
  // Over another description that carries the same hooks; a hook it leaves
  // out is refused in the log, and what needs its widget is left undone.
  explicit CommonDoubleDisplay(const panel_desc::Description& description,
                               QWidget* parent = nullptr);

  std::vector<panel_desc::Hook> hooks() const override;

 protected:
  void beforeLoading(const panel_desc::Field& field) override;
  void onUserChange(const panel_desc::Field& changed) override;

 private:
  void fillRefreshRateList();
};

void registerGenericChips(const ChipFamilyRegistrar& add);
