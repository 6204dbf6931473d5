// The DP3265 editor's field map and defaults, and what it has beyond the
// DP3264 editor: the coupling 1 and low-gray enhancement rows and their
// labels numbered out of row order. What both editors share is tested over
// both in DP3264EditorTest.cpp.
#include <QLabel>
#include <QLayout>

#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

// The patterned tables as DP3264EditorTest.cpp reads them (M = 13), and
// word 7: coupling 1 at 6 / 23 / 8 (0x1F26, 0x3037, 0x4148); word 8 bit 0
// set in red and blue. Refresh goes on in synchronous mode, so the hidden
// limit still reaches word 1 of every colour; energy saving goes off.
const FieldMapCase kFieldMapCases[] = {
    {.name = "Fields",
     .className = "WinRegister_DP3265",
     .icType = 1231,
     .tables = Tables::Patterned,
     .sets = {{"cbRedEnergyEfficient", 0},
              {"cbRedRefresh", 1},
              {"sbRefreshLimit", 33},
              {"sbClouplingOptimize_1_Red", 31},
              {"sbClouplingOptimize_1_Blue", 0},
              {"cbLowGrayscaleViewEnhancement_Red", 0},
              {"cbLowGrayscaleViewEnhancement_Green", 1},
              {"cbbLowAshSpot_Red", 2},
              {"cbbVoltage_Green", 0},
              {"sbGamma_Blue", 32},
              // (6 x 4 x 13 x 8 - 100) / 100 = 23; 24 / 41.6 shows 0.6.
              {"sbCouplingCoefficient_Blue", 0.6},
              {"gainSlider_Green", 2000}},
     .words = {{0, 6, 0x1D23},  {2, 6, 0x3F45}, {0, 1, 0x1320}, {0, 3, 0x171A},  {0, 4, 0x1975},
               {0, 5, 0x1B00},  {0, 7, 0x1F3F}, {0, 8, 0x212C}, {0, 9, 0x232C},  {0, 10, 0x258F},
               {0, 11, 0x2732}, {1, 1, 0x2420}, {1, 3, 0x282B}, {1, 4, 0x2A8E},  {1, 5, 0x2C00},
               {1, 6, 0x2EFF},  {1, 7, 0x3037}, {1, 8, 0x323B}, {1, 9, 0x341D},  {1, 10, 0x3680},
               {1, 11, 0x3843}, {2, 1, 0x3520}, {2, 3, 0x393C}, {2, 4, 0x3BBF},  {2, 5, 0x3D0B},
               {2, 7, 0x4140},  {2, 8, 0x434B}, {2, 9, 0x454E}, {2, 10, 0x4781}, {2, 11, 0x4954}}},
    // Default over zero tables: 0.6 at M = 13 and clock factor 0 counts
    // (6 x 4 x 13 - 100) / 100 = 2, so word 4 is 0x10.
    {.name = "Defaults",
     .className = "WinRegister_DP3265",
     .icType = 1232,
     .tables = Tables::Zero,
     .sets = {},
     .words = {{0, 1, 0x3F},  {1, 1, 0x3F},  {2, 1, 0x3F},  {0, 3, 0x05},  {1, 3, 0x04},
               {2, 3, 0x04},  {0, 4, 0x10},  {1, 4, 0x10},  {2, 4, 0x10},  {0, 6, 0xBF},
               {1, 6, 0xBF},  {2, 6, 0xBF},  {0, 8, 0x1F},  {1, 8, 0x1F},  {2, 8, 0x1F},
               {0, 9, 0x88},  {1, 9, 0x8B},  {2, 9, 0x91},  {0, 10, 0x90}, {1, 10, 0x90},
               {2, 10, 0x90}, {0, 11, 0x08}, {1, 11, 0x12}, {2, 11, 0x18}},
     .pressDefault = true},
};

INSTANTIATE_TEST_SUITE_P(DP3265, EditorFieldMap, ::testing::ValuesIn(kFieldMapCases), fieldMapName);

