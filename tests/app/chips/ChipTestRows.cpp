/*
 * Gathers the rows that the chip families' static objects register into three lists, which the
 * tests read through const references. The Add constructors insert each row at its sorted place,
 * by page or by code, and factsOf depends on that order for its binary search.
 */
#include "tests/app/chips/ChipTestRows.h"

#include <algorithm>

namespace chip_test {

namespace {

// A local static is built on first use, so a registering object in another source file finds the
// list ready during static initialisation.
std::vector<PanelForm>& forms() {
  static std::vector<PanelForm> held;
  return held;
}

std::vector<DispatchRow>& rows() {
  static std::vector<DispatchRow> held;
  return held;
}

std::vector<ChipFacts>& facts() {
  static std::vector<ChipFacts> held;
  return held;
}

}  // namespace

const std::vector<PanelForm>& panelForms() { return forms(); }

const std::vector<DispatchRow>& dispatchRows() { return rows(); }

const std::vector<ChipFacts>& chipFacts() { return facts(); }

const ChipFacts& factsOf(int code) {
  const auto at =
      std::lower_bound(facts().begin(), facts().end(), code,
                       [](const ChipFacts& chip, int wanted) { return chip.code < wanted; });
  // lower_bound may stop at a higher code: with rows 5 and 9, a search for 7 lands on 9, hence the
  // comparison.
  return at != facts().end() && at->code == code ? *at : kNoChip;
}

AddPanelForms::AddPanelForms(std::initializer_list<PanelForm> added) {
  for (const PanelForm& form : added) {
    const auto at =
        std::upper_bound(forms().begin(), forms().end(), form.page,
                         [](int page, const PanelForm& other) { return page < other.page; });
    forms().insert(at, form);
  }
}

AddDispatchRows::AddDispatchRows(std::initializer_list<DispatchRow> added) {
  for (const DispatchRow& row : added) {
    const auto at =
        std::upper_bound(rows().begin(), rows().end(), row.code,
                         [](uint16_t code, const DispatchRow& other) { return code < other.code; });
    rows().insert(at, row);
  }
}

AddChipFacts::AddChipFacts(std::initializer_list<ChipFacts> added) {
  for (const ChipFacts& chip : added) {
    // upper_bound places a row after those of equal code, so duplicates are kept.
    const auto at =
        std::upper_bound(facts().begin(), facts().end(), chip.code,
                         [](uint16_t code, const ChipFacts& other) { return code < other.code; });
    facts().insert(at, chip);
  }
}

}  // namespace chip_test
