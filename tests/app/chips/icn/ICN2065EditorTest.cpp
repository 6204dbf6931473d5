// The ICN2065 register editor (ICN2065, FM6565, FM6373): the gain byte of
// word 28 both ways over every code and slider position, its field map and
// defaults, the scan-offset pair behind one spin box per colour with its
// Fine-Tuning boxes, the rows read from red, the energy-saving row of red
// word 19 alone, the tool tips, the 47 register rows, and, over the real
// core, what Send leaves on the cards for FM6565 and that FM6373 sends
// nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTranslator>

#include "app/corelink/DisplayRef.h"
#include "app/widgets/DialogTitleBar.h"
#include "chips/icn/ICN2065Gain.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr const char* kClass = "WinRegister_ICN2065";
constexpr uint16_t kICN2065 = 274;
constexpr uint16_t kFM6565 = 781;
constexpr uint16_t kFM6373 = 784;
constexpr int R = 0, G = 1, B = 2;

// ------------------------------------------------------------------ gain ---

// The position a code stands for, in exact decimal arithmetic: code x
// 0.525 % below 128, (code - 127) x 1.56 % from 128, in tenths, truncated.
int exactPosition(int code) { return code < 128 ? code * 525 / 100 : (code - 127) * 156 / 10; }

// The code a slider position stores, in exact decimal arithmetic, from its
// whole per cents p: 3p x 0.635 below 68, p x 0.635 + 128 from 68.
uint32_t exactCode(int position) {
  const int p = position / 10;
  return static_cast<uint32_t>(p >= 68 ? p * 635 / 1000 + 128 : 3 * p * 635 / 1000);
}

TEST(ICN2065Gain, EveryCodeReadsAsItsExactPositionHeldToTheSlider) {
  const register_gains::GainCodec& gain = register_gains::icn2065();
  EXPECT_EQ(gain.word, 28);
  for (int code = 0; code < 256; ++code) {
    // The high byte and bits 16-31 are no part of the gain.
    for (const uint32_t rest : {0x0000u, 0x5A00u, 0xFFFFFF00u}) {
      const uint32_t word = rest | static_cast<uint32_t>(code);
      EXPECT_EQ(gain.decode(word), exactPosition(code)) << code;
      EXPECT_EQ(register_gains::shownValue(gain, word), std::clamp(exactPosition(code), 200, 2000))
          << code;
    }
  }
  // The rows a technician checks against the datasheet: code, position,
  // slider, text of the position.
  const struct {
    uint32_t code;
    int position;
    int slider;
    const char* text;
  } rows[] = {{0x00, 0, 200, "0.0"},      {38, 199, 200, "19.9"},   {39, 204, 204, "20.4"},
              {0x7F, 666, 666, "66.6"},   {0x80, 15, 200, "1.5"},   {139, 187, 200, "18.7"},
              {140, 202, 202, "20.2"},    {0xAB, 686, 686, "68.6"}, {0xD0, 1263, 1263, "126.3"},
              {0xFF, 1996, 1996, "199.6"}};
  for (const auto& row : rows) {
    EXPECT_EQ(gain.decode(row.code), row.position) << row.code;
    EXPECT_EQ(register_gains::shownValue(gain, row.code), row.slider) << row.code;
    EXPECT_EQ(gain.text(row.position), QLatin1String(row.text)) << row.code;
  }
}

TEST(ICN2065Gain, EverySliderPositionStoresTheExactCodeBesideTheHighByte) {
  const register_gains::GainCodec& gain = register_gains::icn2065();
  for (int position = 200; position <= 2000; ++position)
    for (const uint32_t high : {0x0000u, 0x1200u, 0xFF00u}) {
      // Bits 16-31 go, the high byte stays, the low byte is the code.
      const uint32_t word = 0xABCD0000u | high | 0x5Au;
      EXPECT_EQ(gain.encode(word, position), high | exactCode(position))
          << position << " over 0x" << std::hex << high;
    }
  const struct {
    int from, to;
    uint32_t code;
  } spans[] = {{200, 209, 38},  {210, 219, 40},    {660, 669, 125},   {670, 679, 127},
               {680, 689, 171}, {1260, 1269, 208}, {1990, 1999, 254}, {2000, 2000, 255}};
  for (const auto& span : spans)
    for (int position = span.from; position <= span.to; ++position)
      EXPECT_EQ(gain.encode(0, position), span.code) << position;
  EXPECT_EQ(gain.encode(0x12FFu, 1263), 0x12D0u);
}

TEST(ICN2065Gain, TextIsThePositionInTenthsWithOneDecimal) {
  const register_gains::GainCodec& gain = register_gains::icn2065();
  for (int position = 0; position <= 2000; ++position)
    EXPECT_EQ(gain.text(position), QStringLiteral("%1.%2").arg(position / 10).arg(position % 10))
        << position;
}

