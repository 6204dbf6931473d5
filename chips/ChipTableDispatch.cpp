#include "chips/ChipTableDispatch.h"

#include <QStackedWidget>

#include "app/corelink/ReceiverConfigService.h"
#include "chips/engine/ChipPanel.h"

namespace {

const chip_dispatch::ChipRow& boardRow(const ChipHost& host) {
  return chip_dispatch::chipRow(host.service->boardParam()->icType);
}

ChipPanel* panelAt(const ChipHost& host, int pageIndex) {
  return qobject_cast<ChipPanel*>(host.panelStack->widget(pageIndex));
}

}  // namespace

void ChipTableDispatch::showChipPanel(const ChipHost& host) {
  const chip_dispatch::ChipRow& row = boardRow(host);
  QStackedWidget* stack = host.panelStack;
  if (row.page == chip_dispatch::kNoPanel) {
    // The panel in front stays there, but nothing of it would be saved for
    // this code, so it takes no edits until a panel is brought up again.
    if (QWidget* front = stack->currentWidget()) front->setEnabled(false);
    return;
  }
  ChipPanel* panel = panelAt(host, row.page);
  if (!panel) return;
  panel->setEnabled(true);
  stack->setCurrentWidget(panel);
  // Bound before the load: a panel that reports a change from its load is
  // collected at once.
  bound.set(static_cast<size_t>(row.page));
  panel->setService(host.service);
}

ChipPanel* ChipTableDispatch::boundPanel(const ChipHost& host,
                                         const chip_dispatch::ChipRow& row) const {
  if (row.page == chip_dispatch::kNoPanel || !bound.test(static_cast<size_t>(row.page)))
    return nullptr;
  return panelAt(host, row.page);
}

void ChipTableDispatch::applyChipPanel(const ChipHost& host) {
  if (ChipPanel* panel = boundPanel(host, boardRow(host))) panel->saveParam();
}

void ChipTableDispatch::updateDerivedValues(const ChipHost& host) {
  const chip_dispatch::ChipRow& row = boardRow(host);
  if (!row.derived) return;
  if (ChipPanel* panel = boundPanel(host, row)) panel->updateDerivedValues();
}

void ChipTableDispatch::reloadChipPanel(const ChipHost& host) {
  ChipPanel* panel = boundPanel(host, boardRow(host));
  if (panel && host.panelStack->currentWidget() == panel) panel->setService(host.service);
}
