// The chip tests' own copies of what each chip should do, written from the
// chip rather than copied from the chip table, each family's in its own test
// folder: its panels' form sizes (the geometry test), its chips' codes as
// the receiving-card page dispatches them (the dispatch test), and each code's
// facts as the program's chip list and the core's tables hold them (the
// chip-facts test). A family adds its rows where the test program starts:
//
//   const chip_test::AddPanelForms kForms{{chip_dispatch::C8365, ...}};
//   const chip_test::AddDispatchRows kRows{{1702, "displayC8365", ...}};
//   const chip_test::AddChipFacts kFacts{{.code = 1702, .list = {.name = "C8365", ...},
//                                         .core = {...}, .details = {...}}};
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/api/DriverChipExports.h"
#include "core/blocks/ControlDataBlock.h"
#include "core/blocks/SmartSettingRecord.h"
#include "core/engine/BitTimingComputation.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ClockComputation.h"
#include "core/engine/GammaTables.h"
#include "core/engine/PortChainLength.h"
#include "core/engine/ShiftChipBitTiming.h"
#include "core/engine/SingleWireCodes.h"
#include "core/wave/PlainShiftWave.h"
#include "core/wave/RegisterShiftWave.h"

namespace chip_test {

struct Size {
  int width;
  int height;  // 0: the layout's to decide, not checked
};

// A widget of the form's own size: a caption, or a holder whose height is
// the row's; with least, the form gives its width as the least.
struct Sized {
  const char* name;
  Size size;
  bool least = false;
};

struct PanelForm {
  int page;
  // The columns' captions all share one size; a name of nullptr: the form
  // has no such column.
  const char* left;
  Size leftCaptions;
  const char* right;
  Size rightCaptions;
  // Captions of their own size (not counted in their column) and holders.
  std::vector<Sized> own = {};
};

constexpr Size k130{130, 40};
constexpr Size k140{140, 40};
constexpr Size k130x30{130, 30};
constexpr Size k140x30{140, 30};
constexpr Size kHolder{170, 0};

// What the page does for one driver-chip code.
struct DispatchRow {
  uint16_t code;
  const char* panel;
  bool derived;
  bool minimumOE;
  const char* editor;
  bool connected = false;
};

// The class the program's chip list gives a code (the chip class text).
enum class ListClass { Common, DualLock, HighRefresh, ReturnToZero, None };
// The class of the core's chip classes (ChipClasses.cpp).
enum class CoreClass { PlainShift, RegisterShift, Pwm, None };
// Where the grey levels sit in the 16-bit gamma words: the low bits, or the
// top bits for the chips CardDataLayout.cpp names.
enum class Gamma { LowBits, TopBits };
// The bit-order block: from the bit timing, or plain for the chips
// CardPortBlocks.cpp names.
enum class BitOrder { OfTiming, Plain };
// A chip without a row in the clock steps of ClockComputation.cpp.
inline constexpr ClockGroup kNoClockStep = static_cast<ClockGroup>(0xFF);
// The register write of a chip without a row in PlainShiftWave.cpp: no pulse
// ahead of it, the latch high for its last 4 ticks.
inline constexpr SingleWrite kCommonWrite{0, 0, 4};
// The latch widths of the two register writes of a chip without a row in
// RegisterShiftWave.cpp.
inline constexpr TwoWriteWidths kCommonTwoWrites{11, 12};

// One code's facts, each stated once, in this order, "none" outright (a name
// of nullptr, a count of 0, kNoClockStep, ...): a core table without a row
// for a chip answers as for none, so only the fact a row states finds the
// row a table lacks. A fact left out is a missing initializer to the build
// and fails the chip-facts test, which names its table. The register block
// is the one of a default board; the smart-setting scan the one a trial
// starts on with decoder 1, which none of the scan rules singles out.
//
// The program's chip list (app/settings/ChipNames.cpp): the name and the name
// offered to the user (nullptr: none, not offered), the class and the channel
// count.
struct ListFacts {
  std::optional<const char*> name;
  std::optional<const char*> offered;
  std::optional<ListClass> listClass;
  std::optional<int> channels;
};

// The core's tables of a chip's class, wave, timing, clock, registers and
// smart setting, in core/engine/ or core/blocks/.
struct CoreFacts {
  std::optional<CoreClass> coreClass;  // ChipClasses.cpp
  std::optional<WaveFamily> wave;      // ChipCatalogue.cpp
  std::optional<int> defaultWords;     // ChipCatalogue.cpp: 0, no default row
  std::optional<Gamma> gamma;          // CardDataLayout.cpp
  std::optional<BitOrder> bitOrder;    // CardPortBlocks.cpp
  std::optional<TimingPath> timing;    // BitTimingComputation.cpp
  std::optional<ClockGroup> clock;     // ClockComputation.cpp
  std::optional<int> registerBlock;    // RegisterDataBlock.cpp: its bytes, 0 none
  std::optional<bool> decoders;        // RegisterDecoders.cpp
  std::optional<SmartSearch> search;   // SmartSettingRecord.cpp
  std::optional<int> smartWidth;       // DisplayLimits.cpp: 256 without a row
  std::optional<int> smartScan;        // DisplayLimits.cpp: 32 without a row
};

// The core's small tables that single out a few chips, in core/engine/,
// core/wave/, core/blocks/ and core/api/.
struct DetailFacts {
  std::optional<GammaSource> gammaSource;   // GammaTables.cpp: the levels' source
  std::optional<ChainUnits> chainUnits;     // ShiftChipBitTiming.cpp: a shift chain's units
  std::optional<ChainForm> chain;           // PortChainLength.cpp: the chain's length
  std::optional<CodeForm> codeForm;         // SingleWireCodes.cpp: the bits on one wire
  std::optional<bool> lateLatch;            // PlainShiftWave.cpp: the latch a tick late
  std::optional<SingleWrite> write;         // PlainShiftWave.cpp: kCommonWrite without a row
  std::optional<GrayCountSteps> greySteps;  // DriverChipExports.cpp: the bit count's steps
  std::optional<bool> preambleMark;         // PwmLatchWaves.cpp: a mark pulse in the preamble
  std::optional<int> firstRowOn;            // PwmLatchWaves.cpp: 12 ticks without a row
  std::optional<int> firstRowExtra;         // PwmChipWaves.cpp: the first row pulse's extra ticks
  std::optional<TwoWriteWidths> twoWrites;  // RegisterShiftWave.cpp: kCommonTwoWrites without a row
  std::optional<int> wireReset;        // WaveformGenerator.cpp: microseconds, 280 without a row
  std::optional<LineChips> lineChips;  // ControlDataBlock.cpp: how a data line's chips count
  std::optional<bool> registerPair;    // WriteRoad.cpp: the register pair after a save
};

struct ChipFacts {
  uint16_t code;
  ListFacts list;
  CoreFacts core;
  DetailFacts details;
};

// What a code of no row is: in none of the program's lists and in no core
// table, so each table gives its answer for none.
inline constexpr ChipFacts kNoChip{
    .code = 0,
    .list = {.name = nullptr, .offered = nullptr, .listClass = ListClass::None, .channels = 16},
    .core = {.coreClass = CoreClass::None,
             .wave = WaveFamily::PlainShift,
             .defaultWords = 0,
             .gamma = Gamma::LowBits,
             .bitOrder = BitOrder::OfTiming,
             .timing = TimingPath::ShiftTables,
             .clock = kNoClockStep,
             .registerBlock = 0,
             .decoders = false,
             .search = SmartSearch::CommonStart,
             .smartWidth = 256,
             .smartScan = 32},
    .details = {.gammaSource = GammaSource::OwnOrCustom,
                .chainUnits = ChainUnits::OneUnit,
                .chain = ChainForm::PlainCount,
                .codeForm = CodeForm::SlotPatterns,
                .lateLatch = false,
                .write = kCommonWrite,
                .greySteps = GrayCountSteps::AsCounted,
                .preambleMark = false,
                .firstRowOn = 12,
                .firstRowExtra = 0,
                .twoWrites = kCommonTwoWrites,
                .wireReset = 280,
                .lineChips = LineChips::OfTheRecord,
                .registerPair = false}};

// The rows' short names of the facts' kinds.
using List = ListClass;
using Core = CoreClass;
using Wave = WaveFamily;
using Timing = TimingPath;
using Clock = ClockGroup;
using Search = SmartSearch;
using GammaFrom = GammaSource;
using Units = ChainUnits;
using Chain = ChainForm;
using Code = CodeForm;
using Write = SingleWrite;
using Steps = GrayCountSteps;
using Widths = TwoWriteWidths;
using Line = LineChips;

// Every family's forms, in page order, and every family's codes, in code
// order: the order the families' files start in plays no part.
const std::vector<PanelForm>& panelForms();
const std::vector<DispatchRow>& dispatchRows();
const std::vector<ChipFacts>& chipFacts();
// The facts of a code: its row's, or kNoChip's for a code no row states.
const ChipFacts& factsOf(int code);

struct AddPanelForms {
  AddPanelForms(std::initializer_list<PanelForm> forms);
};

struct AddDispatchRows {
  AddDispatchRows(std::initializer_list<DispatchRow> rows);
};

struct AddChipFacts {
  AddChipFacts(std::initializer_list<ChipFacts> facts);
};

}  // namespace chip_test
