// The engine's combos of GCLK multiples: what it asks its codec and when.
// A probe codec over one register nibble stands in for a chip: the high
// DCLK band offers "1" and "2", the low band "3" and "4", and the mode box
// adds "9" in either; a decode is the nibble of red word 4 as text, an
// encode writes the nibble only for a text of the band it is given.
#include <gtest/gtest.h>

#include <memory>

#include "chips/engine/ChipPanelEngine.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/support/WidgetTestHelpers.h"

using namespace panel_desc;
using namespace panel_test;
using chip_kernels::BitRange;

namespace {

constexpr BitRange kNibble{3, 0};
// Index 0 ("31.7") is high, index 20 ("4.9") low.
constexpr int kHighIndex = 0;
constexpr int kLowIndex = 20;

class ProbeCodec : public chip_codecs::RatioCodec {
 public:
  QStringList initialItems() const override { return {QStringLiteral("before")}; }
  QStringList items(const chip_codecs::RatioContext& context) const override {
    ++built;
    lastHz = context.dclkHz;
    QStringList list = context.dclkHz >= 8000000
                           ? QStringList{QStringLiteral("1"), QStringLiteral("2")}
                           : QStringList{QStringLiteral("3"), QStringLiteral("4")};
    if (context.checked) list << QStringLiteral("9");
    return list;
  }
  QString decode(const chip_codecs::RatioContext& context) const override {
    return QString::number(chip_kernels::readField(context.red[4], kNibble));
  }
  std::vector<chip_codecs::FieldValue> encode(
      const QString& text, const chip_codecs::RatioContext& context) const override {
    lastHz = context.dclkHz;
    if (!items(context).contains(text)) return {};
    return {{4, kNibble, text.toInt()}};
  }

  mutable int built = 0;
  mutable int lastHz = 0;
};

// A binding reaches its codec through a function, so the probe is one.
ProbeCodec& probeCodec() {
  static ProbeCodec codec;
  return codec;
}

const chip_codecs::RatioCodec& ratioCodec() { return probeCodec(); }

constexpr const char* kLoadOrder[] = {"cbbDCLKRate", "cbbGCLKDivision", kRefreshStep};
constexpr const char* kRefreshOrder[] = {"cbbGCLKDivision", "cbbGCLKRate"};
constexpr const char* kSaveOrder[] = {"cbbDCLKRate", "cbbGCLKDivision"};

// The probe's rows and fields; each test gives the ratio field
// (cbbGCLKDivision) its binding.
constexpr Row kRows[] = {
    {.rowName = "r0", .fieldName = "cbbDCLKRate", .kind = WidgetKind::Combo},
    {.rowName = "r1", .fieldName = "cbbGCLKDivision", .kind = WidgetKind::Combo},
    {.rowName = "r2", .fieldName = "cbMode", .kind = WidgetKind::Check},
    {.rowName = "r3", .fieldName = "cbbGCLKRate", .kind = WidgetKind::Combo},
};

constexpr Field kFields[] = {
    {.name = "cbbDCLKRate",
     .items = {.kind = ItemsKind::DclkList},
     .slotGroup = "combos",
     .binding = {.coding = Coding::Plain, .scalar = Scalar::uDclk}},
    {.name = "cbbGCLKDivision", .slotGroup = "combos", .binding = {.coding = Coding::Ratio}},
    {.name = "cbMode"},
    {.name = "cbbGCLKRate", .readOut = ReadOut::GclkByRatio, .ratioField = "cbbGCLKDivision"},
};

Description describe(const List<Field>& fields) {
  Description d;
  d.formName = "RatioProbeClass";
  d.frame.left = {.name = "left"};
  d.frame.right = {.name = "right"};
  d.rows = listOf(kRows);
  d.fields = fields;
  d.loadOrder = listOf(kLoadOrder);
  d.refreshOrder = listOf(kRefreshOrder);
  d.saveOrder = listOf(kSaveOrder);
  return d;
}

class ProbePanel : public ChipPanelEngine {
 public:
  explicit ProbePanel(const Description& description) : ChipPanelEngine(description, nullptr) {}
};

class RatioCombo : public PanelTest {
 protected:
  RatioCombo() {
    codec.built = 0;
    codec.lastHz = 0;
  }

