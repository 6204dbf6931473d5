// The CFD455C register editor: its rows of the field map, worked out by hand
// from the chip's register map, its defaults, the data-output boxes' shared
// list and tool tips, the register rows 4A and 4B, and the title that names
// the board's chip.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QStandardItemModel>

#include "app/widgets/DialogTitleBar.h"
#include "chips/cfd455c/CFD455CChips.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kCFD455C = 1701;

// Low halves of the patterned words 0-4: red 0x1111 0x1314 0x1517 0x171A 0x191D,
// green 0x2222 0x2425 0x2628 0x282B 0x2A2E, blue 0x3333 0x3536 0x3739
// 0x393C 0x3B3F. Every word 0-4 holds a field, so the store hands each
// back with its high half (16-31) zero; words 5-63 keep the pattern whole.
//
// Red: every field set to a value it did not load. Bits no row covers stay:
// word 0 bits 6-13 (0x1100), word 1 bits 1-3 and 9 (0x0204), word 2 bits 2,
// 6 and 15 (0x0004), w3.0, w3.2-9, w3.13-15 (0x0318), w4.0-1, w4.3,
// w4.10-15 (0x1809).
//   word 0: smooth 2 << 14 | 0x1100 | gain 50 (0x32)                 = 0x9132
//   word 1: offset 5 << 13 | enhance checked, bit 12 0 | coupling
//           offset 3 << 10 | enable 0 | mode Auto 1 << 7 | scope 2 << 5
//           | pre drive 0 | scan Mode 2 | 0x0204                      = 0xAEC5
//   word 2: Slowly 1 << 14 | Grade 4 3 << 12 | compensation 21 << 7
//           | wake up 1 << 5 | 0.4 V 1 << 3 | saving 0 | Short | 0x0004 = 0x7AAC
//   word 3: pre drive mode 0 | time 2 << 10 | scattering 0 | 0x0318    = 0x0B18
//   word 4: delay 1 2 << 8 | delay 0 12 << 4 | Falling Edge | 0x1809   = 0x1AC9
// Green: nothing set; every field shows its bits and stores them back, so
// only bits 16-31 go.
// Blue: a few fields of each kind.
//   word 0: gain 0 over 0x3333                                        = 0x3300
//   word 1: enhance checked clears bit 12, offset 7 sets bits 13-15   = 0xE536
//   word 2: compensation 31 sets bits 7-11, 0.5 V clears bits 3-4,
//           saving sets bit 1                                         = 0x3FA3
//   word 4: Falling Edge clears bit 2                                 = 0x3B3B
const FieldMapCase kEveryFieldOfRed = {
    .name = "EveryFieldOfRedSomeOfBlue",
    .className = "WinRegister_CFD455C",
    .icType = kCFD455C,
    .tables = Tables::Patterned,
    .sets =
        {{"cbbLowAshSmooth_Red", 2},     {"sbLowAshOffset_Red", 21}, {"cbbLowAshScatter_Red", 0},
         {"cbCleanEnable_Red", 1},       {"cbbCleanOffset_Red", 5},  {"cbbCleanTime_Red", 0},
         {"cbPerDriveEnable_Red", 0},    {"cbbPerDriveTime_Red", 2}, {"cbbPerDriveMode_Red", 0},
         {"cbCouplingEnable_Red", 0},    {"cbbCouplingMode_Red", 1}, {"cbbCouplingOffset_Red", 3},
         {"cbbCouplingOffset_1_Red", 2}, {"cbbWeakUp_Red", 1},       {"cbbDataOutput_Red", 0},
         {"cbbScanMode_Red", 1},         {"cbbOpenSpeed_Red", 1},    {"cbbCurrentLevel_Red", 3},
         {"cbbVoltage_Red", 1},          {"sbDelay_0_Red", 12},      {"sbDelay_1_Red", 2},
         {"cbSaveEnergy_Red", 0},        {"gainSlider_Red", 50},     {"cbCleanEnable_Blue", 1},
         {"sbLowAshOffset_Blue", 31},    {"cbbDataOutput_Blue", 0},  {"cbbVoltage_Blue", 0},
         {"gainSlider_Blue", 0},         {"cbSaveEnergy_Blue", 1},   {"cbbCleanOffset_Blue", 7}},
    .words = {{0, 0, 0x9132},
              {0, 1, 0xAEC5},
              {0, 2, 0x7AAC},
              {0, 3, 0x0B18},
              {0, 4, 0x1AC9},
              {1, 0, 0x2222},
              {1, 1, 0x2425},
              {1, 2, 0x2628},
              {1, 3, 0x282B},
              {1, 4, 0x2A2E},
              {2, 0, 0x3300},
              {2, 1, 0xE536},
              {2, 2, 0x3FA3},
              {2, 3, 0x393C},
              {2, 4, 0x3B3B}},
};

