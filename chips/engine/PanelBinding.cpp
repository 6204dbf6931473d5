// Loading and saving the panel's fields: each binding moves its field's
// value between the widget and a scalar or register field of the display
// record, in the description's load and save orders.
#include "chips/engine/PanelBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <algorithm>
#include <cstring>

#include "app/corelink/ReceiverConfigService.h"
#include "chips/engine/ChipKernels.h"
#include "chips/engine/DescriptionNames.h"
#include "chips/engine/FieldCoding.h"
#include "chips/engine/PanelFigures.h"
#include "chips/engine/PanelForm.h"

using namespace panel_desc;

namespace {

// The switch has no default, so a compiler with switch warnings on can point out an enumerator
// that lacks a case. None breaks out to the 0 at the end.
int readScalar(const StructDispParam& disp, Scalar scalar) {
  switch (scalar) {
    case Scalar::None:
      break;
    case Scalar::uDclk:
      return disp.uDclk;
    case Scalar::uPhaseDCLK:
      return disp.uPhaseDCLK;
    case Scalar::uGclk:
      return disp.uGclk;
    case Scalar::nLineBlankLen:
      return disp.nLineBlankLen;
    case Scalar::nCrTime:
      return disp.nCrTime;
    case Scalar::nLightEndTime:
      return disp.nLightEndTime;
    case Scalar::nGray:
      return disp.nGray;
    case Scalar::uMode:
      return disp.uMode;
    case Scalar::ufresh_num:
      return disp.ufresh_num;
    case Scalar::uSubframe_num:
      return disp.uSubframe_num;
    case Scalar::uGrayOffset:
      return disp.uGrayOffset;
    case Scalar::dataRate_of_zeroChip:
      return disp.dataRate_of_zeroChip;
    case Scalar::bDmx512ReverseEven:
      return disp.bDmx512ReverseEven;
    case Scalar::bDmx512ReverseOdd:
      return disp.bDmx512ReverseOdd;
    case Scalar::logic_0_time_ns_h:
      return disp.logic_0_time_ns_h;
    case Scalar::logic_1_time_ns_h:
      return disp.logic_1_time_ns_h;
  }
  return 0;
}

// Byte-wide fields keep the low 8 bits; -1 (nothing selected) thus lands as
// 255.
void writeScalar(StructDispParam& disp, Scalar scalar, int value) {
  // Converted to unsigned before masking, so negative values wrap in a defined way; 300 would be
  // stored as 44.
  const auto byte = static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu);
  switch (scalar) {
    case Scalar::None:
      break;
    case Scalar::uDclk:
      disp.uDclk = byte;
      break;
    case Scalar::uPhaseDCLK:
      disp.uPhaseDCLK = byte;
      break;
    case Scalar::uGclk:
      disp.uGclk = byte;
      break;
    case Scalar::nLineBlankLen:
      disp.nLineBlankLen = value;
      break;
    case Scalar::nCrTime:
      disp.nCrTime = value;
      break;
    case Scalar::nLightEndTime:
      disp.nLightEndTime = value;
      break;
    case Scalar::nGray:
      disp.nGray = value;
      break;
    case Scalar::uMode:
      disp.uMode = byte;
      break;
    case Scalar::ufresh_num:
      disp.ufresh_num = byte;
      break;
    case Scalar::uSubframe_num:
      disp.uSubframe_num = byte;
      break;
    case Scalar::uGrayOffset:
      disp.uGrayOffset = byte;
      break;
    // The 16-bit fields keep the low 16 bits, the flags the low 8.
    case Scalar::dataRate_of_zeroChip:
      // The value wraps at 16 bits signed: 40000 arrives as -25536.
      disp.dataRate_of_zeroChip = static_cast<int16_t>(value);
      break;
    case Scalar::bDmx512ReverseEven:
      disp.bDmx512ReverseEven = byte;
      break;
    case Scalar::bDmx512ReverseOdd:
      disp.bDmx512ReverseOdd = byte;
      break;
    case Scalar::logic_0_time_ns_h:
      disp.logic_0_time_ns_h = static_cast<int16_t>(value);
      break;
    case Scalar::logic_1_time_ns_h:
      disp.logic_1_time_ns_h = static_cast<int16_t>(value);
      break;
  }
}

