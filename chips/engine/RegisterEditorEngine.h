// Shared implementation behind all driver-chip editors: the dialog that owns
// a chip's form and binding. Each chip class only passes its description and
// calls build(); being a named subclass gives the texts set in code their
// translation context. The form (EditorForm.h) builds both pages from the
// description's rows and keeps their widgets, widths and texts, with the
// layouts of EditorColumns.h keeping the check-box rows in the plain rows'
// columns; the binding (EditorBinding.h) holds the working copy of all three
// colours' register tables and moves values between it and the widgets. The
// dialog builds, sets up, loads and connects them in that order, and holds
// the commands (the page switch, Default, Apply, Send), the hooks around the
// binding's loads, stores and defaults, and the slots.
#pragma once

#include <QString>
#include <vector>

#include "chips/engine/EditorBinding.h"
#include "chips/engine/EditorDescription.h"
#include "chips/engine/EditorForm.h"
#include "chips/engine/RegisterEditor.h"
#include "chips/engine/RegisterTables.h"

class ReceiverConfigService;

class RegisterEditorEngine : public RegisterEditor {
  Q_OBJECT

 public:
  ~RegisterEditorEngine() override;

  const editor_desc::Editor& description() const { return desc; }
  // The hooks the class's own code works on, whose widgets the description
  // must name; checked with the description's names once the form is built.
  virtual std::vector<editor_desc::Hook> hooks() const { return {}; }
  // The working copy, for the tests of the field maps.
  const register_tables::WorkingTables& workingTables() const { return binding.workingTables(); }

 protected:
  RegisterEditorEngine(QWidget* parent, ReceiverConfigService* service,
                       const editor_desc::Editor& description);

  // Builds the form, sets it up, loads it from the service's record and
  // connects it, in that order, so construction runs no slot. The subclass
  // calls it from its constructor, once its meta-object is in place.
  void build();

  // The form's texts in the form context; the switch button names the
  // shown page and the gain labels follow the sliders again afterwards.
  void retranslate() override;

  // Every way the dialog closes (Close, the title bar, Escape, Apply's
  // accept) ends here, so closingHook() always runs.
  void done(int result) override;

  // Hook points for the few chips whose editor is more than its data. The
  // engine calls each at a fixed moment; the defaults do nothing.
  //
  // After the connections of the description are made, once, at build.
  virtual void connectHook() {}
  // Called before and after each refill of the normal page from the tables
  // (at build and on return from the advanced page); by the time the
  // after-hook runs, the behaviours have already been synced.
  virtual void beforeLoadHook() {}
  virtual void afterLoadHook() {}
  // Before and after every store of the normal page into the working
  // tables (the switch to the advanced page, Apply, Send from the normal
  // page).
  virtual void beforeStoreHook() {}
  virtual void afterStoreHook() {}
  // When Default was confirmed: before the defaults table is set, and
  // after it and the gains.
  virtual void beforeDefaultsHook() {}
  virtual void afterDefaultsHook() {}
  // Once the dialog closes on any path, Apply's accept included; it may
  // run more than once and must then change nothing more.
  virtual void closingHook() {}

  // What a hook works with.
  QWidget* widget(const char* name) const;
  // The widget of hook for colour (0 red, 1 green, 2 blue), as the
  // description names it; nullptr where it names none.
  QWidget* hookWidget(editor_desc::Hook hook, int colour = 0) const;
  register_tables::WorkingTables& workingTablesForHook() { return binding.workingTables(); }
  ReceiverConfigService* receiverService() const { return service; }
  // A text set in code, in the class context of the subclass.
  QString codeText(const char* text) const;

 private slots:
  void onSwitchModeClicked();
  void onResetButtonClicked();
  // The two Default buttons of an editor with a second set of defaults.
  void onReset_1_ButtonClicked();
  void onReset_2_ButtonClicked();
  void onSendButtonClicked();
  void onEffectButtonClicked();
  void onCloseButtonClicked();
  void onRedGainValueChanged(int value);
  void onGreenGainValueChanged(int value);
  void onBlueGainValueChanged(int value);

 private:
  void applyTitle();
  // The binding's load and store between the hooks that go with them.
  void loadRegisters();
  void storeRegisters();
  // The shown page into the record, or the message why not.
  bool applyRegisters(QString& error);
  void connectSignals();
  void runPulse();
  // Asks the Default question and, after Yes, sets the widgets to the set
  // and the gain sliders to the first or second default gain.
  void askAndSetDefaults(const chip_desc::List<editor_desc::DefaultRow>& defaults, bool second);
  bool hasGain() const { return desc.gain.codec != nullptr; }

  const editor_desc::Editor& desc;
  ReceiverConfigService* const service;
  EditorForm form;
  EditorBinding binding;
};
