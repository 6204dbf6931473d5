#include "chips/ChipTableDispatch.h"

#include <QStackedWidget>

#include "app/corelink/ReceiverConfigService.h"
#include "chips/engine/ChipPanel.h"

namespace {

const chip_dispatch::ChipRow& boardRow(ReceiverConfigPage& page) {
  return chip_dispatch::chipRow(page.service().boardParam()->icType);
}

ChipPanel* panelAt(ReceiverConfigPage& page, int pageIndex) {
  return qobject_cast<ChipPanel*>(page.panelStack()->widget(pageIndex));
}

}  // namespace

void ChipTableDispatch::showChipPanel(ReceiverConfigPage& page) {
  const chip_dispatch::ChipRow& row = boardRow(page);
  QStackedWidget* stack = page.panelStack();
  if (row.page == chip_dispatch::kNoPanel) {
    // The panel in front stays there, but nothing of it would be saved for
    // this code, so it takes no edits until a panel is brought up again.
    if (QWidget* front = stack->currentWidget()) front->setEnabled(false);
    return;
  }
  ChipPanel* panel = panelAt(page, row.page);
  if (!panel) return;
  panel->setEnabled(true);
  stack->setCurrentWidget(panel);
  // Bound before the load: a panel that reports a change from its load is
  // collected at once.
  bound.set(static_cast<size_t>(row.page));
  panel->setService(&page.service());
}

ChipPanel* ChipTableDispatch::boundPanel(ReceiverConfigPage& page,
                                         const chip_dispatch::ChipRow& row) const {
  if (row.page == chip_dispatch::kNoPanel || !bound.test(static_cast<size_t>(row.page)))
    return nullptr;
  return panelAt(page, row.page);
}

void ChipTableDispatch::applyChipPanel(ReceiverConfigPage& page) {
  if (ChipPanel* panel = boundPanel(page, boardRow(page))) panel->saveParam();
}

void ChipTableDispatch::updateDerivedValues(ReceiverConfigPage& page) {
  const chip_dispatch::ChipRow& row = boardRow(page);
  if (!row.derived) return;
  if (ChipPanel* panel = boundPanel(page, row)) panel->updateDerivedValues();
}

void ChipTableDispatch::reloadChipPanel(ReceiverConfigPage& page) {
  ChipPanel* panel = boundPanel(page, boardRow(page));
  if (panel && page.panelStack()->currentWidget() == panel) panel->setService(&page.service());
}
