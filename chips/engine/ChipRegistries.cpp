/*
 * Keeps two process-wide maps of factories, one from a page index to a maker of panels, the other
 * from a class name to a maker of register editors, and fills a stack of panels from the first. A
 * lookup counts an entry only if its std::function has a target, so an empty factory passed to add
 * behaves like no entry at all. The stack is filled once from what is registered at that moment,
 * so factories have to be added before; later ones don't change a stack already built.
 */
#include "chips/engine/ChipRegistries.h"

#include <QStackedWidget>

#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipPanel.h"
#include "chips/engine/RegisterEditor.h"

ChipPanelRegistry& ChipPanelRegistry::instance() {
  static ChipPanelRegistry registry;
  return registry;
}

void ChipPanelRegistry::add(int pageIndex, Factory factory) {
  factories[pageIndex] = std::move(factory);
}

void ChipPanelRegistry::remove(int pageIndex) { factories.erase(pageIndex); }

bool ChipPanelRegistry::contains(int pageIndex) const {
  const auto found = factories.find(pageIndex);
  return found != factories.end() && found->second;
}

ChipPanel* ChipPanelRegistry::create(int pageIndex) const {
  const auto found = factories.find(pageIndex);
  return found != factories.end() && found->second ? found->second() : nullptr;
}

RegisterEditorRegistry& RegisterEditorRegistry::instance() {
  static RegisterEditorRegistry registry;
  return registry;
}

void RegisterEditorRegistry::add(const QString& className, Factory factory) {
  factories[className] = std::move(factory);
}

void RegisterEditorRegistry::remove(const QString& className) { factories.erase(className); }

bool RegisterEditorRegistry::contains(const QString& className) const {
  const auto found = factories.find(className);
  return found != factories.end() && found->second;
}

QStringList RegisterEditorRegistry::classNames() const {
  QStringList names;
  for (const auto& [name, factory] : factories)
    if (factory) names << name;
  return names;
}

std::unique_ptr<RegisterEditor> RegisterEditorRegistry::create(
    const QString& className, QWidget* parent, ReceiverConfigService* service) const {
  const auto found = factories.find(className);
  if (found == factories.end() || !found->second) return nullptr;
  return found->second(parent, service);
}

void fillChipPanelStack(QStackedWidget* stack) {
  const auto& pages = chip_dispatch::panelPages();
  for (int index = 0; index < chip_dispatch::kChipPageCount; ++index) {
    ChipPanel* panel = ChipPanelRegistry::instance().create(index);
    // A page without a panel still gets a widget, because a widget's position in a stack that
    // starts empty is its page index: leaving one out would shift each later page by one.
    if (!panel) panel = new PlaceholderChipPanel(QLatin1String(pages[index].className));
    panel->setObjectName(QLatin1String(pages[index].objectName));
    stack->addWidget(panel);
  }
  stack->setCurrentIndex(chip_dispatch::kFormStartPage);
}