// A code nobody moved keeps its byte, even where its position stores
// another code (255 would become 254, 0x80 38), and only the high half of
// the word goes, as from every word a store writes; a moved slider codes its
// position.
TEST(ICN2065Gain, AGainNobodyMovedKeepsItsWord) {
  const register_gains::GainCodec& gain = register_gains::icn2065();
  for (int code = 0; code < 256; ++code) {
    const uint32_t word = 0x80001200u | static_cast<uint32_t>(code);
    EXPECT_EQ(register_gains::storeGain(gain, word, register_gains::shownValue(gain, word)),
              word & 0xFFFFu)
        << code;
  }
  EXPECT_EQ(register_gains::storeGain(gain, 0x800012FFu, 1263), 0x12D0u);
}

// ------------------------------------------------------------- field map ---

// Pattern words, low halves, red / green / blue, and what the page shows:
//   12 0x2935 0x3A46 0x4B57  coupling 1: 53, 70, 87
//   13 0x2B38 0x3C49 0x4D5A  ghost elimination time: 24, 9, 26
//   14 0x2D3B 0x3E4C 0x4F5D  first scan offset time: 27, 12, 29
//   16 0x3141 0x4252 0x5363  smoothing bits 6-7: 1 (red read)
//   19 0x374A 0x485B 0x596C  red bits 2 and 4 both clear: "Effect First"
//   24 0x4159 0x526A 0x637B  bits 4-5: 1, 2, 3
//   25 0x435C 0x546D 0x657E  bits 5-7: 2, 3, 3; bits 0-4: 28, 13, 30
//                            so scanOffset 10, 19, 27; scanOffsetFine 28, 13, 30
//   28 0x4965 0x5A76 0x6B87  codes 101, 118, 135: 530, 619, 124 (at 200)
//   29 0x4B68 0x5C79 0x6D8A  slow opening 1, 1, 2; voltage 2, 2, 2
//   30 0x4D6B 0x5E7C 0x6F8D  bits 11, 28, 13: level 20, 3, 18
//   31 0x4F6E 0x607F 0x7190  bit 5: set, set, clear
//   32 0x5171 0x6282 0x7393  coupling 2: 17, 2, 19; bit 6 set in red
//   35 0x577A 0x688B 0x799C  low grayscale offset 10, 11, 12
// Every store writes words 12-14, 16, 24, 25, 29-32 and 35 of each colour
// and red word 19, and the gain word 28, so their bits 16-31 come out 0;
// green and blue word 19 keep every bit, a gain nobody moved its gain bits.
const FieldMapCase kFieldMapCases[] = {
    {.name = "ICN2065_Fields",
     .className = kClass,
     .icType = kICN2065,
     .tables = Tables::Patterned,
     .sets = {{"sbCleanLevel_Red", 0},
              {"sbCleanLevel_Blue", 31},
              {"sbCleanTime_Green", 31},
              {"sbScanOffset_Red", 31},
              {"sbScanTime_Red", 0},
              {"sbGrayOffset_Blue", 15},
              {"sbPWM1_Green", 255},
              {"sbPWM2_Red", 0},
              {"sbPWM2_Green", 31},
              {"cbRedPWM2", 0},
              {"cbBluePWM2", 1},
              {"cbbSlowOpen_Red", 3},
              {"cbbVoltage_Green", 0},
              {"cbbHomogeneity", 3},
              {"cbPwmEnable", 0},
              {"cbbDisplayMode", 1},
              // p 126: 126 x 0.635 + 128 = 208.01, code 0xD0, read as 1263.
              {"gainSlider_Red", 1263},
              // p 68: 171.18, code 0xAB, read as 686.
              {"gainSlider_Blue", 686}},
     .words =
         {// Red: level 0 stores 31; scan offset 31 gives w24.4-5 = 11 and
          // w25.5-7 = 111, next to the fine value 28.
          {R, 12, 0x2935},
          {R, 13, 0x2B38},
          // Green's gain nobody moved: its bits stay, its high half goes.
          {G, 28, 0x5A76},
          {R, 14, 0x2D20},
          {R, 16, 0x31C1},
          {R, 19, 0x375E},
          {R, 24, 0x4179},
          {R, 25, 0x43FC},
          {R, 28, 0x49D0},
          {R, 29, 0x4BE8},
          {R, 30, 0x4D7F},
          {R, 31, 0x4F4E},
          {R, 32, 0x5120},
          {R, 35, 0x577A},
          // Green: smoothing 3 and the coupling enhancement off come from
          // the shared row; the gain was not moved.
          {G, 12, 0x3AFF},
          {G, 13, 0x3C5F},
          {G, 14, 0x3E4C},
          {G, 16, 0x42D2},
          {G, 24, 0x526A},
          {G, 25, 0x546D},
          {G, 29, 0x5C71},
          {G, 30, 0x5E7C},
          {G, 31, 0x607F},
          {G, 32, 0x629F},
          {G, 35, 0x688B},
          // Blue: level 31 stores 0.
          {B, 12, 0x4B57},
          {B, 13, 0x4D5A},
          {B, 14, 0x4F5D},
          {B, 16, 0x53E3},
          {B, 24, 0x637B},
          {B, 25, 0x657E},
          {B, 28, 0x6BAB},
          {B, 29, 0x6D8A},
          {B, 30, 0x6F80},
          {B, 31, 0x71B0},
          {B, 32, 0x7393},
          {B, 35, 0x799F}}},
    // Default over zero tables. Levels 29, 25, 23 store 2, 6, 8; the scan
    // offsets 8, 10, 16 (fine 0, 16, 0) give word 24 bits 4-5 the values
    // 1, 1, 2 and word 25 0, 0x50, 0; smoothing keeps its index 0; 1263
    // stores 0xD0.
    {.name = "ICN2065_Defaults",
     .className = kClass,
     .icType = kICN2065,
     .tables = Tables::Zero,
     .sets = {},
     .words = {{R, 12, 0x01}, {G, 12, 0x08}, {B, 12, 0x08}, {R, 13, 0x01}, {G, 13, 0x01},
               {B, 13, 0x01}, {R, 14, 0x04}, {G, 14, 0x04}, {B, 14, 0x04}, {R, 24, 0x10},
               {G, 24, 0x10}, {B, 24, 0x20}, {G, 25, 0x50}, {R, 28, 0xD0}, {G, 28, 0xD0},
               {B, 28, 0xD0}, {R, 29, 0x08}, {G, 29, 0x08}, {B, 29, 0x08}, {R, 30, 0x02},
               {G, 30, 0x06}, {B, 30, 0x08}, {G, 31, 0x20}, {B, 31, 0x20}, {R, 32, 0x08},
               {G, 32, 0x08}, {B, 32, 0x10}},
     .pressDefault = true},
};

