// Editor for ICN2065, FM6565 and FM6373: the common table-driven engine,
// plus the first-scan dark offset, two five-bit values per colour (the
// offset over words 24 and 25, its fine tuning in word 25) shown by one
// spin box whose Fine-Tuning box says which of the two it shows.
#pragma once

#include <array>

#include "chips/engine/RegisterEditorEngine.h"

class QCheckBox;
class QSpinBox;

class WinRegister_ICN2065 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2065(QWidget* parent, ReceiverConfigService* service);

  std::vector<editor_desc::Hook> hooks() const override;

 protected:
  void connectHook() override;
  void afterLoadHook() override;
  void afterStoreHook() override;
  void afterDefaultsHook() override;

 private:
  // The spin box's value goes into the entry it showed, and it shows the
  // other one: an edit survives any number of toggles.
  void onScanOffsetToggled(int colour, bool checked);
  void clearFineTuning();
  void showScanOffsets();

  QSpinBox* scanSpin(int colour) const;
  QCheckBox* fineTuning(int colour) const;

  // Red, green, blue, each 0-31: the dark offset and its fine tuning. The
  // spin box holds the live value of the one it shows.
  std::array<int, 3> scanOffset = {};
  std::array<int, 3> scanOffsetFine = {};
};
