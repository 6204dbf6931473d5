// The DP chips' classes: their panels and register editors, each the engine
// over its chip's description, named so that the texts set in code are
// translated in the class's context.
#pragma once

#include <QString>

#include "chips/engine/ChipPanelEngine.h"
#include "chips/engine/RegisterEditorEngine.h"

class ChipFamilyRegistrar;

class DP3153Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit DP3153Display(QWidget* parent = nullptr);
};

// The panel of the DP3264, DP3265, DP3364 and DP3269_3256.
class DP3264Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit DP3264Display(QWidget* parent = nullptr);
};

class WinRegister_DP3153 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_DP3153(QWidget* parent, ReceiverConfigService* service);

  // Coupling coefficient (in tenths) to its 5-bit code; anything outside
  // 0.5 .. 2.0 is coded as 0.5.
  static int mapFieldCode(int tenths);
  // The percentage shown beside a gain slider, without the "%".
  static QString gainText(int value);
};

// The editor of the DP3264 and the DP3269_3256.
class WinRegister_DP3264 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_DP3264(QWidget* parent, ReceiverConfigService* service);
};

// The editor of the DP3265 and the DP3364.
class WinRegister_DP3265 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_DP3265(QWidget* parent, ReceiverConfigService* service);
};

void registerDpChips(const ChipFamilyRegistrar& add);