// Default over zero tables: every row at index or value 0 but Pre Drive
// Mode 1 (word 3 bit 12), Coupling Optimization Mode Auto (word 1 bit 7) and
// Dynamic Energy-Saving on (word 2 bit 1); the enhance box unchecked stores
// word 1 bit 12 as 1; the gain 63 fills word 0 bits 0-5.
const FieldMapCase kDefaults = {
    .name = "DefaultsOverZeroTables",
    .className = "WinRegister_CFD455C",
    .icType = kCFD455C,
    .tables = Tables::Zero,
    .sets = {},
    .words = {{0, 0, 0x003F},
              {0, 1, 0x1080},
              {0, 2, 0x0002},
              {0, 3, 0x1000},
              {1, 0, 0x003F},
              {1, 1, 0x1080},
              {1, 2, 0x0002},
              {1, 3, 0x1000},
              {2, 0, 0x003F},
              {2, 1, 0x1080},
              {2, 2, 0x0002},
              {2, 3, 0x1000}},
    .pressDefault = true,
};

INSTANTIATE_TEST_SUITE_P(CFD455C, EditorFieldMap, ::testing::Values(kEveryFieldOfRed, kDefaults),
                         fieldMapName);

// Sets word n of all three colours in the record before the editor opens.
QString toolTip(const EditorHarness& h, const char* name) {
  auto* box = h.find<QComboBox>(name);
  return box ? box->toolTip() : QStringLiteral("<none>");
}

