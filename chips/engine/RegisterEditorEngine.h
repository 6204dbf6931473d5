// The one register editor every driver chip's editor is: it builds the form
// from the chip's description, keeps the working copy of the three register
// tables, carries values between the normal page, the advanced page and the
// copy, commits the copy into the page's display record and sends it. A
// chip's class is a thin named subclass that hands in its description and
// calls build(), so its class name is the translation context of every text
// the editor sets in code.
#pragma once

#include <QHash>
#include <QString>
#include <array>

#include "chips/engine/EditorDescription.h"
#include "chips/engine/RegisterEditor.h"
#include "chips/engine/RegisterTables.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QStandardItemModel;
class ReceiverConfigService;

class RegisterEditorEngine : public RegisterEditor {
  Q_OBJECT

 public:
  ~RegisterEditorEngine() override;

  const editor_desc::Editor& description() const { return desc; }
  // The working copy, for the tests of the field maps.
  const register_tables::WorkingTables& workingTables() const { return tables; }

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

 private slots:
  void onSwitchModeClicked();
  void onResetButtonClicked();
  void onSendButtonClicked();
  void onEffectButtonClicked();
  void onCloseButtonClicked();
  void onRedGainValueChanged(int value);
  void onGreenGainValueChanged(int value);
  void onBlueGainValueChanged(int value);

 private:
  // A text set in code, in the class context of the subclass.
  QString codeText(const char* text) const;
  QString formText(const char* text) const;

  void buildForm();
  void buildRows(QWidget* items);
  void buildRegisterRows(QWidget* items);
  void retranslateForm();
  void setUpWidgets();
  void applyTitle();

  void loadRegisters();
  void storeRegisters();
  void loadField(const editor_desc::Field& field, int megahertz);
  void storeField(const editor_desc::Field& field, int megahertz);
  void syncBehaviours();
  void fillHexEdits();
  void parseHexEdits();
  bool applyRegisters(QString& error);
  void connectSignals();

  void onGainValueChanged(int colour, int value);
  void rebuildList(const editor_desc::Behaviour& behaviour, bool checked);
  void refreshToolTips(const editor_desc::Behaviour& behaviour, QComboBox* changed);
  void runPulse();
  void setDefaultValue(const char* widget, double value);

  QWidget* widget(const char* name) const;
  QLineEdit* registerEdit(int row, int colour) const;
  int dclkMegahertz() const;
  bool onNormalPage() const;

  const editor_desc::Editor& desc;
  ReceiverConfigService* const service;
  register_tables::WorkingTables tables;
  // True while a load runs: the gain slots then write their own label and
  // move no other slider.
  bool loading = false;

  QHash<QString, QWidget*> named;
  // The translated item texts of the lists a switch rebuilds that keep the
  // language the editor was built in, taken when it is built.
  QHash<const char*, QString> builtTexts;
  // Item models the dialog owns, shared by the boxes of one field.
  QList<QStandardItemModel*> models;
  QStackedWidget* contentTop = nullptr;
  QWidget* registerPage = nullptr;
  QPushButton* pbSwitchMode = nullptr;
  QPushButton* pbDefault = nullptr;
  QPushButton* pbSend = nullptr;
  QPushButton* pbEffect = nullptr;
  QPushButton* pbClose = nullptr;
  QCheckBox* cbSynchronization = nullptr;
  std::array<QSlider*, 3> gainSliders = {};
  std::array<QLabel*, 3> gainValues = {};
};
