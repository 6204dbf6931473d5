// The SM chips' and the RT chips' classes: their panels and register
// editors, each the engine over its chip's description, named so that the
// texts set in code are translated in the class's context.
#pragma once

#include <QString>

#include "chips/engine/ChipPanelEngine.h"
#include "chips/engine/RegisterEditorEngine.h"

class ChipFamilyRegistrar;

class SM16169SHDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit SM16169SHDisplay(QWidget* parent = nullptr);
};

class SM16380Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit SM16380Display(QWidget* parent = nullptr);
};

class SM16380SHDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit SM16380SHDisplay(QWidget* parent = nullptr);
};

class SM16389Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit SM16389Display(QWidget* parent = nullptr);
};

class SM16509_389SFDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit SM16509_389SFDisplay(QWidget* parent = nullptr);
};

// The panel of the RT5965_5966 family of driver chips, which the RT5967
// runs on too.
class RT5965_5966Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit RT5965_5966Display(QWidget* parent = nullptr);
};

class WinRegister_RT5967 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_RT5967(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_SM16169SH : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16169SH(QWidget* parent, ReceiverConfigService* service);

  // The percentage a six-bit gain code stands for, two decimals, without
  // the "%"; a code outside 0-63 reads as 100 %, the chip's own default.
  // The SM16380SH and SM16509_389SF editors show these texts too.
  static QString gainText(int code);
};

class WinRegister_SM16380SH : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16380SH(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_SM16389 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16389(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_SM16509_389SF : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16509_389SF(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_SM16207 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16207(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_SM16227 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16227(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_SM16237 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16237(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_SM16380 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16380(QWidget* parent, ReceiverConfigService* service);
};

// The gain texts the SM16380 and SM16389 editors show, under the name the
// rest of the program knows them by. There is no editor of this name: the
// class only holds the text function.
class WinRegister_RT5965_5966 {
 public:
  // The text of a six-bit gain code, without "%": 12.5 % up to 193.75 % in
  // 64 steps; a code outside 0-63 reads as code 0, "12.50".
  static QString gainText(int value);
};

void registerSmChips(const ChipFamilyRegistrar& add);
