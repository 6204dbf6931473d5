// The ICN chips' and the FM6363's classes: their panels and register
// editors, each the engine over its chip's description, named so that the
// texts set in code are translated in the class's context.
#pragma once

#include <array>
#include <cstdint>

#include "chips/engine/ChipPanelEngine.h"
#include "chips/engine/RegisterEditorEngine.h"

class ChipFamilyRegistrar;
class QCheckBox;
class QSpinBox;

class ICN1063Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN1063Display(QWidget* parent = nullptr);
};

class ICN1065Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN1065Display(QWidget* parent = nullptr);
};

class ICN1065LDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN1065LDisplay(QWidget* parent = nullptr);
};

class ICN1065SDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN1065SDisplay(QWidget* parent = nullptr);

 protected:
  // Logs the dividers read back.
  void onRatioReadBack(const panel_desc::Field& field,
                       const chip_codecs::RatioContext& context) override;
};

class ICN2053Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN2053Display(QWidget* parent = nullptr);
};

// The panel of the ICN2065 and the chips that share its PLL.
class ICN2065Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN2065Display(QWidget* parent = nullptr);
};

class ICN2153SDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN2153SDisplay(QWidget* parent = nullptr);

 protected:
  // Logs the dividers read back.
  void onRatioReadBack(const panel_desc::Field& field,
                       const chip_codecs::RatioContext& context) override;
};

class ICN2163Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN2163Display(QWidget* parent = nullptr);
};

class FM6363Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit FM6363Display(QWidget* parent = nullptr);
};

class WinRegister_ICN1063 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN1063(QWidget* parent, ReceiverConfigService* service);
};

// Beyond the engine it owns current verification: while that box is
// checked, test bits are set in the working tables, and closing the editor
// always clears them from the display record.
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

class WinRegister_ICN1065L : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN1065L(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_ICN1065S : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN1065S(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_ICN2153S : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2153S(QWidget* parent, ReceiverConfigService* service);
};

// The editor of the ICN2065, FM6565 and FM6373, with the first-scan dark
// offset: two five-bit values per colour (the offset over words 24 and 25,
// its fine tuning in word 25) shown by one spin box whose Fine-Tuning box
// says which of the two it shows.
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

class WinRegister_ICN2038S : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2038S(QWidget* parent, ReceiverConfigService* service);
};

// The editor of the ICN2053, ICN2153 and FM6353.
class WinRegister_ICN2053 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2053(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_ICN2163 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2163(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_FM6363 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_FM6363(QWidget* parent, ReceiverConfigService* service);
};

void registerIcnChips(const ChipFamilyRegistrar& add);
