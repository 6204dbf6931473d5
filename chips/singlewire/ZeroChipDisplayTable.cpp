/*
 * Describes the single-wire panel as constant tables and computes its three timing read-outs. Rows
 * place the widgets and fields bind them to the display record; the two are linked by field name,
 * as are the load, refresh and save orders. The read-outs have no binding: their text functions
 * take the record and pass its rate and high times to the timing code. One description gathers the
 * tables, and the accessor at the end hands it out.
 */
#include "chips/singlewire/SingleWireDescriptions.h"

#include <QtGlobal>

#include "chips/singlewire/SingleWireTiming.h"
#include "vantor/VantorRecords.h"

using namespace panel_desc;

namespace {

// The read-outs come from the record rather than the spin boxes, which clamp
// what they show.
single_wire::TimingTexts timingOf(const StructDispParam& disp) {
  // At 1000 kbps with a 300 ns high level the period reads 1.0 and the low level 700. At 3000 kbps
  // the period is cut to 333 ns, so a 350 ns high level shows -17. A rate of 0 gives "-" for all
  // three.
  return single_wire::timingTexts(disp.dataRate_of_zeroChip, disp.logic_0_time_ns_h,
                                  disp.logic_1_time_ns_h);
}

// This and the next two functions each work out all three texts and keep one, so no result is
// shared between them and their order does not matter.
QString bitPeriod(const StructDispParam& disp) { return timingOf(disp).bitPeriodUs; }
QString lowLevel0(const StructDispParam& disp) { return timingOf(disp).lowLevel0Ns; }
QString lowLevel1(const StructDispParam& disp) { return timingOf(disp).lowLevel1Ns; }

// The form and its texts, looked up in the form context.
namespace ZeroChipDisplayClass {

// The powers of two from 2^10 to 2^16. The texts are also the values, since the field's binding
// uses decimal text rather than the item's index; a new entry must therefore be a plain number.
constexpr const char* kGrayLevelTexts[] = {"1024",  "2048",  "4096", "8192",
                                           "16384", "32768", "65536"};

// The top section lays its two groups side by side. The bottom one has no group of its own: the
// logic 0 and logic 1 rows name the section itself as their group, so renaming it means changing
// those rows too.
constexpr Section kSections[] = {
    {.name = "displayTop",
     .layoutName = "horizontalLayout",
     .horizontal = true,
     .margins = {0, 0, 0, 12}},
    {.name = "displayBottom", .layoutName = "verticalLayout_2"},
};
constexpr Group kGroups[] = {
    {.name = "topLeftGroup", .layoutName = "verticalLayout_3", .section = "displayTop"},
    {.name = "topRightGroup", .layoutName = "verticalLayout_4", .section = "displayTop"},
};
// The chip codes whose gray level the panel greys out.
constexpr int kGrayLevelFixed[] = {1792, 1793, 1798};

// The refresh step stands last, after the six bound fields. The read-outs are not listed by name
// here, because they have no stored value to load.
constexpr const char* kLoadOrder[] = {"sbDataRate",
                                      "cbbGrayLevel",
                                      "cbEvenBreakReverse",
                                      "cbOddBreakReverse",
                                      "sbHighLevelTime_Logic_0",
                                      "sbHighLevelTime_Logic_1",
                                      kRefreshStep};
// Only the computed labels, each of which takes its text from the record.
constexpr const char* kRefreshOrder[] = {"txtRateDataCycle", "txtLowLevelTime_Logic_0",
                                         "txtLowLevelTime_Logic_1"};
// The same six fields as in the load order, without the refresh step; the read-outs are derived,
// so there is nothing of theirs to save.
constexpr const char* kSaveOrder[] = {"sbDataRate",
                                      "cbbGrayLevel",
                                      "cbEvenBreakReverse",
                                      "cbOddBreakReverse",
                                      "sbHighLevelTime_Logic_0",
                                      "sbHighLevelTime_Logic_1"};

// Order matters here: a row with joinsPreviousItem has no group or row name of its own and belongs
// to the row just before it. The cycle time thus sits beside the speed, and each low level length
// beside its logic level's high time. Moving a spin row without its follower would attach the
// read-out to the wrong item.
constexpr Row kRows[] = {
    {.rowName = "dataRate_GroupItem",
     .labelName = "dataRate",
     .labelText = QT_TR_NOOP("Speed(kbps) ："),
     .fieldName = "sbDataRate",
     .kind = WidgetKind::Spin,
     .group = "topLeftGroup",
     .labelMinWidth = 145},
    {.labelName = "rateDataCycle",
     .labelText = QT_TR_NOOP("Cycle Time ："),
     .fieldName = "txtRateDataCycle",
     .kind = WidgetKind::Label,
     .fieldWidth = 30,
     .holderName = "dataRateCycle_GroupItem",
     .holderWidth = 160,
     .joinsPreviousItem = true,
     .labelMinWidth = 95,
     .labelMaxWidth = 96,
     .unitName = "rateDataCycleFlag",
     .unitText = QT_TR_NOOP("us"),
     .unitMinWidth = 25,
     .unitMaxWidth = 30},
    {.rowName = "grayLevel_GroupItem",
     .labelName = "grayLevel",
     .labelText = QT_TR_NOOP("Gray Level ："),
     .fieldName = "cbbGrayLevel",
     .kind = WidgetKind::Combo,
     .group = "topLeftGroup",
     .labelMinWidth = 145},
    {.rowName = "evenBreak_GroupItem",
     .fieldName = "cbEvenBreakReverse",
     .kind = WidgetKind::Check,
     .checkText = QT_TR_NOOP("Even Break Reverse Enabled"),
     .group = "topRightGroup",
     .itemLeftMargin = 35},
    {.rowName = "oddBreak_GroupItem",
     .fieldName = "cbOddBreakReverse",
     .kind = WidgetKind::Check,
     .checkText = QT_TR_NOOP("Odd Break Reverse Enabled"),
     .group = "topRightGroup",
     .itemLeftMargin = 35},
    {.rowName = "logic_0_GroupItem",
     .labelName = "logic0_HighLevelTime",
     .labelText = QT_TR_NOOP("Logic 0 Length(ns) ："),
     .fieldName = "sbHighLevelTime_Logic_0",
     .kind = WidgetKind::Spin,
     .group = "displayBottom",
     .labelMinWidth = 145},
    {.labelName = "logic0_LowLevelTime",
     .labelText = QT_TR_NOOP("Low Level Length ："),
     .fieldName = "txtLowLevelTime_Logic_0",
     .kind = WidgetKind::Label,
     .fieldWidth = 40,
     .joinsPreviousItem = true,
     .labelMinWidth = 150,
     .unitName = "lowLevelTimeFlag_0",
     .unitText = QT_TR_NOOP("ns"),
     .unitMinWidth = 30},
    {.rowName = "logic_1_GroupItem",
     .labelName = "logic1_HighLevelTime",
     .labelText = QT_TR_NOOP("Logic 1 Length(ns) ："),
     .fieldName = "sbHighLevelTime_Logic_1",
     .kind = WidgetKind::Spin,
     .group = "displayBottom",
     .labelMinWidth = 145},
    {.labelName = "logic1_LowLevelTime",
     .labelText = QT_TR_NOOP("Low Level Length ："),
     .fieldName = "txtLowLevelTime_Logic_1",
     .kind = WidgetKind::Label,
     .fieldWidth = 40,
     .joinsPreviousItem = true,
     .labelMinWidth = 150,
     .unitName = "lowLevelTimeFlag_1",
     .unitText = QT_TR_NOOP("ns"),
     .unitMinWidth = 30},
};

// Each name must match a fieldName in the rows. The ranges limit the spin boxes, not the record: a
// stored rate of 50 shows as 100 while the cycle time still reads 20.0. Within the ranges a low
// level can still come out negative, as at 5000 kbps, where a bit lasts 200 ns and a high level
// may be set to 2000. A stored gray level with no matching text, such as 512, is set to leave the
// combo box's selection as it is.
constexpr Field kFields[] = {
    {.name = "sbDataRate",
     .range = {100, 5000},
     .slotGroup = "onSpinBoxValueChanged",
     .binding = {.coding = Coding::Plain, .scalar = Scalar::dataRate_of_zeroChip}},
    {.name = "txtRateDataCycle",
     .readOut = ReadOut::PanelText,
     .initialText = "0",
     .panelText = bitPeriod},
    {.name = "cbbGrayLevel",
     .items = {.kind = ItemsKind::Texts, .texts = listOf(kGrayLevelTexts)},
     .binding = {.coding = Coding::DecimalText,
                 .scalar = Scalar::nGray,
                 .miss = TextMiss::KeepSelection,
                 .saveOnlyWithItem = true},
     .disabledForChipCodes = listOf(kGrayLevelFixed)},
    {.name = "cbEvenBreakReverse",
     .binding = {.coding = Coding::Plain, .scalar = Scalar::bDmx512ReverseEven}},
    {.name = "cbOddBreakReverse",
     .binding = {.coding = Coding::Plain, .scalar = Scalar::bDmx512ReverseOdd}},
    {.name = "sbHighLevelTime_Logic_0",
     .range = {100, 2000},
     .slotGroup = "onSpinBoxValueChanged",
     .binding = {.coding = Coding::Plain, .scalar = Scalar::logic_0_time_ns_h}},
    {.name = "txtLowLevelTime_Logic_0",
     .readOut = ReadOut::PanelText,
     .initialText = "0",
     .panelText = lowLevel0},
    {.name = "sbHighLevelTime_Logic_1",
     .range = {100, 2000},
     .slotGroup = "onSpinBoxValueChanged",
     .binding = {.coding = Coding::Plain, .scalar = Scalar::logic_1_time_ns_h}},
    {.name = "txtLowLevelTime_Logic_1",
     .readOut = ReadOut::PanelText,
     .initialText = "0",
     .panelText = lowLevel1},
};

// The form name repeats the enclosing namespace's name, because Qt's lupdate files QT_TR_NOOP
// texts under the scope they stand in. Renaming only one of the two would leave the texts without
// their translations.
constexpr Description kDescription = {
    .formName = "ZeroChipDisplayClass",
    .windowTitle = QT_TR_NOOP("ZeroChipDisplay"),
    .frame = {.layoutName = "verticalLayout",
              // Room enough on the right for the English check boxes.
              .margins = {10, 16, 10, 0},
              .spacing = 0,
              .comboWidth = 85,
              .comboHeight = 30,
              .spinWidth = 85,
              .spinHeight = 28,
              .layout = Layout::Groups,
              .sections = listOf(kSections),
              .groups = listOf(kGroups),
              .itemHeight = 40},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .loadOrder = listOf(kLoadOrder),
    .refreshOrder = listOf(kRefreshOrder),
    .saveOrder = listOf(kSaveOrder),
    // The panel writes no load line.
};

}  // namespace ZeroChipDisplayClass

}  // namespace

// The description is a constant at namespace scope, so the reference stays valid for the whole run
// and every panel shares the same tables.
const Description& zeroChipDisplayTable() { return ZeroChipDisplayClass::kDescription; }