  std::unique_ptr<ProbePanel> make(RatioBinding ratio) {
    ratio.codec = &ratioCodec;
    std::copy(std::begin(kFields), std::end(kFields), std::begin(fields));
    fields[1].binding.ratio = ratio;
    description = describe(listOf(fields));
    return std::make_unique<ProbePanel>(description);
  }
  void storeNibble(int value) {
    for (int c = 0; c < 3; ++c)
      colourTable(disp(), c)[4] = chip_kernels::writeField(
          colourTable(disp(), c)[4], kNibble, value, chip_kernels::WriteForm::Masked16);
  }

  ProbeCodec& codec = probeCodec();
  Field fields[std::size(kFields)];
  Description description;
};

TEST_F(RatioCombo, ALoadBuildsTheBandsListAndSelectsTheDecodedItemOrTheMissItem) {
  struct Case {
    RatioOnLoad onLoad;
    int missIndex;
    int dclk;
    bool mode;
    int nibble;
    QStringList list;
    int selected;
  };
  const QStringList high{QStringLiteral("1"), QStringLiteral("2")};
  const QStringList low{QStringLiteral("3"), QStringLiteral("4")};
  const Case cases[] = {
      {RatioOnLoad::RebuildAndSelect, -1, kHighIndex, false, 2, high, 1},
      {RatioOnLoad::RebuildAndSelect, -1, kLowIndex, false, 3, low, 0},
      {RatioOnLoad::RebuildAndSelect, -1, kLowIndex, true, 9, low + QStringList{"9"}, 2},
      // A nibble the band does not offer: no item, or the miss item.
      {RatioOnLoad::RebuildAndSelect, -1, kLowIndex, false, 1, low, -1},
      {RatioOnLoad::RebuildAndSelect, 1, kLowIndex, false, 1, low, 1},
      // A DCLK past the list takes the core's fallback frequency, high here.
      {RatioOnLoad::RebuildAndSelect, -1, 31, false, 1, high, 0},
      // The list of construction stays.
      {RatioOnLoad::Select, -1, kLowIndex, false, 3, {QStringLiteral("before")}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dclk " << c.dclk << " nibble " << c.nibble);
    std::unique_ptr<ProbePanel> panel = make(
        {.modeField = c.mode ? "cbMode" : nullptr, .missIndex = c.missIndex, .onLoad = c.onLoad});
    check(*panel, "cbMode")->setChecked(c.mode);
    EXPECT_EQ(items(combo(*panel, "cbbGCLKDivision")), QStringList{QStringLiteral("before")});
    disp().uDclk = static_cast<uint8_t>(c.dclk);
    storeNibble(c.nibble);
    panel->setService(&service);
    EXPECT_EQ(items(combo(*panel, "cbbGCLKDivision")), c.list);
    EXPECT_EQ(combo(*panel, "cbbGCLKDivision")->currentIndex(), c.selected);
  }
}

TEST_F(RatioCombo, ASaveEncodesForTheStoredDclkAndKeepsTheWordsWhenNothingEncodes) {
  std::unique_ptr<ProbePanel> panel = make({.onLoad = RatioOnLoad::RebuildAndSelect});
  disp().uDclk = kHighIndex;
  storeNibble(2);
  panel->setService(&service);
  const StructDispParam before = disp();

  // Moved to the low band from code: the list stays the high band's, and
  // "2" has no dividers in the band of the DCLK now stored.
  combo(*panel, "cbbDCLKRate")->setCurrentIndex(kLowIndex);
  panel->saveParam();
  EXPECT_EQ(disp().uDclk, kLowIndex);
  EXPECT_EQ(codec.lastHz, RyxCoreAPI::instance().getClkFreq(kLowIndex));
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(colourTable(disp(), c)[4], colourTable(before, c)[4]) << "colour " << c;

  combo(*panel, "cbbDCLKRate")->setCurrentIndex(kHighIndex);
  combo(*panel, "cbbGCLKDivision")->setCurrentIndex(0);
  panel->saveParam();
  for (int c = 0; c < 3; ++c) {
    const auto now = static_cast<uint32_t>(colourTable(disp(), c)[4]);
    const auto was = static_cast<uint32_t>(colourTable(before, c)[4]);
    EXPECT_EQ(now & 0xFu, 1u) << "colour " << c;
    EXPECT_EQ(now & 0xFFF0u, was & 0xFFF0u) << "colour " << c;
    EXPECT_EQ(now >> 16, 0u) << "colour " << c;
  }
}

TEST_F(RatioCombo, AFocusedDclkChangeRebuildsFromTheRecordBeforeThePageSaves) {
  std::unique_ptr<ProbePanel> panel = make({.missIndex = 0,
                                            .onLoad = RatioOnLoad::RebuildAndSelect,
                                            .onDclkChange = RatioOnDclkChange::RebuildFromRecord,
                                            .quietRebuild = true});
  wirePage(*panel);
  disp().uDclk = kLowIndex;
  storeNibble(4);
  panel->setService(&service);
  QComboBox* division = combo(*panel, "cbbGCLKDivision");
  QComboBox* dclk = combo(*panel, "cbbDCLKRate");
  ASSERT_EQ(division->currentText(), QLatin1String("4"));

  // From code: no rebuild, no step.
  focusOn(*panel, check(*panel, "cbMode"));
  const int builds = codec.built;
  division->setCurrentIndex(0);
  dclk->setCurrentIndex(kLowIndex + 1);
  EXPECT_EQ(codec.built, builds);
  EXPECT_EQ(pageSteps, 0);

  // By the user within the band: the record's "4" comes back, not the "3"
  // shown before.
  focusOn(*panel, dclk);
  dclk->setCurrentIndex(kLowIndex);
  EXPECT_EQ(division->currentText(), QLatin1String("4"));
  EXPECT_EQ(pageSteps, 1);

  // Into the high band, which lacks "4": its miss item, saved by the step
  // the change takes, in every colour.
  dclk->setCurrentIndex(kHighIndex);
  EXPECT_EQ(items(division), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_EQ(division->currentText(), QLatin1String("1"));
  EXPECT_EQ(pageSteps, 2);
  EXPECT_EQ(disp().uDclk, kHighIndex);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(colourTable(disp(), c)[4] & 0xF, 1) << "colour " << c;

  // The rebuilt combo is still watched.
  focusOn(*panel, division);
  division->setCurrentIndex(1);
  EXPECT_EQ(pageSteps, 3);
  EXPECT_EQ(disp().tbl_DriverRegGreen[4] & 0xF, 2);
}

TEST_F(RatioCombo, WithoutAServiceAFocusedDclkChangeOnlyEmits) {
  std::unique_ptr<ProbePanel> panel = make({.onDclkChange = RatioOnDclkChange::RebuildFromRecord});
  int emitted = 0;
  QObject::connect(panel.get(), &ChipPanel::paramChanged, [&emitted] { ++emitted; });
  QComboBox* dclk = combo(*panel, "cbbDCLKRate");
  focusOn(*panel, dclk);
  dclk->setCurrentIndex(kLowIndex);
  EXPECT_EQ(emitted, 1);
  EXPECT_EQ(codec.built, 0);
  EXPECT_EQ(items(combo(*panel, "cbbGCLKDivision")), QStringList{QStringLiteral("before")});
}

TEST_F(RatioCombo, ARefreshReselectsFromTheRecordOnlyWhereTheBindingSaysSo) {
  for (RatioOnRefresh onRefresh : {RatioOnRefresh::Nothing, RatioOnRefresh::Reselect}) {
    SCOPED_TRACE(static_cast<int>(onRefresh));
    std::unique_ptr<ProbePanel> panel =
        make({.onLoad = RatioOnLoad::RebuildAndSelect, .onRefresh = onRefresh});
    disp().uDclk = kHighIndex;
    storeNibble(1);
    panel->setService(&service);
    storeNibble(2);
    const int builds = codec.built;
    panel->updateDerivedValues();
    EXPECT_EQ(codec.built, builds) << "a refresh rebuilt the list";
    EXPECT_EQ(combo(*panel, "cbbGCLKDivision")->currentText(),
              QLatin1String(onRefresh == RatioOnRefresh::Reselect ? "2" : "1"));
    // The read-out follows the text the refresh left.
    EXPECT_EQ(combo(*panel, "cbbGCLKRate")->currentText(),
              chip_kernels::gclkText(RyxCoreAPI::instance().getClkFreq(kHighIndex),
                                     onRefresh == RatioOnRefresh::Reselect ? 2.0f : 1.0f));
  }
}

}  // namespace