INSTANTIATE_TEST_SUITE_P(ICN2065, EditorFieldMap, ::testing::ValuesIn(kFieldMapCases),
                         fieldMapName);

// ------------------------------------------------------------------ GUI ---

// Zero tables with some words set, then the editor opened.
struct Opened : OpenedEditor {
  explicit Opened(Words words = {}, uint16_t icType = kICN2065)
      : OpenedEditor(icType, kClass, words) {}
};

// A language in which every text of one context reads "[<context>] text".
class MarkingLanguage : public QTranslator {
 public:
  explicit MarkingLanguage(const char* context) : context(context) {
    QCoreApplication::installTranslator(this);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  ~MarkingLanguage() override {
    QCoreApplication::removeTranslator(this);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  bool isEmpty() const override { return false; }
  QString translate(const char* ctx, const char* source, const char*, int) const override {
    if (qstrcmp(ctx, context) != 0) return QString();
    return QStringLiteral("[%1] %2").arg(QLatin1String(ctx), QString::fromUtf8(source));
  }

 private:
  const char* context;
};

TEST(ICN2065Editor, TitleNamesTheBoardsChip) {
  const struct {
    uint16_t icType;
    const char* title;
  } cases[] = {{kICN2065, "Register Config ICN2065"},
               {kFM6565, "Register Config FM6565"},
               {kFM6373, "Register Config FM6373"}};
  for (const auto& c : cases) {
    Opened opened({}, c.icType);
    ASSERT_NE(opened.editor, nullptr);
    EXPECT_EQ(opened.editor->titleBar()->title(), QLatin1String(c.title)) << c.icType;
    EXPECT_STREQ(opened.editor->metaObject()->className(), kClass);
  }
}

// The form's facts: size, names, 47 register rows of three edits, the
// header blank as wide as the labels, and the opening state.
TEST(ICN2065Editor, FormHasElevenRowsAndFortySevenRegisterRows) {
  Opened opened;
  ASSERT_NE(opened.editor, nullptr);
  EXPECT_EQ(opened.editor->windowTitle(), QLatin1String("WinRegister_ICN2065"));
  EXPECT_EQ(opened.harness.page(), 0);
  // The advanced page, built at the first switch to it.
  opened.harness.switchPage();
  QWidget* registers = opened.harness.find("registerPage");
  ASSERT_NE(registers, nullptr);
  EXPECT_NE(registers->findChild<QLineEdit*>(QStringLiteral("txtRegister_46_Blue")), nullptr);
  EXPECT_EQ(registers->findChild<QLineEdit*>(QStringLiteral("txtRegister_47_Red")), nullptr);
  EXPECT_EQ(registers->findChildren<QLineEdit*>().size(), 141);
  EXPECT_EQ(opened.label("registerLabel46"), QString::fromUtf8("Reg 47 \xEF\xBC\x9A"));
  QWidget* blank = opened.harness.find("commonHeaderBlank");
  ASSERT_NE(blank, nullptr);
  EXPECT_GE(blank->minimumWidth(), 180);
  EXPECT_GE(blank->maximumWidth(), 180);

  const char* rows[] = {"commonItem_CleanLevel",  "commonItem_CleanTime",  "commonItem_ScanOffset",
                        "commonItem_ScanTime",    "commonItem_GrayOffset", "commonItem_PWM1",
                        "commonItem_PWM2",        "commonItem_SlowOpen",   "commonItem_Voltage",
                        "commonItem_Homogeneity", "commonItem_DisplayMode"};
  const char* labels[] = {
      "Ghost Elimination Level", "Ghost Elimination Time", "First Scan Dark Offset",
      "First Scan Offset Time",  "Low Grayscale Offset",   "Coupling Optimization 1",
      "Coupling Optimization 2", "Slow Opening",           "Voltage Inflection",
      "Low Grayscale Smoothing", "Energy Saving Mode"};
  QWidget* items = opened.harness.find("commonItems");
  for (int n = 0; n < 11; ++n) {
    QWidget* row = opened.harness.find(rows[n]);
    ASSERT_NE(row, nullptr) << rows[n];
    EXPECT_EQ(row->parentWidget(), items) << rows[n];
    const QString label = QStringLiteral("labelCommon%1").arg(n);
    EXPECT_EQ(opened.harness.find<QLabel>(label)->text(),
              QString::fromUtf8(labels[n]) + QString::fromUtf8(" \xEF\xBC\x9A"));
    EXPECT_EQ(opened.harness.find(label)->parentWidget(), row);
  }
  // The single widgets of rows 9 and 10 and the blanks beside them, the
  // check boxes beside their spin boxes.
  const struct {
    const char* widget;
    const char* cell;
  } placed[] = {{"cbbHomogeneity", "homogeneity_Red"},
                {"cbPwmEnable", "homogeneity_Green"},
                {"homogeneityBlank", "homogeneity_Blue"},
                {"cbbDisplayMode", "displayMode_Red"},
                {"displayModeBlank_Green", "displayMode_Green"},
                {"displayModeBlank_Blue", "displayMode_Blue"},
                {"cbRedScanOffset", "scanOffset_Red"},
                {"cbBluePWM2", "pwm2_Blue"}};
  for (const auto& p : placed) {
    QWidget* widget = opened.harness.find(p.widget);
    ASSERT_NE(widget, nullptr) << p.widget;
    EXPECT_EQ(widget->parentWidget(), opened.harness.find(p.cell)) << p.widget;
  }
  EXPECT_EQ(opened.harness.find("homogeneityBlank")->maximumWidth(), 90);
  EXPECT_EQ(opened.check("cbGreenScanOffset")->text(), QLatin1String("Fine-Tuning"));
  EXPECT_EQ(opened.check("cbBluePWM2")->text(), QLatin1String("Enabled"));
  EXPECT_EQ(opened.check("cbPwmEnable")->text(), QLatin1String("Coupling Enhance"));
  for (const char* name : {"sbPWM1_Red", "sbPWM1_Green", "sbPWM1_Blue"})
    EXPECT_EQ(opened.spin(name)->maximum(), 255) << name;
  EXPECT_EQ(opened.spin("sbGrayOffset_Green")->maximum(), 15);
  EXPECT_EQ(opened.spin("sbScanOffset_Blue")->maximum(), 31);
}

// The cells' margins and the spacers around their widgets, alike in the
// three colours of the rows with check boxes, no row with margins of its
// own, and the check boxes narrower than their texts.
TEST(ICN2065Editor, CellsHaveTheirMarginsAndSpacers) {
  Opened opened;
  ASSERT_NE(opened.editor, nullptr);
  const struct {
    const char* cell;
    QMargins margins;
    // Size hint width and horizontal policy of the first and last spacer.
    int leadWidth;
    QSizePolicy::Policy leadPolicy;
    int closeWidth;
    QSizePolicy::Policy closePolicy;
  } cells[] = {
      {"cleanLevel_Red", {0, 0, 59, 0}, 11, QSizePolicy::Expanding, 12, QSizePolicy::Expanding},
      {"pwm1_Blue", {0, 0, 59, 0}, 11, QSizePolicy::Expanding, 12, QSizePolicy::Expanding},
      {"scanOffset_Red", {0, 0, 0, 0}, 14, QSizePolicy::Fixed, 11, QSizePolicy::Expanding},
      {"scanOffset_Green", {0, 0, 0, 0}, 14, QSizePolicy::Fixed, 11, QSizePolicy::Expanding},
      {"scanOffset_Blue", {0, 0, 0, 0}, 14, QSizePolicy::Fixed, 11, QSizePolicy::Expanding},
      {"pwm2_Green", {0, 0, 0, 0}, 10, QSizePolicy::Expanding, 11, QSizePolicy::Expanding},
      {"voltage_Red", {0, 0, 59, 0}, 7, QSizePolicy::Expanding, 7, QSizePolicy::Expanding},
      {"homogeneity_Green", {0, 0, 30, 0}, 14, QSizePolicy::Fixed, 7, QSizePolicy::Expanding},
      {"homogeneity_Blue", {0, 0, 59, 0}, 14, QSizePolicy::Fixed, 7, QSizePolicy::Expanding},
      {"displayMode_Blue", {0, 0, 59, 0}, 7, QSizePolicy::Expanding, 7, QSizePolicy::Expanding},
  };
  for (const auto& c : cells) {
    QWidget* cell = opened.harness.find(c.cell);
    ASSERT_NE(cell, nullptr) << c.cell;
    auto* layout = qobject_cast<QHBoxLayout*>(cell->layout());
    ASSERT_NE(layout, nullptr) << c.cell;
    EXPECT_EQ(layout->contentsMargins(), c.margins) << c.cell;
    EXPECT_EQ(layout->spacing(), 5) << c.cell;
    QSpacerItem* lead = layout->itemAt(0)->spacerItem();
    QSpacerItem* close = layout->itemAt(layout->count() - 1)->spacerItem();
    ASSERT_TRUE(lead && close) << c.cell;
    EXPECT_EQ(lead->sizeHint().width(), c.leadWidth) << c.cell;
    EXPECT_EQ(lead->sizePolicy().horizontalPolicy(), c.leadPolicy) << c.cell;
    EXPECT_EQ(close->sizeHint().width(), c.closeWidth) << c.cell;
    EXPECT_EQ(close->sizePolicy().horizontalPolicy(), c.closePolicy) << c.cell;
  }
  for (const char* row : {"commonItem_PWM1", "commonItem_PWM2"})
    EXPECT_EQ(opened.harness.find(row)->layout()->contentsMargins(), QMargins()) << row;
  for (const auto& [box, width] :
       {std::pair{"cbGreenScanOffset", 60}, std::pair{"cbRedPWM2", 55}}) {
    // The form's width, or the text's where that is wider, and never less
    // than the text.
    EXPECT_GE(opened.harness.find(box)->maximumWidth(), width) << box;
    EXPECT_LE(opened.harness.find(box)->minimumWidth(), opened.harness.find(box)->maximumWidth())
        << box;
  }
  EXPECT_EQ(opened.spin("sbScanOffset_Red")->size(), QSize(90, 30));
}

// Default asks "Question"; No changes nothing, Yes sets the defaults and
// leaves the smoothing index where it was.
TEST(ICN2065Editor, DefaultIsAskedAsAQuestionAndKeepsTheSmoothing) {
  Opened opened({{R, 16, 0x80}, {R, 13, 0x07}});
  ASSERT_NE(opened.editor, nullptr);
  EXPECT_EQ(opened.combo("cbbHomogeneity")->currentIndex(), 2);
  opened.harness.defaults(false);
  ASSERT_EQ(opened.harness.messages.shown.size(), 1u);
  EXPECT_EQ(opened.harness.messages.shown[0].title, QLatin1String("Question"));
  EXPECT_EQ(opened.harness.messages.shown[0].text,
            QLatin1String("Are you sure you want to restore to the default valuse?"));
  EXPECT_EQ(opened.spin("sbCleanTime_Red")->value(), 7);
  opened.check("cbPwmEnable")->setChecked(true);
  opened.harness.defaults(true);
  EXPECT_EQ(opened.spin("sbCleanTime_Red")->value(), 1);
  EXPECT_EQ(opened.combo("cbbHomogeneity")->currentIndex(), 2);
  EXPECT_FALSE(opened.check("cbPwmEnable")->isChecked());
  EXPECT_EQ(opened.combo("cbbVoltage_Blue")->currentText(), QLatin1String("0.32"));
  EXPECT_EQ(opened.combo("cbbDisplayMode")->currentText(), QLatin1String("Effect First"));
  for (const char* name : {"gainValue_Red", "gainValue_Green", "gainValue_Blue"})
    EXPECT_EQ(opened.label(name), QLatin1String("126.3")) << name;
}

// The label tells the decoded code even where the slider is held to its
// range (code 0x80: 1.5 beside 200), and codes nobody moved survive a trip
// to the advanced page and an Apply, each with its high byte.
TEST(ICN2065Editor, UntouchedGainsKeepTheirCodesAndTellThem) {
  Opened opened({{R, 28, 0x1280}, {G, 28, 0x00FF}, {B, 28, 0x0064}});
  ASSERT_NE(opened.editor, nullptr);
  EXPECT_EQ(opened.harness.value("gainSlider_Red"), std::optional<double>(200));
  EXPECT_EQ(opened.label("gainValue_Red"), QLatin1String("1.5"));
  EXPECT_EQ(opened.harness.value("gainSlider_Green"), std::optional<double>(1996));
  EXPECT_EQ(opened.label("gainValue_Green"), QLatin1String("199.6"));
  // 100 x 0.525 = 52.5 %.
  EXPECT_EQ(opened.label("gainValue_Blue"), QLatin1String("52.5"));
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.editText(28, "Red"), QLatin1String("0x1280"));
  EXPECT_EQ(opened.harness.editText(28, "Green"), QLatin1String("0x00FF"));
  EXPECT_EQ(opened.harness.editText(28, "Blue"), QLatin1String("0x0064"));
  opened.harness.switchPage();
  EXPECT_EQ(opened.label("gainValue_Red"), QLatin1String("1.5"));
  opened.harness.apply();
  EXPECT_EQ(opened.harness.record(R, 28), 0x1280u);
  EXPECT_EQ(opened.harness.record(G, 28), 0x00FFu);
  EXPECT_EQ(opened.harness.record(B, 28), 0x0064u);
}

// Red word 24 bits 4-5 set and word 25 0xE5 (bits 5-7 set, bits 0-4 5):
// scanOffset 31, scanOffsetFine 5, one spin box showing either.
TEST(ICN2065ScanOffset, TheSpinBoxShowsTheOffsetOrItsFineTuning) {
  Opened opened({{R, 24, 0x30}, {R, 25, 0xE5}});
  ASSERT_NE(opened.editor, nullptr);
  QSpinBox* spin = opened.spin("sbScanOffset_Red");
  QCheckBox* fine = opened.check("cbRedScanOffset");
  EXPECT_FALSE(fine->isChecked());
  EXPECT_EQ(spin->value(), 31);
  fine->setChecked(true);
  EXPECT_EQ(spin->value(), 5);
  // Fine-Tuning on at 7: bits 0-4 of word 25 take 7, the offset stays 31.
  spin->setValue(7);
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.working(R, 24), 0x30u);
  EXPECT_EQ(opened.harness.working(R, 25), 0xE7u);
  // Green and blue, all zero, keep their words.
  EXPECT_EQ(opened.harness.working(G, 25), 0u);
  EXPECT_EQ(opened.harness.working(B, 24), 0u);
}

