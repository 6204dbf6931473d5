/*
 * Describes the DP3153 register editor as constant data. Rows place the widgets, mostly one cell
 * per colour; fields tie those widgets to register words and bits in load order; behaviours link
 * widgets that move together; and the defaults set widgets by name. The tables refer to one
 * another through widget name strings, so a widget renamed in one has to be renamed in the others.
 * Two namespaces split the texts by translation context: the class context for those set in code,
 * the form context for those of the form. A single editor object gathers it all and is what
 * callers receive.
 */
#include "chips/dp/DP3153Gain.h"
#include "chips/dp/DpDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_DP3153 {

// The order is part of the register format: while the switch is on, word 10 bits 5-4 hold the list
// index plus 1. Low Power First has index 2 and is stored as 3; 0 is kept for the switch being
// off. Two bits go no higher than 3, so a fourth mode would not fit, and reordering the texts
// would change what stored values mean.
const char* const kEnergyModes[] = {QT_TR_NOOP("Effect First"),
                                    QT_TR_NOOP("Blackout Energy Saving"),
                                    QT_TR_NOOP("Low Power First")};
// The list's one entry while the switch is off. Its index never reaches the register, since the
// switch's field then stores 0 whatever the list shows.
const char* const kEnergyOff[] = {QT_TR_NOOP("Dynamic Energy Saving")};
// Used with TitleKind::Fixed. It is separate from the form's windowTitle, which is filed in the
// form context. The include that follows sits inside this namespace because kEditor reads
// kCodeTexts and kQuestionTitle from here.
constexpr const char* kTitle = QT_TR_NOOP("Register Config DP3153");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_DP3153

