// A register editor's binding: it runs its description's fields over the
// widgets of the form. It holds the working copy of all three colours'
// register tables, sets the widgets up (items, ranges, tool tips), loads
// them from the copy and stores them back, keeps the behaviours between
// widgets, fills and reads the advanced page's words, sets the defaults and
// moves the gain sliders. The hooks around a load, a store and the defaults
// are the dialog's, which calls the binding between them.
#pragma once

#include <QHash>
#include <QString>

#include "chips/engine/EditorDescription.h"
#include "chips/engine/RegisterTables.h"

class EditorForm;
class QComboBox;
class QObject;
class QWidget;
class ReceiverConfigService;

class EditorBinding {
 public:
  // owner gives the texts set in code their class context and parents the
  // item models; its connections to the form's widgets live with it.
  EditorBinding(QObject& owner, EditorForm& form, const editor_desc::Editor& description,
                ReceiverConfigService* service);
  EditorBinding(const EditorBinding&) = delete;
  EditorBinding& operator=(const EditorBinding&) = delete;

  // The items, ranges and set-up-time tool tips of the fields' widgets.
  void setUp();
  // The working copy taken from the service's record.
  void copyRecord();
  // The normal page from the working copy, the behaviours synced after.
  void load();
  // The normal page into the working copy.
  void store();
  // The behaviours' connections.
  void connect();

  // The advanced page's words from and into the working copy.
  void fillHexEdits();
  void parseHexEdits();
  // False while a word of the advanced page is left empty.
  bool hexWordsComplete() const;
  // The working copy into the service's record.
  void commit();

  // The set of defaults on the widgets, and the first or second default gain.
  void setDefaults(const chip_desc::List<editor_desc::DefaultRow>& defaults, bool second);
  // A slider moved: its label follows, and with the synchronisation box
  // checked, the other sliders.
  void onGainValueChanged(int colour, int value);
  // The gain labels as they stood again, after the form's texts were set.
  void showGainTexts();

  // A text set in code, in the class context of the owner's class.
  QString codeText(const char* text) const;

  const register_tables::WorkingTables& workingTables() const { return tables; }
  register_tables::WorkingTables& workingTables() { return tables; }

 private:
  QWidget* widget(const char* name) const;
  // Whether field is loaded and stored now: a bound field, while the check
  // box it counts under, if any, is checked.
  bool inForce(const editor_desc::Field& field) const;
  void loadField(const editor_desc::Field& field, int megahertz);
  void storeField(const editor_desc::Field& field, int megahertz);
  void syncBehaviours();
  void rebuildList(const editor_desc::Behaviour& behaviour, bool checked);
  void refreshToolTips(const editor_desc::Behaviour& behaviour, QComboBox* changed);
  void setDefaultValue(const char* widget, double value);
  // The clock the fields' clock coefficients are coded against; 0 where
  // no field has one, so the record's clock is read only where it counts.
  int dclkMegahertz() const;
  bool hasGain() const { return desc.gain.codec != nullptr; }

  QObject& owner;
  EditorForm& form;
  const editor_desc::Editor& desc;
  ReceiverConfigService* const service;
  register_tables::WorkingTables tables;
  // True while a load runs: the gain slots then write their own label and
  // move no other slider.
  bool loading = false;
  // The translated item texts of the lists a switch rebuilds that keep the
  // language the editor was built in, taken when it is built.
  QHash<const char*, QString> builtTexts;
};
