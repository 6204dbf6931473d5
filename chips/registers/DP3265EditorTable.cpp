/*
 * Describes the DP3265 register editor as constant tables behind a single accessor. Rows name and
 * lay out the widgets, fields tie those names to words and bits, and defaults and behaviours refer
 * to the same names again, so a widget's name is the key that joins the tables and must be spelled
 * alike in each. Order counts too: fields load and defaults are applied from top to bottom, and a
 * switch stands before the list it governs. Texts live in two namespaces, one per translation
 * context, and kEditor names both contexts and gathers all the tables.
 */
#include "chips/registers/DP3265EditorTable.h"

#include <QtGlobal>

#include "chips/registers/EditorCells.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_DP3265 {

// The two mode lists, translated once when the editor is built.
const char* const kEnergyModes[] = {QT_TR_NOOP("Effect First"),
                                    QT_TR_NOOP("Blackout Energy Saving"),
                                    QT_TR_NOOP("Low Power First")};
// The position is the meaning: the field adds 2 to the list index and stores the sum in bits 6-7
// of word 10. Synchronous, index 0, becomes code 2 (0x80 in the word) and asynchronous, index 1,
// becomes code 3 (0xC0). The behaviour that shows sbRefreshLimit also tests for index 1, so
// reordering these texts would change both the stored code and the moment the limit appears.
const char* const kRefreshModes[] = {QT_TR_NOOP("Synchronous Mode"),
                                     QT_TR_NOOP("Asynchronous Mode")};
// What the energy-saving list holds while its switch is off.
const char* const kEnergyOff[] = {QT_TR_NOOP("Dynamic Energy Saving")};
// The %1 is a place marker of the kind QString::arg() replaces, and the frame pairs this title
// with TitleKind::ChipName. A translation has to keep the marker, or the name has no place to go.
constexpr const char* kTitle = QT_TR_NOOP("Register Config %1");
// QT_TR_NOOP only marks a literal for translation and leaves it as it is, so these strings are the
// lookup keys as well as the English texts. Changing a single character, even a space or the line
// break in sendFailed, leaves an existing translation unmatched. "Advanced Mode" also stands in
// the form texts of kEditor; the two are looked up in different contexts, so each needs its own
// translation.
constexpr CodeTexts kCodeTexts = {
    .tips = QT_TR_NOOP("Tips"),
    .error = QT_TR_NOOP("Error"),
    .emptyRegister = QT_TR_NOOP("The value of register cannot be empty!"),
    .sentOk = QT_TR_NOOP("Parameters sent successfully!"),
    .sendFailed = QT_TR_NOOP("Parameters sending failed!\nError : "),
    .nothingSent = QT_TR_NOOP("Nothing was sent: this driver chip has no register data to send."),
    .defaultQuestion = QT_TR_NOOP("Are you sure you want to restore to the default valuse?"),
    .normalMode = QT_TR_NOOP("Normal Mode"),
    .advancedMode = QT_TR_NOOP("Advanced Mode")};
// Heads the question held in kCodeTexts.defaultQuestion, but is no member of that struct: kEditor
// passes it separately as defaultQuestionTitle. It belongs in this namespace because it is looked
// up in the class context.
constexpr const char* kQuestionTitle = QT_TR_NOOP("Question");

}  // namespace WinRegister_DP3265

