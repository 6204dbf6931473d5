#include "chips/singlewire/ZeroChipEditorTable.h"

#include <QtGlobal>

#include "chips/singlewire/SK9818Gain.h"

using namespace editor_desc;

namespace {

const char* const kRegisterLabels[] = {QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "Reg 1 ：")};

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
              .title = QT_TRANSLATE_NOOP("WinRegister_zeroChip", "Register Config %1"),
              .width = 530,
              .height = 298,
              .windowTitle = QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "WinRegister_zeroChip"),
              .registerHeaderBlankWidth = 80,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0,
              .commonGroup = false},
    .formTexts = {.gainGroup = QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "Current Gain"),
                  .synchronize = QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "Synchronize"),
                  .gainRed = QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "R ："),
                  .gainGreen = QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "G ："),
                  .gainBlue = QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "B ："),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "Advanced Mode"),
                  .defaults = QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "Default"),
                  .send = QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "Send"),
                  .apply = QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "Apply"),
                  .close = QT_TRANSLATE_NOOP("WinRegister_zeroChipClass", "Close")},
    .codeTexts = {.tips = QT_TRANSLATE_NOOP("WinRegister_zeroChip", "Tips"),
                  .error = QT_TRANSLATE_NOOP("WinRegister_zeroChip", "Error"),
                  .emptyRegister = QT_TRANSLATE_NOOP("WinRegister_zeroChip",
                                                     "The value of register cannot be empty!"),
                  .sentOk =
                      QT_TRANSLATE_NOOP("WinRegister_zeroChip", "Parameters sent successfully!"),
                  .sendFailed = QT_TRANSLATE_NOOP("WinRegister_zeroChip",
                                                  "Parameters sending failed!\nError : "),
                  .nothingSent = QT_TRANSLATE_NOOP(
                      "WinRegister_zeroChip",
                      "Nothing was sent: this driver chip has no register data to send."),
                  .defaultQuestion =
                      QT_TRANSLATE_NOOP("WinRegister_zeroChip",
                                        "Are you sure you want to restore to the default valuse?"),
                  .normalMode = QT_TRANSLATE_NOOP("WinRegister_zeroChip", "Normal Mode"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_zeroChip", "Advanced Mode")},
    // The steps carry their unit, and a label tells the stored word's step
    // even where the slider's range holds it at 31.
    .gain = {.codec = &register_gains::sk9818,
             .defaultValue = 8,
             .unitLabels = false,
             .labelFromDecodedValue = true},
    .defaultQuestionTitle = QT_TRANSLATE_NOOP("WinRegister_zeroChip", "Question"),
    .packed = &kPacked,
};

}  // namespace

const Editor& zeroChipEditorDescription() { return kEditor; }
