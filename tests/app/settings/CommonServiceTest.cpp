/*
 * Checks the fixed lists and paths that CommonService hands out: chip and decoder names, refresh
 * multiples, colours and folders. Names come from two places, a lookup by code and a list offered
 * to the user, and the tests pin where the two spell a name differently. The path test depends on
 * XDG_DATA_HOME being set, and it changes the working folder of the whole process for a while.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/settings/ChipNames.h"
#include "app/settings/CommonService.h"
#include "app/settings/RefreshMultiples.h"
#include "app/settings/ScreenColors.h"

// Every code's name, class and channels, and whether it is offered, stand in
// its family's chip rows, which ChipFacts holds the list to.
TEST(CommonServiceChips, NamesAndSelectableChips) {
  EXPECT_EQ(CommonService::chipName(128), "Generic");
  EXPECT_EQ(CommonService::chipName(1056), "SM16509_389SF");
  EXPECT_EQ(CommonService::chipName(1798), "MT1856");
  // A code without a name gives an empty text, which is how callers can tell it is unknown.
  for (int code : {1, 1700, 1850}) EXPECT_TRUE(CommonService::chipName(code).isEmpty()) << code;

  const QHash<quint16, QString>& selectable = CommonService::supportedChips();
  const int offered = selectable.size();
  // Two spellings differ between the name table and the user's list.
  EXPECT_EQ(CommonService::chipName(256), "ICN2038S");
  // QHash::value gives an empty text for a missing key, so this comparison also proves that the
  // code is offered.
  EXPECT_EQ(selectable.value(256), "ICN2038s");
  EXPECT_EQ(CommonService::chipName(1025), "SM16207s_16208s");
  EXPECT_EQ(selectable.value(1025), "SM16207S_16208S");
  EXPECT_EQ(selectable.value(1702), "C8365");
  // A second call finds the list filled and keeps it.
  EXPECT_EQ(&CommonService::supportedChips(), &selectable);
  EXPECT_EQ(selectable.size(), offered);
}

// An empty class does not mean an unknown chip, since a code can have a name and still belong to
// no class.
TEST(CommonServiceChips, ClassesAndChannels) {
  EXPECT_TRUE(CommonService::chipClass(1536).isEmpty());  // named, but in no class
  EXPECT_EQ(CommonService::chipChannels(0xFFFF), 16);
}

// Shows that the lookup and the table hold the same codes. Each named code must be in the table,
// and both sides count 17, so neither can have one extra.
TEST(CommonServiceChips, RowDecoders) {
  const QHash<quint16, QString>& table = CommonService::decoderChips();
  EXPECT_EQ(table.size(), 17);
  int named = 0;
  // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and the loop would not
  // end.
  for (int code = 0; code <= 0xFFFF; ++code) {
    const QString name = CommonService::decoderName(code);
    if (name.isEmpty()) continue;
    ++named;
    EXPECT_TRUE(table.contains(code)) << code;
    // Codes 5 and 6 are spelt differently in the two places, so they are left out here and checked
    // one by one below.
    if (code != 5 && code != 6) {
      EXPECT_EQ(table.value(code), name) << code;
    }
  }
  EXPECT_EQ(named, 17);
  EXPECT_EQ(CommonService::decoderName(5), "D7266");
  EXPECT_EQ(table.value(5), "DB7266");
  EXPECT_EQ(CommonService::decoderName(6), "D7258");
  EXPECT_EQ(table.value(6), "DB7258");
  EXPECT_EQ(table.value(128), "TC7558");
  EXPECT_TRUE(CommonService::decoderName(4).isEmpty());
}

// The list depends on the gray level and the mode: 0 and 1 have lists of their own, and any other
// mode tried, 2 or -1, gets the third. For 65536, mode 0 ends at 20, mode 1 ends at 32 and mode 2
// offers only 6 and 13.
TEST(CommonServiceRefresh, SevenRowsOfThreeLists) {
  using L = QList<int>;
  // The three lists differ only in their last entry: 24, 32 or 20.
  const L a{1, 2, 4, 8, 16, 24}, b{1, 2, 4, 8, 16, 32}, c{1, 2, 4, 8, 16, 20};
  struct Row {
    int gray;
    L mode0, mode1, other;
  };
  const Row rows[] = {
      {1024, a, a, {4, 9, 12}},  {2048, a, b, {6, 8, 12}},  {8192, c, b, {6, 8, 12}},
      {16384, c, b, {6, 8, 12}}, {32768, c, b, {6, 8, 12}}, {65536, c, b, {6, 13}},
      {4096, a, b, {6, 8, 12}},  {512, a, b, {6, 8, 12}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.gray);
    EXPECT_EQ(CommonService::refreshTimesOptions(row.gray, 0), row.mode0);
    EXPECT_EQ(CommonService::refreshTimesOptions(row.gray, 1), row.mode1);
    EXPECT_EQ(CommonService::refreshTimesOptions(row.gray, 2), row.other);
    EXPECT_EQ(CommonService::refreshTimesOptions(row.gray, -1), row.other);
  }
  // Equal lists are separate objects.
  EXPECT_NE(&CommonService::refreshTimesOptions(1024, 0),
            &CommonService::refreshTimesOptions(1024, 1));
}

TEST(CommonServicePalettes, CardAndBackgroundColours) {
  const QStringList& cards = CommonService::cardColors();
  // Stops on a wrong size before the checks below index the list; position 10 is the eleventh
  // colour.
  ASSERT_EQ(cards.size(), 16);
  EXPECT_EQ(cards.first(), "#858585");
  EXPECT_EQ(cards.at(10), "#FAB27B");
  EXPECT_EQ(cards.last(), "#70A040");
  EXPECT_EQ(CommonService::backgroundColors(),
            (QStringList{"#F5F5F5", "#E5F5F5", "#E5F5E5", "#E0E5F5"}));
}

TEST(CommonServicePaths, AppDataAndResourceFolders) {
  const QString data = qEnvironmentVariable("XDG_DATA_HOME");
  // An unset variable reads as empty, and every expected path below would then start at "/QelRyx".
  ASSERT_FALSE(data.isEmpty());
  EXPECT_EQ(CommonService::appDataPath(), data + "/QelRyx");
  EXPECT_EQ(CommonService::systemSettingFilePath(), data + "/QelRyx/systemsetting.json");
  EXPECT_EQ(CommonService::painterFilePath(), data + "/QelRyx/painter.json");
  EXPECT_EQ(CommonService::screenFilePath(), data + "/QelRyx/screen.json");
  EXPECT_EQ(CommonService::smartSettingFilePath(), data + "/QelRyx/smartsetting.json");
  EXPECT_EQ(CommonService::receiverParamFilePath(), data + "/QelRyx/receive.disp");

  // Each call asks for the working folder anew: a change moves the resource folders.
  const QString before = QDir::currentPath();
  QTemporaryDir work;
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  // Asked for again instead of using work.path(), as the system may report the same folder under
  // another path, for example with links resolved.
  const QString cwd = QDir::currentPath();
  EXPECT_EQ(CommonService::resourceDir(), cwd + "/Resource");
  EXPECT_EQ(CommonService::standardBoardsDir(), cwd + "/Resource/StandardBoards");
  // Restored before the temporary folder is deleted, and so that later tests start from the usual
  // place. The checks above use EXPECT, so a failure there still reaches this line.
  QDir::setCurrent(before);
  EXPECT_EQ(CommonService::resourceDir(), QDir::currentPath() + "/Resource");
}
