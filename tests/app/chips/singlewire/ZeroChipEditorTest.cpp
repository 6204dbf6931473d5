// The single-wire chip's register editor (SK9818): the milliampere texts,
// the field map of the three words 0 with its defaults, the packed word of
// the advanced page both ways, a stored step the slider cannot show, the
// frame on the packed page, and the form without bit fields.
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "app/widgets/DialogTitleBar.h"
#include "chips/singlewire/SK9818Gain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kSK9818 = 1797;
constexpr const char* kClass = "WinRegister_zeroChip";
constexpr int R = 0, G = 1, B = 2;

// 0.2 mA a step from 0.2, except the top step, 6.5 mA; six significant
// digits, no trailing zeros, "mA" with no blank. A step outside 0-31 (a
// stored word the slider cannot show) follows the same rule.
TEST(SK9818Gain, StepsShowTheirMilliamperes) {
  const struct {
    int value;
    const char* text;
  } rows[] = {{0, "0.2mA"},  {1, "0.4mA"},  {4, "1mA"},    {8, "1.8mA"},  {9, "2mA"},
              {12, "2.6mA"}, {30, "6.2mA"}, {31, "6.5mA"}, {40, "8.2mA"}, {-1, "0mA"}};
  const register_gains::GainCodec& gain = register_gains::sk9818();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(gain.text(row.value), QLatin1String(row.text));
  }
  EXPECT_EQ(gain.word, 0);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 31);
  // The slider shows the whole word, held to its range; a step replaces it.
  EXPECT_EQ(register_gains::shownValue(gain, 17u), 17);
  EXPECT_EQ(register_gains::shownValue(gain, 40u), 31);
  EXPECT_EQ(register_gains::shownValue(gain, 0x00010003u), 31);
  EXPECT_EQ(register_gains::shownValue(gain, 0xFFFFFFFFu), 0);
  EXPECT_EQ(gain.encode(0xABCD, 8), 8u);
}

// Each colour's word 0 is its step, whole; words 1-63 are never touched.
// Pattern words 0 are negative as signed words (bit 31 set), so every
// slider opens at 0 and each is moved here.
INSTANTIATE_TEST_SUITE_P(SK9818, EditorFieldMap,
                         ::testing::Values(FieldMapCase{"SK9818_StepsSet",
                                                        kClass,
                                                        kSK9818,
                                                        Tables::Patterned,
                                                        {{"gainSlider_Red", 31},
                                                         {"gainSlider_Green", 1},
                                                         {"gainSlider_Blue", 17}},
                                                        {{R, 0, 31}, {G, 0, 1}, {B, 0, 17}}},
                                           FieldMapCase{"SK9818_Defaults",
                                                        kClass,
                                                        kSK9818,
                                                        Tables::Zero,
                                                        {},
                                                        {{R, 0, 8}, {G, 0, 8}, {B, 0, 8}},
                                                        true},
                                           FieldMapCase{"SK9818_DefaultsOverFullWords",
                                                        kClass,
                                                        kSK9818,
                                                        Tables::Patterned,
                                                        {},
                                                        {{R, 0, 8}, {G, 0, 8}, {B, 0, 8}},
                                                        true}),
                         fieldMapName);

// The advanced page's one word: red's step in bits 15-11, green's in 10-6,
// blue's in 5-1, bit 0 clear.
TEST(ZeroChipEditor, TheStepsPackIntoOneWord) {
  const struct {
    uint32_t steps[3];
    const char* shown;
  } rows[] = {{{8, 8, 8}, "0x4210"},
              {{31, 31, 31}, "0xFFFE"},
              {{0, 0, 0}, "0x0000"},
              {{1, 2, 3}, "0x0886"},
              // Only a step's low five bits fit: 40 shows as 8.
              {{40, 0, 0}, "0x4000"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.shown);
    EditorHarness h(kSK9818);
    for (int c = 0; c < 3; ++c)
      colourTable(*h.service.dispParam(), c)[0] = static_cast<int32_t>(row.steps[c]);
    ASSERT_NE(h.open(kClass), nullptr);
    h.switchPage();
    EXPECT_EQ(h.editText(0, "Red"), QLatin1String(row.shown));
  }
}