// The form and its texts, looked up in the form context.
namespace WinRegister_DP3153Class {

// Every widget of this form stands after a fixed 20-wide spacer: combo and
// spin boxes at 90 x 30, check boxes at their natural size.
constexpr CellLook kLook{.spacing = 3, .lead = {LeadKind::Fixed, 20}, .boxWidth = 90};
// Shared by the three rows made with checkRow. Declared inside this namespace so that extraction
// files it under the form context, like the row labels; moved out, it would be filed elsewhere.
constexpr const char* kEnabled = QT_TR_NOOP("Enabled");

// These short names serve both kRows and kFields. A widget's kind is written once in each table
// and the two have to agree: the voltage inflection is a Combo in its row and in its field.
constexpr WidgetKind Combo = WidgetKind::Combo;
// Apart from the gamma smoothing level, the spin fields have ranges that exactly fill their bits:
// five bits go with 0 to 31, four bits with 0 to 15. Widening a range without widening its bits
// would let in values that do not fit. Gamma smoothing runs from 0 to 32 over eight bits and
// relies on its own GammaSplit coding.
constexpr WidgetKind Spin = WidgetKind::Spin;
// Used for the coupling coefficient alone. From 0.5 to 2.0 in steps of 0.1 there are 16 settings,
// which go through the CoefficientTable coding into the five bits 7-3 of word 4, not in as plain
// numbers.
constexpr WidgetKind DoubleSpin = WidgetKind::DoubleSpin;
// A check box that shares a cell with a spin box is still a field of its own, and its bit may lie
// in another word. The ghost elimination level keeps its switch in word 8 bit 4 and its number in
// word 9 bits 4-0, while coupling optimization 2 has both in word 12, at bit 5 and bits 4-0.
constexpr WidgetKind Check = WidgetKind::Check;

// clang-format off
// In page order: the current output stands above the voltage inflection it
// follows.
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TR_NOOP("Current Output(mA) ："), Combo,
           {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
           {"cbbCurrentOutput_Red", "cbbCurrentOutput_Green", "cbbCurrentOutput_Blue"}),
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TR_NOOP("Voltage Inflection（V） ："), Combo,
           {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
           {"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"}),
    boxRow(kLook, "commonItem_2", "labelCommon2", QT_TR_NOOP("Low Grayscale Spots ："), Combo,
           {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
           {"cbbLowGrayscaleSpots_Red", "cbbLowGrayscaleSpots_Green", "cbbLowGrayscaleSpots_Blue"}),
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TR_NOOP("Gamma Smoothing Level ："), Spin,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"sbGammaSmoothingLevel_Red", "sbGammaSmoothingLevel_Green", "sbGammaSmoothingLevel_Blue"}),
    boxAndCheckRow(kLook, "commonItem_4", "labelCommon4", QT_TR_NOOP("Ghost Elimination Level ："), Spin,
            {"commonItem_4_Red", "commonItem_4_Green", "commonItem_4_Blue"},
            {"sbGostEliminationLevel_Red", "sbGostEliminationLevel_Green", "sbGostEliminationLevel_Blue"},
            {"cbGostEliminationLevel_Red", "cbGostEliminationLevel_Green", "cbGostEliminationLevel_Blue"}),
    boxRow(kLook, "commonItem_5", "labelCommon5", QT_TR_NOOP("Ghost Elimination Moment ："), Spin,
           {"commonItem_5_Red", "commonItem_5_Green", "commonItem_5_Blue"},
           {"sbGostEliminationMoment_Red", "sbGostEliminationMoment_Green", "sbGostEliminationMoment_Blue"}),
    boxRow(kLook, "commonItem_6", "labelCommon6", QT_TR_NOOP("Ghost Elimination Time ："), Spin,
           {"commonItem_6_Red", "commonItem_6_Green", "commonItem_6_Blue"},
           {"sbGostEliminationTime_Red", "sbGostEliminationTime_Green", "sbGostEliminationTime_Blue"}),
    checkRow(kLook, "commonItem_7", "labelCommon7", QT_TR_NOOP("Low Gray Enhancement ："), kEnabled,
             {"commonItem_7_Red", "commonItem_7_Green", "commonItem_7_Blue"},
             {"cbLowGrayscalEnhancement_Red", "cbLowGrayscalEnhancement_Green", "cbLowGrayscalEnhancement_Blue"}),
    checkRow(kLook, "commonItem_8", "labelCommon8", QT_TR_NOOP("Coupling Enable ："), kEnabled,
             {"commonItem_8_Red", "commonItem_8_Green", "commonItem_8_Blue"},
             {"cbCouplingOptimizationEnable_Red", "cbCouplingOptimizationEnable_Green", "cbCouplingOptimizationEnable_Blue"}),
    checkRow(kLook, "commonItem_9", "labelCommon9", QT_TR_NOOP("Coupling Enhance Mode ："), kEnabled,
             {"commonItem_9_Red", "commonItem_9_Green", "commonItem_9_Blue"},
             {"cbCouplingOptimizationEnhancement_Red", "cbCouplingOptimizationEnhancement_Green", "cbCouplingOptimizationEnhancement_Blue"}),
    boxRow(kLook, "commonItem_10", "labelCommon10", QT_TR_NOOP("Coupling Level ："), Spin,
           {"commonItem_10_Red", "commonItem_10_Green", "commonItem_10_Blue"},
           {"sbCouplingLevel_Red", "sbCouplingLevel_Green", "sbCouplingLevel_Blue"}),
    boxRow(kLook, "commonItem_11", "labelCommon11", QT_TR_NOOP("Coupling Coefficient ："), DoubleSpin,
           {"commonItem_11_Red", "commonItem_11_Green", "commonItem_11_Blue"},
           {"sbCouplingCoefficient_Red", "sbCouplingCoefficient_Green", "sbCouplingCoefficient_Blue"}),
    boxAndCheckRow(kLook, "commonItem_12", "labelCommon12", QT_TR_NOOP("Coupling Optimization 1 ："), Spin,
            {"commonItem_12_Red", "commonItem_12_Green", "commonItem_12_Blue"},
            {"sbCouplingOptimization_1_Red", "sbCouplingOptimization_1_Green", "sbCouplingOptimization_1_Blue"},
            {"cbCouplingOptimization_1_Red", "cbCouplingOptimization_1_Green", "cbCouplingOptimization_1_Blue"}),
    boxAndCheckRow(kLook, "commonItem_13", "labelCommon13", QT_TR_NOOP("Coupling Optimization 2 ："), Spin,
            {"commonItem_13_Red", "commonItem_13_Green", "commonItem_13_Blue"},
            {"sbCouplingOptimization_2_Red", "sbCouplingOptimization_2_Green", "sbCouplingOptimization_2_Blue"},
            {"cbCouplingOptimization_2_Red", "cbCouplingOptimization_2_Green", "cbCouplingOptimization_2_Blue"}),
    // One switch and one list for all three colours; the blue cell is empty.
    {.name = "commonItem_14",
     .label = "labelCommon14",
     .labelText = QT_TR_NOOP("Energy Saving Mode ："),
     .cells = {cell(kLook, "commonItem_14_Red", check("cbEnergySavingEnabled", QT_TR_NOOP("Enabled"))),
               cell(kLook, "commonItem_14_Green", box(kLook, Combo, "cbbEnergySavingMode")),
               {.name = "commonItem_14_Blue", .spacing = 3}}},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// The include supplies the initialisers themselves, so it may hold nothing but a list of strings.
