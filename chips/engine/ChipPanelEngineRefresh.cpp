// What a refresh does without writing: the read-outs filled again, the
// fields the records decide selected again, and the ratio lists rebuilt for
// the data clock of the moment.
#include <QComboBox>
#include <QLabel>
#include <cmath>

#include "app/corelink/ReceiverConfigService.h"
#include "chips/engine/ChipKernels.h"
#include "chips/engine/ChipPanelEngine.h"
#include "chips/engine/PanelFigures.h"

using namespace panel_desc;

namespace {

// The core's GCLK division cut toward zero, as the text an item shows; no
// text for a figure no int can hold.
QString divisionText(float division) {
  // 2147483648 is 2^31, the first value past the int range, and casting such a float would be
  // undefined. Within range 2.9 gives "2" and -2.9 gives "-2".
  if (!std::isfinite(division) || std::fabs(division) >= 2147483648.0f) return {};
  return QString::number(static_cast<int>(division));
}

}  // namespace

void ChipPanelEngine::updateDerivedValues() {
  if (!boundService) return;
  SelfSetting guard(*this);
  refresh();
}

void ChipPanelEngine::refresh() {
  // The order matters: a GCLK read-out uses the text its ratio combo shows at that moment, so a
  // combo refreshed after it would leave the read-out on the old ratio. The first matching branch
  // wins, so a row with a read-out is not reselected as well.
  for (const char* name : desc.refreshOrder) {
    const Row* found = rowOf(name);
    if (!found) continue;
    const Row& row = *found;
    if (row.readOut != ReadOut::None)
      fillReadOut(row);
    else if (row.reselect == Reselect::FromRecord)
      loadRow(row, *boundService->dispParam());
    else if (row.reselect == Reselect::FromDivisionText)
      selectDivisionText(row);
    else if (row.binding.kind == BindKind::Ratio)
      refreshRatio(row);
  }
}

void ChipPanelEngine::fillReadOut(const Row& row) {
  PanelFigures& figures = PanelFigures::current();
  QString text;
  switch (row.readOut) {
    case ReadOut::None:
      return;
    case ReadOut::RefreshRate:
      text = QString::number(figures.refreshRate(*boundService));
      break;
    case ReadOut::BitCount:
      text = QString::number(figures.bitCount(*boundService));
      break;
    case ReadOut::GclkByRatio:
      // At 10000000 Hz a ratio text of "2.5" shows 25.0. A ratio text that does not parse counts
      // as 0 and shows 0.0.
      text = chip_kernels::gclkText(dclkFrequency(),
                                    chip_kernels::textToFloat(currentText(row.ratioField)));
      break;
    case ReadOut::GclkByProduct:
      text = chip_kernels::gclkTextByProduct(
          dclkFrequency(), chip_kernels::textToInt(currentText(row.multipleField)),
          chip_kernels::textToInt(currentText(row.divisionField)));
      break;
    case ReadOut::PanelText:
      // Without a function the text stays empty, and the widget is still overwritten with it.
      if (row.panelText) text = row.panelText(*boundService->dispParam());
      break;
  }
  if (auto* label = qobject_cast<QLabel*>(fields.value(QLatin1String(row.fieldName)))) {
    label->setText(text);
    return;
  }
  QComboBox* box = comboBox(row.fieldName);
  if (!box) return;
  // A combo used as a read-out holds one item, the current text, so the old one is removed first.
  box->clear();
  box->addItem(text);
  box->setCurrentIndex(0);
  if (row.disableOnFill) box->setEnabled(false);
}

int ChipPanelEngine::dclkFrequency() const {
  const QComboBox* dclk = comboBox("cbbDCLKRate");
  // The clock is looked up by the index on show, not by the record, so an unsaved choice already
  // counts. A missing box is passed on as -1, the same index an empty combo gives.
  return PanelFigures::current().clkFreq(dclk ? dclk->currentIndex() : -1);
}

void ChipPanelEngine::selectDivisionText(const Row& row) {
  QComboBox* box = comboBox(row.fieldName);
  if (!box) return;
  // A division of 4.7 becomes "4" and selects the item reading exactly "4". An empty text is not
  // searched for, since it could match a blank item; like a miss, it selects item 0.
  const QString text = divisionText(PanelFigures::current().gclkDivision(*boundService));
  const int found =
      text.isEmpty() ? -1 : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(found >= 0 ? found : 0);
}

void ChipPanelEngine::setUpRatios() {
  bool followsDclk = false;
  for (const Row& row : desc.rows) {
    if (row.binding.kind != BindKind::Ratio) continue;
    if (QComboBox* box = comboBox(row.fieldName))
      box->addItems(row.binding.ratio.codec().initialItems());
    // One ratio that reacts to the data clock is enough; a single connection then serves all of
    // them.
    followsDclk |= row.binding.ratio.onDclkChange != RatioOnDclkChange::Nothing;
  }
  // Connected before the watched fields, so the list is rebuilt before the
  // change reaches the page and the page saves what the new list shows.
  if (QComboBox* dclk = comboBox("cbbDCLKRate"); dclk && followsDclk)
    connect(dclk, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { onRatioDclkChange(); });
}