// Each box toggles only its own colour, and toggling back and forth loses
// neither value; storing writes both.
TEST(ICN2065ScanOffset, TogglingBackAndForthLosesNoEdit) {
  Opened opened({{G, 24, 0xFF00}, {G, 25, 0x1200}});
  ASSERT_NE(opened.editor, nullptr);
  QSpinBox* spin = opened.spin("sbScanOffset_Green");
  QCheckBox* fine = opened.check("cbGreenScanOffset");
  fine->setChecked(true);
  spin->setValue(9);
  fine->setChecked(false);
  EXPECT_EQ(spin->value(), 0);
  spin->setValue(3);
  fine->setChecked(true);
  EXPECT_EQ(spin->value(), 9);
  fine->setChecked(false);
  EXPECT_EQ(spin->value(), 3);
  EXPECT_EQ(opened.spin("sbScanOffset_Red")->value(), 0);
  EXPECT_EQ(opened.spin("sbScanOffset_Blue")->value(), 0);
  // Offset 3 (00 011): word 24 bits 4-5 0, word 25 bits 5-7 011 beside the
  // fine 9; the high bytes stay.
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.working(G, 24), 0xFF00u);
  EXPECT_EQ(opened.harness.working(G, 25), 0x1269u);
}

// A load clears the boxes first and then shows the words: leaving with
// Fine-Tuning on and giving word 25 a new fine value on the advanced page
// comes back with the box clear and the new value behind it.
TEST(ICN2065ScanOffset, ALoadClearsTheBoxesAndShowsTheWords) {
  Opened opened({{B, 24, 0x20}, {B, 25, 0x44}});
  ASSERT_NE(opened.editor, nullptr);
  QSpinBox* spin = opened.spin("sbScanOffset_Blue");
  QCheckBox* fine = opened.check("cbBlueScanOffset");
  // Bits 4-5 of word 24 2, bits 5-7 of word 25 2: 18; fine 4.
  EXPECT_EQ(spin->value(), 18);
  fine->setChecked(true);
  EXPECT_EQ(spin->value(), 4);
  spin->setValue(11);
  opened.reloadWith(B, 25, QStringLiteral("0x0043"));
  EXPECT_FALSE(fine->isChecked());
  EXPECT_EQ(spin->value(), 18);
  fine->setChecked(true);
  EXPECT_EQ(spin->value(), 3);
}

