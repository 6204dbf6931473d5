// The screen service over the real core library: screen files and the list
// of displays, with the count rule the page relies on.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/corelink/DisplayRef.h"
#include "pages/screen/ScreenConfigService.h"
#include "tests/app/EmulatedWrapperTest.h"

namespace {

using ScreenService = EmulatedWrapperTest;

TEST_F(ScreenService, DisplaysAndTheCountRule) {
  ScreenConfigService service;
  EXPECT_EQ(service.display(0), nullptr);
  EXPECT_EQ(service.displayCount(), 1);  // no display at all still reads 1
  service.createDisplay();
  service.createDisplay();
  EXPECT_EQ(service.displayCount(), 2);
  ASSERT_NE(service.display(1), nullptr);
  EXPECT_EQ(service.display(2), nullptr);
  service.destroyDisplay(service.display(1));
  EXPECT_EQ(service.displayCount(), 1);
  EXPECT_EQ(service.display(1), nullptr);
}

TEST_F(ScreenService, ScreenFilesRoundTripAndAFailedLoadKeepsTheDisplays) {
  ScreenConfigService service;
  service.createDisplay();
  service.createDisplay();
  DisplayRef second(1);
  second.setRevNumH(4);
  QTemporaryDir dir;
  const QString path = dir.filePath("two.json");
  ASSERT_EQ(service.saveFile(path), 0);

  second.setRevNumH(1);
  service.destroyDisplay(service.display(0));
  EXPECT_NE(service.loadFile(dir.filePath("missing.json")), 0);
  EXPECT_EQ(service.displayCount(), 1);
  ASSERT_EQ(service.loadFile(path), 0);
  EXPECT_EQ(service.displayCount(), 2);
  EXPECT_EQ(DisplayRef(1).getRevNumH(), 4);
}

}  // namespace
