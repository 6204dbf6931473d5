// What a chip family's registration adds its classes through: each panel
// class under its page of the receiving-card page's stack, each register
// editor under its class name, which is the name the chip table gives for
// the codes it edits. A family's registration is then the list of its
// classes, one line a class.
#pragma once

#include <QString>
#include <memory>

#include "chips/engine/ChipRegistries.h"
#include "chips/engine/RegisterEditor.h"

class ChipFamilyRegistrar {
 public:
  ChipFamilyRegistrar(ChipPanelRegistry& panels, RegisterEditorRegistry& editors)
      : panels(panels), editors(editors) {}

  template <typename Panel>
  void panel(int pageIndex) const {
    panels.add(pageIndex, [] { return new Panel; });
  }

  template <typename Editor>
  void editor() const {
    editors.add(
        QLatin1String(Editor::staticMetaObject.className()),
        [](QWidget* parent, ReceiverConfigService* service) -> std::unique_ptr<RegisterEditor> {
          return std::make_unique<Editor>(parent, service);
        });
  }

 private:
  ChipPanelRegistry& panels;
  RegisterEditorRegistry& editors;
};