// Default clears the boxes, then sets offsets 8, 10, 16 with fine values
// 0, 16, 0, whatever was set before.
TEST(ICN2065ScanOffset, DefaultSetsBothValuesOfEveryColour) {
  Opened opened({{G, 25, 0x1F}});
  ASSERT_NE(opened.editor, nullptr);
  opened.check("cbGreenScanOffset")->setChecked(true);
  opened.spin("sbScanOffset_Green")->setValue(30);
  opened.harness.defaults(true);
  const char* spins[3] = {"sbScanOffset_Red", "sbScanOffset_Green", "sbScanOffset_Blue"};
  const char* boxes[3] = {"cbRedScanOffset", "cbGreenScanOffset", "cbBlueScanOffset"};
  const int offsets[3] = {8, 10, 16};
  const int fines[3] = {0, 16, 0};
  for (int c = 0; c < 3; ++c) {
    EXPECT_FALSE(opened.check(boxes[c])->isChecked()) << c;
    EXPECT_EQ(opened.spin(spins[c])->value(), offsets[c]) << c;
    opened.check(boxes[c])->setChecked(true);
    EXPECT_EQ(opened.spin(spins[c])->value(), fines[c]) << c;
  }
}

// Row 9 is read from red and written into all three; row 10 is red word 19
// alone, bits 2 and 4 together: a lone bit shows "Effect First" and is
// cleared by a store, both show "Low Power First" and stay.
TEST(ICN2065Editor, SharedRowsComeFromRedAndTheEnergyRowIsRedsAlone) {
  const struct {
    uint32_t red19;
    int index;
    uint32_t stored;
  } cases[] = {{0x0004, 0, 0x0000},
               {0x0010, 0, 0x0000},
               {0x0014, 1, 0x0014},
               {0xFFEB, 0, 0xFFEB},
               {0x80003FFF, 1, 0x3FFF}};
  for (const auto& c : cases) {
    Opened opened({{R, 19, c.red19},
                   {G, 19, 0x80000014u},
                   {B, 19, 0x0004},
                   {G, 16, 0x00C0},
                   {B, 32, 0x0040}});
    ASSERT_NE(opened.editor, nullptr);
    QComboBox* mode = opened.combo("cbbDisplayMode");
    EXPECT_EQ(mode->currentIndex(), c.index) << c.red19;
    EXPECT_EQ(mode->toolTip(), mode->currentText()) << c.red19;
    EXPECT_EQ(opened.combo("cbbHomogeneity")->currentIndex(), 0);
    EXPECT_FALSE(opened.check("cbPwmEnable")->isChecked());
    opened.harness.switchPage();
    EXPECT_EQ(opened.harness.working(R, 19), c.stored) << c.red19;
    EXPECT_EQ(opened.harness.working(G, 19), 0x80000014u);
    EXPECT_EQ(opened.harness.working(B, 19), 0x0004u);
    EXPECT_EQ(opened.harness.working(G, 16), 0u);
    EXPECT_EQ(opened.harness.working(B, 32), 0u);
  }
}

