/*
 * Describes a seven-word register editor as constant tables: rows build three widgets each, one
 * per colour, fields map those widgets to register bits, and defaults list the values to set.
 * Widget names join the tables, so the same spelling has to appear in all three. Several fields
 * share a word, and their bit ranges must not overlap. Word 2 holds four of them: the red defaults
 * give level 4 as 0x1000, scan offset 5 as 0x00A0, energy saving unchecked as 0x0002 because that
 * bit is inverted, and mode index 1 as 0x0001, together 0x10A3.
 */
#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/sm/SM16380Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_SM16380 {

// Marked for translation but stored untranslated; the lookup comes later. Its context is the name
// of the enclosing namespace, which kEditor repeats as a string in classContext, so rename both
// together or the translations are no longer found.
constexpr const char* kTitle = QT_TR_NOOP("Register Config SM16380");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_SM16380

// The form and its texts, looked up in the form context.
namespace WinRegister_SM16380Class {

// Every widget is centred in its colour's cell: boxes 90 x 30, check boxes
// at their own size.
constexpr CellLook kLook{.spacing = 0, .lead = {LeadKind::Expanding, 0}, .boxWidth = 90};
// Both check rows use this one caption. It stands inside the form's namespace, not the class one
// above, so it is extracted under the form context like the row labels.
constexpr const char* kOpen = QT_TR_NOOP("Open");

// Used in the rows and again in the fields. A widget's two entries have to name the same kind,
// since one builds the widget and the other decides how its value is read and set.
constexpr WidgetKind kCombo = WidgetKind::Combo;
constexpr WidgetKind kSpin = WidgetKind::Spin;
// The two check fields treat their bit differently. Ghost elimination enhance is plain, so its
// default 0 clears bit 11 of word 5. Energy saving uses InvertedCheck, so its default 0, an
// unchecked box, sets bit 1 of word 2. Defaults are therefore widget states, not register bits.
constexpr WidgetKind kCheck = WidgetKind::Check;

// clang-format off
// There is no row 5; row 4's green cell carries the name the form gave it.
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TR_NOOP("Ghost Elimination Level ："), kCombo,
           {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
           {"cbbCleanLevel_Red", "cbbCleanLevel_Green", "cbbCleanLevel_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TR_NOOP("Ghost Elimination Time ："), kSpin,
           {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
           {"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"}),
    checkRow(kLook, "commonItem_2", "labelCommon2", QT_TR_NOOP("Ghost Elimination Enhance ："), kOpen,
             {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
             {"cbCleanEnhance_Red", "cbCleanEnhance_Green", "cbCleanEnhance_Blue"}),
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TR_NOOP("First Scan Dark Offset ："), kSpin,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"sbScanOffset_Red", "sbScanOffset_Green", "sbScanOffset_Blue"}),
    boxRow(kLook, "commonItem_4", "labelCommon4", QT_TR_NOOP("Low Grayscale Offset ："), kCombo,
           {"commonItem_4_Red", "commonItem_4_Green_5", "commonItem_4_Blue"},
           {"cbbLowAshOffset_Red", "cbbLowAshOffset_Green", "cbbLowAshOffset_Blue"}),
    boxRow(kLook, "commonItem_6", "labelCommon6", QT_TR_NOOP("Grayscale Smooth Level ："), kCombo,
           {"commonItem_6_Red", "commonItem_6_Green", "commonItem_6_Blue"},
           {"cbbGraySmooth_Red", "cbbGraySmooth_Green", "cbbGraySmooth_Blue"}),
    boxRow(kLook, "commonItem_7", "labelCommon7", QT_TR_NOOP("Coupling Optimization ："), kSpin,
           {"commonItem_7_Red", "commonItem_7_Green", "commonItem_7_Blue"},
           {"sbCouplingOptimization_Red", "sbCouplingOptimization_Green", "sbCouplingOptimization_Blue"}),
    checkRow(kLook, "commonItem_8", "labelCommon8", QT_TR_NOOP("Energy Saving Enable ："), kOpen,
             {"commonItem_8_Red", "commonItem_8_Green", "commonItem_8_Blue"},
             {"cbEnergySave_Red", "cbEnergySave_Green", "cbEnergySave_Blue"}),
    boxRow(kLook, "commonItem_9", "labelCommon9", QT_TR_NOOP("Energy Saving Mode ："), kCombo,
           {"commonItem_9_Red", "commonItem_9_Green", "commonItem_9_Blue"},
           {"cbbEnergySaveMode_Red", "cbbEnergySaveMode_Green", "cbbEnergySaveMode_Blue"}),
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// Labels for words 0 to 6. The count is repeated as registerCount = 7 in kEditor, and the two have
// to change together. Words 4 and 6 need their labels too, although no field uses them.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo07.inc"
};

// Serves the three-bit ghost elimination level in word 2, bits 12-10. Its eight entries match the
// eight codes, and each text equals its index: the green default 5 shows "5" and gives 0x1400.
const char* const kEight[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
// Shared by two separate two-bit fields: the low grayscale offset in word 3, bits 14-13, and the
// smooth level in word 1, bits 1-0. Index 3 means 0x6000 in the first and 0x0003 in the second.
// Changing this list affects both, and a fifth entry would not fit in two bits.
const char* const kFour[] = {"0", "1", "2", "3"};
// Index 0 is bit 0 clear.
const char* const kSaveModes[] = {"1", "2"};

// clang-format off
// In the rows' order, each per colour; the gain of word 0 follows last.
// Words 4 and 6 carry no field: only the advanced page changes them.
constinit const Field kFields[] = {
    {.kind = kCombo, .widgets = {"cbbCleanLevel_Red", "cbbCleanLevel_Green", "cbbCleanLevel_Blue"},
     .reg = {.word = 2, .bits = BitRange{12, 10}}, .items = {.texts = listOf(kEight)}},
    {.kind = kSpin, .widgets = {"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"},
     .reg = {.word = 1, .bits = BitRange{5, 2}}, .range = {0, 15}},
    {.kind = kCheck, .widgets = {"cbCleanEnhance_Red", "cbCleanEnhance_Green", "cbCleanEnhance_Blue"},
     .reg = {.word = 5, .bits = BitRange{11, 11}}},
    {.kind = kSpin, .widgets = {"sbScanOffset_Red", "sbScanOffset_Green", "sbScanOffset_Blue"},
     .reg = {.word = 2, .bits = BitRange{7, 5}}, .range = {0, 7}},
    {.kind = kCombo, .widgets = {"cbbLowAshOffset_Red", "cbbLowAshOffset_Green", "cbbLowAshOffset_Blue"},
     .reg = {.word = 3, .bits = BitRange{14, 13}}, .items = {.texts = listOf(kFour)}},
    {.kind = kCombo, .widgets = {"cbbGraySmooth_Red", "cbbGraySmooth_Green", "cbbGraySmooth_Blue"},
     .reg = {.word = 1, .bits = BitRange{1, 0}}, .items = {.texts = listOf(kFour)}},
    // Nine bits.
    {.kind = kSpin, .widgets = {"sbCouplingOptimization_Red", "sbCouplingOptimization_Green", "sbCouplingOptimization_Blue"},
     .reg = {.word = 5, .bits = BitRange{8, 0}}, .range = {0, 511}},
    // The chip's bit disables the saving: checked while it is 0.
    {.kind = kCheck, .widgets = {"cbEnergySave_Red", "cbEnergySave_Green", "cbEnergySave_Blue"},
     .reg = {.word = 2, .bits = BitRange{1, 1}}, .coding = Coding::InvertedCheck},
    {.kind = kCombo, .widgets = {"cbbEnergySaveMode_Red", "cbbEnergySaveMode_Green", "cbbEnergySaveMode_Blue"},
     .reg = {.word = 2, .bits = BitRange{0, 0}}, .items = {.texts = listOf(kSaveModes)}},
};

// Set in this order, red, green, blue; the gain sliders follow at 57.
constinit const DefaultRow kDefaults[] = {
    {{"cbbCleanLevel_Red", "cbbCleanLevel_Green", "cbbCleanLevel_Blue"}, {4, 5, 4}},
    {{"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"}, {0, 0, 0}},
    {{"cbCleanEnhance_Red", "cbCleanEnhance_Green", "cbCleanEnhance_Blue"}, {0, 0, 0}},
    {{"sbScanOffset_Red", "sbScanOffset_Green", "sbScanOffset_Blue"}, {5, 3, 3}},
    {{"cbbLowAshOffset_Red", "cbbLowAshOffset_Green", "cbbLowAshOffset_Blue"}, {0, 0, 0}},
    {{"cbbGraySmooth_Red", "cbbGraySmooth_Green", "cbbGraySmooth_Blue"}, {3, 3, 3}},
    {{"sbCouplingOptimization_Red", "sbCouplingOptimization_Green", "sbCouplingOptimization_Blue"}, {5, 25, 46}},
    {{"cbEnergySave_Red", "cbEnergySave_Green", "cbEnergySave_Blue"}, {0, 0, 0}},
    {{"cbbEnergySaveMode_Red", "cbbEnergySaveMode_Green", "cbbEnergySaveMode_Blue"}, {1, 1, 1}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_SM16380Class",
              .classContext = "WinRegister_SM16380",
              .registerCount = 7,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_SM16380::kTitle,
              .width = 680,
              .height = 680,
              .windowTitle = QT_TR_NOOP("WinRegister_SM16380"),
              .labelWidth = 180,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 180,
              .registerHeaderBlankWidth = 80},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_SM16380::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::sm16380, .defaultValue = 57},
    .defaults = listOf(kDefaults),
    // This chip asks its Default question under another title.
    .defaultQuestionTitle = WinRegister_SM16380::kQuestionTitle,
};

}  // namespace WinRegister_SM16380Class

}  // namespace

// Returns the one shared, read-only editor. It is initialised before any dynamic initialisation
// runs, so the order in which source files start up does not matter, and callers hold a reference
// without owning it.
const Editor& sm16380EditorDescription() { return WinRegister_SM16380Class::kEditor; }