chip_codecs::RatioContext ChipPanelEngine::ratioContext(const Row& row, const StructDispParam& disp,
                                                        int dclkHz) const {
  chip_codecs::RatioContext context;
  context.dclkHz = dclkHz;
  // The mode is taken from the check box as it stands, not from the record. Without a mode field
  // or its box, checked keeps its default.
  if (const char* mode = row.binding.ratio.modeField)
    if (QCheckBox* box = checkBox(mode)) context.checked = box->isChecked();
  context.red = disp.tbl_DriverRegRed;
  return context;
}

void ChipPanelEngine::rebuildRatioList(const Row& row, const chip_codecs::RatioContext& context) {
  QComboBox* box = comboBox(row.fieldName);
  if (!box) return;
  const bool quiet = row.binding.ratio.quietRebuild;
  // clear and addItems both move the current index, and a watched box would signal each move. The
  // box is watched again before returning, so the selection the caller makes next does signal.
  // Callers must make that selection, because the rebuilt list stands on its first item.
  if (quiet) setWatching(box, false);
  box->clear();
  box->addItems(row.binding.ratio.codec().items(context));
  if (quiet) setWatching(box, true);
}

void ChipPanelEngine::selectDecoded(const Row& row, const chip_codecs::RatioContext& context) {
  QComboBox* box = comboBox(row.fieldName);
  if (!box) return;
  const QString decoded = row.binding.ratio.codec().decode(context);
  onRatioReadBack(row, context);
  // The search comes after the hook, so it sees the list as the hook left it. A decoded text the
  // list lacks selects the row's missIndex.
  const int found = box->findText(decoded, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(found >= 0 ? found : row.binding.ratio.missIndex);
}

void ChipPanelEngine::refreshRatio(const Row& row) {
  // Reselect keeps the list and moves only the selection; the other mode may replace the list too.
  if (row.binding.ratio.onRefresh == RatioOnRefresh::Reselect)
    selectDecoded(row, ratioContext(row, *boundService->dispParam(), dclkFrequency()));
  if (row.binding.ratio.onRefresh == RatioOnRefresh::RebuildUnlessFocused)
    rebuildUnlessFocused(row);
}

void ChipPanelEngine::onRatioDclkChange() {
  // The user's change only, and only once a service holds the record.
  const QComboBox* dclk = comboBox("cbbDCLKRate");
  if (selfSetting > 0 || !boundService || !dclk || !dclk->hasFocus()) return;
  // The guard covers the rebuilt lists only. It is gone when this slot returns, so the watched
  // slot that runs next still takes the clock change for the user's.
  SelfSetting guard(*this);
  for (const Row& row : desc.rows) {
    if (row.binding.kind == BindKind::Ratio &&
        row.binding.ratio.onDclkChange == RatioOnDclkChange::RebuildKeepingText) {
      rebuildRatioKeepingText(row.fieldName);
      continue;
    }
    if (row.binding.kind != BindKind::Ratio ||
        row.binding.ratio.onDclkChange != RatioOnDclkChange::RebuildFromRecord)
      continue;
    const chip_codecs::RatioContext context =
        ratioContext(row, *boundService->dispParam(), dclkFrequency());
    rebuildRatioList(row, context);
    // This kind selects what the record decodes to under the new clock, whereas the kind above
    // holds on to the text on show.
    selectDecoded(row, context);
  }
}

void ChipPanelEngine::rebuildRatioKeepingText(const char* fieldName) {
  const Row* row = rowOf(fieldName);
  QComboBox* box = comboBox(fieldName);
  if (!row || !box || row->binding.kind != BindKind::Ratio || !boundService) return;
  // Read before the rebuild, which clears the box. If "2.5" was shown and the new list has it, it
  // stays selected even at another index.
  const QString shown = box->currentText();
  rebuildRatioList(*row, ratioContext(*row, *boundService->dispParam(), dclkFrequency()));
  const int found = box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(found >= 0 ? found : 0);
}

void ChipPanelEngine::fillReadOutOf(const char* fieldName) {
  const Row* row = rowOf(fieldName);
  if (row && row->readOut != ReadOut::None && boundService) fillReadOut(*row);
}

void ChipPanelEngine::rebuildUnlessFocused(const Row& row) {
  const QComboBox* box = comboBox(row.fieldName);
  // A list the user is working in is not replaced under their hands.
  if (!box || box->hasFocus()) return;
  const StructDispParam& disp = *boundService->dispParam();
  // The mode box is loaded first because ratioContext reads its tick; the other way round, the
  // list would be built for the previous mode.
  if (const char* mode = row.binding.ratio.modeField)
    if (const Row* modeRow = rowOf(mode)) loadRow(*modeRow, disp);
  const chip_codecs::RatioContext context = ratioContext(row, disp, dclkFrequency());
  rebuildRatioList(row, context);
  selectDecoded(row, context);
}