// The energy-saving items are translated once when the editor is built,
// each with its text as tool tip; the box's tool tip follows its text. The
// six check boxes carry the text they had when the editor was built as
// tool tip, also after the language changes their texts.
TEST(ICN2065Editor, ToolTipsKeepTheLanguageTheEditorWasBuiltIn) {
  std::optional<Opened> opened;
  {
    MarkingLanguage language("WinRegister_ICN2065");
    opened.emplace();
  }
  ASSERT_NE(opened->editor, nullptr);
  const QString mark = QStringLiteral("[WinRegister_ICN2065] ");
  QComboBox* mode = opened->combo("cbbDisplayMode");
  ASSERT_EQ(mode->count(), 2);
  EXPECT_EQ(mode->itemText(0), mark + QLatin1String("Effect First"));
  EXPECT_EQ(mode->itemText(1), mark + QLatin1String("Low Power First"));
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(mode->itemData(i, Qt::ToolTipRole).toString(), mode->itemText(i));
  EXPECT_EQ(mode->toolTip(), mark + QLatin1String("Effect First"));
  mode->setCurrentIndex(1);
  EXPECT_EQ(mode->toolTip(), mark + QLatin1String("Low Power First"));
  // A later load that leaves the index where it was still renews it.
  mode->setToolTip(QString());
  opened->reloadWith(R, 19, QStringLiteral("0x0014"));
  EXPECT_EQ(mode->currentIndex(), 1);
  EXPECT_EQ(mode->toolTip(), mark + QLatin1String("Low Power First"));

  const char* boxes[] = {"cbRedScanOffset", "cbGreenScanOffset", "cbBlueScanOffset",
                         "cbRedPWM2",       "cbGreenPWM2",       "cbBluePWM2"};
  for (const char* box : boxes)
    EXPECT_EQ(opened->check(box)->toolTip(), opened->check(box)->text()) << box;
  {
    MarkingLanguage language("WinRegister_ICN2065Class");
    EXPECT_EQ(opened->check("cbRedScanOffset")->text(),
              QLatin1String("[WinRegister_ICN2065Class] Fine-Tuning"));
    EXPECT_EQ(opened->check("cbBluePWM2")->text(),
              QLatin1String("[WinRegister_ICN2065Class] Enabled"));
    EXPECT_EQ(opened->check("cbRedScanOffset")->toolTip(), QLatin1String("Fine-Tuning"));
    EXPECT_EQ(opened->check("cbBluePWM2")->toolTip(), QLatin1String("Enabled"));
    EXPECT_EQ(mode->itemText(0), mark + QLatin1String("Effect First"));
  }
}