// The form and its texts, looked up in the form context.
namespace WinRegister_DP3265Class {

// Boxes stand 20 pixels into their cells at 90 x 30; a check box "Open" alone
// in its cell stands 35 pixels in, at its natural size.
constexpr CellLook kBoxLook{.spacing = 3, .lead = {LeadKind::Fixed, 20}, .boxWidth = 90};
// Sets no boxWidth, so CellLook's own default applies. Only the rows made with checkRow use this
// look. A check box that shares its cell with a box, as in the ghost elimination, energy saving
// and refresh rows, follows the 20-pixel lead instead, so changing the 35 here does not move
// those.
constexpr CellLook kCheckLook{.spacing = 3, .lead = {LeadKind::Fixed, 35}};
// One key for the three check rows, so a single translation serves them all. It sits in the form's
// namespace because row texts are looked up in the form context.
constexpr const char* kOpen = QT_TR_NOOP("Open");

// Short names for the row table. kFields states the kind of the same widgets once more, and the
// two must agree: cbbVoltage_Red is kCombo in its row and WidgetKind::Combo in its field. The
// energy and refresh lists differ, since their field's kind is that of the check box and the combo
// is named through .list.
constexpr WidgetKind kCombo = WidgetKind::Combo;
// A row gives a spin box no range; that comes from minimum and maximum in kFields and has to fit
// the bits there. Bits 0-4 hold 0 to 31 and bits 4-7 hold 0 to 15, as the ghost elimination fields
// show. The refresh limit runs from 1 to 64 over six bits, which hold only 0 to 63; its offset of
// 1 makes up the difference, so 64 is stored as 63.
constexpr WidgetKind kSpin = WidgetKind::Spin;
// Used by the coupling coefficient alone. From 0.5 to 2.0 in steps of 0.1 it has 16 settings, and
// the default 0.6 is the second of them. The value is fractional, so it reaches bits 3-7 of word 4
// through Codec::ClockCoefficient and not as a plain number.
constexpr WidgetKind kDouble = WidgetKind::DoubleSpin;

// clang-format off
// The label numbers leave the row order: the low-gray row is labelCommon14,
// the two rows after it labelCommon12 and 13.
constinit const Row kRows[] = {
    boxRow(kBoxLook, "commonItem_Voltage", "labelCommon0", QT_TR_NOOP("Voltage Inflection（V） ："), kCombo,
           {"voltage_Red", "voltage_Green", "voltage_Blue"},
           {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}),
    boxRow(kBoxLook, "commonItem_Current", "labelCommon1", QT_TR_NOOP("Current Output(mA) ："), kCombo,
           {"current_Red", "current_Green", "current_Blue"},
           {"cbbCurrent_Red", "cbbCurrent_Green", "cbbCurrent_Blue"}),
    boxRow(kBoxLook, "commonItem_LowAshSpot", "labelCommon2", QT_TR_NOOP("Low Grayscale Spots ："), kCombo,
           {"spot_Red", "spot_Green_3", "spot_Blue_3"},
           {"cbbLowAshSpot_Red", "cbbLowAshSpot_Green", "cbbLowAshSpot_Blue"}),
    boxRow(kBoxLook, "commonItem_Gamma", "labelCommon3", QT_TR_NOOP("Gamma Smoothing Level ："), kSpin,
           {"gamma_Red", "gamma_Green", "gamma_Blue"},
           {"sbGamma_Red", "sbGamma_Green", "sbGamma_Blue"}),
    {.name = "commonItem_CleanLevel", .label = "labelCommon4",
     .labelText = QT_TR_NOOP("Ghost Elimination Level ："),
     .cells = {boxAndCheckCell(kBoxLook, "cleanLevel_Red", WidgetKind::Spin, "sbCleanLevel_Red", "cbRedCleanLevel"),
               boxAndCheckCell(kBoxLook, "cleanLevel_Green", WidgetKind::Spin, "sbCleanLevel_Green", "cbGreenCleanLevel"),
               boxAndCheckCell(kBoxLook, "cleanLevel_Blue", WidgetKind::Spin, "sbCleanLevel_Blue", "cbBlueCleanLevel")}},
    boxRow(kBoxLook, "commonItem_CleanMoment", "labelCommon5", QT_TR_NOOP("Ghost Elimination Moment ："), kSpin,
           {"cleanMoment_Red", "cleanMoment_Green", "cleanMoment_Blue"},
           {"sbCleanMoment_Red", "sbCleanMoment_Green", "sbCleanMoment_Blue"}),
    boxRow(kBoxLook, "commonItem_CleanDuration", "labelCommon6", QT_TR_NOOP("Ghost Elimination Time ："), kSpin,
           {"cleanDuration_Red", "cleanDuration_Green", "cleanDuration_Blue"},
           {"sbCleanDuration_Red", "sbCleanDuration_Green", "sbCleanDuration_Blue"}),
    checkRow(kCheckLook, "commonItem_CouplingEnhance", "labelCommon7", QT_TR_NOOP("Coupling Enhance Mode ："), kOpen,
             {"couplingEnhance_Red", "couplingEnhance_Green", "couplingEnhance_Blue"},
             {"cbCouplingEnhance_Red", "cbCouplingEnhance_Green", "cbCouplingEnhance_Blue"}),
    checkRow(kCheckLook, "commonItem_CouplingOptimize", "labelCommon8", QT_TR_NOOP("Coupling Enable ："), kOpen,
             {"couplingOptimize_Red", "couplingOptimize_Green", "couplingOptimize_Blue"},
             {"cbCouplingOptimize_Red", "cbCouplingOptimize_Green", "cbCouplingOptimize_Blue"}),
    boxRow(kBoxLook, "commonItem_CouplingLevel", "labelCommon9", QT_TR_NOOP("Coupling Level ："), kSpin,
           {"couplingLevel_Red", "couplingLevel_Green", "couplingLevel_Blue"},
           {"sbCouplingLevel_Red", "sbCouplingLevel_Green", "sbCouplingLevel_Blue"}),
    boxRow(kBoxLook, "commonItem_CouplingCoefficient", "labelCommon10", QT_TR_NOOP("Coupling Coefficient ："), kDouble,
           {"couplingCoefficient_Red", "couplingCoefficient_Green", "couplingCoefficient_Blue"},
           {"sbCouplingCoefficient_Red", "sbCouplingCoefficient_Green", "sbCouplingCoefficient_Blue"}),
    boxRow(kBoxLook, "commonItem_ClouplingOptimize_1", "labelCommon11", QT_TR_NOOP("Coupling 1 ："), kSpin,
           {"clouplingOptimize_1_Red", "clouplingOptimize_1_Green", "clouplingOptimize_1_Blue"},
           {"sbClouplingOptimize_1_Red", "sbClouplingOptimize_1_Green", "sbClouplingOptimize_1_Blue"}),
    checkRow(kCheckLook, "commonItem_LowGrayViewEnhancement", "labelCommon14", QT_TR_NOOP("Low Gray Enhancement ："), kOpen,
             {"viewEnhancement_Red", "viewEnhancement_Green", "viewEnhancement_Blue"},
             {"cbLowGrayscaleViewEnhancement_Red", "cbLowGrayscaleViewEnhancement_Green", "cbLowGrayscaleViewEnhancement_Blue"}),
    {.name = "commonItem_EnergyEfficient", .label = "labelCommon12",
     .labelText = QT_TR_NOOP("Energy Saving Mode ："),
     .cells = {{.name = "energyEfficient_Red", .spacing = 3, .lead = {LeadKind::Fixed, 20},
                .widgets = {{.kind = kCombo, .name = "cbbEnergyEfficient_Red", .width = 90, .height = 30},
                            {.kind = WidgetKind::Check, .name = "cbRedEnergyEfficient", .text = ""}}},
               emptyCell("energyEfficient_Green"),
               emptyCell("energyEfficient_Blue")}},
    {.name = "commonItem_Refresh", .label = "labelCommon13",
     .labelText = QT_TR_NOOP("High Grayscale Refresh ："),
     .cells = {{.name = "refresh_Red", .spacing = 3, .lead = {LeadKind::Fixed, 20},
                .widgets = {{.kind = kCombo, .name = "cbbRefresh_Red", .width = 90, .height = 30},
                            {.kind = WidgetKind::Check, .name = "cbRedRefresh", .text = ""}}},
               {.name = "refresh_Green", .spacing = 0, .lead = {LeadKind::Fixed, 17},
                .widgets = {{.kind = kSpin, .name = "sbRefreshLimit", .width = 90, .height = 30}}},
               {.name = "refresh_Blue", .spacing = 0}}},
};
// clang-format on

const char* const kRegisterLabels[] = {
    QT_TR_NOOP("Reg 1 ："),  QT_TR_NOOP("Reg 2 ："),  QT_TR_NOOP("Reg 3 ："),
    QT_TR_NOOP("Reg 4 ："),  QT_TR_NOOP("Reg 5 ："),  QT_TR_NOOP("Reg 6 ："),
    QT_TR_NOOP("Reg 7 ："),  QT_TR_NOOP("Reg 8 ："),  QT_TR_NOOP("Reg 9 ："),
    QT_TR_NOOP("Reg 10 ："), QT_TR_NOOP("Reg 11 ："), QT_TR_NOOP("Reg 12 ："),
    QT_TR_NOOP("Reg 13 ：")};

// The index is what the register holds, in bits 5-7 of word 9, so entries must not be reordered.
// Three bits could hold 0 to 7, but only 0 to 4 have a text. The ghost elimination level shares
// the word in bits 0-4: the defaults, voltage index 4 (0x80) and levels 8, 11 and 17, give 0x88
// for red, 0x8B for green and 0x91 for blue.
const char* const kVoltages[] = {"0.18 - 0.28", "0.2 - 0.3", "0.23 - 0.4", "0.26 - 0.5",
                                 "0.34 - 0.6"};
// Runs parallel to kVoltages, because each current box follows the index of its colour's voltage
// box: voltage index 4, "0.34 - 0.6", goes with "0.5 ~ 36". A voltage added or moved needs the
// same change here. The field is disabled and unbound and names no word or bits, so these texts
// are for display only.
const char* const kCurrents[] = {"0.5 ~ 18", "0.5 ~ 21", "0.5 ~ 25", "0.5 ~ 30", "0.5 ~ 36"};
// Text, index and stored code are the same number here, and the four entries use up the two bits,
// 1 and 2, of word 8. Four switches share that word. With the defaults, spots 3 gives 0x06, low
// gray enhancement 0x01, coupling enable 0x08, the ghost elimination switch 0x10 and coupling
// enhance 0, together 0x1F. Bits 5 and 7 belong to no field.
const char* const kSpots[] = {"0", "1", "2", "3"};

// Serves both as the field's items and as the behaviour's checkedItems, so the list offers the
// same modes in the same order after the switch has been turned off and on again. The field stores
// index plus 1 in bits 4-5 of word 10: "Effect First" is code 1 (0x10) and "Low Power First" code
// 3 (0x30). A fourth mode would need code 4, which two bits cannot hold.
constexpr Items kEnergyList = {
    .texts = listOf(WinRegister_DP3265::kEnergyModes), .translated = true, .itemToolTips = true};
// Used only as the behaviour's uncheckedItems, so its one entry stands for no register code. While
// it is shown, 0 is the only index there is to select. This is why kDefaults sets
// cbRedEnergyEfficient before cbbEnergyEfficient_Red: turning the switch on brings the three modes
// back, and only then does an index refer to one of them.
constexpr Items kEnergyOffList = {
    .texts = listOf(WinRegister_DP3265::kEnergyOff), .translated = true, .itemToolTips = true};
// Given to the field alone; the behaviour tied to the refresh switch names no lists of its own,
// unlike the one for energy saving. Its default rows also run switch, list, limit. They choose
// index 0, the synchronous mode, so the limit is set to 64 although its box is shown only at index
// 1.
constexpr Items kRefreshList = {
    .texts = listOf(WinRegister_DP3265::kRefreshModes), .translated = true, .itemToolTips = true};

// clang-format off
// Widgets | word, bits | codec, items or range, in the order the editor
// loads them; the gain follows last. Energy saving and refresh are one
// switch and one list for all colours, read from red: their codes share
// word 10 with the list index (energy 1-3, refresh 2-3; a refresh without a
// mode keeps its code 1). The refresh limit counts only while refresh is on.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Combo, .widgets = {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"},
     .word = 9, .bits = BitRange{7, 5}, .items = {.texts = listOf(kVoltages)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbCurrent_Red", "cbbCurrent_Green", "cbbCurrent_Blue"},
     .items = {.texts = listOf(kCurrents)}, .disabled = true, .bound = false},
    {.kind = WidgetKind::Combo, .widgets = {"cbbLowAshSpot_Red", "cbbLowAshSpot_Green", "cbbLowAshSpot_Blue"},
     .word = 8, .bits = BitRange{2, 1}, .items = {.texts = listOf(kSpots)}},
    {.kind = WidgetKind::Spin, .widgets = {"sbGamma_Red", "sbGamma_Green", "sbGamma_Blue"},
     .word = 5, .bits = BitRange{7, 0}, .codec = Codec::GammaSplitFlagged, .minimum = 0, .maximum = 32},
    {.kind = WidgetKind::Check, .widgets = {"cbRedCleanLevel", "cbGreenCleanLevel", "cbBlueCleanLevel"},
     .word = 8, .bits = BitRange{4, 4}},
    {.kind = WidgetKind::Spin, .widgets = {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"},
     .word = 9, .bits = BitRange{4, 0}, .minimum = 0, .maximum = 31},
    {.kind = WidgetKind::Spin, .widgets = {"sbCleanMoment_Red", "sbCleanMoment_Green", "sbCleanMoment_Blue"},
     .word = 3, .bits = BitRange{7, 4}, .minimum = 0, .maximum = 15},
    {.kind = WidgetKind::Spin, .widgets = {"sbCleanDuration_Red", "sbCleanDuration_Green", "sbCleanDuration_Blue"},
     .word = 3, .bits = BitRange{3, 0}, .minimum = 0, .maximum = 15},
    {.kind = WidgetKind::Check, .widgets = {"cbCouplingEnhance_Red", "cbCouplingEnhance_Green", "cbCouplingEnhance_Blue"},
     .word = 8, .bits = BitRange{6, 6}},
    {.kind = WidgetKind::Check, .widgets = {"cbCouplingOptimize_Red", "cbCouplingOptimize_Green", "cbCouplingOptimize_Blue"},
     .word = 8, .bits = BitRange{3, 3}},
    {.kind = WidgetKind::Spin, .widgets = {"sbCouplingLevel_Red", "sbCouplingLevel_Green", "sbCouplingLevel_Blue"},
     .word = 11, .bits = BitRange{4, 0}, .minimum = 0, .maximum = 31},
    {.kind = WidgetKind::DoubleSpin, .widgets = {"sbCouplingCoefficient_Red", "sbCouplingCoefficient_Green", "sbCouplingCoefficient_Blue"},
     .word = 4, .bits = BitRange{7, 3}, .codec = Codec::ClockCoefficient, .minimum = 0.5, .maximum = 2.0, .decimals = 1, .step = 0.1},
    {.kind = WidgetKind::Spin, .widgets = {"sbClouplingOptimize_1_Red", "sbClouplingOptimize_1_Green", "sbClouplingOptimize_1_Blue"},
     .word = 7, .bits = BitRange{4, 0}, .minimum = 0, .maximum = 31},
    {.kind = WidgetKind::Check, .widgets = {"cbLowGrayscaleViewEnhancement_Red", "cbLowGrayscaleViewEnhancement_Green", "cbLowGrayscaleViewEnhancement_Blue"},
     .word = 8, .bits = BitRange{0, 0}},
    {.kind = WidgetKind::Check, .widgets = {"cbRedEnergyEfficient"}, .scope = Scope::Shared,
     .word = 10, .bits = BitRange{5, 4}, .codec = Codec::SwitchList, .items = kEnergyList,
     .list = "cbbEnergyEfficient_Red", .switchList = {.offset = 1}, .offKeepsIndex = true},
    {.kind = WidgetKind::Check, .widgets = {"cbRedRefresh"}, .scope = Scope::Shared,
     .word = 10, .bits = BitRange{7, 6}, .codec = Codec::SwitchList, .items = kRefreshList,
     .list = "cbbRefresh_Red", .switchList = {.offset = 2, .storesWithoutItem = true}},
    {.kind = WidgetKind::Spin, .widgets = {"sbRefreshLimit"}, .scope = Scope::Shared,
     .word = 1, .bits = BitRange{5, 0}, .minimum = 1, .maximum = 64, .offset = 1,
     .onlyWhileChecked = "cbRedRefresh", .hidden = true},
};

// Applied top to bottom, each row red then green then blue, the sliders
// last; the current boxes move with the voltage boxes.
constinit const DefaultRow kDefaults[] = {
    {{"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}, {4, 4, 4}},
    {{"cbbLowAshSpot_Red", "cbbLowAshSpot_Green", "cbbLowAshSpot_Blue"}, {3, 3, 3}},
    {{"sbGamma_Red", "sbGamma_Green", "sbGamma_Blue"}, {0, 0, 0}},
    {{"cbRedCleanLevel", "cbGreenCleanLevel", "cbBlueCleanLevel"}, {1, 1, 1}},
    {{"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}, {8, 11, 17}},
    {{"sbCleanMoment_Red", "sbCleanMoment_Green", "sbCleanMoment_Blue"}, {0, 0, 0}},
    {{"sbCleanDuration_Red", "sbCleanDuration_Green", "sbCleanDuration_Blue"}, {5, 4, 4}},
    {{"cbCouplingEnhance_Red", "cbCouplingEnhance_Green", "cbCouplingEnhance_Blue"}, {0, 0, 0}},
    {{"cbCouplingOptimize_Red", "cbCouplingOptimize_Green", "cbCouplingOptimize_Blue"}, {1, 1, 1}},
    {{"sbCouplingLevel_Red", "sbCouplingLevel_Green", "sbCouplingLevel_Blue"}, {8, 18, 24}},
    {{"sbCouplingCoefficient_Red", "sbCouplingCoefficient_Green", "sbCouplingCoefficient_Blue"}, {0.6, 0.6, 0.6}},
    {{"sbClouplingOptimize_1_Red", "sbClouplingOptimize_1_Green", "sbClouplingOptimize_1_Blue"}, {0, 0, 0}},
    {{"cbLowGrayscaleViewEnhancement_Red", "cbLowGrayscaleViewEnhancement_Green", "cbLowGrayscaleViewEnhancement_Blue"}, {1, 1, 1}},
    {{"cbRedEnergyEfficient"}, {1}},
    {{"cbbEnergyEfficient_Red"}, {0}},
    {{"cbRedRefresh"}, {1}},
    {{"cbbRefresh_Red"}, {0}},
    {{"sbRefreshLimit"}, {64}},
};
// clang-format on

// The current boxes are not set by Default: they follow the voltage.
const char* const kLeftAlone[] = {"commonItem_Current"};

// clang-format off
// In the order the editor connects them: each current box follows its
// colour's voltage; the refresh switch enables its list at "Synchronous
// Mode", whose "Asynchronous Mode" shows the limit; both lists carry their
// current text as tool tip; the energy-saving switch gives its list the
// modes while on and "Dynamic Energy Saving" alone while off. The first load
// runs none of them, so the list keeps its three modes, and both tool tips
// keep the first item's text until their index next changes.
constinit const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::ComboDrivesFollower,
     .source = {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"},
     .target = {"cbbCurrent_Red", "cbbCurrent_Green", "cbbCurrent_Blue"}},
    {.kind = BehaviourKind::CheckRebuildsList, .source = {"cbRedRefresh"}, .target = {"cbbRefresh_Red"}},
    {.kind = BehaviourKind::ShownWhileIndex, .source = {"cbbRefresh_Red"}, .target = {"sbRefreshLimit"}, .index = 1},
    {.kind = BehaviourKind::ToolTipFollowsText, .source = {"cbbRefresh_Red"}, .onIndexChangeOnly = true},
    {.kind = BehaviourKind::ToolTipFollowsText, .source = {"cbbEnergyEfficient_Red"}, .onIndexChangeOnly = true},
    {.kind = BehaviourKind::CheckRebuildsList, .source = {"cbRedEnergyEfficient"}, .target = {"cbbEnergyEfficient_Red"},
     .checkedItems = kEnergyList, .uncheckedItems = kEnergyOffList, .itemsTranslatedOnce = true},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_DP3265Class",
              .classContext = "WinRegister_DP3265",
              .registerCount = 13,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::ChipName,
              .title = WinRegister_DP3265::kTitle,
              .width = 680,
              .height = 930,
              .windowTitle = QT_TR_NOOP("WinRegister_DP3265"),
              .labelWidth = 185,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 185,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = {.headerRed = QT_TR_NOOP("R"),
                  .headerGreen = QT_TR_NOOP("G"),
                  .headerBlue = QT_TR_NOOP("B"),
                  .gainGroup = QT_TR_NOOP("Current Gain"),
                  .synchronize = QT_TR_NOOP("Synchronize"),
                  .gainRed = QT_TR_NOOP("R ："),
                  .gainGreen = QT_TR_NOOP("G ："),
                  .gainBlue = QT_TR_NOOP("B ："),
                  .percent = QT_TR_NOOP("%"),
                  .advancedMode = QT_TR_NOOP("Advanced Mode"),
                  .defaults = QT_TR_NOOP("Default"),
                  .send = QT_TR_NOOP("Send"),
                  .apply = QT_TR_NOOP("Apply"),
                  .close = QT_TR_NOOP("Close")},
    .codeTexts = WinRegister_DP3265::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::dp3264, .defaultValue = 1500},
    .defaults = listOf(kDefaults),
    .defaultsLeaveAlone = listOf(kLeftAlone),
    .defaultQuestionTitle = WinRegister_DP3265::kQuestionTitle,
    .behaviours = listOf(kBehaviours),
};

}  // namespace WinRegister_DP3265Class

}  // namespace

// The only way to the tables from outside, as everything else here has internal linkage. The
// reference stays valid for the whole run and is the same object for each caller. Because kEditor
// is constinit, it is complete before any dynamic initialisation starts, so a static object
// elsewhere may call this from its constructor. A member added to kEditor must therefore be a
// constant expression; the gain codec meets that by being given as an address.
const Editor& dp3265EditorDescription() { return WinRegister_DP3265Class::kEditor; }