// The pointer leads into the record itself, so writing through it changes the record at once. An
// index other than 0 or 1 means blue; the callers count from 0 to 2.
int32_t* table(StructDispParam& disp, int colour) {
  switch (colour) {
    case 0:
      return disp.tbl_DriverRegRed;
    case 1:
      return disp.tbl_DriverRegGreen;
    default:
      return disp.tbl_DriverRegBlue;
  }
}

// Decides which half of a binding counts: a word from 0 to 63 makes it a register field, anything
// else, such as -1, sends reads and writes to the scalar.
bool hasWord(const Register& reg) { return reg.word >= 0 && reg.word < 64; }

// The field's value as the record holds it: a register field read from the
// red table, or a scalar.
int readBound(const StructDispParam& disp, const Binding& binding) {
  // Green and blue are not consulted, so the widget shows red's value even where the tables
  // differ; a save of a field not marked RedOnly then offers that one value to all three.
  if (!hasWord(binding.reg)) return readScalar(disp, binding.scalar);
  return chip_kernels::readField(disp.tbl_DriverRegRed[binding.reg.word], binding.reg.bits);
}

// Stores value in the bound field. A register field left without a value
// (-1: no item, no code) keeps its bits.
void writeBound(StructDispParam& disp, const Binding& binding, int value) {
  const Register& reg = binding.reg;
  if (!hasWord(reg)) {
    writeScalar(disp, binding.scalar, value);
    return;
  }
  const int colours = reg.colours == Colours::RedOnly ? 1 : 3;
  for (int colour = 0; colour < colours; ++colour)
    chip_desc::writeRegister(table(disp, colour), 64, reg, value);
}

// What the panel says beside a field's coding.
field_coding::Rules rulesOf(const Binding& binding) {
  // Loading and saving both take their rules from here, so showing a value and storing it are
  // decided on the same terms.
  return {.pastItems = binding.clampToItems ? field_coding::PastItems::NearestItem
                                            : field_coding::PastItems::NoItem,
          .firstItemOnTextMiss = binding.miss == TextMiss::FirstItem,
          .saveOnlyWithItem = binding.saveOnlyWithItem};
}

}  // namespace

// Only references are kept, so the owner, panel, description and form must outlive the binding.
// The signal connections capture this and end with the panel, so the binding must also be there
// for as long as their widgets can emit.
PanelBinding::PanelBinding(Owner& owner, QWidget& panel, const Description& description,
                           const PanelForm& form)
    : owner(owner), panel(panel), desc(description), form(form) {}

// Compares the characters, not the pointers, because the order lists and the fields may hold
// separate copies of a name. The first match wins, and a null or unknown name gives null, which
// callers take as a step to skip.
const Field* PanelBinding::fieldOf(const char* name) const {
  if (!name) return nullptr;
  for (const Field& field : desc.fields)
    if (field.name && std::strcmp(field.name, name) == 0) return &field;
  return nullptr;
}

QString PanelBinding::currentText(const char* name) const {
  const QComboBox* box = form.comboBox(name);
  return box ? box->currentText() : QString();
}

// Loading and saving ask this before touching the widget, so a description naming a missing
// widget, or one of the wrong class for its coding, leaves that field out instead of failing.
bool PanelBinding::bindable(const Field& field) const {
  switch (description_names::codedAs(field.binding.coding)) {
    case description_names::Expect::Spin:
      return form.spinBox(field.name) != nullptr;
    case description_names::Expect::DoubleSpin:
      return qobject_cast<QDoubleSpinBox*>(form.widget(field.name));
    case description_names::Expect::Check:
      return form.checkBox(field.name) != nullptr;
    case description_names::Expect::Combo:
      return form.comboBox(field.name) != nullptr;
    default:
      // A plain value is a combo's index, a spin value or a check state.
      return form.comboBox(field.name) || form.spinBox(field.name) || form.checkBox(field.name);
  }
}

