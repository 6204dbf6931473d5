// What a refresh does without writing: the read-outs filled again, the
// fields the records decide selected again, and the ratio lists rebuilt for
// the data clock of the moment.
#include "chips/engine/PanelBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <cmath>

#include "app/corelink/ReceiverConfigService.h"
#include "chips/engine/ChipKernels.h"
#include "chips/engine/PanelFigures.h"
#include "chips/engine/PanelForm.h"

using namespace panel_desc;

namespace {

// The core's GCLK division cut toward zero, as the text an item shows; no
// text for a figure no int can hold.
QString divisionText(float division) {
  // Casting NaN, an infinity or a figure outside int's range is undefined, so these give no text.
  // The bound is 2 to the 31st, which a float holds exactly, unlike the largest int. A division of
  // 3.9 becomes "3".
  if (!std::isfinite(division) || std::fabs(division) >= 2147483648.0f) return {};
  return QString::number(static_cast<int>(division));
}

}  // namespace

// The first matching branch wins, so a read-out is not reselected as well. The GCLK read-outs take
// their numbers from the combos' current texts, so the ratio fields they depend on should stand
// earlier in the refresh order.
void PanelBinding::refresh() {
  for (const char* name : desc.refreshOrder) {
    const Field* found = fieldOf(name);
    if (!found) continue;
    const Field& field = *found;
    if (field.readOut != ReadOut::None)
      fillReadOut(field);
    else if (field.reselect == Reselect::FromRecord)
      loadField(field, *boundService->dispParam());
    else if (field.reselect == Reselect::FromDivisionText)
      selectDivisionText(field);
    else if (field.binding.coding == Coding::Ratio)
      refreshRatio(field);
  }
}

void PanelBinding::fillReadOut(const Field& field) {
  PanelFigures& figures = PanelFigures::current();
  QString text;
  switch (field.readOut) {
    case ReadOut::None:
      return;
    case ReadOut::RefreshRate:
      text = QString::number(figures.refreshRate(*boundService));
      break;
    case ReadOut::BitCount:
      text = QString::number(figures.bitCount(*boundService));
      break;
    case ReadOut::GclkByRatio:
      // Built from what the widgets show rather than from the record, so the figure follows a
      // choice that has not been saved yet.
      text = chip_kernels::gclkText(dclkFrequency(),
                                    chip_kernels::textToFloat(currentText(field.ratioField)));
      break;
    case ReadOut::GclkByProduct:
      text = chip_kernels::gclkTextByProduct(
          dclkFrequency(), chip_kernels::textToInt(currentText(field.multipleField)),
          chip_kernels::textToInt(currentText(field.divisionField)));
      break;
    case ReadOut::PanelText:
      // Without a panelText function the text stays empty, and the widget is still set, which
      // clears what it showed before.
      if (field.panelText) text = field.panelText(*boundService->dispParam());
      break;
  }
  if (auto* label = qobject_cast<QLabel*>(form.widget(field.name))) {
    label->setText(text);
    return;
  }
  // A combo used as a read-out is refilled to hold the computed text as its single item.
  QComboBox* box = form.comboBox(field.name);
  if (!box) return;
  box->clear();
  box->addItem(text);
  box->setCurrentIndex(0);
  if (field.disableOnFill) box->setEnabled(false);
}

// The combo's index, not its text, identifies the clock; -1 stands for a missing combo as well as
// for no selection.
int PanelBinding::dclkFrequency() const {
  const QComboBox* dclk = form.comboBox("cbbDCLKRate");
  return PanelFigures::current().clkFreq(dclk ? dclk->currentIndex() : -1);
}

void PanelBinding::selectDivisionText(const Field& field) {
  QComboBox* box = form.comboBox(field.name);
  if (!box) return;
  const QString text = divisionText(PanelFigures::current().gclkDivision(*boundService));
  // An empty text is not searched for, since it could match a blank item. With no match the first
  // item is selected.
  const int found =
      text.isEmpty() ? -1 : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(found >= 0 ? found : 0);
}

void PanelBinding::setUpRatios() {
  bool followsDclk = false;
  for (const Field& field : desc.fields) {
    if (field.binding.coding != Coding::Ratio) continue;
    if (QComboBox* box = form.comboBox(field.name))
      box->addItems(field.binding.ratio.codec().initialItems());
    // One flag covers all ratio fields, because onRatioDclkChange walks them itself and a single
    // connection is enough.
    followsDclk |= field.binding.ratio.onDclkChange != RatioOnDclkChange::Nothing;
  }
  // Connected before the watched fields, so the list is rebuilt before the
  // change reaches the page and the page saves what the new list shows.
  if (QComboBox* dclk = form.comboBox("cbbDCLKRate"); dclk && followsDclk)
    QObject::connect(dclk, QOverload<int>::of(&QComboBox::currentIndexChanged), &panel,
                     [this](int) { onRatioDclkChange(); });
}

