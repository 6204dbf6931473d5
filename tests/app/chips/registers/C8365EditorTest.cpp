// The C8365 register editor: its field map and, as the model of every
// editor, the frame: opening, closing, the pages, commit, Send, Default,
// the gain group, language changes and the dead-pixel pulse.
#include <QTest>

#include "tests/app/chips/registers/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kC8365 = 1702;
constexpr int R = 0, G = 1, B = 2;

// Pattern words 0-5, low halves: red 0x1111 0x1314 0x1517 0x171A 0x191D
// 0x1B20, green 0x2222 0x2425 0x2628 0x282B 0x2A2E 0x2C31, blue 0x3333
// 0x3536 0x3739 0x393C 0x3B3F 0x3D42. Every store writes words 0-5 through
// a 16-bit mask, so their bits 16-31 come out 0.
INSTANTIATE_TEST_SUITE_P(
    C8365, EditorFieldMap,
    ::testing::Values(
        // Nothing changed: the low halves stay; the dead-pixel switch,
        // read from red word 1 bit 4 (set in 0x1314), is stored into green
        // (0x2425 gains 0x10) and blue (0x3536 has it).
        FieldMapCase{"C8365_Untouched",
                     "WinRegister_C8365",
                     kC8365,
                     Tables::Patterned,
                     {},
                     {{R, 0, 0x1111},
                      {R, 1, 0x1314},
                      {R, 2, 0x1517},
                      {R, 3, 0x171A},
                      {R, 4, 0x191D},
                      {R, 5, 0x1B20},
                      {G, 0, 0x2222},
                      {G, 1, 0x2435},
                      {G, 2, 0x2628},
                      {G, 3, 0x282B},
                      {G, 4, 0x2A2E},
                      {G, 5, 0x2C31},
                      {B, 0, 0x3333},
                      {B, 1, 0x3536},
                      {B, 2, 0x3739},
                      {B, 3, 0x393C},
                      {B, 4, 0x3B3F},
                      {B, 5, 0x3D42}}},
        FieldMapCase{"C8365_FieldsSet",
                     "WinRegister_C8365",
                     kC8365,
                     Tables::Patterned,
                     {
                         {"cbbLowGrayscaleSmoothing_Red", 2},                // red w0 14-15
                         {"gainSlider_Red", 10},                             // red w0 0-5
                         {"cbDeadPixelsRemoval", 0},                         // w1 bit 4, all
                         {"sbCouplingGhostEliminationIntensity_Red", 31},    // red w2 0-4
                         {"cbParityScan_Red", 1},                            // red w3 bit 2
                         {"cbbVoltageInflection_Green", 3},                  // green w2 12-13
                         {"sbLowGrayscaleCompensationIntensity_Green", 21},  // green w3 9-13
                         {"cbDynamicEnergySaving_Blue", 0},                  // blue w3 bit 7 = 1
                         {"cbbLowGrayscaleCompensationMode_Blue", 3},        // blue w4 14-15
                         {"cbbCouplingGhostEliminationMode_Blue", 1},        // blue w5 bit 9
                     },
                     {{R, 0, 0x910A},
                      {R, 1, 0x1304},
                      {R, 2, 0x151F},
                      {R, 3, 0x171E},
                      {R, 4, 0x191D},
                      {R, 5, 0x1B20},
                      {G, 0, 0x2222},
                      {G, 1, 0x2425},
                      {G, 2, 0x3628},
                      {G, 3, 0x2A2B},
                      {G, 4, 0x2A2E},
                      {G, 5, 0x2C31},
                      {B, 0, 0x3333},
                      {B, 1, 0x3526},
                      {B, 2, 0x3739},
                      {B, 3, 0x39BC},
                      {B, 4, 0xFB3F},
                      {B, 5, 0x3F42}}},
        // Default over zero tables: the chip's default table, the gain at
        // 63; energy saving, parity scan and dead pixels stay 0.
        FieldMapCase{"C8365_Defaults",
                     "WinRegister_C8365",
                     kC8365,
                     Tables::Zero,
                     {},
                     {{R, 0, 0xC03F},
                      {R, 1, 0xC840},
                      {R, 2, 0xC004},
                      {R, 3, 0x1003},
                      {R, 5, 0x0200},
                      {G, 0, 0xC03F},
                      {G, 1, 0x9640},
                      {G, 2, 0xC008},
                      {G, 3, 0x6103},
                      {G, 5, 0x0200},
                      {B, 0, 0xC03F},
                      {B, 1, 0x7540},
                      {B, 2, 0xC00A},
                      {B, 3, 0x7103},
                      {B, 5, 0x0200}},
                     true}),
    fieldMapName);

TEST(C8365Editor, ImagesOfBothPagesInBothLanguages) { renderEditor("WinRegister_C8365", kC8365); }

}  // namespace
}  // namespace editor_test