void PanelBinding::load() {
  const StructDispParam& disp = *boundService->dispParam();
  for (const char* rowName : desc.hiddenOnLoad)
    if (QWidget* row = panel.findChild<QWidget*>(QLatin1String(rowName))) row->hide();
  for (const char* name : desc.loadOrder) {
    // The refresh step is a marker in the order, not a field. Fields listed before it are already
    // in their widgets when the read-outs are computed from them; fields listed after it are
    // loaded over what the refresh selected. The name goes straight to strcmp, so the order must
    // hold no null entry.
    if (std::strcmp(name, kRefreshStep) == 0) {
      refresh();
      continue;
    }
    const Field* field = fieldOf(name);
    if (!field) continue;
    // A read-out is computed, not loaded, so it passes by the owner's hook and the enabling below.
    if (field->readOut != ReadOut::None) {
      fillReadOut(*field);
      continue;
    }
    // The hook runs even when loadField then leaves the field alone, for instance as the unused
    // half of the customise pair.
    owner.beforeLoading(*field);
    loadField(*field, disp);
    // Where a field has both chip lists, the second call settles its enabled state, since it comes
    // last.
    if (!field->disabledForChipCodes.empty()) enableForChipCode(*field);
    if (!field->leftToCoreForChipCodes.empty())
      if (QWidget* widget = form.widget(field->name)) widget->setEnabled(!leftToCore(*field));
  }
}

// Also called by a refresh, for fields reselected from the record and for a ratio's mode field,
// without the owner's hook.
void PanelBinding::loadField(const Field& field, const StructDispParam& disp) {
  if (!inForce(field) || !bindable(field)) return;
  const Binding& binding = field.binding;
  if (binding.coding == Coding::Ratio) {
    loadRatio(field, disp);
    return;
  }
  // Bits the core writes hold no value of the field's.
  const int value = leftToCore(field) ? 0 : readBound(disp, binding);
  field_coding::show(form.widget(field.name), binding.coding, binding.reg, value, rulesOf(binding));
}

void PanelBinding::save() {
  if (!boundService) return;
  StructDispParam& disp = *boundService->dispParam();
  // The order carries meaning: each field is written into the record before the next is handled,
  // and saveRatio reads the stored uDclk. The data clock must therefore precede the ratio fields,
  // or they are encoded for the previous clock.
  for (const char* name : desc.saveOrder)
    if (const Field* field = fieldOf(name)) saveField(*field, disp);
}

void PanelBinding::saveField(const Field& field, StructDispParam& disp) const {
  // A field left to the core was loaded as 0 whatever its bits held, so storing the widget here
  // would overwrite the core's value.
  if (!inForce(field) || !bindable(field) || leftToCore(field)) return;
  const Binding& binding = field.binding;
  if (binding.coding == Coding::Ratio) {
    saveRatio(field, disp);
    return;
  }
  // No value at all leaves the record as it is. That differs from a returned -1, which still
  // reaches writeBound: a register field keeps its bits then, but a scalar takes it.
  if (const std::optional<int> value = field_coding::stored(form.widget(field.name), binding.coding,
                                                            binding.reg, rulesOf(binding)))
    writeBound(disp, binding, *value);
}

void PanelBinding::loadRatio(const Field& field, const StructDispParam& disp) {
  // The frequency comes from the data-clock combo, not from the record, so that combo has to be
  // loaded before the ratio field for the list to fit the loaded clock.
  const chip_codecs::RatioContext context = ratioContext(field, disp, dclkFrequency());
  // Rebuilding comes first because the decoded text is looked up among the items, and a rebuild
  // would drop a selection already made.
  if (field.binding.ratio.onLoad == RatioOnLoad::RebuildAndSelect) rebuildRatioList(field, context);
  selectDecoded(field, context);
}

