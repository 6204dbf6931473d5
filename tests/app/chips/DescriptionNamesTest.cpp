// The widget names the chip descriptions refer to: every registered panel
// and editor, built, holds each name its description and its class's hooks
// use; and an engine whose description names widgets its form lacks says
// so in the log (and stops at an assertion in a debug build) instead of
// working on a null widget, and builds, loads and saves what it can.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSet>
#include <QStringList>
#include <memory>
#include <utility>

#include "chips/Registration.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipPanelEngine.h"
#include "chips/engine/ChipRegistries.h"
#include "chips/engine/DescriptionNames.h"
#include "chips/engine/RegisterEditorEngine.h"
#include "tests/app/chips/CategoryLogCapture.h"
#include "tests/app/chips/EditorFixture.h"
#include "tests/app/chips/FakeChips.h"
#include "tests/app/chips/PanelFixture.h"

using namespace panel_desc;
using chip_kernels::BitRange;
using description_names::NameUse;
using panel_test::colourTable;
using panel_test::patternWord;

namespace {

// The lines the descriptions' category logs while it lives.
class RefusalCapture : public CategoryLogCapture {
 public:
  RefusalCapture() : CategoryLogCapture("pivora.chips.descriptions") {}
};

std::string where(const char* className, const NameUse& use) {
  return description_names::refusalText(className, use).toStdString();
}

TEST(DescriptionNames, EveryRegisteredPanelAndEditorBuildsEveryNameItRefersTo) {
  const KeptRegistries kept;
  registerChipClasses();
  const RefusalCapture refusals;

  int panels = 0;
  for (int page = 0; page < chip_dispatch::kChipPageCount; ++page) {
    std::unique_ptr<ChipPanel> made(ChipPanelRegistry::instance().create(page));
    auto* panel = qobject_cast<ChipPanelEngine*>(made.get());
    ASSERT_NE(panel, nullptr) << chip_dispatch::panelPages()[page].className;
    const char* className = panel->metaObject()->className();
    const std::vector<NameUse> uses =
        description_names::panelNames(panel->description(), panel->hooks());
    EXPECT_FALSE(uses.empty()) << className;
    for (const NameUse& use : uses)
      EXPECT_TRUE(description_names::resolves(*panel, panel->description(), use))
          << where(className, use);
    ++panels;
  }
  EXPECT_EQ(panels, chip_dispatch::kChipPageCount);

  ReceiverConfigService service;
  service.boardParam()->icType = 1702;
  QSet<QString> engines;
  for (const QString& name : chip_test::editorClassNames()) {
    std::unique_ptr<RegisterEditor> made =
        RegisterEditorRegistry::instance().create(name, nullptr, &service);
    ASSERT_NE(made, nullptr) << name.toStdString();
    // The decoder setting is a dialog of its own, with no description.
    auto* editor = qobject_cast<RegisterEditorEngine*>(made.get());
    if (!editor) continue;
    const char* className = editor->metaObject()->className();
    for (const NameUse& use :
         description_names::editorNames(editor->description(), editor->hooks()))
      EXPECT_TRUE(description_names::resolves(*editor, use)) << where(className, use);
    engines.insert(name);
  }
  // Every driver chip's editor is built from a description.
  EXPECT_EQ(engines, chip_test::driverEditorClassNames());
  // Building every editor checked its names too.
  EXPECT_TRUE(refusals.lines.isEmpty()) << refusals.lines.join(QLatin1Char('\n')).toStdString();
}

// ---------------------------------------------------------------- panels ---

class ProbePanel : public ChipPanelEngine {
 public:
  explicit ProbePanel(const Description& description, std::vector<Hook> classHooks = {})
      : ChipPanelEngine(description, nullptr), classHooks(std::move(classHooks)) {}

  std::vector<Hook> hooks() const override { return classHooks; }

