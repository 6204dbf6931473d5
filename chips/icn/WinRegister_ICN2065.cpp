/*
 * Adds the first-scan dark offset to the table-driven editor. Per colour, one spin box shows
 * either the offset or its fine tuning, and two arrays hold the pair between toggles. Loading
 * fills the arrays from the working tables, toggling swaps the value shown, and storing collects
 * the live spin value before packing both back into words 24 and 25.
 */
#include "chips/icn/IcnChips.h"

#include <QCheckBox>
#include <QSpinBox>

#include "chips/icn/IcnDescriptions.h"

using chip_kernels::BitRange;
using register_tables::Colour;

namespace {

constexpr Colour kColours[3] = {Colour::Red, Colour::Green, Colour::Blue};

// Offset split: high two bits (3-4) in w24.4-5, low three (0-2) in
// w25.5-7; fine tuning fills w25.0-4.
constexpr int kHighWord = 24;
constexpr int kLowWord = 25;
constexpr BitRange kOffsetHigh = {5, 4};
constexpr BitRange kOffsetLow = {7, 5};
constexpr BitRange kFine = {4, 0};

// What Default sets, red, green, blue.
constexpr std::array<int, 3> kDefaultOffset = {8, 10, 16};
constexpr std::array<int, 3> kDefaultFine = {0, 16, 0};

}  // namespace

WinRegister_ICN2065::WinRegister_ICN2065(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn2065EditorDescription()) {
  build();
}

std::vector<editor_desc::Hook> WinRegister_ICN2065::hooks() const {
  return {editor_desc::Hook::ScanOffset, editor_desc::Hook::FineTuning};
}

QSpinBox* WinRegister_ICN2065::scanSpin(int colour) const {
  return qobject_cast<QSpinBox*>(hookWidget(editor_desc::Hook::ScanOffset, colour));
}

QCheckBox* WinRegister_ICN2065::fineTuning(int colour) const {
  return qobject_cast<QCheckBox*>(hookWidget(editor_desc::Hook::FineTuning, colour));
}

void WinRegister_ICN2065::connectHook() {
  for (int c = 0; c < 3; ++c)
    if (QCheckBox* box = fineTuning(c))
      connect(box, &QCheckBox::toggled, this,
              [this, c](bool checked) { onScanOffsetToggled(c, checked); });
}

void WinRegister_ICN2065::onScanOffsetToggled(int colour, bool checked) {
  QSpinBox* spin = scanSpin(colour);
  if (!spin) return;
  // The spin box still shows the entry being left, so it is saved before setValue overwrites it.
  // With offset 8 and fine tuning 3, checking keeps 8 and shows 3; after an edit to 5, unchecking
  // keeps 5 and shows 8.
  if (checked) {
    scanOffset[colour] = spin->value();
    spin->setValue(scanOffsetFine[colour]);
  } else {
    scanOffsetFine[colour] = spin->value();
    spin->setValue(scanOffset[colour]);
  }
}

// Clearing a box that was set runs its toggle like a click; the caller
// then overwrites both entries anyway.
void WinRegister_ICN2065::clearFineTuning() {
  for (int c = 0; c < 3; ++c)
    if (QCheckBox* box = fineTuning(c)) box->setChecked(false);
}

void WinRegister_ICN2065::showScanOffsets() {
  // Call this with the Fine-Tuning boxes clear; otherwise the offset shown would later be saved as
  // fine tuning.
  for (int c = 0; c < 3; ++c)
    if (QSpinBox* spin = scanSpin(c)) spin->setValue(scanOffset[c]);
}

void WinRegister_ICN2065::afterLoadHook() {
  // Clear first: the toggle this may fire saves the old spin value as fine tuning, which would
  // overwrite a freshly read one.
  clearFineTuning();
  const register_tables::WorkingTables& tables = workingTablesForHook();
  for (int c = 0; c < 3; ++c) {
    const register_tables::Table& table = tables.of(kColours[c]);
    // High bits 2 and low bits 5 give 2 * 8 + 5 = 21.
    scanOffset[c] = static_cast<int>(register_tables::readField(table, kHighWord, kOffsetHigh) * 8 +
                                     register_tables::readField(table, kLowWord, kOffsetLow));
    scanOffsetFine[c] = static_cast<int>(register_tables::readField(table, kLowWord, kFine));
  }
  showScanOffsets();
}

void WinRegister_ICN2065::afterStoreHook() {
  register_tables::WorkingTables& tables = workingTablesForHook();
  for (int c = 0; c < 3; ++c) {
    QSpinBox* spin = scanSpin(c);
    QCheckBox* box = fineTuning(c);
    // Edits since the last toggle exist only in the spin box, so they are fetched here. If either
    // widget is absent, the held entry is written.
    if (spin && box) (box->isChecked() ? scanOffsetFine : scanOffset)[c] = spin->value();
    register_tables::Table& table = tables.of(kColours[c]);
    // The reverse of the load: 21 splits into 21 >> 3 = 2 and 21 & 7 = 5.
    register_tables::writeField(table, kHighWord, kOffsetHigh, (scanOffset[c] >> 3) & 0x3);
    register_tables::writeField(table, kLowWord, kOffsetLow, scanOffset[c] & 0x7);
    register_tables::writeField(table, kLowWord, kFine, scanOffsetFine[c] & 0x1F);
  }
}

void WinRegister_ICN2065::afterDefaultsHook() {
  // Same order as the load, so a toggle cannot overwrite the default fine tuning.
  clearFineTuning();
  scanOffset = kDefaultOffset;
  scanOffsetFine = kDefaultFine;
  showScanOffsets();
}