void PanelBinding::saveRatio(const Field& field, StructDispParam& disp) const {
  // The band of the DCLK as stored, which a save earlier in the order has
  // just written.
  const chip_codecs::RatioContext context =
      ratioContext(field, disp, PanelFigures::current().clkFreq(disp.uDclk));
  // One ratio can spread over several bit fields. All of them are worked out before the first is
  // written, because the context points at the live red table and encode would otherwise see a
  // half-written state.
  const std::vector<chip_codecs::FieldValue> values =
      field.binding.ratio.codec().encode(form.comboBox(field.name)->currentText(), context);
  for (const chip_codecs::FieldValue& value : values) {
    if (value.word < 0 || value.word >= 64) continue;
    // Each colour's own current word goes into writeField; red's word is not copied to the others.
    for (int colour = 0; colour < 3; ++colour)
      table(disp, colour)[value.word] =
          chip_kernels::writeField(table(disp, colour)[value.word], value.bits, value.value,
                                   chip_kernels::WriteForm::Masked16);
  }
}

// Sets the state both ways, so a widget disabled for one chip is enabled again when a later load
// finds a chip outside the list.
void PanelBinding::enableForChipCode(const Field& field) {
  if (QWidget* widget = form.widget(field.name))
    widget->setEnabled(!chipIsOneOf(field.disabledForChipCodes));
}

// Reads the board record without testing for a service, so callers must have one: load requires it
// and leftToCore checks first.
bool PanelBinding::chipIsOneOf(List<int> codes) const {
  const int code = boundService->boardParam()->icType;
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Without a service there is no chip to compare, and the field counts as its own.
bool PanelBinding::leftToCore(const Field& field) const {
  return !field.leftToCoreForChipCodes.empty() && boundService &&
         chipIsOneOf(field.leftToCoreForChipCodes);
}

void PanelBinding::setUpCustomise() {
  const CustomisePair& pair = desc.customise;
  QCheckBox* flag = pair.flagField ? form.checkBox(pair.flagField) : nullptr;
  if (!flag) return;
  // Connected before the watched fields: the form follows the flag on every
  // toggle, a load's included, before a user's toggle reaches the page.
  QObject::connect(flag, &QCheckBox::toggled, &panel,
                   [this](bool checked) { applyCustomise(checked); });
  // toggled is emitted only when the state changes, so the starting state has to be applied by
  // hand.
  applyCustomise(flag->isChecked());
}

// Checked means the custom value is in use: the list is greyed out but stays visible, while the
// value's row appears. Unchecking reverses both.
void PanelBinding::applyCustomise(bool checked) {
  const CustomisePair& pair = desc.customise;
  if (QComboBox* list = form.comboBox(pair.listField)) list->setEnabled(!checked);
  if (QWidget* row = panel.findChild<QWidget*>(QLatin1String(pair.valueRow)))
    row->setVisible(checked);
}

// Reads the check box as it stands now, not the record. In the load order the flag must come
// before its pair; otherwise the state left from earlier decides which half is loaded.
bool PanelBinding::inForce(const Field& field) const {
  const CustomisePair& pair = desc.customise;
  if (!pair.flagField || !field.name) return true;
  const bool listRow = pair.listField && std::strcmp(field.name, pair.listField) == 0;
  const bool valueRow = pair.valueField && std::strcmp(field.name, pair.valueField) == 0;
  if (!listRow && !valueRow) return true;
  const QCheckBox* flag = form.checkBox(pair.flagField);
  // With no check box to choose between them, both halves are loaded and saved.
  if (!flag) return true;
  const bool checked = flag->isChecked();
  // With the flag checked, the value field is in force and the list is not; unchecked, the other
  // way round.
  return listRow ? !checked : checked;
}
