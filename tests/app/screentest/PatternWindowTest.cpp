// The pattern-window holder against the recording backend: the owner rule,
// the order of its library calls, and a holder without a window.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "screentest/PatternWindow.h"
#include "tests/support/RecordingPatternLibrary.h"

namespace {

// The tests call a PatternWindow and look at two things in the recording library: calls, the log
// of what reached it, and windows, the windows now alive by handle. The holder goes through
// creation, use and destruction, and each stage is checked for the calls it makes and for those it
// must not make. clear() empties the log but keeps the windows, so a test can set up first and
// then compare a short list. This empty function serves as a callback whose address can be
// recognised.
void noteGeometry(int, int, int, int, int, void*) {}

using Names = std::vector<std::string>;

class PatternWindowTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the window goes before the library. The recording
  // backend is thus still alive while the holder is being destroyed.
  RecordingPatternLibrary library;
  PatternWindow window;
  int userData = 0;
};

// The first call creates the window for owner id 0. A call with id 5 is refused with false before
// anything reaches the library. A second call with id 0 succeeds, but moves and sizes the existing
// window in four separate calls.
TEST_F(PatternWindowTest, CreatesOnceThenMovesAndSizesOnlyForItsOwnOwnerId) {
  EXPECT_TRUE(window.createOrUpdate(0, 10, 20, 300, 40, &userData, &noteGeometry));
  ASSERT_EQ(library.calls.size(), 1u);
  const PatternCall& create = library.calls[0];
  EXPECT_EQ(create.name, "Mozrel_Create");
  EXPECT_EQ(create.args, (std::vector<int>{0, 10, 20, 300, 40}));
  EXPECT_EQ(create.userData, &userData);
  EXPECT_EQ(create.callback, &noteGeometry);
  const MozrelHandle handle = library.windows.begin()->first;
  library.clear();

  EXPECT_FALSE(window.createOrUpdate(5, 1, 2, 3, 4, nullptr, nullptr));
  EXPECT_TRUE(library.calls.empty());

  EXPECT_TRUE(window.createOrUpdate(0, 1, 2, 3, 4, nullptr, nullptr));
  EXPECT_EQ(library.names(), (Names{"Mozrel_MoveWindowX", "Mozrel_MoveWindowY",
                                    "Mozrel_SizeWindowW", "Mozrel_SizeWindowH"}));
  // The new geometry was 1, 2, 3, 4 in the order x, y, width, height, so the call at index i must
  // carry i + 1.
  for (size_t i = 0; i < library.calls.size(); ++i) {
    EXPECT_EQ(library.calls[i].handle, handle);
    EXPECT_EQ(library.calls[i].args, std::vector<int>{int(i) + 1});
  }
  // The first creation's user data and callback stay with the window.
  EXPECT_EQ(library.windows.at(handle).userData, &userData);
  EXPECT_EQ(library.windows.at(handle).callback, &noteGeometry);
}

TEST_F(PatternWindowTest, ForwardsEveryOperationWithItsArgumentsAndACopyOfItsRecord) {
  ASSERT_TRUE(window.createOrUpdate(0, 0, 0, 64, 32, nullptr, nullptr));
  const MozrelHandle handle = library.windows.begin()->first;
  library.clear();

  window.showWindow(true);
  window.setTopmost(false);
  window.enableMouseDrag(true);
  window.enableMouseSize(false);
  EXPECT_EQ(window.windowWidth(), 64);
  EXPECT_EQ(window.windowHeight(), 32);
  GridLineParams grid{};
  grid.rightOblique = 1;
  grid.lineWidth = 2;
  grid.gridDistance = 9;
  grid.lineColor = 0x00FF00;
  EXPECT_EQ(window.setGridLine(&grid), 0);
  // Two cells make 128 bytes, 64 for each. The mark is put in the second cell, to be found at byte
  // 64 + 8, so a copy of the first cell alone would not pass.
  GridCellParams cells[2]{};
  cells[1].right = 7;
  EXPECT_EQ(window.setGridCellEx(2, cells), 0);
  const uint8_t command[4] = {2, 0, 0, 0};
  EXPECT_EQ(window.protocolPattern(command, 3), 0);

  EXPECT_EQ(library.names(),
            (Names{"Mozrel_ShowWindow", "Mozrel_Topmost", "Mozrel_EnMouseDragWin",
                   "Mozrel_EnMouseSizeWin", "Mozrel_GetWindowW", "Mozrel_GetWindowH",
                   "Mozrel_SetGridLine", "Mozrel_SetGridCellEx", "Mozrel_ProtocolPattern"}));
  for (const PatternCall& call : library.calls) EXPECT_EQ(call.handle, handle);
  // Flags go over as 1 and 0.
  EXPECT_EQ(library.calls[0].args, std::vector<int>{1});
  EXPECT_EQ(library.calls[1].args, std::vector<int>{0});
  EXPECT_EQ(library.calls[2].args, std::vector<int>{1});
  EXPECT_EQ(library.calls[3].args, std::vector<int>{0});
  // The flags are the first four bytes, with the right oblique line in the third. Then come width
  // 2, distance 9, offset 0 and the green, which has 0xFF in its second byte.
  EXPECT_EQ(library.calls[6].bytes,
            (std::vector<uint8_t>{0, 0, 1, 0, 2, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0}));
  EXPECT_EQ(library.calls[7].args, std::vector<int>{2});
  ASSERT_EQ(library.calls[7].bytes.size(), 128u);
  EXPECT_EQ(library.calls[7].bytes[64 + 8], 7);
  // The command's byte count goes with it: the fourth byte is not read.
  EXPECT_EQ(library.calls[8].args, std::vector<int>{3});
  EXPECT_EQ(library.calls[8].bytes, (std::vector<uint8_t>{2, 0, 0}));
}