// A typed word unpacks into the three words, each replaced whole; bit 0
// is dropped, a text past 16 bits is cut to them, "0x" alone is 0 and an
// emptied edit keeps the steps the page was entered with.
TEST(ZeroChipEditor, ATypedWordUnpacksIntoTheThreeSteps) {
  const struct {
    const char* text;
    uint32_t steps[3];
  } rows[] = {{"0xFFFF", {31, 31, 31}}, {"0x12", {0, 0, 9}}, {"0x4211", {8, 8, 8}},
              {"0x12345", {4, 13, 2}},  {"0x", {0, 0, 0}},   {"", {5, 6, 7}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EditorHarness h(kSK9818);
    for (int c = 0; c < 3; ++c)
      colourTable(*h.service.dispParam(), c)[0] = static_cast<int32_t>(5 + c);
    ASSERT_NE(h.open(kClass), nullptr);
    h.switchPage();
    h.setEditText(0, "Red", QLatin1String(row.text));
    h.switchPage();
    ASSERT_EQ(h.page(), 0);
    const char* sliders[3] = {"gainSlider_Red", "gainSlider_Green", "gainSlider_Blue"};
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(h.working(c, 0), row.steps[c]) << c;
      EXPECT_EQ(h.value(sliders[c]), std::optional<double>(row.steps[c])) << c;
    }
    for (int c = 0; c < 3; ++c)
      for (int n = 1; n < 64; ++n) EXPECT_EQ(h.working(c, n), patternWord(c, n));
  }
}

// A stored step above 31 holds the slider at 31 while its label tells the
// stored step, also after a language change, and it stays as stored until
// the slider moves; a moved slider replaces the word with its step.
TEST(ZeroChipEditor, AStepAboveTheRangeStaysUntilItsSliderMoves) {
  EditorHarness h(kSK9818, Tables::Zero);
  h.service.dispParam()->tbl_DriverRegRed[0] = 40;
  h.service.dispParam()->tbl_DriverRegGreen[0] = 40;
  h.service.dispParam()->tbl_DriverRegBlue[0] = 3;
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(31));
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("8.2mA"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("0.8mA"));
  h.set("gainSlider_Green", 30);
  EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("6.2mA"));
  // A language change writes the labels again: the unmoved step still tells
  // the stored word, the moved one its slider.
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(h.editor.get(), &change);
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("8.2mA"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("6.2mA"));
  h.apply();
  EXPECT_EQ(h.record(R, 0), 40u);
  EXPECT_EQ(h.record(G, 0), 30u);
  EXPECT_EQ(h.record(B, 0), 3u);
}

// A step above 31 survives a visit to the advanced page in every colour:
// the packed word shows its low five bits (40 as 8), and while that step is
// left as shown the word stays 40, its slider at 31 and its label at
// 8.2 mA, and Apply stores 40, from either page. A typed word that changes
// only the other steps changes only their words; one that changes the
// step itself replaces the word.
TEST(ZeroChipEditor, AStepAboveTheRangeSurvivesTheAdvancedPage) {
  enum class Visit { Back, ApplyThere, OthersEdited, OwnEdited };
  const struct {
    int colour;
    const char* shown;
    // The other two steps typed as 9 and 10 (in colour order), and the
    // colour's own step typed as 12, the rest as shown.
    const char* othersEdited;
    const char* ownEdited;
  } colours[] = {{R, "0x414E", "0x4254", "0x614E"},
                 {G, "0x1A0E", "0x4A14", "0x1B0E"},
                 {B, "0x1950", "0x4A90", "0x1958"}};
  const uint32_t kept[3] = {3, 5, 7};
  const char* const sliders[3] = {"gainSlider_Red", "gainSlider_Green", "gainSlider_Blue"};
  const char* const labels[3] = {"gainValue_Red", "gainValue_Green", "gainValue_Blue"};
  for (const auto& row : colours) {
    for (const Visit visit :
         {Visit::Back, Visit::ApplyThere, Visit::OthersEdited, Visit::OwnEdited}) {
      SCOPED_TRACE(testing::Message()
                   << "colour " << row.colour << " visit " << static_cast<int>(visit));
      EditorHarness h(kSK9818, Tables::Zero);
      uint32_t expected[3] = {kept[0], kept[1], kept[2]};
      expected[row.colour] = 40;
      for (int c = 0; c < 3; ++c)
        colourTable(*h.service.dispParam(), c)[0] = static_cast<int32_t>(expected[c]);
      ASSERT_NE(h.open(kClass), nullptr);
      h.switchPage();
      EXPECT_EQ(h.editText(0, "Red").toStdString(), row.shown);
      if (visit == Visit::OthersEdited) {
        h.setEditText(0, "Red", QLatin1String(row.othersEdited));
        uint32_t typed = 9;
        for (int c = 0; c < 3; ++c)
          if (c != row.colour) expected[c] = typed++;
      } else if (visit == Visit::OwnEdited) {
        h.setEditText(0, "Red", QLatin1String(row.ownEdited));
        expected[row.colour] = 12;
      }
      if (visit != Visit::ApplyThere) {
        h.switchPage();
        ASSERT_EQ(h.page(), 0);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(h.working(c, 0), expected[c]) << c;
        const bool stays = visit != Visit::OwnEdited;
        EXPECT_EQ(h.value(sliders[row.colour]), std::optional<double>(stays ? 31 : 12));
        EXPECT_EQ(h.find<QLabel>(labels[row.colour])->text().toStdString(),
                  stays ? "8.2mA" : "2.6mA");
      }
      h.apply();
      for (int c = 0; c < 3; ++c) EXPECT_EQ(h.record(c, 0), expected[c]) << c;
    }
  }
}

