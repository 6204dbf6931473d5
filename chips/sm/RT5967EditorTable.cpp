/*
 * Describes a five-register editor as constant data: a grid of labelled rows with red, green and
 * blue cells, the register bits behind the widgets, and the default values. Widget names tie the
 * three tables together, so a name has to be spelled the same in the rows, the fields and the
 * defaults. On load and store the engine walks the fields in table order, with the gain last; the
 * defaults have an order of their own table. Texts live in two namespaces because they are
 * translated in two contexts, one for the form and one for the texts set in code.
 */
#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/sm/RT5967Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_RT5967 {

// QT_TR_NOOP only marks the text for extraction and leaves it as it is; the translation is looked
// up later under classContext. The enclosing namespace gives the extraction its context, so its
// name and the classContext string must stay equal, or the title shows untranslated. The text has
// no %1 because the frame uses TitleKind::Fixed.
constexpr const char* kTitle = QT_TR_NOOP("Register Config RT5967");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_RT5967

// The form and its texts, looked up in the form context.
namespace WinRegister_RT5967Class {

// A fixed gap before each cell's widgets and a stretch after them keeps
// every column flush left.
constexpr Lead kGap = {LeadKind::Fixed, 20};
// The rows holding only check boxes indent them a little further.
constexpr Lead kCheckGap = {LeadKind::Fixed, 25};
// Used for the cells with a combo or spin box, also where a check box stands beside it. The common
// width of 90 keeps the boxes in a column equally wide, whichever kind they are. In the frame,
// labelWidth and commonHeaderBlankWidth are both 235, so that the colour headings start where the
// cells do; change them together.
constexpr CellLook kBoxLook{.spacing = 3, .lead = kGap, .boxWidth = 90};
// No box width here, since these cells hold a check box alone.
constexpr CellLook kCheckLook{.spacing = 3, .lead = kCheckGap};
// One marked text shared by the cells that hold only a check box. It has to be marked inside this
// namespace, whose name matches formContext; marked in the class namespace above, it would be
// extracted under the wrong context. The check boxes beside a spin box carry no text.
constexpr const char* kEnabled = QT_TR_NOOP("Enabled");

// clang-format off
constinit const Row kRows[] = {
    {.name = "commonItem_0", .label = "labelCommon0",
     .labelText = QT_TR_NOOP("Ghost Elimination Level ："),
     .cells = {boxCell(kBoxLook, "commonItem_0_Red", WidgetKind::Combo, "cbbGhostEliminationLevel_Red"),
               boxCell(kBoxLook, "commonItem_0_Green", WidgetKind::Combo, "cbbGhostEliminationLevel_Green"),
               boxCell(kBoxLook, "commonItem_0_Blue", WidgetKind::Combo, "cbbGhostEliminationLevel_Blue")}},
    {.name = "commonItem_1", .label = "labelCommon1",
     .labelText = QT_TR_NOOP("Ghost Elimination Enhance ："),
     .cells = {checkCell(kCheckLook, "commonItem_1_Red", "cbGhostEliminationEnhance_Red", kEnabled),
               checkCell(kCheckLook, "commonItem_1_Green", "cbGhostEliminationEnhance_Green", kEnabled),
               checkCell(kCheckLook, "commonItem_1_Blue", "cbGhostEliminationEnhance_Blue", kEnabled)}},
    {.name = "commonItem_2", .label = "labelCommon2",
     .labelText = QT_TR_NOOP("Per Decoupling Level ："),
     .cells = {boxCell(kBoxLook, "commonItem_2_Red", WidgetKind::Spin, "sbPerDecouplingLevel_Red"),
               boxCell(kBoxLook, "commonItem_2_Green", WidgetKind::Spin, "sbPerDecouplingLevel_Green"),
               boxCell(kBoxLook, "commonItem_2_Blue", WidgetKind::Spin, "sbPerDecouplingLevel_Blue")}},
    {.name = "commonItem_3", .label = "labelCommon3",
     .labelText = QT_TR_NOOP("Dark Block Coupling Optimization ："),
     .cells = {boxAndCheckCell(kBoxLook, "commonItem_3_Red", WidgetKind::Spin, "sbDarkCouplingOptimization_Red", "cbDarkCouplingOptimization_Red"),
               boxAndCheckCell(kBoxLook, "commonItem_3_Green", WidgetKind::Spin, "sbDarkCouplingOptimization_Green", "cbDarkCouplingOptimization_Green"),
               boxAndCheckCell(kBoxLook, "commonItem_3_Blue", WidgetKind::Spin, "sbDarkCouplingOptimization_Blue", "cbDarkCouplingOptimization_Blue")}},
    {.name = "commonItem_4", .label = "labelCommon4",
     .labelText = QT_TR_NOOP("Bright Block Coupling Optimization ："),
     .cells = {boxAndCheckCell(kBoxLook, "commonItem_4_Red", WidgetKind::Spin, "sbBrightCouplingOptimization_Red", "cbBrightCouplingOptimization_Red"),
               boxAndCheckCell(kBoxLook, "commonItem_4_Green", WidgetKind::Spin, "sbBrightCouplingOptimization_Green", "cbBrightCouplingOptimization_Green"),
               boxAndCheckCell(kBoxLook, "commonItem_4_Blue", WidgetKind::Spin, "sbBrightCouplingOptimization_Blue", "cbBrightCouplingOptimization_Blue")}},
    {.name = "commonItem_5", .label = "labelCommon5",
     .labelText = QT_TR_NOOP("Decoupling Intensity ："),
     .cells = {boxCell(kBoxLook, "commonItem_5_Red", WidgetKind::Combo, "cbbDecouplingIntensity_Red"),
               boxCell(kBoxLook, "commonItem_5_Green", WidgetKind::Combo, "cbbDecouplingIntensity_Green"),
               boxCell(kBoxLook, "commonItem_5_Blue", WidgetKind::Combo, "cbbDecouplingIntensity_Blue")}},
    {.name = "commonItem_6", .label = "labelCommon6",
     .labelText = QT_TR_NOOP("Compensation Mode ："),
     .cells = {boxCell(kBoxLook, "commonItem_6_Red", WidgetKind::Combo, "cbbCompensationMode_Red"),
               boxCell(kBoxLook, "commonItem_6_Green", WidgetKind::Combo, "cbbCompensationMode_Green"),
               boxCell(kBoxLook, "commonItem_6_Blue", WidgetKind::Combo, "cbbCompensationMode_Blue")}},
    {.name = "commonItem_7", .label = "labelCommon7",
     .labelText = QT_TR_NOOP("Compensation Level ："),
     .cells = {boxCell(kBoxLook, "commonItem_7_Red", WidgetKind::Spin, "sbCompensationLevel_Red"),
               boxCell(kBoxLook, "commonItem_7_Green", WidgetKind::Spin, "sbCompensationLevel_Green"),
               boxCell(kBoxLook, "commonItem_7_Blue", WidgetKind::Spin, "sbCompensationLevel_Blue")}},
    {.name = "commonItem_8", .label = "labelCommon8",
     .labelText = QT_TR_NOOP("Offset Level ："),
     .cells = {boxCell(kBoxLook, "commonItem_8_Red", WidgetKind::Combo, "cbbOffsetLevel_Red"),
               boxCell(kBoxLook, "commonItem_8_Green", WidgetKind::Combo, "cbbOffsetLevel_Green"),
               boxCell(kBoxLook, "commonItem_8_Blue", WidgetKind::Combo, "cbbOffsetLevel_Blue")}},
    {.name = "commonItem_9", .label = "labelCommon9",
     .labelText = QT_TR_NOOP("Dynamic Energy Saving ："),
     .cells = {checkCell(kCheckLook, "commonItem_9_Red", "cbDynamicEnergySaving_Red", kEnabled),
               checkCell(kCheckLook, "commonItem_9_Green", "cbDynamicEnergySaving_Green", kEnabled),
               checkCell(kCheckLook, "commonItem_9_Blue", "cbDynamicEnergySaving_Blue", kEnabled)}},
    {.name = "commonItem_10", .label = "labelCommon10",
     .labelText = QT_TR_NOOP("Energy Saving Intensity ："),
     .cells = {boxCell(kBoxLook, "commonItem_10_Red", WidgetKind::Spin, "sbEnergySavingIntensity_Red"),
               boxCell(kBoxLook, "commonItem_10_Green", WidgetKind::Spin, "sbEnergySavingIntensity_Green"),
               boxCell(kBoxLook, "commonItem_10_Blue", WidgetKind::Spin, "sbEnergySavingIntensity_Blue")}},
    {.name = "commonItem_11", .label = "labelCommon11",
     .labelText = QT_TR_NOOP("Blank Screen Energy Saving ："),
     .cells = {checkCell(kCheckLook, "commonItem_11_Red", "cbBlankSceenEnergySaving", kEnabled),
               emptyCell("commonItem_11_Green", 0),
               emptyCell("commonItem_11_Blue", 0)}},
    {.name = "commonItem_12", .label = "labelCommon12",
     .labelText = QT_TR_NOOP("Ultimate Energy Saving ："),
     .cells = {checkCell(kCheckLook, "commonItem_12_Red", "cbUltimateEnergySaving", kEnabled),
               emptyCell("commonItem_12_Green", 0),
               emptyCell("commonItem_12_Blue", 0)}},
    {.name = "commonItem_13", .label = "labelCommon13",
     .labelText = QT_TR_NOOP("Gradient Optimization ："),
     .cells = {checkCell(kCheckLook, "commonItem_13_Red", "cbGradientOptimization_Red", kEnabled),
               emptyCell("commonItem_13_Green", 0),
               emptyCell("commonItem_13_Blue", 0)}},
    {.name = "commonItem_14", .label = "labelCommon14",
     .labelText = QT_TR_NOOP("Low Grayscale High Refresh Level ："),
     .cells = {boxCell(kBoxLook, "commonItem_14_Red", WidgetKind::Combo, "cbbLowGrayHighRefreshLevel"),
               emptyCell("commonItem_14_Green", 0),
               emptyCell("commonItem_14_Blue", 0)}},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// The frame states registerCount as 5 separately, so a change in the number of labels must be
// matched there. The fields address words 0 to 4. Words 1 and 3 are fully taken, the latter with
// the gain, so a new field finds no free bits in them; in word 2 bits 8-2 belong to no field, in
// word 0 only bit 1 does, and in word 4 only bits 4-0 do.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo05.inc"
};

// Covers all eight values of the three-bit ghost elimination level, so a loaded value has an item
// whatever it is. Traced with the red defaults of word 1: level 5 in bits 3-1 gives 0x000A, the
// enhance bit 0x0001, compensation level 0 nothing, compensation mode 4 in bits 10-8 gives 0x0400,
// the bright coupling switch 0x0800 and its value 15 gives 0xF000, together 0xFC0B. Green and blue
// differ only in the value 9 at the top, which makes 0x9C0B.
const char* const kZeroToSeven[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
// The lists shorter than their fields: a loaded value past them leaves the
// box without an item, and the field then keeps its bits.
const char* const kCompensationModes[] = {"0", "1", "2", "3", "4", "5"};
// Bits 10-9 of word 2 can also hold 3, which has no item here. This is the one setting whose
// defaults differ for all three colours: 0, 1 and 2. With dark coupling at 15 and its switch on
// (0xF800), and the shared switches in bits 1 and 0 off, the default word 2 is 0xF800 for red,
// 0xFA00 for green and 0xFC00 for blue.
const char* const kOffsetLevels[] = {"0", "1", "2"};
// Five items for the three bits 2-0 of word 4, so 5 to 7 have no item. A single box serves the
// three colours and is loaded from red, so differing green or blue values do not show.
const char* const kRefreshLevels[] = {"0", "1", "2", "3", "4"};
// The shown text is neither the item index nor always the stored code: "1" is item 0 with code 0,
// "2" is item 1 with code 1, and "3" is item 2 with code 3. The defaults give the item, not the
// text, so their 2 means "3". That stores code 3 in bits 4-3 of word 4, which is 24 with the
// refresh level at 0.
const char* const kIntensities[] = {"1", "2", "3"};

// Items 0-2 store the codes 0, 1 and 3. Nothing writes code 2: met on
// load, it shows item 0.
const int kIntensityCodes[] = {0, 1, 3};
// The code list runs parallel to kIntensities, so both must keep the same length and order.
// loadMiss is an item index, not a code. Unlike the short lists above, a miss here does select an
// item, so a value of 2 is not kept: the box shows "1", and the next store writes code 0.
constinit const CodeTable kIntensityCode = {.codes = listOf(kIntensityCodes), .loadMiss = 0};

// clang-format off
// Widgets | word, bits | codec, items, in the order the editor loads and
// stores them; the gain (word 3 bits 0-5) follows last. The last four are
// one widget for all colours, read from red.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Combo, .widgets = {"cbbGhostEliminationLevel_Red", "cbbGhostEliminationLevel_Green", "cbbGhostEliminationLevel_Blue"},
     .reg = {.word = 1, .bits = BitRange{3, 1}}, .items = {.texts = listOf(kZeroToSeven)}},
    {.kind = WidgetKind::Check, .widgets = {"cbGhostEliminationEnhance_Red", "cbGhostEliminationEnhance_Green", "cbGhostEliminationEnhance_Blue"},
     .reg = {.word = 1, .bits = BitRange{0, 0}}},
    {.kind = WidgetKind::Spin, .widgets = {"sbPerDecouplingLevel_Red", "sbPerDecouplingLevel_Green", "sbPerDecouplingLevel_Blue"},
     .reg = {.word = 3, .bits = BitRange{15, 12}}, .range = {0, 15}},
    {.kind = WidgetKind::Spin, .widgets = {"sbDarkCouplingOptimization_Red", "sbDarkCouplingOptimization_Green", "sbDarkCouplingOptimization_Blue"},
     .reg = {.word = 2, .bits = BitRange{15, 12}}, .range = {0, 15}},
    {.kind = WidgetKind::Check, .widgets = {"cbDarkCouplingOptimization_Red", "cbDarkCouplingOptimization_Green", "cbDarkCouplingOptimization_Blue"},
     .reg = {.word = 2, .bits = BitRange{11, 11}}},
    {.kind = WidgetKind::Spin, .widgets = {"sbBrightCouplingOptimization_Red", "sbBrightCouplingOptimization_Green", "sbBrightCouplingOptimization_Blue"},
     .reg = {.word = 1, .bits = BitRange{15, 12}}, .range = {0, 15}},
    {.kind = WidgetKind::Check, .widgets = {"cbBrightCouplingOptimization_Red", "cbBrightCouplingOptimization_Green", "cbBrightCouplingOptimization_Blue"},
     .reg = {.word = 1, .bits = BitRange{11, 11}}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbDecouplingIntensity_Red", "cbbDecouplingIntensity_Green", "cbbDecouplingIntensity_Blue"},
     .reg = {.word = 4, .bits = BitRange{4, 3}, .codes = &kIntensityCode}, .coding = Coding::CodeTable, .items = {.texts = listOf(kIntensities)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbCompensationMode_Red", "cbbCompensationMode_Green", "cbbCompensationMode_Blue"},
     .reg = {.word = 1, .bits = BitRange{10, 8}}, .items = {.texts = listOf(kCompensationModes)}},
    {.kind = WidgetKind::Spin, .widgets = {"sbCompensationLevel_Red", "sbCompensationLevel_Green", "sbCompensationLevel_Blue"},
     .reg = {.word = 1, .bits = BitRange{7, 4}}, .range = {0, 15}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbOffsetLevel_Red", "cbbOffsetLevel_Green", "cbbOffsetLevel_Blue"},
     .reg = {.word = 2, .bits = BitRange{10, 9}}, .items = {.texts = listOf(kOffsetLevels)}},
    {.kind = WidgetKind::Check, .widgets = {"cbDynamicEnergySaving_Red", "cbDynamicEnergySaving_Green", "cbDynamicEnergySaving_Blue"},
     .reg = {.word = 3, .bits = BitRange{11, 11}}},
    {.kind = WidgetKind::Spin, .widgets = {"sbEnergySavingIntensity_Red", "sbEnergySavingIntensity_Green", "sbEnergySavingIntensity_Blue"},
     .reg = {.word = 3, .bits = BitRange{10, 6}}, .range = {0, 31}},
    {.kind = WidgetKind::Check, .widgets = {"cbBlankSceenEnergySaving"},
     .reg = {.word = 2, .bits = BitRange{0, 0}, .colours = Colours::Shared}},
    {.kind = WidgetKind::Check, .widgets = {"cbUltimateEnergySaving"},
     .reg = {.word = 2, .bits = BitRange{1, 1}, .colours = Colours::Shared}},
    {.kind = WidgetKind::Check, .widgets = {"cbGradientOptimization_Red"},
     .reg = {.word = 0, .bits = BitRange{1, 1}, .colours = Colours::Shared}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbLowGrayHighRefreshLevel"},
     .reg = {.word = 4, .bits = BitRange{2, 0}, .colours = Colours::Shared}, .items = {.texts = listOf(kRefreshLevels)}},
};

// Set in this order, red, green, blue; the gain sliders follow at 26
// ("100.00").
constinit const DefaultRow kDefaults[] = {
    {{"cbbGhostEliminationLevel_Red", "cbbGhostEliminationLevel_Green", "cbbGhostEliminationLevel_Blue"}, {5, 5, 5}},
    {{"cbGhostEliminationEnhance_Red", "cbGhostEliminationEnhance_Green", "cbGhostEliminationEnhance_Blue"}, {1, 1, 1}},
    {{"sbPerDecouplingLevel_Red", "sbPerDecouplingLevel_Green", "sbPerDecouplingLevel_Blue"}, {15, 9, 9}},
    {{"sbDarkCouplingOptimization_Red", "sbDarkCouplingOptimization_Green", "sbDarkCouplingOptimization_Blue"}, {15, 15, 15}},
    {{"cbDarkCouplingOptimization_Red", "cbDarkCouplingOptimization_Green", "cbDarkCouplingOptimization_Blue"}, {1, 1, 1}},
    {{"sbBrightCouplingOptimization_Red", "sbBrightCouplingOptimization_Green", "sbBrightCouplingOptimization_Blue"}, {15, 9, 9}},
    {{"cbBrightCouplingOptimization_Red", "cbBrightCouplingOptimization_Green", "cbBrightCouplingOptimization_Blue"}, {1, 1, 1}},
    {{"cbbDecouplingIntensity_Red", "cbbDecouplingIntensity_Green", "cbbDecouplingIntensity_Blue"}, {2, 2, 2}},
    {{"cbbCompensationMode_Red", "cbbCompensationMode_Green", "cbbCompensationMode_Blue"}, {4, 4, 4}},
    {{"sbCompensationLevel_Red", "sbCompensationLevel_Green", "sbCompensationLevel_Blue"}, {0, 0, 0}},
    {{"cbbOffsetLevel_Red", "cbbOffsetLevel_Green", "cbbOffsetLevel_Blue"}, {0, 1, 2}},
    {{"cbDynamicEnergySaving_Red", "cbDynamicEnergySaving_Green", "cbDynamicEnergySaving_Blue"}, {1, 1, 1}},
    {{"sbEnergySavingIntensity_Red", "sbEnergySavingIntensity_Green", "sbEnergySavingIntensity_Blue"}, {0, 0, 0}},
    {{"cbBlankSceenEnergySaving"}, {0}},
    {{"cbUltimateEnergySaving"}, {0}},
    {{"cbGradientOptimization_Red"}, {0}},
    {{"cbbLowGrayHighRefreshLevel"}, {0}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_RT5967Class",
              .classContext = "WinRegister_RT5967",
              .registerCount = 5,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_RT5967::kTitle,
              .width = 750,
              .height = 860,
              .windowTitle = QT_TR_NOOP("WinRegister_RT5967"),
              .labelWidth = 235,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 235,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_RT5967::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::rt5967, .defaultValue = 26},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_RT5967::kQuestionTitle,
};

}  // namespace WinRegister_RT5967Class

}  // namespace

// Hands out the one constant editor; constinit has it built before any code runs, so it may be
// used during other static initialisation, and the reference never expires. The gain has no entry
// in kFields or kDefaults: its codec and its default slider position 26 are set in the editor
// itself. It shares word 3 with three fields, whose defaults fill the upper bits: for red 15 in
// bits 15-12 and the energy saving switch in bit 11 give 0xF800, for green and blue 9 and the same
// switch give 0x9800, and the gain is added in bits 5-0.
const Editor& rt5967EditorDescription() { return WinRegister_RT5967Class::kEditor; }