chip_codecs::RatioContext PanelBinding::ratioContext(const Field& field,
                                                     const StructDispParam& disp,
                                                     int dclkHz) const {
  chip_codecs::RatioContext context;
  context.dclkHz = dclkHz;
  if (const char* mode = field.binding.ratio.modeField)
    if (QCheckBox* box = form.checkBox(mode)) context.checked = box->isChecked();
  // Points into the record instead of copying it, so a context must not outlive the record and
  // shows later writes to the red table.
  context.red = disp.tbl_DriverRegRed;
  return context;
}

void PanelBinding::rebuildRatioList(const Field& field, const chip_codecs::RatioContext& context) {
  QComboBox* box = form.comboBox(field.name);
  if (!box) return;
  const bool quiet = field.binding.ratio.quietRebuild;
  // Clearing a filled combo and adding items to an empty one both change its current index, so a
  // watched combo would report changes nobody made. Watching resumes before the caller selects an
  // item, so that selection is reported as usual.
  if (quiet) owner.setWatching(box, false);
  box->clear();
  box->addItems(field.binding.ratio.codec().items(context));
  if (quiet) owner.setWatching(box, true);
}

// The list must already fit the context, because the decoded text is matched against the items
// exactly. A text not among them selects the description's missIndex, not necessarily the first
// item.
void PanelBinding::selectDecoded(const Field& field, const chip_codecs::RatioContext& context) {
  QComboBox* box = form.comboBox(field.name);
  if (!box) return;
  const QString decoded = field.binding.ratio.codec().decode(context);
  owner.onRatioReadBack(field, context);
  const int found = box->findText(decoded, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(found >= 0 ? found : field.binding.ratio.missIndex);
}

// Other onRefresh settings leave the combo untouched.
void PanelBinding::refreshRatio(const Field& field) {
  if (field.binding.ratio.onRefresh == RatioOnRefresh::Reselect)
    selectDecoded(field, ratioContext(field, *boundService->dispParam(), dclkFrequency()));
  if (field.binding.ratio.onRefresh == RatioOnRefresh::RebuildUnlessFocused)
    rebuildUnlessFocused(field);
}

void PanelBinding::onRatioDclkChange() {
  // The user's change only, and only once a service holds the record.
  const QComboBox* dclk = form.comboBox("cbbDCLKRate");
  // Focus tells a user's change from one made by a load or other code, which sets the index
  // without the combo having focus.
  if (settingItself() || !boundService || !dclk || !dclk->hasFocus()) return;
  // Keeps slots from emitting while the lists are refilled; the count drops again when the guard
  // leaves scope.
  SelfSetting guard(*this);
  for (const Field& field : desc.fields) {
    // This kind carries over the text on show, while RebuildFromRecord below decodes the stored
    // bits again under the new clock, dropping an unsaved choice.
    if (field.binding.coding == Coding::Ratio &&
        field.binding.ratio.onDclkChange == RatioOnDclkChange::RebuildKeepingText) {
      rebuildRatioKeepingText(field.name);
      continue;
    }
    if (field.binding.coding != Coding::Ratio ||
        field.binding.ratio.onDclkChange != RatioOnDclkChange::RebuildFromRecord)
      continue;
    const chip_codecs::RatioContext context =
        ratioContext(field, *boundService->dispParam(), dclkFrequency());
    rebuildRatioList(field, context);
    selectDecoded(field, context);
  }
}

void PanelBinding::rebuildRatioKeepingText(const char* fieldName) {
  const Field* field = fieldOf(fieldName);
  QComboBox* box = form.comboBox(fieldName);
  if (!field || !box || field->binding.coding != Coding::Ratio || !boundService) return;
  // Taken before the rebuild, which clears the combo. If "8" was on show and the new list has it
  // at index 3, index 3 is selected; if it is gone, the first item is.
  const QString shown = box->currentText();
  rebuildRatioList(*field, ratioContext(*field, *boundService->dispParam(), dclkFrequency()));
  const int found = box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(found >= 0 ? found : 0);
}

void PanelBinding::fillReadOutOf(const char* fieldName) {
  const Field* field = fieldOf(fieldName);
  // fillReadOut uses the service without checking it, so the test has to happen here.
  if (field && field->readOut != ReadOut::None && boundService) fillReadOut(*field);
}

void PanelBinding::rebuildUnlessFocused(const Field& field) {
  const QComboBox* box = form.comboBox(field.name);
  // A combo the user is working in is left alone, so a refresh does not replace the list or the
  // choice under them.
  if (!box || box->hasFocus()) return;
  const StructDispParam& disp = *boundService->dispParam();
  // The mode is loaded first because ratioContext reads its check box, not the record; in the
  // other order the list would be built for the old mode.
  if (const char* mode = field.binding.ratio.modeField)
    if (const Field* modeField = fieldOf(mode)) loadField(*modeField, disp);
  const chip_codecs::RatioContext context = ratioContext(field, disp, dclkFrequency());
  rebuildRatioList(field, context);
  selectDecoded(field, context);
}