 private:
  std::vector<Hook> classHooks;
};

constexpr const char* kLoadOrder[] = {"cbbLevel", "cbbLevle", "sbCount", "cbbGclk"};
constexpr const char* kRefreshOrder[] = {"cbbGclk", "cbbMissing"};
constexpr const char* kSaveOrder[] = {"cbbLevel", "cbbLevle", "sbCount"};
constexpr const char* kHiddenOnLoad[] = {"rowMissing"};

constexpr Row kColumnRows[] = {
    {.rowName = "r0", .fieldName = "cbbLevel", .kind = WidgetKind::Combo},
    {.rowName = "r1", .fieldName = "sbCount", .kind = WidgetKind::Combo},
    {.column = Column::Right, .rowName = "r2", .fieldName = "cbbGclk", .kind = WidgetKind::Combo},
};

// The one good field: a level over red word 3 bits 2-0.
constexpr Field kLevel = {
    .name = "cbbLevel",
    .items = {.kind = ItemsKind::IntRange, .low = 0, .high = 7},
    .binding = {.coding = Coding::Plain,
                .reg = {.word = 3, .bits = BitRange{2, 0}, .colours = Colours::RedOnly}}};

constexpr Field kColumnFields[] = {
    {.name = kLevel.name,
     .items = kLevel.items,
     .binding = kLevel.binding,
     .hook = Hook::GrayLevel},
    {.name = "sbCount",
     .binding = {.coding = Coding::InvertedCheck, .reg = {.word = 4, .bits = BitRange{3, 0}}}},
    {.name = "cbbGclk", .readOut = ReadOut::GclkByRatio, .ratioField = "cbbGCLKDivison"},
};

// Two columns: one good field over red word 3 bits 2-0 carrying a hook, a
// check-box coding on a combo, a GCLK read-out over a misspelt ratio and no
// DCLK box, and orders, a hidden row and a customise flag that name what no
// row builds.
Description misspeltColumns() {
  Description d;
  d.formName = "NamesProbeClass";
  d.frame.left = {.name = "left"};
  d.frame.right = {.name = "right"};
  d.rows = listOf(kColumnRows);
  d.fields = listOf(kColumnFields);
  d.loadOrder = listOf(kLoadOrder);
  d.refreshOrder = listOf(kRefreshOrder);
  d.saveOrder = listOf(kSaveOrder);
  d.hiddenOnLoad = listOf(kHiddenOnLoad);
  d.customise = {
      .flagField = "cbNoFlag", .listField = "cbbLevel", .valueField = "sbCount", .valueRow = "r1"};
  return d;
}

constexpr const char* kLevelOnly[] = {"cbbLevel"};
const Section kOneSection[] = {{.name = "section0", .layoutName = "section0Layout"}};
constexpr Group kMisplacedGroup[] = {
    {.name = "group0", .layoutName = "group0Layout", .section = "sectoin0"}};

constexpr Row kGroupRows[] = {{.rowName = "item0",
                               .labelName = "label0",
                               .labelText = "Level",
                               .fieldName = "cbbLevel",
                               .kind = WidgetKind::Combo,
                               .group = "grop0"}};
constexpr Field kGroupFields[] = {kLevel};

// The group layout with a group in a section that does not exist and a row
// in a group that does not exist.
Description misspeltGroups() {
  Description d;
  d.formName = "NamesProbeClass";
  d.frame.layout = Layout::Groups;
  d.frame.sections = listOf(kOneSection);
  d.frame.groups = listOf(kMisplacedGroup);
  d.rows = listOf(kGroupRows);
  d.fields = listOf(kGroupFields);
  d.loadOrder = listOf(kLevelOnly);
  d.saveOrder = listOf(kLevelOnly);
  return d;
}

constexpr Row kFieldRows[] = {
    {.rowName = "r0", .fieldName = "cbbLevel", .kind = WidgetKind::Combo},
    {.rowName = "r1", .fieldName = "sbLonely", .kind = WidgetKind::Spin},
};
constexpr Field kMisdescribedFields[] = {kLevel, {.name = "cbbOrphan"}, {.name = "cbbLevel"}};

// Rows and fields that do not pair up: the level is described twice, the
// spin box not at all, and a field describes a widget no row builds.
Description misdescribedFields() {
  Description d;
  d.formName = "NamesProbeClass";
  d.frame.left = {.name = "left"};
  d.frame.right = {.name = "right"};
  d.rows = listOf(kFieldRows);
  d.fields = listOf(kMisdescribedFields);
  d.loadOrder = listOf(kLevelOnly);
  d.saveOrder = listOf(kLevelOnly);
  return d;
}

using PanelNames = panel_test::PanelTest;

#ifdef QT_NO_DEBUG

// Each name no widget answers to, each hook of the class that no field
// carries, and each row's field or field that does not pair up one to one
// with the other, gives one line naming the class and the name; the good
// field still loads from and saves into the record.
TEST_F(PanelNames, AnEngineRefusesWhatItsFormLacksAndWorksWithTheRest) {
  const struct {
    const char* title;
    Description (*describe)();
    std::vector<Hook> hooks;
    QStringList refused;
  } cases[] = {
      {"columns",
       misspeltColumns,
       {Hook::GrayLevel, Hook::RefreshTimes},
       {"cbbLevle", "cbbMissing", "cbbLevle", "rowMissing", "cbNoFlag", "sbCount", "cbbGCLKDivison",
        "cbbDCLKRate", ""}},
      {"groups", misspeltGroups, {}, {"sectoin0", "grop0"}},
      {"fields", misdescribedFields, {}, {"cbbLevel", "sbLonely", "cbbOrphan"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    fillPattern();
    const Description description = c.describe();
    RefusalCapture refusals;
    ProbePanel panel(description, c.hooks);
    colourTable(disp(), 0)[3] = 5;
    panel.setService(&service);
    panel.updateDerivedValues();
    ASSERT_EQ(refusals.lines.size(), c.refused.size())
        << refusals.lines.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < c.refused.size(); ++i) {
      EXPECT_TRUE(refusals.lines[i].startsWith(QLatin1String("ChipPanelEngine: ")))
          << refusals.lines[i].toStdString();
      if (!c.refused[i].isEmpty()) {
        EXPECT_TRUE(refusals.lines[i].contains(QLatin1Char('"') + c.refused[i] + QLatin1Char('"')))
            << refusals.lines[i].toStdString();
      }
    }
    // The hook a field carries resolves to its widget; the other one is
    // refused by its name.
    if (!c.hooks.empty()) {
      EXPECT_EQ(refusals.lines.last(),
                QLatin1String("ChipPanelEngine: the panel hook RefreshTimes names no field: its "
                              "description leaves it out"));
    }
    QComboBox* level = combo(panel, "cbbLevel");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->currentIndex(), 5);
    level->setCurrentIndex(2);
    panel.saveParam();
    EXPECT_EQ(colourTable(disp(), 0)[3], 2);
    EXPECT_EQ(colourTable(disp(), 0)[4], patternWord(0, 4));
    // Bound again, it has said it once.
    panel.setService(&service);
    EXPECT_EQ(refusals.lines.size(), c.refused.size());
  }
}

#endif

// --------------------------------------------------------------- editors ---

namespace ed = editor_desc;

const char* const kLevels[] = {"0", "1", "2", "3"};
const char* const kRegisterLabels[] = {"Reg 1 ："};

// One row of three level boxes over word 2 bits 1-0; the field and the
// defaults misspell green's box, a behaviour, a cell's measures and the
// pulse hook name widgets no row builds. A second row's spin box is
// described as a combo box's field, and its check box as the field of a
// coding that reads a spin box. Of the class's two hooks, one names the
// spin box as a check box and the other is not described at all.
const ed::Row kLevelRow[] = {
    {.name = "row0",
     .label = "label0",
     .labelText = "Level ：",
     .cells = {{.name = "row0Red",
                .widgets = {{.kind = ed::WidgetKind::Combo, .name = "cbbLevel_Red"}}},
               {.name = "row0Green",
                .widgets = {{.kind = ed::WidgetKind::Combo, .name = "cbbLevel_Green"}}},
               {.name = "row0Blue",
                .widgets = {{.kind = ed::WidgetKind::Combo, .name = "cbbLevel_Blue"}}}}},
    {.name = "row1",
     .label = "label1",
     .labelText = "Count ：",
     .cells = {{.name = "row1Red", .widgets = {{.kind = ed::WidgetKind::Spin, .name = "sbCount"}}},
               {.name = "row1Green",
                .widgets = {{.kind = ed::WidgetKind::Check, .name = "cbFlag"}}},
               {.name = "row1Blue"}}},
};
const ed::Field kLevelField[] = {
    {.kind = ed::WidgetKind::Combo,
     .widgets = {"cbbLevel_Red", "cbbLevel_Gren", "cbbLevel_Blue"},
     .reg = {.word = 2, .bits = BitRange{1, 0}},
     .items = {.texts = ed::listOf(kLevels)}},
    {.kind = ed::WidgetKind::Combo,
     .widgets = {"sbCount"},
     .reg = {.word = 3, .bits = BitRange{3, 0}, .colours = ed::Colours::Shared},
     .items = {.texts = ed::listOf(kLevels)}},
    {.kind = ed::WidgetKind::Check,
     .widgets = {"cbFlag"},
     .reg = {.word = 4, .bits = BitRange{7, 0}, .colours = ed::Colours::Shared},
     .coding = Coding::GammaSplit},
};
const ed::DefaultRow kLevelDefaults[] = {
    {.widgets = {"cbbLevel_Red", "cbbLevel_Gren", "cbbLevel_Blue"}, .values = {1, 1, 1}},
};
const ed::Behaviour kEnables[] = {
    {.kind = ed::BehaviourKind::CheckEnables, .source = {"cbNone"}, .target = {"cbbLevel_Red"}},
};
const ed::CellMeasures kCellMeasures[] = {{.cell = "row0Gren", .margins = {0, 0, 9, 0}}};
const ed::PulseHook kPulse = {.button = "pbNone", .word = 5, .bit = 0};
const ed::HookWidgets kProbeHooks[] = {
    {.hook = ed::Hook::FineTuning, .kind = ed::WidgetKind::Check, .widgets = {"sbCount"}},
};

const ed::Editor kMisspeltEditor = {
    .frame = {.formContext = "NamesProbeClass",
              .classContext = "RegisterEditorEngine",
              .registerCount = 1,
              .registerLabels = ed::listOf(kRegisterLabels),
              .title = "Probe",
              .width = 600,
              .height = 400},
    .codeTexts = {.normalMode = "Normal Mode", .advancedMode = "Advanced Mode"},
    .rows = ed::listOf(kLevelRow),
    .fields = ed::listOf(kLevelField),
    .defaults = ed::listOf(kLevelDefaults),
    .defaultQuestionTitle = "Tips",
    .behaviours = ed::listOf(kEnables),
    .pulse = &kPulse,
    .hooks = ed::listOf(kProbeHooks),
    .measures = {.cells = ed::listOf(kCellMeasures)},
};

class ProbeEditor : public RegisterEditorEngine {
 public:
  ProbeEditor(QWidget* parent, ReceiverConfigService* service)
      : RegisterEditorEngine(parent, service, kMisspeltEditor) {
    build();
  }

