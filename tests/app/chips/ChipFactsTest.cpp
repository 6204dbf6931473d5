// Every chip code against the program's chip list and each core table that
// knows chips by code, through the facts its family's rows state: a code of
// the list without a row, a row that leaves a table out, or a table that
// answers otherwise than the row fails, naming the table. A code no row
// states answers every table as a code of none. This program links the
// static core, whose internals the other chip tests (over the shared
// library) do not reach.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "app/settings/ChipNames.h"
#include "core/api/WriteRoad.h"
#include "core/blocks/CardDataLayout.h"
#include "core/blocks/CardPortBlocks.h"
#include "core/engine/DisplayLimits.h"
#include "core/engine/RegisterDataBlock.h"
#include "core/engine/RegisterDecoders.h"
#include "core/wave/PwmChipWaves.h"
#include "core/wave/PwmLatchWaves.h"
#include "core/wave/WaveformGenerator.h"
#include "tests/app/chips/ChipTestRows.h"
#include "tests/support/NamedChipCodes.h"

namespace {

using namespace chip_test;

// ChipFacts holds a code in 16 bits and boardOf casts to 16 bits, so 0 to 0xFFFF takes in every
// code a row can state. The sweeps count in int: a uint16_t counter would wrap from 65535 to 0 and
// never pass this limit.
constexpr int kLastCode = 0xFFFF;

// The quotes keep a string apart from a null pointer: a name spelled none reads "none" with its
// quotes, while nullptr gives the bare word. An empty C string gives a bare pair of quotes, unlike
// an empty QString below.
std::string text(const char* value) { return value ? std::string("\"") + value + "\"" : "none"; }
// An empty QString reads the same as nullptr, so a row that states a name of nullptr matches a
// list that answers with an empty string. The buffer behind qPrintable lives until the end of the
// full expression, by which time the result has been copied out of it.
std::string text(const QString& value) {
  return value.isEmpty() ? "none" : text(qPrintable(value));
}
// Puts all three fields into one text, so a difference in a single one fails the comparison and
// shows beside the others. kCommonWrite, for example, reads "pulse 0/0, tail 4".
std::string text(const SingleWrite& write) {
  return "pulse " + std::to_string(write.pulseLow) + "/" + std::to_string(write.pulseHigh) +
         ", tail " + std::to_string(write.tail);
}
// The test rows' own kinds by name, so that a mismatch reads as what it says.
std::string text(CoreClass value) {
  switch (value) {
    case CoreClass::PlainShift:
      return "plain shift";
    case CoreClass::RegisterShift:
      return "register shift";
    case CoreClass::Pwm:
      return "PWM";
    // None leaves the switch and shares the final return with a value of no enumerator.
    case CoreClass::None:
      break;
  }
  return "none";
}
// Here and in the next overload a value other than the one tested takes the second text, so a
// third enumerator would need its own branch; the build would not ask for it as it does for the
// switches below.
std::string text(Gamma value) { return value == Gamma::LowBits ? "low bits" : "top bits"; }
std::string text(BitOrder value) { return value == BitOrder::Plain ? "plain" : "of the timing"; }

// The core's kinds by their enumerators' names, as the rows write them; a
// switch without a default, so that a kind added to the core and not named
// here fails the build. A value of no enumerator (kNoClockStep) reads "none".
#define NAMED(Enum, name) \
  case Enum::name:        \
    return #name
std::string text(WaveFamily value) {
  switch (value) {
    // This enumerator reads "None" with a capital, which differs from the "none" of a value
    // outside the enumeration, so the two do not pass for each other.
    NAMED(WaveFamily, None);
    NAMED(WaveFamily, PlainShift);
    NAMED(WaveFamily, RegisterShift);
    NAMED(WaveFamily, ICN2046);
    NAMED(WaveFamily, ICN2047);
    NAMED(WaveFamily, DP3246);
    NAMED(WaveFamily, SingleWireWindow);
    NAMED(WaveFamily, Chip1);
    NAMED(WaveFamily, ICN2076);
    NAMED(WaveFamily, ICN2053);
    NAMED(WaveFamily, ICN2163);
    NAMED(WaveFamily, PwmCommon);
    NAMED(WaveFamily, ICN1063);
    NAMED(WaveFamily, ICN1065);
    NAMED(WaveFamily, ICN2110);
    NAMED(WaveFamily, MBI5030);
    NAMED(WaveFamily, MBI5153);
    NAMED(WaveFamily, MBI5253);
    NAMED(WaveFamily, MBI5268);
    NAMED(WaveFamily, Channel18);
    NAMED(WaveFamily, SM16259);
    NAMED(WaveFamily, SM16169);
    NAMED(WaveFamily, SM16369);
    NAMED(WaveFamily, RT5967);
    NAMED(WaveFamily, RT5965);
    NAMED(WaveFamily, DP3153);
    NAMED(WaveFamily, DB8023);
    NAMED(WaveFamily, SUM2030);
    NAMED(WaveFamily, Chip1700);
    NAMED(WaveFamily, CFD455C);
    NAMED(WaveFamily, C8365);
    NAMED(WaveFamily, SingleWireA);
    NAMED(WaveFamily, GW6606);
    NAMED(WaveFamily, SK9818);
    NAMED(WaveFamily, Chip1850);
  }
  return "none";
}
std::string text(TimingPath value) {
  switch (value) {
    NAMED(TimingPath, ShiftTables);
    NAMED(TimingPath, RegisterShift);
    NAMED(TimingPath, Fixed3352);
    NAMED(TimingPath, PwmA);
    NAMED(TimingPath, PwmB);
    NAMED(TimingPath, PwmC);
    NAMED(TimingPath, PwmD);
    NAMED(TimingPath, PwmE);
    NAMED(TimingPath, Single534);
    NAMED(TimingPath, Single1280);
    NAMED(TimingPath, SingleWire);
  }
  return "none";
}
// kNoClockStep is 0xFF cast to ClockGroup and matches no case. The clock table turns an empty
// answer of ClockGroupOf into that same value, so a chip without a clock step reads alike on both
// sides of the comparison.
std::string text(ClockGroup value) {
  switch (value) {
    NAMED(ClockGroup, Qel3352);
    NAMED(ClockGroup, PlainShift);
    NAMED(ClockGroup, RegisterShift);
    NAMED(ClockGroup, Channel18);
    NAMED(ClockGroup, Icn2076);
    NAMED(ClockGroup, PwmP1);
    NAMED(ClockGroup, PwmP2);
    NAMED(ClockGroup, PwmP3);
    NAMED(ClockGroup, PwmP4);
    NAMED(ClockGroup, Db8023);
    NAMED(ClockGroup, SingleWire);
  }
  return "none";
}
std::string text(SmartSearch value) {
  switch (value) {
    NAMED(SmartSearch, PlainShift);
    NAMED(SmartSearch, RegisterShift);
    NAMED(SmartSearch, RegisterShiftOwnClock);
    NAMED(SmartSearch, Wire);
    NAMED(SmartSearch, OwnStart);
    NAMED(SmartSearch, CommonStart);
  }
  return "none";
}
std::string text(GammaSource value) {
  switch (value) {
    NAMED(GammaSource, OwnOrCustom);
    NAMED(GammaSource, VendorLibrary);
  }
  return "none";
}
std::string text(ChainUnits value) {
  switch (value) {
    NAMED(ChainUnits, OneUnit);
    NAMED(ChainUnits, TwoUnits);
    NAMED(ChainUnits, OneUnitLess14);
  }
  return "none";
}
std::string text(ChainForm value) {
  switch (value) {
    NAMED(ChainForm, PlainCount);
    NAMED(ChainForm, ColourOutputs);
    NAMED(ChainForm, NoSerialShift);
  }
  return "none";
}
std::string text(CodeForm value) {
  switch (value) {
    NAMED(CodeForm, SlotPatterns);
    NAMED(CodeForm, PlainBits);
  }
  return "none";
}
std::string text(GrayCountSteps value) {
  switch (value) {
    NAMED(GrayCountSteps, AsCounted);
    NAMED(GrayCountSteps, PowersOfTwoFrom4096);
  }
  return "none";
}
std::string text(LineChips value) {
  switch (value) {
    NAMED(LineChips, OfTheRecord);
    // ChainForm has an enumerator of the same name. The equal texts do no harm, since a table's
    // answer is compared only with the fact stated for that table.
    NAMED(LineChips, ColourOutputs);
  }
  return "none";
}
#undef NAMED
std::string text(int value) { return std::to_string(value); }
// Without an overload of its own a bool would be promoted to int and read 1 or 0 in the messages.
std::string text(bool value) { return value ? "true" : "false"; }
std::string text(const TwoWriteWidths& widths) {
  return "widths " + std::to_string(widths.first) + " and " + std::to_string(widths.second);
}

// These texts are compared character for character with what CommonService::chipClass returns, so
// a spelling changed on one side alone fails the test. None gives nullptr, which text() turns into
// the "none" that an empty class text gives too.
const char* listClassText(ListClass value) {
  switch (value) {
    case ListClass::Common:
      return "Commom Chip";
    case ListClass::DualLock:
      return "Dual-Lock Chip";
    case ListClass::HighRefresh:
      return "Hight Refresh Chip";
    case ListClass::ReturnToZero:
      return "Return-to-Zero Code Chip";
    case ListClass::None:
      break;
  }
  return nullptr;
}

// No code belongs to two classes.
std::string coreClassOf(int code) {
  // The three predicates are asked independently, rather than stopping at the first hit, so that
  // an overlap shows.
  const bool plain = IsPlainShiftChip(code), reg = IsRegisterShiftChip(code), pwm = IsPwmChip(code);
  // The bools add up as integers, giving the number of classes that claim the code. No CoreClass
  // has the text "two classes", so an overlap fails whatever the row states; past this line at
  // most one is true and the order of the choice below does not matter.
  if (plain + reg + pwm > 1) return "two classes";
  return text(plain ? CoreClass::PlainShift
              : reg ? CoreClass::RegisterShift
              : pwm ? CoreClass::Pwm
                    : CoreClass::None);
}

StructBoardParam boardOf(int code) {
  StructBoardParam board{};
  board.SetDefaults();
  // Set after SetDefaults, so the defaults cannot replace the code under test. The cast loses
  // nothing for codes from 0 to kLastCode.
  board.icType = static_cast<uint16_t>(code);
  return board;
}

// The register block's bytes on a default board and display.
int registerBlockOf(int code) {
  // One buffer serves all calls, and what an earlier code left in it does not matter: only the
  // returned count is used, never the contents.
  static uint8_t block[4096];
  const StructBoardParam board = boardOf(code);
  StructDispParam disp{};
  disp.SetDefaults();
  return BuildDriverRegData(board, disp, block, sizeof block, 60.0f);
}

// One table, or one column of the program's list: what the row says of a
// code, and what the table answers for it, both as text.
struct Table {
  const char* name;
  // An empty optional means that the row leaves the fact out. That differs from the text "none",
  // which is a statement that the chip has no entry.
  std::function<std::optional<std::string>(const ChipFacts&)> stated;
  std::function<std::string(int)> answer;
};

// Keeps a missing fact apart from a stated nothing: an optional name holding nullptr has a value
// and gives "none", while an unset one gives nullopt. The text overloads must be declared above
// this template, because for built-in types such as int, bool and const char* the call finds only
// those already visible here.
template <typename Value>
std::optional<std::string> stated(const std::optional<Value>& fact) {
  if (!fact) return std::nullopt;
  return text(*fact);
}

const std::vector<Table>& tables() {
  // Built once on the first call and then shared, since the sweep goes through this list again for
  // each of its 65536 codes. To cover a further table, add its fact to ChipFacts and kNoChip and
  // an entry here; both tests then pick it up.
  static const std::vector<Table> all = {
      {"the chip name (app/settings/ChipNames.cpp)",
       [](const ChipFacts& f) { return stated(f.list.name); },
       [](int code) { return text(CommonService::chipName(code)); }},
      {"the chips offered to the user (app/settings/ChipNames.cpp)",
       [](const ChipFacts& f) { return stated(f.list.offered); },
       [](int code) {
         // The keys are quint16, so the int code is narrowed in the lookup, without loss in the
         // range the sweep walks.
         const QHash<quint16, QString>& offered = CommonService::supportedChips();
         return offered.contains(code) ? text(offered.value(code)) : "none";
       }},
      {"the chip class of the program's list (app/settings/ChipNames.cpp)",
       [](const ChipFacts& f) -> std::optional<std::string> {
         // The class cannot go through stated(), as ListClass has no text overload: it is first
         // turned into the list's own wording. The check has to come before the dereference,
         // because an empty optional holds no value to read.
         if (!f.list.listClass) return std::nullopt;
         return text(listClassText(*f.list.listClass));
       },
       [](int code) { return text(CommonService::chipClass(code)); }},
      {"the channel count (app/settings/ChipNames.cpp)",
       [](const ChipFacts& f) { return stated(f.list.channels); },
       [](int code) { return text(CommonService::chipChannels(code)); }},
      {"the chip classes (core/engine/ChipClasses.cpp)",
       [](const ChipFacts& f) { return stated(f.core.coreClass); },
       [](int code) { return coreClassOf(code); }},
      {"the wave families (core/engine/ChipCatalogue.cpp)",
       [](const ChipFacts& f) { return stated(f.core.wave); },
       [](int code) { return text(WaveFamilyOf(code)); }},
      {"the default register rows' word count (core/engine/ChipCatalogue.cpp)",
       [](const ChipFacts& f) { return stated(f.core.defaultWords); },
       [](int code) { return text(DefaultDriverRegisterCount(code)); }},
      {"the gamma alignment (core/blocks/CardDataLayout.cpp)",
       [](const ChipFacts& f) { return stated(f.core.gamma); },
       [](int code) {
         // The core function takes a whole board instead of a code, so a default board is made for
         // each code asked.
         return text(IsGammaLsbAligned(boardOf(code)) ? Gamma::LowBits : Gamma::TopBits);
       }},
      {"the bit order (core/blocks/CardPortBlocks.cpp)",
       [](const ChipFacts& f) { return stated(f.core.bitOrder); },
       [](int code) {
         // The yes or no answer is mapped to the row's own kind, so that both sides pass through
         // the same text overload.
         return text(TakesPlainBitOrder(code) ? BitOrder::Plain : BitOrder::OfTiming);
       }},
      {"the timing paths (core/engine/BitTimingComputation.cpp)",
       [](const ChipFacts& f) { return stated(f.core.timing); },
       [](int code) { return text(TimingPathOf(code)); }},
      {"the clock steps (core/engine/ClockComputation.cpp)",
       [](const ChipFacts& f) { return stated(f.core.clock); },
       [](int code) { return text(ClockGroupOf(code).value_or(kNoClockStep)); }},
      {"the register block's bytes (core/engine/RegisterDataBlock.cpp)",
       [](const ChipFacts& f) { return stated(f.core.registerBlock); },
       [](int code) { return text(registerBlockOf(code)); }},
      {"the register decoders (core/engine/RegisterDecoders.cpp)",
       [](const ChipFacts& f) { return stated(f.core.decoders); },
       [](int code) { return text(HasRegisterDecoders(code)); }},
      {"the smart-setting search starts (core/blocks/SmartSettingRecord.cpp)",
       [](const ChipFacts& f) { return stated(f.core.search); },
       [](int code) { return text(SmartSearchOf(code)); }},
      {"the smart-setting widths (core/engine/DisplayLimits.cpp)",
       [](const ChipFacts& f) { return stated(f.core.smartWidth); },
       [](int code) { return text(SmartSettingWidth(code)); }},
      {"the smart-setting scans (core/engine/DisplayLimits.cpp)",
       [](const ChipFacts& f) { return stated(f.core.smartScan); },
       // Decoder 1 is neither decoder 8 nor a direct one: the scan is the row's own.
       [](int code) { return text(SmartSettingScan(code, 1)); }},
      {"the gamma sources (core/engine/GammaTables.cpp)",
       [](const ChipFacts& f) { return stated(f.details.gammaSource); },
       [](int code) { return text(GammaSourceOf(code)); }},
      {"the register-shift chain units (core/engine/ShiftChipBitTiming.cpp)",
       [](const ChipFacts& f) { return stated(f.details.chainUnits); },
       [](int code) { return text(ChainUnitsOf(code)); }},
      {"the chain forms (core/engine/PortChainLength.cpp)",
       [](const ChipFacts& f) { return stated(f.details.chain); },
       [](int code) { return text(ChainFormOf(code)); }},
      {"the single-wire code forms (core/engine/SingleWireCodes.cpp)",
       [](const ChipFacts& f) { return stated(f.details.codeForm); },
       [](int code) { return text(CodeFormOf(code)); }},
      {"the late latch chips (core/wave/PlainShiftWave.cpp)",
       [](const ChipFacts& f) { return stated(f.details.lateLatch); },
       [](int code) { return text(LatchesLate(code)); }},
      {"the single register writes (core/wave/PlainShiftWave.cpp)",
       [](const ChipFacts& f) { return stated(f.details.write); },
       [](int code) { return text(SingleWriteOf(code)); }},
      {"the grey count steps of the bit count (core/api/DriverChipExports.cpp)",
       [](const ChipFacts& f) { return stated(f.details.greySteps); },
       [](int code) { return text(GrayCountStepsOf(code)); }},
      {"the latch-command preamble marks (core/wave/PwmLatchWaves.cpp)",
       [](const ChipFacts& f) { return stated(f.details.preambleMark); },
       [](int code) { return text(HasPreambleMark(code)); }},
      {"the latch-command first rows' on-times (core/wave/PwmLatchWaves.cpp)",
       [](const ChipFacts& f) { return stated(f.details.firstRowOn); },
       [](int code) { return text(FirstRowOnOf(code)); }},
      {"the latch-width first rows' extra ticks (core/wave/PwmChipWaves.cpp)",
       [](const ChipFacts& f) { return stated(f.details.firstRowExtra); },
       [](int code) { return text(FirstRowExtraOf(code)); }},
      {"the register-shift two writes' widths (core/wave/RegisterShiftWave.cpp)",
       [](const ChipFacts& f) { return stated(f.details.twoWrites); },
       [](int code) { return text(TwoWriteWidthsOf(code)); }},
      {"the single-wire resets (core/wave/WaveformGenerator.cpp)",
       [](const ChipFacts& f) { return stated(f.details.wireReset); },
       [](int code) { return text(SingleWireResetOf(code)); }},
      {"the chips a data line counts (core/blocks/ControlDataBlock.cpp)",
       [](const ChipFacts& f) { return stated(f.details.lineChips); },
       [](int code) { return text(LineChipsOf(code)); }},
      {"the register pair after a save (core/api/WriteRoad.cpp)",
       [](const ChipFacts& f) { return stated(f.details.registerPair); },
       [](int code) { return text(SavesRegisterPair(code)); }},
  };
  return all;
}

// Indexes the rows by code for the two sweeps. The map holds pointers into the vector behind
// chipFacts(), so no row may be added while it is in use: an insertion can move the elements.
std::map<int, const ChipFacts*> factsByCode() {
  std::map<int, const ChipFacts*> byCode;
  for (const ChipFacts& chip : chipFacts()) {
    // The row lists accept duplicates, so they are caught here: emplace keeps the first row and
    // reports false for the second. EXPECT lets the walk go on, and an ASSERT would not compile in
    // a function that returns a value.
    EXPECT_TRUE(byCode.emplace(chip.code, &chip).second) << "two rows state code " << chip.code;
  }
  return byCode;
}

// Whether the program's chip list holds the code in any of its columns.
bool inTheProgramsList(int code) {
  // 16 is the channel count kNoChip states for a code of no row, so only another count marks a
  // code as listed. A code with 8 channels and no name, for instance, still needs a row.
  return !CommonService::chipName(code).isEmpty() || !CommonService::chipClass(code).isEmpty() ||
         CommonService::supportedChips().contains(code) || CommonService::chipChannels(code) != 16;
}

TEST(ChipFacts, EveryCodeOfTheProgramsListHasARowStatingEveryTable) {
  const std::map<int, const ChipFacts*> byCode = factsByCode();
  for (int code = 0; code <= kLastCode; ++code) {
    // Reads as an implication: a code outside the list passes at once, and a listed one passes
    // only if a row states it.
    EXPECT_TRUE(!inTheProgramsList(code) || byCode.count(code))
        << "code " << code
        << " stands in the program's chip list, but no family's rows state its facts";
  }
  // Looks only at whether each fact is stated, not at its value, which the next test compares. A
  // name of nullptr or a count of 0 counts as stated.
  for (const ChipFacts& chip : chipFacts()) {
    for (const Table& table : tables()) {
      EXPECT_TRUE(table.stated(chip).has_value())
          << "the row of code " << chip.code << " does not state " << table.name;
    }
  }
}

TEST(ChipFacts, EveryTableAnswersEveryCodeAsItsRowSays) {
  const std::map<int, const ChipFacts*> byCode = factsByCode();
  for (int code = 0; code <= kLastCode; ++code) {
    const auto row = byCode.find(code);
    // Both branches are const objects that outlive the loop, so the reference binds to the row
    // itself and nothing is copied. With kNoChip as the fallback, codes without a row are compared
    // as well, which catches a table that names a chip no family states.
    const ChipFacts& facts = row == byCode.end() ? kNoChip : *row->second;
    for (const Table& table : tables()) {
      const std::optional<std::string> said = table.stated(facts);
      if (!said) continue;  // the test above names it
      // Both sides are texts. For a code without a row the smart-setting width is stated as 256,
      // so the table has to answer "256"; a 128 there would fail with the code and the table's
      // name.
      EXPECT_EQ(table.answer(code), *said)
          << "code " << code << ": " << table.name
          << (row == byCode.end() ? ", for a code no row states" : "");
    }
  }
}

// The core's own tests walk the codes its tables name; a chip whose rows
// name it in none of the tables they ask would go unwalked there.
TEST(ChipFacts, TheCoresSweepsWalkEveryCodeARowStates) {
  // The binary search below needs these codes in ascending order; in an unsorted list it could
  // miss a code that is present.
  const std::vector<int>& walked = NamedChipCodes();
  for (const ChipFacts& chip : chipFacts()) {
    // The check runs one way only: a walked code without a row is not reported here.
    EXPECT_TRUE(std::binary_search(walked.begin(), walked.end(), chip.code))
        << "code " << chip.code << " is walked by none of the core's sweeps "
        << "(tests/support/NamedChipCodes.h)";
  }
}

}  // namespace