// kEditor passes these labels along with registerCount 21; change the two together.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo21.inc"
};

// Two entries for one bit, word 9 bit 5, of each colour. The index also selects the entry shown
// from kCurrentOutputs, so the default index 1 gives 0.20 - 0.30 here and 0.5 - 36 there. Unlike
// the energy lists, these items are not flagged as translated.
const char* const kVoltageInflections[] = {"0.18 - 0.28", "0.20 - 0.30"};
// Needs the same length and order as kVoltageInflections, because the follower shows the same
// index. The field is disabled and unbound: nothing is read from or written to a register for it,
// and the defaults have no row for it, since setting the voltage inflection moves it.
const char* const kCurrentOutputs[] = {"0.5 - 18", "0.5 - 36"};
// Each text equals its own index, so the default index 3 shows as 3. Four entries fill the two
// bits 2-1 of word 8.
const char* const kSpots[] = {"0", "1", "2", "3"};

// clang-format off
// In load order: widgets | word, bits | codec, items or range. Every field
// is per colour but the energy saving, which red holds for all three.
constinit const Field kFields[] = {
    {.kind = Combo, .widgets = {"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"},
     .reg = {.word = 9, .bits = BitRange{5, 5}}, .items = {.texts = listOf(kVoltageInflections)}},
    // Shows the voltage inflection's index (a behaviour below); no bits.
    {.kind = Combo, .widgets = {"cbbCurrentOutput_Red", "cbbCurrentOutput_Green", "cbbCurrentOutput_Blue"},
     .items = {.texts = listOf(kCurrentOutputs)}, .disabled = true, .bound = false},
    {.kind = Combo, .widgets = {"cbbLowGrayscaleSpots_Red", "cbbLowGrayscaleSpots_Green", "cbbLowGrayscaleSpots_Blue"},
     .reg = {.word = 8, .bits = BitRange{2, 1}}, .items = {.texts = listOf(kSpots)}},
    {.kind = Spin, .widgets = {"sbGammaSmoothingLevel_Red", "sbGammaSmoothingLevel_Green", "sbGammaSmoothingLevel_Blue"},
     .reg = {.word = 5, .bits = BitRange{7, 0}}, .coding = Coding::GammaSplit, .range = {0, 32}},
    {.kind = Check, .widgets = {"cbGostEliminationLevel_Red", "cbGostEliminationLevel_Green", "cbGostEliminationLevel_Blue"},
     .reg = {.word = 8, .bits = BitRange{4, 4}}},
    {.kind = Spin, .widgets = {"sbGostEliminationLevel_Red", "sbGostEliminationLevel_Green", "sbGostEliminationLevel_Blue"},
     .reg = {.word = 9, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = Spin, .widgets = {"sbGostEliminationMoment_Red", "sbGostEliminationMoment_Green", "sbGostEliminationMoment_Blue"},
     .reg = {.word = 3, .bits = BitRange{7, 4}}, .range = {0, 15}},
    {.kind = Spin, .widgets = {"sbGostEliminationTime_Red", "sbGostEliminationTime_Green", "sbGostEliminationTime_Blue"},
     .reg = {.word = 3, .bits = BitRange{3, 0}}, .range = {0, 15}},
    {.kind = Check, .widgets = {"cbLowGrayscalEnhancement_Red", "cbLowGrayscalEnhancement_Green", "cbLowGrayscalEnhancement_Blue"},
     .reg = {.word = 8, .bits = BitRange{0, 0}}},
    {.kind = Check, .widgets = {"cbCouplingOptimizationEnable_Red", "cbCouplingOptimizationEnable_Green", "cbCouplingOptimizationEnable_Blue"},
     .reg = {.word = 8, .bits = BitRange{3, 3}}},
    {.kind = Check, .widgets = {"cbCouplingOptimizationEnhancement_Red", "cbCouplingOptimizationEnhancement_Green", "cbCouplingOptimizationEnhancement_Blue"},
     .reg = {.word = 8, .bits = BitRange{6, 6}}},
    {.kind = Spin, .widgets = {"sbCouplingLevel_Red", "sbCouplingLevel_Green", "sbCouplingLevel_Blue"},
     .reg = {.word = 11, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = DoubleSpin, .widgets = {"sbCouplingCoefficient_Red", "sbCouplingCoefficient_Green", "sbCouplingCoefficient_Blue"},
     .reg = {.word = 4, .bits = BitRange{7, 3}}, .coding = Coding::CoefficientTable,
     .range = {0.5, 2.0}, .decimals = 1, .step = 0.1},
    {.kind = Check, .widgets = {"cbCouplingOptimization_1_Red", "cbCouplingOptimization_1_Green", "cbCouplingOptimization_1_Blue"},
     .reg = {.word = 14, .bits = BitRange{7, 7}}},
    {.kind = Spin, .widgets = {"sbCouplingOptimization_1_Red", "sbCouplingOptimization_1_Green", "sbCouplingOptimization_1_Blue"},
     .reg = {.word = 7, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = Check, .widgets = {"cbCouplingOptimization_2_Red", "cbCouplingOptimization_2_Green", "cbCouplingOptimization_2_Blue"},
     .reg = {.word = 12, .bits = BitRange{5, 5}}},
    {.kind = Spin, .widgets = {"sbCouplingOptimization_2_Red", "sbCouplingOptimization_2_Green", "sbCouplingOptimization_2_Blue"},
     .reg = {.word = 12, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 0 while the switch is off, else the list index plus 1; the list gets
    // its items from the switch's behaviour, first in the load.
    {.kind = Check, .widgets = {"cbEnergySavingEnabled"},
     .reg = {.word = 10, .bits = BitRange{5, 4}, .colours = Colours::Shared}, .coding = Coding::SwitchList,
     .list = "cbbEnergySavingMode", .switchList = {.offset = 1}},
};

// Applied top to bottom, each row red then green then blue, the sliders
// last; the current outputs and the energy list move with what drives them.
constinit const DefaultRow kDefaults[] = {
    {{"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"}, {1, 1, 1}},
    {{"cbbLowGrayscaleSpots_Red", "cbbLowGrayscaleSpots_Green", "cbbLowGrayscaleSpots_Blue"}, {3, 3, 3}},
    {{"sbGammaSmoothingLevel_Red", "sbGammaSmoothingLevel_Green", "sbGammaSmoothingLevel_Blue"}, {8, 16, 16}},
    {{"cbGostEliminationLevel_Red", "cbGostEliminationLevel_Green", "cbGostEliminationLevel_Blue"}, {1, 1, 1}},
    {{"sbGostEliminationLevel_Red", "sbGostEliminationLevel_Green", "sbGostEliminationLevel_Blue"}, {8, 11, 17}},
    {{"sbGostEliminationMoment_Red", "sbGostEliminationMoment_Green", "sbGostEliminationMoment_Blue"}, {0, 0, 0}},
    {{"sbGostEliminationTime_Red", "sbGostEliminationTime_Green", "sbGostEliminationTime_Blue"}, {4, 4, 4}},
    {{"cbCouplingOptimizationEnable_Red", "cbCouplingOptimizationEnable_Green", "cbCouplingOptimizationEnable_Blue"}, {1, 1, 1}},
    {{"cbCouplingOptimizationEnhancement_Red", "cbCouplingOptimizationEnhancement_Green", "cbCouplingOptimizationEnhancement_Blue"}, {0, 0, 0}},
    {{"sbCouplingLevel_Red", "sbCouplingLevel_Green", "sbCouplingLevel_Blue"}, {8, 18, 24}},
    {{"sbCouplingCoefficient_Red", "sbCouplingCoefficient_Green", "sbCouplingCoefficient_Blue"}, {0.6, 0.6, 0.6}},
    {{"cbCouplingOptimization_1_Red", "cbCouplingOptimization_1_Green", "cbCouplingOptimization_1_Blue"}, {1, 1, 1}},
    {{"sbCouplingOptimization_1_Red", "sbCouplingOptimization_1_Green", "sbCouplingOptimization_1_Blue"}, {0, 0, 0}},
    {{"cbCouplingOptimization_2_Red", "cbCouplingOptimization_2_Green", "cbCouplingOptimization_2_Blue"}, {0, 0, 0}},
    {{"sbCouplingOptimization_2_Red", "sbCouplingOptimization_2_Green", "sbCouplingOptimization_2_Blue"}, {0, 0, 0}},
    {{"cbEnergySavingEnabled"}, {0}},
};
// clang-format on

// Low Gray Enhancement keeps its state.
const char* const kLeftAlone[] = {"commonItem_7"};

// The current output shows its colour's voltage inflection; the switch
// rebuilds the energy-saving list on every toggle and once in every load.
constinit const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::ComboDrivesFollower,
     .source = {"cbbVoltageInflection_Red", "cbbVoltageInflection_Green",
                "cbbVoltageInflection_Blue"},
     .target = {"cbbCurrentOutput_Red", "cbbCurrentOutput_Green", "cbbCurrentOutput_Blue"}},
    {.kind = BehaviourKind::CheckRebuildsList,
     .source = {"cbEnergySavingEnabled"},
     .target = {"cbbEnergySavingMode"},
     .checkedItems = {.texts = listOf(WinRegister_DP3153::kEnergyModes), .translated = true},
     .uncheckedItems = {.texts = listOf(WinRegister_DP3153::kEnergyOff), .translated = true},
     .runInLoad = true},
};

// The two context strings have to match the namespace names above, or the marked texts will not be
// found. The gain codec is given as a function's address, not as the result of a call, which keeps
// this object constant-initialised; the codec itself is built on the first call. The default gain
// 91 is the last value of segment 2: 91 - 28 gives step 63, the byte becomes 0xBF, and the text is
// 64 * 3 * 0.78125 = 150.00. defaultsLeaveAlone takes row names such as commonItem_7, whereas the
// defaults take widget names.
constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_DP3153Class",
              .classContext = "WinRegister_DP3153",
              .registerCount = 21,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_DP3153::kTitle,
              .width = 700,
              .height = 915,
              .windowTitle = QT_TR_NOOP("WinRegister_DP3153"),
              .labelWidth = 185,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 185,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {5, 0, 5, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_DP3153::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::dp3153, .defaultValue = 91},
    .defaults = listOf(kDefaults),
    .defaultsLeaveAlone = listOf(kLeftAlone),
    .defaultQuestionTitle = WinRegister_DP3153::kQuestionTitle,
    .behaviours = listOf(kBehaviours),
    .pulse = nullptr,
};

}  // namespace WinRegister_DP3153Class

}  // namespace

// constinit makes the compiler reject an initialiser that needs run-time code, so the object is
// ready even for callers that run during static initialisation. It lasts for the whole program,
// and callers only borrow it.
const Editor& dp3153EditorDescription() { return WinRegister_DP3153Class::kEditor; }
