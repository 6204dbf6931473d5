/*
 * Translates between a number held in a register field and the state of a Qt widget, one switch
 * for each direction. Loading goes through show, which decodes the number and hands it to
 * showPlain or showDecimal; saving goes through stored, which reads the widget back with
 * plainValue, isChecked or decimalValue and encodes the result. The widget's class is found at run
 * time by qobject_cast, so a null or unexpected widget falls through instead of being
 * dereferenced. No state is kept between calls, and a change to one switch usually needs its
 * counterpart in the other.
 */
#include "chips/engine/FieldCoding.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "chips/engine/ChipKernels.h"
#include "chips/engine/RegisterCodecs.h"

using chip_desc::Coding;
using chip_desc::Register;

namespace field_coding {

bool isChecked(const QWidget* widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  return button && button->isChecked();
}

// A double spin box's arrows add the step without rounding, so after 0.7
// and one step up the box shows 0.8 but holds 0.7999..., which a truncation
// to tenths would store as 0.7.
double decimalValue(const QWidget* widget) {
  const auto* spin = qobject_cast<const QDoubleSpinBox*>(widget);
  if (!spin) return 0.0;
  // With one decimal the scale is 10: a held 0.7999... becomes 7.999..., rounds to 8 and comes
  // back as 0.8.
  const double scale = std::pow(10.0, spin->decimals());
  return std::round(spin->value() * scale) / scale;
}

void showDecimal(QWidget* widget, double value) {
  if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) spin->setValue(value);
}

int plainValue(const QWidget* widget) {
  if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentIndex();
  // A QDoubleSpinBox is not a QSpinBox, so it ends at -1 here and has to be read through
  // decimalValue.
  if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) return spin->value();
  if (const auto* check = qobject_cast<const QCheckBox*>(widget)) return check->isChecked() ? 1 : 0;
  return -1;
}

void showPlain(QWidget* widget, int value, PastItems pastItems) {
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    const int count = combo->count();
    // With five items, 7 becomes 4 and -1 becomes 0. An empty combo gives 0, which the check
    // against count below turns into no selection.
    if (pastItems == PastItems::NearestItem)
      value = std::max(0, std::min(value, count - 1));
    else if (pastItems == PastItems::LastItem && count > 0 && value >= count)
      value = count - 1;
    // An index past the items leaves the box without a current item.
    combo->setCurrentIndex(value < count ? value : -1);
  } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    // Qt clamps the number to the spin box's range, so a later read can differ from what was
    // passed in.
    spin->setValue(value);
  } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    check->setChecked(value != 0);
  }
}

void show(QWidget* widget, Coding coding, const Register& reg, int value, const Rules& rules) {
  switch (coding) {
    case Coding::Plain:
      // Only a spin box shows the offset: with an offset of 1, a field value of 4 shows as 5, and
      // stored subtracts it again. A combo's index is the field value itself.
      showPlain(widget, qobject_cast<QSpinBox*>(widget) ? value + reg.offset : value,
                rules.pastItems);
      break;
    case Coding::CodeTable:
      if (!reg.codes)
        showPlain(widget, -1, PastItems::NoItem);
      else if (const std::optional<int> item = chip_desc::loadedItem(*reg.codes, value))
        showPlain(widget, *item, PastItems::NoItem);
      break;
    case Coding::IndexPlusOne:
      showPlain(widget, value - 1, rules.pastItems);
      break;
    case Coding::DecimalText:
      if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The number is matched against the whole item text, so 8 finds "8" but not "08" or "8
        // bit".
        const int found =
            combo->findText(QString::number(value), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0)
          combo->setCurrentIndex(found);
        else if (rules.firstItemOnTextMiss)
          combo->setCurrentIndex(0);
      }
      break;
    case Coding::FirstItemText:
      // The field's value is ignored on load, yet stored reads the selected text just as for
      // DecimalText.
      if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->setCurrentIndex(0);
      break;
    case Coding::InvertedCheck:
      showPlain(widget, register_codecs::isChecked(static_cast<uint32_t>(value), true) ? 1 : 0,
                PastItems::NoItem);
      break;
    case Coding::InvertedNumber:
      showPlain(widget, static_cast<int>(register_codecs::invertedNumber(value, rules.width)),
                rules.pastItems);
      break;
    case Coding::GammaSplit:
      showPlain(widget, register_codecs::gammaLevel(static_cast<uint32_t>(value)),
                PastItems::NoItem);
      break;
    case Coding::GammaSplitFlagged:
      showPlain(widget, register_codecs::gammaLevelFlagged(static_cast<uint32_t>(value)),
                PastItems::NoItem);
      break;
    case Coding::CoefficientTable:
      // Dividing by 10.0 keeps the fraction: 15 tenths show as 1.5.
      showDecimal(widget, register_codecs::coefficientTenths(value) / 10.0);
      break;
    case Coding::None:
    case Coding::Ratio:
    case Coding::ClockCoefficient:
    case Coding::SwitchList:
    case Coding::Pattern:
      break;
  }
}

std::optional<int> stored(const QWidget* widget, Coding coding, const Register& reg,
                          const Rules& rules) {
  switch (coding) {
    case Coding::Plain: {
      const int value = plainValue(widget);
      return qobject_cast<const QSpinBox*>(widget) ? value - reg.offset : value;
    }
    case Coding::CodeTable:
      return reg.codes ? chip_desc::codeOfItem(*reg.codes, plainValue(widget)) : -1;
    case Coding::IndexPlusOne:
      return plainValue(widget) + 1;
    case Coding::DecimalText:
    case Coding::FirstItemText: {
      const auto* combo = qobject_cast<const QComboBox*>(widget);
      // Without saveOnlyWithItem, a combo with no selected item still goes on to have its current
      // text converted.
      if (!combo || (rules.saveOnlyWithItem && combo->currentIndex() < 0)) return std::nullopt;
      return chip_kernels::textToInt(combo->currentText());
    }
    case Coding::InvertedCheck:
      return static_cast<int>(register_codecs::checkBit(isChecked(widget), true));
    case Coding::InvertedNumber: {
      const int value = plainValue(widget);
      // The -1 of a missing selection must bypass the inversion, or it would be turned into field
      // bits instead of reaching the caller as -1.
      return value >= 0 ? static_cast<int>(register_codecs::invertedNumber(value, rules.width))
                        : -1;
    }
    case Coding::GammaSplit:
    case Coding::GammaSplitFlagged:
      // Both gamma codings save through the same encoder; they differ only in how show decodes
      // them.
      return static_cast<int>(register_codecs::gammaCode(plainValue(widget)));
    case Coding::CoefficientTable:
      return register_codecs::coefficientCode(register_codecs::tenthsOf(decimalValue(widget)));
    case Coding::None:
    case Coding::Ratio:
    case Coding::ClockCoefficient:
    case Coding::SwitchList:
    case Coding::Pattern:
      break;
  }
  // The codings that break out above end here, so the caller gets no value to write for them.
  return std::nullopt;
}

}  // namespace field_coding
