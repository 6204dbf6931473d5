// The one implementation of the driver-chip panel contract. A panel class
// hands it a description (from its family's folder) and, where its behaviour truly
// differs, overrides the hooks; the engine owns the form built with the form
// kit from the description's rows (PanelForm.h), sets up, loads and saves its
// fields through the page's service and applies the focus rule to every
// watched field. The fields' set-up stands in PanelBindingSetUp.cpp, the
// loads and saves in PanelBinding.cpp and a refresh's re-selections in
// PanelBindingRefresh.cpp; they read only the fields.
#pragma once

#include <QHash>
#include <QMetaObject>
#include <QString>
#include <vector>

#include "chips/engine/ChipPanel.h"
#include "chips/engine/PanelDescription.h"
#include "chips/engine/PanelForm.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
struct StructDispParam;

class ChipPanelEngine : public ChipPanel {
  Q_OBJECT

 public:
  void setService(ReceiverConfigService* service) override;
  void saveParam() override;
  // Refills the read-outs and re-selects what the records decide, in the
  // description's order; writes nothing and emits nothing.
  void updateDerivedValues() override;

  const panel_desc::Description& description() const { return desc; }
  // The hooks the class's own code works on, each checked to be carried by
  // a field of the description when the panel is first bound.
  virtual std::vector<panel_desc::Hook> hooks() const { return {}; }

 protected:
  ChipPanelEngine(const panel_desc::Description& description, QWidget* parent);

  bool event(QEvent* event) override;

  // Sets every loaded field from the records, in the description's order.
  void loadParam();

  // Runs before a load sets field: a panel rebuilds the lists that field's
  // value is chosen from.
  virtual void beforeLoading(const panel_desc::Field& field);
  // Runs when the watched field changed while one of its group's fields had
  // the focus, before the engine emits paramChanged.
  virtual void onUserChange(const panel_desc::Field& changed);
  // Runs after the form's texts were translated again.
  virtual void retranslateItems() {}
  // Runs each time a ratio combo's value is read back from the red table,
  // before its item is selected.
  virtual void onRatioReadBack(const panel_desc::Field& field,
                               const chip_codecs::RatioContext& context);

  QComboBox* comboBox(const char* name) const;
  QSpinBox* spinBox(const char* name) const;
  QCheckBox* checkBox(const char* name) const;
  // The combo box of the first field carrying hook.
  QComboBox* comboBox(panel_desc::Hook hook) const;
  ReceiverConfigService* service() const { return boundService; }

  // Cuts or restores the connection from a watched field to its slot group.
  void setWatching(QWidget* field, bool on);

  // Refills a ratio combo for today's band and mode; the text on show stays
  // selected if the fresh list offers it, otherwise item 0. Unbound: no-op.
  void rebuildRatioKeepingText(const char* fieldName);
  // Fills one read-out as a refresh does; nothing while unbound.
  void fillReadOutOf(const char* fieldName);

 private:
  // Marks the stretch in which the panel sets its own widgets: no slot
  // emits then, whatever has the focus.
  class SelfSetting {
   public:
    explicit SelfSetting(ChipPanelEngine& panel) : panel(panel) { ++panel.selfSetting; }
    ~SelfSetting() { --panel.selfSetting; }
    SelfSetting(const SelfSetting&) = delete;
    SelfSetting& operator=(const SelfSetting&) = delete;

   private:
    ChipPanelEngine& panel;
  };

  // Logs and asserts on every name the description or the hooks refer to
  // that the built form lacks; the uses of such a name are skipped.
  void refuseUnknownNames() const;
  // Whether field's widget is of the class its binding works on.
  bool bindable(const panel_desc::Field& field) const;
  // The current text of a combo box, empty where there is none.
  QString currentText(const char* name) const;

  // Gives each field what it holds once built: items, range, initial text,
  // enabled state.
  void setUpFields();
  // Sets the texts of the items that follow the language again.
  void retextItems();
  void connectWatched();
  void onWatchedSignal(const panel_desc::Field& changed);
  void retranslate();
  void loadField(const panel_desc::Field& field, const StructDispParam& disp);
  void saveField(const panel_desc::Field& field, StructDispParam& disp) const;
  void refresh();
  void fillReadOut(const panel_desc::Field& field);
  void selectDivisionText(const panel_desc::Field& field);
  int dclkFrequency() const;
  const panel_desc::Field* fieldOf(const char* name) const;
  void enableForChipCode(const panel_desc::Field& field);

  // Combos of GCLK multiples kept through a ratio codec.
  void setUpRatios();
  chip_codecs::RatioContext ratioContext(const panel_desc::Field& field,
                                         const StructDispParam& disp, int dclkHz) const;
  void rebuildRatioList(const panel_desc::Field& field, const chip_codecs::RatioContext& context);
  void selectDecoded(const panel_desc::Field& field, const chip_codecs::RatioContext& context);
  void loadRatio(const panel_desc::Field& field, const StructDispParam& disp);
  void refreshRatio(const panel_desc::Field& field);
  void saveRatio(const panel_desc::Field& field, StructDispParam& disp) const;
  void onRatioDclkChange();

  // The list-or-spin-box pair a flag chooses between.
  void setUpCustomise();
  void applyCustomise(bool checked);
  // Whether field is loaded and saved now: always, unless it is the half of
  // the pair the flag's state leaves out.
  bool inForce(const panel_desc::Field& field) const;

  // A refresh's rebuild of a ratio list whose mode the record holds.
  void rebuildUnlessFocused(const panel_desc::Field& field);

  const panel_desc::Description& desc;
  ReceiverConfigService* boundService = nullptr;
  PanelForm panelForm;
  QHash<QWidget*, QMetaObject::Connection> watching;
  int selfSetting = 0;
  bool namesChecked = false;
};
