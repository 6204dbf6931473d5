#include "chips/singlewire/SingleWireDescriptions.h"

#include <QtGlobal>

#include "chips/singlewire/SK9818Gain.h"

using namespace editor_desc;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_zeroChip {

constexpr const char* kTitle = QT_TR_NOOP("Register Config %1");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_zeroChip

// The form and its texts, looked up in the form context.
namespace WinRegister_zeroChipClass {

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo01.inc"
};

// Red's step in bits 15-11, green's in 10-6, blue's in 5-1 of one 16-bit
// word; bit 0 is left clear and ignored when read back.
constinit const packed_page::PackedWord kPacked = {
    .word = 0, .shifts = {11, 6, 1}, .width = 5, .bits = 16};

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_zeroChipClass",
              .classContext = "WinRegister_zeroChip",
              .registerCount = 1,
              .registerLabels = listOf(kRegisterLabels),
              // The editor serves the chip the board names.
              .titleKind = TitleKind::ChipName,
              .title = WinRegister_zeroChip::kTitle,
              .width = 530,
              .height = 298,
              .windowTitle = QT_TR_NOOP("WinRegister_zeroChip"),
              .registerHeaderBlankWidth = 80,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0,
              .commonGroup = false},
    .formTexts = {.gainGroup = QT_TR_NOOP("Current Gain"),
                  .synchronize = QT_TR_NOOP("Synchronize"),
                  .gainRed = QT_TR_NOOP("R ："),
                  .gainGreen = QT_TR_NOOP("G ："),
                  .gainBlue = QT_TR_NOOP("B ："),
                  .advancedMode = QT_TR_NOOP("Advanced Mode"),
                  .defaults = QT_TR_NOOP("Default"),
                  .send = QT_TR_NOOP("Send"),
                  .apply = QT_TR_NOOP("Apply"),
                  .close = QT_TR_NOOP("Close")},
    .codeTexts = WinRegister_zeroChip::kCodeTexts,
    // The steps carry their unit, and a label tells the stored word's step
    // even where the slider's range holds it at 31.
    .gain = {.codec = &register_gains::sk9818,
             .defaultValue = 8,
             .unitLabels = false,
             .labelFromDecodedValue = true},
    .defaultQuestionTitle = WinRegister_zeroChip::kQuestionTitle,
    .packed = &kPacked,
};

}  // namespace WinRegister_zeroChipClass

}  // namespace

const Editor& zeroChipEditorDescription() { return WinRegister_zeroChipClass::kEditor; }