// Word 8 bit 0 is the low-gray enhancement alone: 0x0001 loads it checked
// with the other four fields of the word at rest and stores 0x0001 again;
// word 7 keeps bits 5-15 around coupling 1.
TEST(DP3265Editor, TheAddedRowsOwnOnlyTheirBits) {
  EditorHarness harness(1231, Tables::Zero);
  StructDispParam& d = *harness.service.dispParam();
  d.tbl_DriverRegRed[8] = 0x0001;
  d.tbl_DriverRegRed[7] = 0xFFE0;
  d.tbl_DriverRegGreen[7] = 0x0AB5;
  ASSERT_NE(harness.open("WinRegister_DP3265"), nullptr);
  EXPECT_EQ(harness.value("cbLowGrayscaleViewEnhancement_Red"), std::optional<double>(1));
  EXPECT_EQ(harness.value("cbbLowAshSpot_Red"), std::optional<double>(0));
  for (const char* name : {"cbCouplingOptimize_Red", "cbRedCleanLevel", "cbCouplingEnhance_Red"})
    EXPECT_EQ(harness.value(name), std::optional<double>(0)) << name;
  EXPECT_EQ(harness.value("sbClouplingOptimize_1_Red"), std::optional<double>(0));
  EXPECT_EQ(harness.value("sbClouplingOptimize_1_Green"), std::optional<double>(21));

  harness.set("sbClouplingOptimize_1_Red", 17);
  harness.switchPage();
  EXPECT_EQ(harness.working(0, 8), 0x0001u);
  EXPECT_EQ(harness.working(0, 7), 0xFFF1u);
  EXPECT_EQ(harness.working(1, 7), 0x0AB5u);
}

// The rows stand in page order; their label numbers do not: the low-gray
// row's label is labelCommon14, the two rows after it have 12 and 13.
TEST(DP3265Editor, LabelNumbersLeaveTheRowOrder) {
  EditorHarness harness(1231);
  ASSERT_NE(harness.open("WinRegister_DP3265"), nullptr);
  QWidget* items = harness.find("commonItems");
  ASSERT_NE(items, nullptr);
  QStringList rows;
  QStringList labels;
  for (int i = 0; i < items->layout()->count(); ++i) {
    QWidget* row = items->layout()->itemAt(i)->widget();
    if (!row) continue;
    rows << row->objectName();
    const QList<QLabel*> found = row->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    labels << (found.isEmpty() ? QString() : found.first()->objectName());
  }
  EXPECT_EQ(rows,
            (QStringList{"commonItem_Voltage", "commonItem_Current", "commonItem_LowAshSpot",
                         "commonItem_Gamma", "commonItem_CleanLevel", "commonItem_CleanMoment",
                         "commonItem_CleanDuration", "commonItem_CouplingEnhance",
                         "commonItem_CouplingOptimize", "commonItem_CouplingLevel",
                         "commonItem_CouplingCoefficient", "commonItem_ClouplingOptimize_1",
                         "commonItem_LowGrayViewEnhancement", "commonItem_EnergyEfficient",
                         "commonItem_Refresh"}));
  EXPECT_EQ(labels, (QStringList{"labelCommon0", "labelCommon1", "labelCommon2", "labelCommon3",
                                 "labelCommon4", "labelCommon5", "labelCommon6", "labelCommon7",
                                 "labelCommon8", "labelCommon9", "labelCommon10", "labelCommon11",
                                 "labelCommon14", "labelCommon12", "labelCommon13"}));
  EXPECT_EQ(harness.find<QLabel>("labelCommon14")->text(),
            QString::fromUtf8("Low Gray Enhancement \xEF\xBC\x9A"));
  EXPECT_EQ(harness.find<QLabel>("labelCommon11")->text(),
            QString::fromUtf8("Coupling 1 \xEF\xBC\x9A"));
}

}  // namespace
}  // namespace editor_test