// The frame on the packed page: Default hides there and shows again, an
// empty edit refuses Apply and Send and commits nothing, a failed Send
// keeps its commit; Default answered No changes nothing.
TEST(ZeroChipEditor, TheFrameRunsOnThePackedPage) {
  EditorHarness h(kSK9818);
  ASSERT_NE(h.open(kClass), nullptr);
  h.editor->show();
  h.defaults(false);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(0));
  h.messages.shown.clear();

  h.switchPage();
  EXPECT_FALSE(h.find("pbDefault")->isVisible());
  EXPECT_EQ(h.find<QAbstractButton>("pbSwitchMode")->text(), QStringLiteral("Normal Mode"));
  h.setEditText(0, "Red", QString());
  h.apply();
  h.send();
  ASSERT_EQ(h.messages.shown.size(), 2u);
  for (const ShownMessage& m : h.messages.shown) {
    EXPECT_EQ(m.parent, h.editor.get());
    EXPECT_EQ(m.text, QStringLiteral("The value of register cannot be empty!"));
  }
  EXPECT_TRUE(h.ops.takeCalls().empty());
  EXPECT_EQ(h.record(R, 0), patternWord(R, 0));

  h.messages.shown.clear();
  h.setEditText(0, "Red", QStringLiteral("0x4216"));
  h.ops.answer = 5;
  h.send();
  EXPECT_EQ(h.ops.takeCalls().size(), 1u);
  EXPECT_EQ(h.record(R, 0), 8u);
  EXPECT_EQ(h.record(G, 0), 8u);
  EXPECT_EQ(h.record(B, 0), 11u);
  EXPECT_EQ(h.record(G, 1), patternWord(G, 1));
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].parent, h.editor.get());
  EXPECT_EQ(h.messages.shown[0].text,
            QStringLiteral("Parameters sending failed!\nError : ") + RyxCoreAPI::errorString(5));

  h.switchPage();
  EXPECT_TRUE(h.find("pbDefault")->isVisible());
  EXPECT_EQ(h.find<QAbstractButton>("pbSwitchMode")->text(), QStringLiteral("Advanced Mode"));
  EXPECT_EQ(h.value("gainSlider_Blue"), std::optional<double>(11));
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("2.4mA"));
}

// The normal page is the gain group alone, without unit labels; the
// advanced page one edit with no column headers; the title names the chip.
TEST(ZeroChipEditor, TheFormHasTheGainGroupAndOneEdit) {
  EditorHarness h(kSK9818);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config SK9818"));
  EXPECT_EQ(h.find("groupCommon"), nullptr);
  EXPECT_EQ(h.find("commonHeader"), nullptr);
  EXPECT_NE(h.find("groupGain"), nullptr);
  EXPECT_EQ(h.find<QCheckBox>("cbSynchronization")->text(), QStringLiteral("Synchronize"));
  EXPECT_FALSE(h.find<QCheckBox>("cbSynchronization")->isChecked());
  for (const char* colour : {"Red", "Green", "Blue"}) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(h.find(QStringLiteral("gainPercent_%1").arg(colour)), nullptr);
    auto* slider = h.find<QSlider>(QStringLiteral("gainSlider_%1").arg(colour));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 31);
  }
  // The advanced page, built at the first switch to it.
  h.switchPage();
  QWidget* registerPage = h.find("registerPage");
  ASSERT_NE(registerPage, nullptr);
  const QList<QLineEdit*> edits = registerPage->findChildren<QLineEdit*>();
  ASSERT_EQ(edits.size(), 1);
  EXPECT_EQ(edits[0]->objectName(), QStringLiteral("txtRegister_0_Red"));
  EXPECT_EQ(edits[0]->size(), QSize(100, 30));
  EXPECT_EQ(h.find("registerHeader_Red"), nullptr);
  EXPECT_EQ(h.find<QLabel>("registerLabel0")->text(), QString::fromUtf8("Reg 1 ："));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_zeroChip"));
  EXPECT_EQ(h.editor->size(), QSize(530, 298));
}

// Every step's text, unit and all, fits its label whole, and the label
// stands clear of the slider, so the handle at either end covers no digit.
TEST(ZeroChipEditor, GainTextsStandWholeBesideTheirSliders) {
  EditorHarness h(kSK9818, Tables::Zero);
  ASSERT_NE(h.open(kClass), nullptr);
  h.editor->show();
  auto* slider = h.find<QSlider>("gainSlider_Red");
  auto* label = h.find<QLabel>("gainValue_Red");
  ASSERT_NE(slider, nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_GE(label->x() - slider->geometry().right(), 6);
  for (int step = slider->minimum(); step <= slider->maximum(); ++step) {
    slider->setValue(step);
    EXPECT_TRUE(label->text().endsWith(QLatin1String("mA"))) << step;
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << label->text().toStdString();
  }
}

}  // namespace
}  // namespace editor_test
