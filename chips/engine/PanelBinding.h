// What a driver-chip panel runs from its description's fields over the
// form: each field's set-up (items, ranges, first texts, enabled state, the
// ratio lists and the customise pair, in PanelBindingSetUp.cpp), the loads
// and saves between the widgets and the display record in the description's
// orders (PanelBinding.cpp), and a refresh's read-outs, re-selections and
// ratio lists (PanelBindingRefresh.cpp). It reads only the fields. The panel
// that owns it (ChipPanelEngine) gives it the service and the hooks it runs.
#pragma once

#include <QString>

#include "chips/engine/PanelDescription.h"

class PanelForm;
class QWidget;
class ReceiverConfigService;
struct StructDispParam;

class PanelBinding {
 public:
  // What the binding asks of the panel that owns it.
  class Owner {
   public:
    // The panel's hooks: before a load sets field, and each time a ratio
    // combo's value is read back, before its item is selected.
    virtual void beforeLoading(const panel_desc::Field& field) = 0;
    virtual void onRatioReadBack(const panel_desc::Field& field,
                                 const chip_codecs::RatioContext& context) = 0;
    // Cuts or restores the watching of a field the binding refills quietly.
    virtual void setWatching(QWidget* field, bool on) = 0;

   protected:
    ~Owner() = default;
  };

  // Marks the stretch in which the panel sets its own widgets: no slot
  // emits then, whatever has the focus.
  class SelfSetting {
   public:
    explicit SelfSetting(PanelBinding& binding) : binding(binding) { ++binding.selfSetting; }
    ~SelfSetting() { --binding.selfSetting; }
    SelfSetting(const SelfSetting&) = delete;
    SelfSetting& operator=(const SelfSetting&) = delete;

   private:
    PanelBinding& binding;
  };

  // Runs description's fields over form, built on panel, which holds the
  // rows it shows or hides and the connections it makes.
  PanelBinding(Owner& owner, QWidget& panel, const panel_desc::Description& description,
               const PanelForm& form);
  PanelBinding(const PanelBinding&) = delete;
  PanelBinding& operator=(const PanelBinding&) = delete;

  // Whether the panel is setting its own widgets now.
  bool settingItself() const { return selfSetting > 0; }

  // Gives each field what it holds once built: items, range, initial text,
  // enabled state; then the ratio lists and the customise pair.
  void setUp();
  // Sets the texts of the items that follow the language again.
  void retextItems();

  void setService(ReceiverConfigService* service) { boundService = service; }
  ReceiverConfigService* service() const { return boundService; }

  // Sets every loaded field from the records, in the description's load
  // order, running the panel's hook before each; the service must be set.
  void load();
  // Stores the fields in the records in the save order; nothing unbound.
  void save();
  // Refills the read-outs and re-selects what the records decide, in the
  // refresh order; the service must be set.
  void refresh();

  // The field the description describes under name, if any.
  const panel_desc::Field* fieldOf(const char* name) const;

  // Refills a ratio combo keeping the text on show where it can; unbound:
  // nothing.
  void rebuildRatioKeepingText(const char* fieldName);
  // Fills one read-out as a refresh does; nothing while unbound.
  void fillReadOutOf(const char* fieldName);

 private:
  // Whether field's widget is of the class its binding works on.
  bool bindable(const panel_desc::Field& field) const;
  // The current text of a combo box, empty where there is none.
  QString currentText(const char* name) const;

  void loadField(const panel_desc::Field& field, const StructDispParam& disp);
  void saveField(const panel_desc::Field& field, StructDispParam& disp) const;
  void fillReadOut(const panel_desc::Field& field);
  void selectDivisionText(const panel_desc::Field& field);
  int dclkFrequency() const;
  void enableForChipCode(const panel_desc::Field& field);
  // Whether the chip in the board record is one of codes.
  bool chipIsOneOf(panel_desc::List<int> codes) const;
  // Whether the core, not the field, owns the field's bits for this chip.
  bool leftToCore(const panel_desc::Field& field) const;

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
  // A refresh's rebuild of a ratio list whose mode the record holds.
  void rebuildUnlessFocused(const panel_desc::Field& field);

  // The list-or-spin-box pair a flag chooses between.
  void setUpCustomise();
  void applyCustomise(bool checked);
  // Whether field is loaded and saved now: always, unless it is the half of
  // the pair the flag's state leaves out.
  bool inForce(const panel_desc::Field& field) const;

  Owner& owner;
  QWidget& panel;
  const panel_desc::Description& desc;
  const PanelForm& form;
  ReceiverConfigService* boundService = nullptr;
  int selfSetting = 0;
};
