// The field map of every register editor: each chip's test file adds its
// rows with INSTANTIATE_TEST_SUITE_P(<Chip>, EditorFieldMap, ...).
#include <array>

#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

// Widgets set, the switch to the advanced page, then every word of the
// working copy against the hand-worked words; Apply from the advanced page
// commits exactly those words, and a fresh editor over the committed record
// shows what was set.
TEST_P(EditorFieldMap, WidgetsReachTheirWordsAndComeBack) {
  const FieldMapCase& c = GetParam();
  EditorHarness harness(c.icType, c.tables);
  ASSERT_NE(harness.open(c.className), nullptr) << c.className;

  std::array<std::array<uint32_t, 64>, 3> expected;
  for (int colour = 0; colour < 3; ++colour)
    for (int n = 0; n < 64; ++n) expected[colour][n] = harness.record(colour, n);
  for (const WordExpected& w : c.words) expected[w.colour][w.word] = w.value;

  if (c.pressDefault) harness.defaults(true, c.defaultButton);
  for (const WidgetSet& s : c.sets) harness.set(s.widget, s.value);
  harness.switchPage();
  ASSERT_EQ(harness.page(), 1);
  for (int colour = 0; colour < 3; ++colour)
    for (int n = 0; n < 64; ++n)
      EXPECT_EQ(harness.working(colour, n), expected[colour][n])
          << "colour " << colour << ", word " << n << std::hex << ": 0x"
          << harness.working(colour, n) << " instead of 0x" << expected[colour][n];

  harness.apply();
  for (int colour = 0; colour < 3; ++colour)
    for (int n = 0; n < 64; ++n)
      EXPECT_EQ(harness.record(colour, n), expected[colour][n])
          << "committed colour " << colour << ", word " << n;

  ASSERT_NE(harness.open(c.className), nullptr);
  for (const WidgetSet& s : c.sets)
    EXPECT_EQ(harness.value(s.widget), std::optional<double>(s.value)) << s.widget;
}

}  // namespace
}  // namespace editor_test