// Every 32-bit word crosses the advanced page unchanged: bit 31 and more
// than four digits included.
TEST(ICN2065Editor, WordsWithHighBitsSurviveTheAdvancedPage) {
  Opened opened({{R, 0, 0x80001234u}, {G, 46, 0x12345}, {B, 47, 0xFFFFFFFFu}});
  ASSERT_NE(opened.editor, nullptr);
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.editText(0, "Red"), QLatin1String("0x80001234"));
  EXPECT_EQ(opened.harness.editText(46, "Green"), QLatin1String("0x12345"));
  opened.harness.apply();
  EXPECT_EQ(opened.harness.record(R, 0), 0x80001234u);
  EXPECT_EQ(opened.harness.record(G, 46), 0x12345u);
  EXPECT_EQ(opened.harness.record(B, 47), 0xFFFFFFFFu);
}

// Send reports as the chip table says: 274 and 781 as sent, 784, which
// has no register block, with the no-data text; each commits first.
TEST(ICN2065Editor, SendForFM6373SaysNothingWasSent) {
  const struct {
    uint16_t icType;
    const char* text;
  } cases[] = {{kICN2065, "Parameters sent successfully!"},
               {kFM6565, "Parameters sent successfully!"},
               {kFM6373, "Nothing was sent: this driver chip has no register data to send."}};
  for (const auto& c : cases) {
    Opened opened({}, c.icType);
    ASSERT_NE(opened.editor, nullptr);
    opened.spin("sbCleanTime_Blue")->setValue(5);
    opened.harness.send();
    ASSERT_EQ(opened.harness.messages.shown.size(), 1u) << c.icType;
    EXPECT_EQ(opened.harness.messages.shown[0].title, QLatin1String("Tips"));
    EXPECT_EQ(opened.harness.messages.shown[0].text, QLatin1String(c.text)) << c.icType;
    EXPECT_EQ(opened.harness.record(B, 13), 5u) << c.icType;
  }
}

