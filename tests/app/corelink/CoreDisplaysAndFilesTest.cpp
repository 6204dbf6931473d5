// Displays, their handle and the settings files, through the program's
// wrappers and the real core library.
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/corelink/DisplayRef.h"
#include "shell/Startup.h"
#include "tests/app/EmulatedWrapperTest.h"

namespace {

using CoreDisplays = EmulatedWrapperTest;

// The core answers 1 to the count also with no display at all, so the start
// must look for display 0 to know it has none.
TEST_F(CoreDisplays, StartCreatesADisplayOnlyWhenThereIsNone) {
  ASSERT_EQ(api.getDisplay(0), nullptr);
  EXPECT_EQ(api.getDisplayCount(), 1);

  EXPECT_TRUE(createDisplayWhenNone(api));
  DisplayRef first;
  first.setHandle(api.getDisplay(0));
  ASSERT_NE(first.displayHandle(), nullptr);
  EXPECT_TRUE(first.revIsActive(0, 0));  // its edits take effect
  EXPECT_EQ(api.getDisplayCount(), 1);

  EXPECT_FALSE(createDisplayWhenNone(api));
  EXPECT_EQ(api.getDisplay(0), first.displayHandle());
  EXPECT_EQ(api.getDisplay(1), nullptr);
}

TEST_F(CoreDisplays, CreateCountDestroy) {
  DisplayObject* a = api.createDisplay();
  DisplayObject* b = api.createDisplay();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(api.getDisplayCount(), 2);
  EXPECT_EQ(api.getDisplay(1), b);
  api.destroyDisplay(a);
  EXPECT_EQ(api.getDisplay(0), b);  // the gap closes
  EXPECT_EQ(api.getDisplay(1), nullptr);

  StructBoardParam board{};
  ASSERT_EQ(api.getBoardParam(0, &board), 0);
  EXPECT_EQ(board.width, 128);  // a new display's records hold the defaults
  StructDispParam disp{};
  api.getDispParam(0, &disp);
  EXPECT_EQ(disp.nGray, 4096);
}

// A display exists beside the reference, so that a call that slipped
// through as "every display" would show on it or on the wire.
TEST_F(CoreDisplays, ReferenceWithoutDisplayAnswersZeroAndChangesNothing) {
  DisplayRef real;
  real.setHandle(api.createDisplay());
  int before[3] = {};
  real.getDisplayBrightness(&before[0], &before[1], &before[2]);
  DisplayRef none;
  none.setDisplayType(2);
  none.setRevNumV(3);
  none.revSetWidthUser(0, 0, 64);
  none.revEnterVirtual(0, 0);
  EXPECT_EQ(none.getDisplayType(), 0);
  EXPECT_EQ(none.getDisplayLeft(), 0);
  EXPECT_EQ(none.getDisplayTop(), 0);
  EXPECT_EQ(none.getRevNumV(), 0);
  EXPECT_EQ(none.getRevNumH(), 0);
  EXPECT_FALSE(none.revIsInit(0, 0));
  EXPECT_FALSE(none.revIsActive(0, 0));
  EXPECT_FALSE(none.revIsVirtual(0, 0));
  EXPECT_EQ(none.revGetWidthUser(0, 0), 0);
  EXPECT_EQ(none.revGetHeightUser(0, 0), 0);
  EXPECT_EQ(none.revGetLeft(0, 0), 0);
  EXPECT_EQ(none.revGetTop(0, 0), 0);
  EXPECT_EQ(none.revGetID(0, 0), 0);
  EXPECT_EQ(none.revGetTransID(0, 0), 0);
  EXPECT_EQ(none.revGetNetport(0, 0), 0);
  EXPECT_EQ(none.revCardAdd(), 0);
  // The display-wide calls take no display as every display: a reference
  // without one must not reach them at all.
  EXPECT_EQ(none.setDisplayBrightness(50, 50, 6500), 0);
  EXPECT_EQ(none.setDisplayGamma(22), 0);
  const std::vector<uint16_t> table(DisplayRef::kGammaTableEntries, 0);
  EXPECT_EQ(none.setDisplayGammaCustom(table.data(), table.data(), table.data()), 0);
  int brightness = -1, contrast = -1, temperature = -1, type = -1, gamma = -1;
  uint16_t count = 7;
  none.getDisplayBrightness(&brightness, &contrast, &temperature);
  none.getDisplayGamma(&type, &gamma, nullptr, nullptr, nullptr, &count);
  EXPECT_EQ(std::vector({brightness, contrast, temperature, type, gamma}),
            std::vector({-1, -1, -1, -1, -1}));
  EXPECT_EQ(count, 7);
  int after[3] = {};
  real.getDisplayBrightness(&after[0], &after[1], &after[2]);
  EXPECT_EQ(std::vector(after, after + 3), std::vector(before, before + 3));
  EXPECT_TRUE(device.log().empty());
}

// Every card value goes to the card at (row, column) and nowhere else: each
// is written through the handle and read back with the core's own export.
TEST_F(CoreDisplays, DisplayRefAddressesTheCardAtRowAndColumn) {
  DisplayRef ref;
  ref.setHandle(api.createDisplay());
  ref.setDisplayLeft(100);
  ref.setDisplayTop(-20);
  ref.setRevNumV(2);
  ref.setRevNumH(3);
  DisplayObject* display = ref.displayHandle();
  EXPECT_EQ(Vantor_GetDisplayLeft(display), 100);
  EXPECT_EQ(Vantor_GetDisplayTop(display), -20);
  EXPECT_EQ(Vantor_GetRevNumV(display), 2);
  EXPECT_EQ(ref.getRevNumH(), 3);

  struct Field {
    void (DisplayRef::*set)(int, int, int);
    int (DisplayRef::*get)(int, int) const;
    int (*coreGet)(DisplayObject*, int, int);
    int value;
  };
  const Field fields[] = {
      {&DisplayRef::revSetWidthUser, &DisplayRef::revGetWidthUser, &Vantor_RevGetWidthUser, 96},
      {&DisplayRef::revSetHeightUser, &DisplayRef::revGetHeightUser, &Vantor_RevGetHeightUser, 48},
      {&DisplayRef::revSetLeft, &DisplayRef::revGetLeft, &Vantor_RevGetLeft, 192},
      {&DisplayRef::revSetTop, &DisplayRef::revGetTop, &Vantor_RevGetTop, 64},
      {&DisplayRef::revSetID, &DisplayRef::revGetID, &Vantor_RevGetID, 9},
      {&DisplayRef::revSetTransID, &DisplayRef::revGetTransID, &Vantor_RevGetTransID, 2},
      {&DisplayRef::revSetNetport, &DisplayRef::revGetNetport, &Vantor_RevGetNetport, 5},
  };
  for (const Field& f : fields) {
    const int before = (ref.*f.get)(0, 1);
    (ref.*f.set)(1, 2, f.value);
    EXPECT_EQ(f.coreGet(display, 1, 2), f.value);
    EXPECT_EQ((ref.*f.get)(1, 2), f.value);
    EXPECT_EQ((ref.*f.get)(0, 1), before);  // another card keeps its value
  }

  ref.revEnterVirtual(1, 0);
  EXPECT_EQ(Vantor_RevIsVirtual(display, 1, 0), 1);
  EXPECT_TRUE(ref.revIsVirtual(1, 0));
  EXPECT_FALSE(ref.revIsVirtual(0, 1));
  ref.revEnterInit(1, 0);
  EXPECT_TRUE(ref.revIsInit(1, 0));
  ref.revEnterActive(1, 0);
  EXPECT_TRUE(ref.revIsActive(1, 0));

  // The free list of an irregular display.
  ref.setDisplayType(2);
  EXPECT_EQ(Vantor_GetDisplayType(display), 2);
  EXPECT_EQ(ref.getDisplayType(), 2);
  const int first = ref.revCardAdd();
  const int second = ref.revCardAdd();
  EXPECT_EQ(second, first + 1);
  ref.revSetID(0, second, 7);
  ref.revCardDelete(first);
  EXPECT_EQ(ref.revGetID(0, first), 7);  // the gap closes
}

class CoreSettingsFiles : public EmulatedWrapperTest {
 protected:
  QTemporaryDir dir;
};

TEST_F(CoreSettingsFiles, ScreenFileRoundTripUnderAUnicodePath) {
  DisplayRef ref;
  ref.setHandle(api.createDisplay());
  ref.setDisplayLeft(321);
  ref.revSetWidthUser(0, 0, 160);
  const QString path = dir.filePath(QStringLiteral("屏幕 配置.json"));
  ASSERT_EQ(api.saveSetting(path), 0);
  EXPECT_TRUE(QFileInfo::exists(path));

  ref.setDisplayLeft(0);
  ASSERT_EQ(api.loadSetting(path), 0);
  DisplayRef loaded;
  loaded.setHandle(api.getDisplay(0));
  EXPECT_EQ(loaded.getDisplayLeft(), 321);
  EXPECT_EQ(loaded.revGetWidthUser(0, 0), 160);

  EXPECT_EQ(api.loadSetting(dir.filePath("missing.json")), VANTOR_FILE_OPEN_FAILED);
  EXPECT_EQ(loaded.getDisplayLeft(), 321);  // a failed load changes nothing
}

// Loading a screen file frees every display; a reference held across the
// load reaches the loaded displays, never the freed ones.
TEST_F(CoreSettingsFiles, HeldDisplayRefFollowsALoad) {
  DisplayRef first;
  first.setHandle(api.createDisplay());
  DisplayRef second(1);
  api.createDisplay();
  first.setDisplayLeft(321);
  second.setDisplayLeft(654);
  const QString path = dir.filePath(QStringLiteral("two.json"));
  ASSERT_EQ(api.saveSetting(path), 0);
  first.setDisplayLeft(0);
  second.setDisplayLeft(0);

  ASSERT_EQ(api.loadSetting(path), 0);
  ASSERT_NE(api.getDisplay(0), nullptr);
  EXPECT_EQ(first.displayHandle(), api.getDisplay(0));
  EXPECT_EQ(second.displayHandle(), api.getDisplay(1));
  EXPECT_EQ(first.getDisplayLeft(), 321);
  EXPECT_EQ(second.getDisplayLeft(), 654);
  second.setDisplayLeft(77);
  EXPECT_EQ(Vantor_GetDisplayLeft(api.getDisplay(1)), 77);
}

// Destroying a display closes the gap: a reference to its position names
// the next display, and one past the end names none until a display is
// created there.
TEST_F(CoreSettingsFiles, DisplayRefFollowsItsPosition) {
  DisplayRef first(0);
  DisplayRef second(1);
  EXPECT_EQ(first.displayHandle(), nullptr);
  DisplayObject* a = api.createDisplay();
  DisplayObject* b = api.createDisplay();
  EXPECT_EQ(first.displayHandle(), a);
  EXPECT_EQ(second.displayHandle(), b);
  Vantor_SetDisplayTop(b, 40);

  QSignalSpy replaced(&api, &RyxCoreAPI::displaysReplaced);
  api.destroyDisplay(a);
  EXPECT_EQ(replaced.count(), 1);
  EXPECT_EQ(first.displayHandle(), b);
  EXPECT_EQ(first.getDisplayTop(), 40);
  EXPECT_EQ(second.displayHandle(), nullptr);
  EXPECT_EQ(second.getDisplayTop(), 0);
  DisplayObject* c = api.createDisplay();
  EXPECT_EQ(replaced.count(), 1);  // a new display frees no handle
  EXPECT_EQ(second.displayHandle(), c);

  DisplayRef byHandle;
  byHandle.setHandle(c);
  EXPECT_EQ(byHandle.index(), 1);
  byHandle.setHandle(nullptr);
  EXPECT_EQ(byHandle.index(), -1);
  EXPECT_EQ(byHandle.displayHandle(), nullptr);
  // The core reads positions modulo 256: 256 would name display 0.
  EXPECT_EQ(DisplayRef(256).displayHandle(), nullptr);

  EXPECT_EQ(api.loadSetting(dir.filePath("missing.json")), VANTOR_FILE_OPEN_FAILED);
  EXPECT_EQ(replaced.count(), 2);
}

TEST_F(CoreSettingsFiles, DisplayParameterFileRoundTrip) {
  StructBoardParam board{};
  board.SetDefaults();
  board.width = 96;
  board.icType = 300;
  StructDispParam disp{};
  disp.SetDefaults();
  disp.nGray = 8192;
  disp.uBright = 80;
  const QString path = dir.filePath(QStringLiteral("参数.disp"));
  ASSERT_EQ(api.saveDispParamSetting(path, &board, &disp), 0);

  StructBoardParam boardBack{};
  boardBack.SetDefaults();
  StructDispParam dispBack{};
  dispBack.SetDefaults();
  ASSERT_EQ(api.loadDispParamSetting(path, &boardBack, &dispBack), 0);
  EXPECT_EQ(boardBack.width, 96);
  EXPECT_EQ(boardBack.icType, 300);
  EXPECT_EQ(dispBack.nGray, 8192);
  EXPECT_EQ(dispBack.uBright, 80);
}

// A path the core's buffer cannot hold is refused before any file is touched:
// cutting it would name another file.
TEST_F(CoreSettingsFiles, OverlongPathsAreRefused) {
  const QString base = dir.path() + QLatin1Char('/');
  const QString tooLong = base + QString(1024 - base.size(), QLatin1Char('a'));
  ASSERT_EQ(tooLong.size(), 1024);
  StructBoardParam board{};
  board.SetDefaults();
  StructDispParam disp{};
  disp.SetDefaults();
  EXPECT_EQ(api.saveSetting(tooLong), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(api.loadSetting(tooLong), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(api.saveDispParamSetting(tooLong, &board, &disp), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(api.loadDispParamSetting(tooLong, &board, &disp), VANTOR_INVALID_PARAMETER);
  EXPECT_FALSE(QFileInfo::exists(tooLong.left(1023)));
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