  std::vector<ed::Hook> hooks() const override {
    return {ed::Hook::FineTuning, ed::Hook::ScanOffset};
  }
};

#ifdef QT_NO_DEBUG

// The editor says which names it lacks when it is built; Default and Apply
// then work on the boxes it has, and green's word stays as it was.
TEST(EditorNames, AnEngineRefusesWhatItsFormLacksAndWorksWithTheRest) {
  editor_test::EditorHarness h(1300, editor_test::Tables::Zero);
  StructDispParam& disp = *h.service.dispParam();
  for (int c = 0; c < 3; ++c) editor_test::colourTable(disp, c)[2] = 3 - c;
  RefusalCapture refusals;
  h.editor = std::make_unique<ProbeEditor>(&h.window, &h.service);
  const QStringList refused{"cbbLevel_Gren", "sbCount", "cbFlag",
                            "cbbLevel_Gren", "cbNone",  "row0Gren",
                            "pbNone",        "sbCount", ""};
  ASSERT_EQ(refusals.lines.size(), refused.size())
      << refusals.lines.join(QLatin1Char('\n')).toStdString();
  for (int i = 0; i < refused.size(); ++i) {
    EXPECT_TRUE(refusals.lines[i].startsWith(QLatin1String("RegisterEditorEngine: ")))
        << refusals.lines[i].toStdString();
    if (!refused[i].isEmpty()) {
      EXPECT_TRUE(refusals.lines[i].contains(QLatin1Char('"') + refused[i] + QLatin1Char('"')))
          << refusals.lines[i].toStdString();
    }
  }
  // A widget of the wrong class is named with the class its use needs.
  EXPECT_TRUE(refusals.lines[1].contains(QLatin1String("no combo box field")))
      << refusals.lines[1].toStdString();
  EXPECT_TRUE(refusals.lines[2].contains(QLatin1String("no spin box field")))
      << refusals.lines[2].toStdString();
  EXPECT_TRUE(refusals.lines[7].contains(QLatin1String("the editor hook FineTuning names")))
      << refusals.lines[7].toStdString();
  // The hook the description gives no widgets is named, with the class.
  EXPECT_EQ(refusals.lines[8],
            QLatin1String("RegisterEditorEngine: the editor hook ScanOffset names no widget: its "
                          "description leaves it out"));
  EXPECT_EQ(h.value("cbbLevel_Red"), std::optional<double>(3));
  EXPECT_EQ(h.value("cbbLevel_Blue"), std::optional<double>(1));
  h.defaults(true);
  h.apply();
  EXPECT_EQ(h.record(0, 2), 1u);
  EXPECT_EQ(h.record(1, 2), 2u);
  EXPECT_EQ(h.record(2, 2), 1u);
}

#else

using PanelNamesDeathTest = PanelNames;

// A debug build stops at the first name a form lacks.
TEST_F(PanelNamesDeathTest, ADebugBuildStopsAtANameItsFormLacks) {
  for (Description (*describe)() : {misspeltColumns, misspeltGroups, misdescribedFields}) {
    const Description description = describe();
    EXPECT_DEATH(
        {
          ProbePanel panel(description);
          panel.setService(&service);
        },
        "names a widget its form does not build");
  }
  editor_test::EditorHarness h(1300, editor_test::Tables::Zero);
  EXPECT_DEATH(ProbeEditor(&h.window, &h.service), "names a widget its form does not build");
}

#endif

}  // namespace
