// ICN1065 editor. Beyond the shared engine it owns current verification:
// while that box is checked, test bits are set in the working tables, and
// closing the editor always clears them from the display record.
#pragma once

#include <array>
#include <cstdint>

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN1065 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN1065(QWidget* parent, ReceiverConfigService* service);

  std::vector<editor_desc::Hook> hooks() const override;

 protected:
  void connectHook() override;
  void beforeDefaultsHook() override;
  void closingHook() override;

 private slots:
  void onCurrentVerifyToggled(bool checked);

 private:
  // Each colour's word 13 verification bits (0-11) as the record held them
  // when the editor opened: what unchecking and the clean-up give back.
  std::array<uint32_t, 3> savedVerification = {};
  // Whether the box was checked at some time during this run; only then
  // does the clean-up give word 13 its saved bits back.
  bool verificationUsed = false;
};