TEST(CFD455CEditor, LoadsTheRegisterExamplesOfTheChip) {
  struct Shown {
    const char* widget;
    double value;
  };
  struct Case {
    int word;
    uint32_t value;
    std::vector<Shown> shown;
  };
  const Case cases[] = {
      {1,
       0xB4A1,
       {{"cbbScanMode_Red", 1},
        {"cbPerDriveEnable_Red", 0},
        {"cbbCouplingOffset_1_Red", 1},
        {"cbbCouplingMode_Red", 1},
        {"cbCouplingEnable_Red", 0},
        {"cbbCouplingOffset_Red", 1},
        {"cbCleanEnable_Red", 0},
        {"cbbCleanOffset_Red", 5}}},
      {1, 0x0000, {{"cbCleanEnable_Red", 1}}},
      {2,
       0x7022,
       {{"cbbCleanTime_Red", 0},
        {"cbSaveEnergy_Red", 1},
        {"cbbVoltage_Red", 0},
        {"cbbWeakUp_Red", 1},
        {"sbLowAshOffset_Red", 0},
        {"cbbCurrentLevel_Red", 3},
        {"cbbOpenSpeed_Red", 1}}},
      {4, 0x0326, {{"cbbDataOutput_Red", 1}, {"sbDelay_0_Red", 2}, {"sbDelay_1_Red", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "word " << c.word << " = 0x" << std::hex << c.value);
    EditorHarness h(kCFD455C, Tables::Zero);
    setWord(h, c.word, c.value, 0, 0);
    ASSERT_NE(h.open("WinRegister_CFD455C"), nullptr);
    for (const Shown& s : c.shown)
      EXPECT_EQ(h.value(s.widget), std::optional<double>(s.value)) << s.widget;
    // Stored without an edit, the word comes back as it was, bit 1 of word 4
    // (no row's) included.
    h.switchPage();
    EXPECT_EQ(h.working(0, c.word), c.value);
  }
}

TEST(CFD455CEditor, UncheckedEnhanceStoresItsBitAsOne) {
  EditorHarness h(kCFD455C, Tables::Zero);
  ASSERT_NE(h.open("WinRegister_CFD455C"), nullptr);
  for (const char* box : {"cbCleanEnable_Red", "cbCleanEnable_Green", "cbCleanEnable_Blue"})
    EXPECT_EQ(h.value(box), std::optional<double>(1)) << box;
  h.set("cbCleanEnable_Red", 0);
  h.switchPage();
  EXPECT_EQ(h.working(0, 1), 0x1000u);
  EXPECT_EQ(h.working(1, 1), 0x0000u);
  EXPECT_EQ(h.working(2, 1), 0x0000u);
}

TEST(CFD455CEditor, DataOutputBoxesShareOneListAndShowTheirOwnTextAsToolTip) {
  EditorHarness h(kCFD455C);
  // Word 4 bit 2: set in red only.
  setWord(h, 4, 0x0004, 0x0000, 0xFFFB);
  ASSERT_NE(h.open("WinRegister_CFD455C"), nullptr);

  // From the first load on, before any slot could run.
  EXPECT_EQ(toolTip(h, "cbbDataOutput_Red"), QStringLiteral("Rising Edge"));
  EXPECT_EQ(toolTip(h, "cbbDataOutput_Green"), QStringLiteral("Falling Edge"));
  EXPECT_EQ(toolTip(h, "cbbDataOutput_Blue"), QStringLiteral("Falling Edge"));

  auto* red = h.find<QComboBox>("cbbDataOutput_Red");
  auto* green = h.find<QComboBox>("cbbDataOutput_Green");
  auto* blue = h.find<QComboBox>("cbbDataOutput_Blue");
  ASSERT_TRUE(red && green && blue);
  QAbstractItemModel* model = red->model();
  EXPECT_EQ(green->model(), model);
  EXPECT_EQ(blue->model(), model);
  ASSERT_EQ(model->rowCount(), 2);
  for (int row = 0; row < 2; ++row)
    EXPECT_EQ(model->index(row, 0).data(Qt::ToolTipRole), model->index(row, 0).data())
        << "item " << row;

  // Picking an item updates that box's tool tip straight away; the other
  // boxes' tips and all words wait for a store.
  const uint32_t before[3] = {h.working(0, 4), h.working(1, 4), h.working(2, 4)};
  green->setCurrentIndex(1);
  EXPECT_EQ(toolTip(h, "cbbDataOutput_Green"), QStringLiteral("Rising Edge"));
  EXPECT_EQ(toolTip(h, "cbbDataOutput_Red"), QStringLiteral("Rising Edge"));
  EXPECT_EQ(toolTip(h, "cbbDataOutput_Blue"), QStringLiteral("Falling Edge"));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(h.working(c, 4), before[c]) << "colour " << c;

  // The list belongs to the dialog, not to one of the boxes: it is still
  // there, with both items, while each box goes.
  QPointer<QAbstractItemModel> list(model);
  std::vector<int> itemsAtDestruction;
  for (QComboBox* box : {red, green, blue})
    QObject::connect(box, &QObject::destroyed,
                     [&] { itemsAtDestruction.push_back(list ? list->rowCount() : -1); });
  h.editor.reset();
  EXPECT_EQ(itemsAtDestruction, (std::vector<int>{2, 2, 2}));
}

TEST(CFD455CEditor, AdvancedPageHoldsRegistersOneToFourB) {
  EditorHarness h(kCFD455C);
  ASSERT_NE(h.open("WinRegister_CFD455C"), nullptr);
  // The advanced page, built at the first switch to it.
  h.switchPage();
  const char* labels[] = {"Reg 1 ：", "Reg 2 ：", "Reg 3 ：", "Reg 4A ：", "Reg 4B ："};
  for (int i = 0; i < 5; ++i) {
    auto* label = h.find<QLabel>(QStringLiteral("registerLabel%1").arg(i));
    ASSERT_NE(label, nullptr) << i;
    EXPECT_EQ(label->text(), QString::fromUtf8(labels[i])) << i;
  }
  EXPECT_EQ(h.find("register_5"), nullptr);

  // Word 4 is the row "Reg 4B ："; word 5 never shows.
  h.switchPage();
  EXPECT_EQ(h.editText(4, "Red"), QStringLiteral("0x191D"));
  EXPECT_EQ(h.editText(3, "Green"), QStringLiteral("0x282B"));
}

TEST(CFD455CEditor, FormFactsOfTheChip) {
  EditorHarness h(kCFD455C);
  ASSERT_NE(h.open("WinRegister_CFD455C"), nullptr);
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_CFD455C"));
  // Twenty-two rows, labels 235 wide; the form leaves their height free and
  // the style sheet holds it at 30.
  EXPECT_NE(h.find("commonItem_21"), nullptr);
  EXPECT_EQ(h.find("commonItem_22"), nullptr);
  auto* label = h.find<QLabel>("labelCommon21");
  ASSERT_NE(label, nullptr);
  EXPECT_GE(label->minimumWidth(), 235);
  EXPECT_GE(label->maximumWidth(), 235);
  EXPECT_EQ(label->maximumHeight(), 30);
  EXPECT_EQ(label->text(), QString::fromUtf8("Dynamic Energy-Saving ："));
  EXPECT_EQ(h.find("groupCommon")->layout()->contentsMargins(), QMargins(15, 0, 15, 1));
  // The advanced page, built at the first switch to it.
  h.switchPage();
  QLayout* registers = h.find("groupRegister")->layout();
  EXPECT_EQ(registers->contentsMargins(), QMargins(11, 11, 11, 11));
  EXPECT_EQ(registers->spacing(), 6);
  // The names as the chip's form spells them.
  EXPECT_NE(h.find<QComboBox>("cbbCouplingOffset_1_Green"), nullptr);
  EXPECT_NE(h.find<QComboBox>("cbbWeakUp_Blue"), nullptr);
  EXPECT_NE(h.find<QCheckBox>("cbPerDriveEnable_Red"), nullptr);
  // A check box stands centred in its cell, between two expanding spacers.
  QLayout* cell = h.find("commonItem_3_Red")->layout();
  ASSERT_EQ(cell->count(), 3);
  EXPECT_EQ(cell->spacing(), 0);
  EXPECT_EQ(cell->itemAt(1)->widget(), h.find("cbCleanEnable_Red"));
  EXPECT_TRUE(cell->itemAt(0)->expandingDirections() & Qt::Horizontal);
  EXPECT_TRUE(cell->itemAt(2)->expandingDirections() & Qt::Horizontal);
}

TEST(CFD455CEditor, TitleNamesTheBoardsChip) {
  struct Case {
    uint16_t icType;
    const char* title;
  };
  // 4321 is no chip's code: nothing follows the blank.
  const Case cases[] = {{kCFD455C, "Register Config CFD455C"}, {4321, "Register Config "}};
  for (const Case& c : cases) {
    EditorHarness h(c.icType);
    ASSERT_NE(h.open("WinRegister_CFD455C"), nullptr);
    auto* bar = h.find<DialogTitleBar>("winTitleBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->title(), QLatin1String(c.title)) << c.icType;
  }
}

// The field map compares indices only; what a technician reads is the item
// at that index, in the language the editor was built in where the chip
// translates it. Every combo of a row carries the row's list, in the chip's
// order, in each colour.
// Every spin box and slider holds the range of its field as the chip's
// register map gives it (a double spin box also its decimals and step), so
// no value a technician can set spills out of its bits or falls short of
// them. A widget for all colours has no colour suffix.
TEST(CFD455CEditor, SpinBoxesAndSlidersHoldTheirFieldsRanges) {
  const struct {
    const char* name;
    bool perColour;
    double minimum;
    double maximum;
  } ranges[] = {
      {"sbLowAshOffset", true, 0, 31},
      {"sbDelay_0", true, 0, 15},
      {"sbDelay_1", true, 0, 3},
      {"gainSlider", true, 0, 63},
  };
  EditorHarness h(kCFD455C, Tables::Zero);
  ASSERT_NE(h.open("WinRegister_CFD455C"), nullptr);
  for (const auto& r : ranges)
    for (const char* colour : {"_Red", "_Green", "_Blue"}) {
      const QString name =
          QLatin1String(r.name) + (r.perColour ? QLatin1String(colour) : QLatin1String());
      QWidget* w = h.find(name);
      ASSERT_NE(w, nullptr) << qPrintable(name);
      EXPECT_EQ(w->property("minimum").toDouble(), r.minimum) << qPrintable(name);
      EXPECT_EQ(w->property("maximum").toDouble(), r.maximum) << qPrintable(name);
      if (!r.perColour) break;
    }
}

TEST(CFD455CEditor, CombosListTheirItemsInTheChipsOrder) {
  const QString mark = QStringLiteral("[WinRegister_CFD455C] ");
  const QStringList two = {"0", "1"};
  const QStringList four = {"0", "1", "2", "3"};
  const struct {
    const char* stem;
    QStringList items;
  } rows[] = {
      {"cbbLowAshSmooth", four},
      {"cbbLowAshScatter", two},
      {"cbbCleanOffset", {"0", "1", "2", "3", "4", "5", "6", "7"}},
      {"cbbCleanTime", {mark + "Short", mark + "Long"}},
      {"cbbPerDriveTime", four},
      {"cbbPerDriveMode", two},
      {"cbbCouplingMode", {mark + "Manual", mark + "Auto"}},
      {"cbbCouplingOffset", four},
      {"cbbCouplingOffset_1", four},
      {"cbbWeakUp", two},
      {"cbbDataOutput", {mark + "Falling Edge", mark + "Rising Edge"}},
      {"cbbScanMode", {mark + "Mode 1", mark + "Mode 2"}},
      {"cbbOpenSpeed", {mark + "Quickly", mark + "Slowly"}},
      {"cbbCurrentLevel", {mark + "Grade 1", mark + "Grade 2", mark + "Grade 3", mark + "Grade 4"}},
      {"cbbVoltage", {"0.5 V", "0.4 V", "0.3 V", "0.2 V"}},
  };
  EditorHarness h(kCFD455C, Tables::Zero);
  {
    // Built in a language that marks the class's texts: the translated lists
    // carry the mark and keep it once that language has gone; numbers and
    // voltages are never translated.
    MarkingLanguage language("WinRegister_CFD455C");
    ASSERT_NE(h.open("WinRegister_CFD455C"), nullptr);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  for (const auto& row : rows)
    for (const char* colour : {"_Red", "_Green", "_Blue"}) {
      const QString name = QLatin1String(row.stem) + QLatin1String(colour);
      auto* box = h.find<QComboBox>(name);
      ASSERT_NE(box, nullptr) << qPrintable(name);
      QStringList items;
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
      EXPECT_EQ(items.join(" | ").toStdString(), row.items.join(" | ").toStdString())
          << qPrintable(name);
    }
}

TEST(CFD455CEditor, GainTextCountsTheSixLowBits) {
  const std::pair<int, const char*> cases[] = {
      {0, "21.25"}, {1, "22.50"}, {33, "62.50"}, {63, "100.00"}, {64, "21.25"}};
  for (const auto& [value, text] : cases)
    EXPECT_EQ(WinRegister_CFD455C::gainText(value), QLatin1String(text)) << value;
}

}  // namespace
}  // namespace editor_test