// ------------------------------------------------------- over the core ---

// Where a card keeps the two phases of the driver-register block.
constexpr uint32_t kDriverRegPhase0 = 0x1E03C0;
constexpr uint32_t kDriverRegPhase1 = 0x5E03C0;
// 24 frames of the block, each in a slot of 1024 bytes.
constexpr size_t kBlockBytes = 24 * 1024;

class ICN2065OverTheCore : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    display.setHandle(api.createDisplay());
    card = &device.AddReceivingCard(0, 0, 0);
  }
  std::vector<uint8_t> phase(uint32_t address) const {
    return card->psram.Read(address, kBlockBytes);
  }
  void clearPhases() {
    const std::vector<uint8_t> zeros(kBlockBytes, 0);
    card->psram.Write(kDriverRegPhase0, zeros);
    card->psram.Write(kDriverRegPhase1, zeros);
  }

  DisplayRef display;
  emu::ReceivingCard* card = nullptr;
};

// Send for FM6565 leaves on the card, at both phases, the block the core
// builds for the committed record; the record is as the core's own write
// of the same tables leaves it.
TEST_F(ICN2065OverTheCore, SendForFM6565ReachesTheCardsWithTheCoresBlock) {
  MessageRecorder messages;
  MainWindow window;
  ReceiverConfigService service(api, coreRevCardOps());
  service.boardParam()->icType = kFM6565;
  fillTables(*service.dispParam(), Tables::Patterned);
  RegisterEditorRegistry registry;
  addRegisterEditors(registry);
  std::unique_ptr<RegisterEditor> editor =
      registry.create(QLatin1String(kClass), &window, &service);
  ASSERT_NE(editor, nullptr);
  editor->findChild<QSpinBox*>(QStringLiteral("sbPWM1_Green"))->setValue(200);
  clearPhases();
  editor->findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
  ASSERT_EQ(messages.texts(), QStringList{"Parameters sent successfully!"});
  const std::vector<uint8_t> sent0 = phase(kDriverRegPhase0);
  const std::vector<uint8_t> sent1 = phase(kDriverRegPhase1);
  EXPECT_NE(sent0, std::vector<uint8_t>(kBlockBytes, 0));
  // Green word 12 0x3A46 with 200 in bits 0-7.
  auto* engine = qobject_cast<RegisterEditorEngine*>(editor.get());
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->workingTables().green[12], 0x3AC8u);

  StructDispParam reference = *service.dispParam();
  engine->workingTables().copyInto(reference);
  StructBoardParam board = *service.boardParam();
  clearPhases();
  ASSERT_EQ(api.writeDriverReg(&board, &reference), 0);
  EXPECT_EQ(phase(kDriverRegPhase0), sent0);
  EXPECT_EQ(phase(kDriverRegPhase1), sent1);
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n)
      EXPECT_EQ(colourTable(*service.dispParam(), c)[n], colourTable(reference, c)[n])
          << c << " " << n;
}

// FM6373 has no register block: Send commits, puts no frame on the wire
// and says so.
TEST_F(ICN2065OverTheCore, SendForFM6373PutsNoFrameOnTheWire) {
  MessageRecorder messages;
  MainWindow window;
  ReceiverConfigService service(api, coreRevCardOps());
  service.boardParam()->icType = kFM6373;
  RegisterEditorRegistry registry;
  addRegisterEditors(registry);
  std::unique_ptr<RegisterEditor> editor =
      registry.create(QLatin1String(kClass), &window, &service);
  ASSERT_NE(editor, nullptr);
  editor->findChild<QSpinBox*>(QStringLiteral("sbCleanTime_Red"))->setValue(9);
  device.ClearLog();
  editor->findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
  EXPECT_TRUE(device.log().empty());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QLatin1String("Tips"));
  EXPECT_EQ(messages.shown[0].text,
            QLatin1String("Nothing was sent: this driver chip has no register data to send."));
  EXPECT_EQ(service.dispParam()->tbl_DriverRegRed[13], 9);
}

}  // namespace
}  // namespace editor_test
