// The one implementation of the driver-chip panel contract. A panel class
// hands it a description (from its family's folder) and, where its behaviour truly
// differs, overrides the hooks. The engine owns the two parts that read the
// description: the form built with the form kit from its rows (PanelForm.h)
// and the binding that sets up, loads, saves and refreshes its fields
// through the page's service (PanelBinding.h). The engine itself holds the
// panel's commands and hooks and applies the focus rule to every watched
// field.
#pragma once

#include <QHash>
#include <QMetaObject>
#include <vector>

#include "chips/engine/ChipPanel.h"
#include "chips/engine/PanelBinding.h"
#include "chips/engine/PanelDescription.h"
#include "chips/engine/PanelForm.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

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
  ReceiverConfigService* service() const { return binding.service(); }

  // Cuts or restores the connection from a watched field to its slot group.
  void setWatching(QWidget* field, bool on);

  // Refills a ratio combo for today's band and mode; the text on show stays
  // selected if the fresh list offers it, otherwise item 0. Unbound: no-op.
  void rebuildRatioKeepingText(const char* fieldName);
  // Fills one read-out as a refresh does; nothing while unbound.
  void fillReadOutOf(const char* fieldName);

 private:
  // Hands the binding this panel's hooks and its watching.
  class BindingOwner final : public PanelBinding::Owner {
   public:
    explicit BindingOwner(ChipPanelEngine& panel) : panel(panel) {}
    void beforeLoading(const panel_desc::Field& field) override { panel.beforeLoading(field); }
    void onRatioReadBack(const panel_desc::Field& field,
                         const chip_codecs::RatioContext& context) override {
      panel.onRatioReadBack(field, context);
    }
    void setWatching(QWidget* field, bool on) override { panel.setWatching(field, on); }

   private:
    ChipPanelEngine& panel;
  };

  // Logs and asserts on every name the description or the hooks refer to
  // that the built form lacks; the uses of such a name are skipped.
  void refuseUnknownNames() const;
  void connectWatched();
  void onWatchedSignal(const panel_desc::Field& changed);
  void retranslate();

  const panel_desc::Description& desc;
  BindingOwner bindingOwner{*this};
  PanelForm panelForm;
  PanelBinding binding;
  QHash<QWidget*, QMetaObject::Connection> watching;
  bool namesChecked = false;
};