TEST_F(PatternWindowTest, AFailedCreationLeavesNoWindowAndNothingReachesTheLibrary) {
  library.failCreate = true;
  EXPECT_FALSE(window.createOrUpdate(0, 0, 0, 64, 32, nullptr, nullptr));
  EXPECT_FALSE(window.hasWindow());
  // This drops whatever the attempted creation logged, so the empty log checked at the end speaks
  // for the calls made after it.
  library.clear();

  // The message handler is a plain function pointer, so its lambda cannot capture a local; a
  // static needs no capture. It is set to 0 separately because its initialiser runs once per
  // process, and the test may be run again.
  static int warnings = 0;
  warnings = 0;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtWarningMsg) ++warnings;
      });
  const MonochromeParams mono{};
  const GridLineParams grid{};
  const VittaColorParams vitta{};
  const BlurScreenParams blur{};
  const AgeingTestParams ageing{};
  const GridCellParams cell{};
  const uint8_t stop = 3;
  // Without a window the shown flag is still stored, the sizes read as 0, and the setters that
  // return a status report a value other than 0.
  window.showWindow(true);
  EXPECT_TRUE(window.isShown());
  window.setTopmost(true);
  window.enableMouseDrag(true);
  window.enableMouseSize(true);
  window.moveWindowX(1);
  window.moveWindowY(1);
  window.sizeWindowW(1);
  window.sizeWindowH(1);
  EXPECT_EQ(window.windowWidth(), 0);
  EXPECT_EQ(window.windowHeight(), 0);
  EXPECT_NE(window.setMonochrome(&mono), 0);
  EXPECT_NE(window.setGridLine(&grid), 0);
  EXPECT_NE(window.setVittaColor(&vitta), 0);
  EXPECT_NE(window.setBlurScreen(&blur), 0);
  EXPECT_NE(window.setAgeingTest(&ageing), 0);
  EXPECT_NE(window.setGridCellEx(1, &cell), 0);
  EXPECT_NE(window.protocolPattern(&stop, 1), 0);
  window.showWindow(false);
  window.destroy();
  // The former handler goes back before the checks, so later messages no longer reach the counter.
  qInstallMessageHandler(previous);

  EXPECT_FALSE(window.isShown());
  EXPECT_TRUE(library.calls.empty());
  // Many calls were made without a window, yet the holder warns once and not per call.
  EXPECT_EQ(warnings, 1);
}

// The second destroy() finds no window and sends nothing, so one Mozrel_Destroy is logged. The
// width reads 0 in between.
TEST_F(PatternWindowTest, DestroyIsIdempotentAndALaterCreationMakesANewWindow) {
  ASSERT_TRUE(window.createOrUpdate(0, 0, 0, 64, 32, nullptr, nullptr));
  const MozrelHandle first = library.windows.begin()->first;
  window.destroy();
  EXPECT_FALSE(window.hasWindow());
  EXPECT_EQ(window.windowWidth(), 0);
  window.destroy();
  EXPECT_EQ(library.callsNamed("Mozrel_Destroy").size(), 1u);
  EXPECT_EQ(library.callsNamed("Mozrel_Destroy")[0].handle, first);

  library.clear();
  ASSERT_TRUE(window.createOrUpdate(0, 5, 6, 70, 30, nullptr, nullptr));
  // After a destroy the same owner id takes the creation path again: one Mozrel_Create, with no
  // move or size calls.
  EXPECT_EQ(library.names(), Names{"Mozrel_Create"});
  ASSERT_EQ(library.windows.size(), 1u);
  const MozrelHandle second = library.windows.begin()->first;
  EXPECT_NE(second, first);
  EXPECT_EQ(window.windowWidth(), 70);
  // The last logged call is the width query, and it must carry the new handle and not the
  // destroyed one.
  EXPECT_EQ(library.calls.back().handle, second);
}

// Here no creation was even tried. isShown() answers from the holder's own flag, so it follows
// showWindow() while the library hears nothing.
TEST_F(PatternWindowTest, StoresTheShownFlagWithoutAWindow) {
  window.showWindow(true);
  EXPECT_TRUE(window.isShown());
  window.showWindow(false);
  EXPECT_FALSE(window.isShown());
  EXPECT_TRUE(library.calls.empty());
}

}  // namespace
