// The layout records: their bytes for a small model worked out by hand, and
// the reader's bounds on records that came from a card.
#include "core/blocks/ConnRecords.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <vector>

#include "core/model/DisplayList.h"

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t ZlibCrc(const uint8_t* data, size_t n) {
  return static_cast<uint32_t>(crc32(0L, data, static_cast<uInt>(n)));
}

uint32_t StoredCrc(const uint8_t* r) {
  return r[4092] | r[4093] << 8 | r[4094] << 16 | static_cast<uint32_t>(r[4095]) << 24;
}

bool ZeroFrom(const uint8_t* r, size_t from) {
  for (size_t i = from; i < kFlashRecordData; ++i) {
    if (r[i] != 0) return false;
  }
  return true;
}

void Place(CCardRecASIC& c, uint8_t id, uint8_t sender, uint8_t port, uint8_t address,
           uint8_t board, uint8_t disp) {
  c.state = kCardActive;
  c.ID = id;
  c.transCardID = sender;
  c.netPort = port;
  c.cardAddress = address;
  c.uBoardParamIndex = board;
  c.uDispParamIndex = disp;
}

// Display 0: a 2 x 2 grid at (5, -3) with two board records, the second
// used only by the cards of IDs 2 and 3. Display 1: a free list of three
// cards on sending card 1, port 2, the first of them with ID 1.
class LayoutRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    DisplayObject& a = *list.Add();
    a.left = 5;
    a.top = -3;
    a.SetRowCount(2, kTargetGrid);
    a.SetColumnCount(2, kTargetGrid);
    StructBoardParam second;
    second.SetDefaults();
    second.width = 64;
    a.boardParams.push_back(std::make_unique<StructBoardParam>(second));
    Place(*a.Card(0, 0), 0, 0, 0, 0, 0, 0);
    Place(*a.Card(0, 1), 1, 0, 0, 1, 0, 0);
    Place(*a.Card(1, 0), 2, 0, 1, 0, 1, 0);
    Place(*a.Card(1, 1), 3, 0, 1, 1, 1, 0);
    a.Card(1, 0)->left = -2;
    a.Card(1, 0)->top = 0x0102;
    a.Card(1, 0)->widthUser = 160;
    a.Card(1, 0)->heightUser = 90;

    DisplayObject& b = *list.Add();
    b.SetType(kDisplayTypeIrregular);
    b.SetColumnCount(3, kTargetIrregular);
    Place(*b.Card(0, 0), 1, 1, 2, 7, 0, 0);
    Place(*b.Card(0, 1), 0, 1, 2, 8, 0, 0);
    Place(*b.Card(0, 2), 2, 1, 2, 9, 0, 0);
  }

  DisplayList list;
  uint8_t record[kFlashRecordSize];
};

TEST_F(LayoutRecords, ConnectionRecordBytesAsWorkedOut) {
  ASSERT_TRUE(BuildConnRecord(list, record));
  const Bytes expected = {0, 2,
                          // Section 0: type, left 5, top -3, grid 2 x 2, no free list, B 2, D 1.
                          1, 5, 0, 0xFD, 0xFF, 2, 0, 2, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0,
                          1,                                   // board 0: IDs 0 and 1
                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // board 1: no card of ID 0 or 1
                          0, 0, 0, 0, 0, 1,                    // display record 0
                          // Section 1: type 2, the grid one row of one card, the list 1 x 3.
                          2, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 3, 0, 1, 1, 1, 2, 8, 1, 2,
                          7,  // the ID 0 card first, though the ID 1 card comes first
                          1, 2, 8, 1, 2, 7};
  EXPECT_EQ(Bytes(record, record + expected.size()), expected);
  EXPECT_TRUE(ZeroFrom(record, expected.size()));
  EXPECT_EQ(StoredCrc(record), ZlibCrc(record, kFlashRecordData));
}

TEST_F(LayoutRecords, CardTableHoldsOneEntryPerSlotOfTheCurrentContainers) {
  ASSERT_TRUE(BuildCardTable(list, record));
  // 4 grid cards and 3 list cards: 98 bytes; the third is card (1, 0).
  const Bytes third = {2, 1, 0, 1, 1, 0, 0xFE, 0xFF, 0x02, 0x01, 160, 0, 90, 0};
  EXPECT_EQ(Bytes(record + 28, record + 42), third);
  // The last: a new list card at (0, 0) of 64 x 64.
  EXPECT_EQ(Bytes(record + 84, record + 98), (Bytes{2, 1, 1, 2, 0, 0, 0, 0, 0, 0, 64, 0, 64, 0}));
  EXPECT_TRUE(ZeroFrom(record, 98));
  EXPECT_EQ(StoredCrc(record), ZlibCrc(record, kFlashRecordData));
}

TEST_F(LayoutRecords, ParsedSectionsAndLaidTableRebuildTheLayout) {
  ASSERT_TRUE(BuildConnRecord(list, record));
  uint8_t table[kFlashRecordSize];
  ASSERT_TRUE(BuildCardTable(list, table));
  std::vector<LayoutSection> sections;
  ASSERT_EQ(ParseConnRecord(record, sections), 0);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].top, -3);
  ASSERT_EQ(sections[0].boards.size(), 2u);
  EXPECT_EQ(sections[0].boards[1].first.sendingCard, 0xFF);
  EXPECT_EQ(sections[1].disps[0].second.cardAddress, 7);

  std::vector<std::unique_ptr<DisplayObject>> rebuilt;
  for (size_t i = 0; i < sections.size(); ++i) {
    rebuilt.push_back(MakeDisplay(static_cast<uint8_t>(i)));
    ShapeDisplay(sections[i], *rebuilt.back());
  }
  ASSERT_EQ(LayCardTable(table, rebuilt), 0);
  for (size_t i = 0; i < 2; ++i) {
    const DisplayObject& was = *list[static_cast<int>(i)];
    const DisplayObject& now = *rebuilt[i];
    EXPECT_EQ(now.type, was.type);
    EXPECT_EQ(now.left, was.left);
    EXPECT_EQ(now.GetRowCount(kTargetCurrent), was.GetRowCount(kTargetCurrent));
    EXPECT_EQ(now.GetColumnCount(kTargetCurrent), was.GetColumnCount(kTargetCurrent));
    for (int c = 0; c < was.GetColumnCount(kTargetCurrent); ++c) {
      const CCardRecASIC& w = *was.Card(was.GetRowCount(kTargetCurrent) - 1, c);
      const CCardRecASIC& n = *now.Card(now.GetRowCount(kTargetCurrent) - 1, c);
      EXPECT_EQ(n.ID, w.ID);
      EXPECT_EQ(n.netPort, w.netPort);
      EXPECT_EQ(n.uBoardParamIndex, w.uBoardParamIndex);
      EXPECT_EQ(n.left, w.left);
      EXPECT_EQ(n.heightUser, w.heightUser);
    }
  }
}

TEST_F(LayoutRecords, ModelsTooLargeForEitherRecordAreNotBuilt) {
  // Ten displays of 32 + 32 records fill 3,992 bytes of sections; an
  // eleventh does not fit.
  list.Clear();
  for (int i = 0; i < 11; ++i) {
    DisplayObject& d = *list.Add();
    for (int r = 1; r < kMaxParamRecords; ++r) {
      d.boardParams.push_back(std::make_unique<StructBoardParam>(*d.boardParams[0]));
      d.dispParams.push_back(std::make_unique<StructDispParam>(*d.dispParams[0]));
    }
    if (i == 9) {
      EXPECT_TRUE(BuildConnRecord(list, record));
    }
  }
  EXPECT_FALSE(BuildConnRecord(list, record));
  // 292 card slots fit the table, 293 do not.
  list.Clear();
  DisplayObject& d = *list.Add();
  d.SetRowCount(2, kTargetGrid);
  d.SetColumnCount(146, kTargetGrid);
  EXPECT_TRUE(BuildCardTable(list, record));
  list.Add();
  EXPECT_FALSE(BuildCardTable(list, record));
}

// A connection record as a card might hold it: the sections given, sealed.
struct Section {
  uint8_t type, boards, disps;
  uint16_t rows, columns;
  uint16_t listRows = 0, listColumns = 0;
};
Bytes Record(int n, const std::vector<Section>& sections) {
  Bytes r(kFlashRecordSize, 0);
  r[1] = static_cast<uint8_t>(n);
  size_t at = 2;
  for (const Section& s : sections) {
    if (at + kConnSectionHead > kFlashRecordData) break;
    r[at] = s.type;
    const uint16_t counts[] = {s.rows, s.columns, s.listRows, s.listColumns};
    for (size_t k = 0; k < 4; ++k) {
      r[at + 5 + 2 * k] = static_cast<uint8_t>(counts[k]);
      r[at + 6 + 2 * k] = static_cast<uint8_t>(counts[k] >> 8);
    }
    r[at + 13] = s.boards;
    r[at + 14] = s.disps;
    at += kConnSectionHead + kRecordSourceSize * (s.boards + s.disps);
  }
  SealFlashRecord(r.data());
  return r;
}

TEST(LayoutRecordReader, DeviceDataStaysWithinItsBounds) {
  struct Case {
    const char* what;
    Bytes record;
    int result;
    size_t sections;
    size_t boardsOfFirst;
  };
  Bytes damaged = Record(1, {{1, 1, 1, 1, 1}});
  damaged[20] ^= 1;
  const std::vector<Section> many(255, Section{1, 0, 0, 0, 0});
  const Case cases[] = {
      {"CRC mismatch", damaged, 55, 0, 0},
      {"only 128 of 255 sections", Record(255, many), 0, 128, 0},
      {"40 board sources, 32 taken; the next section still found",
       Record(2, {{1, 40, 0, 1, 1}, {1, 1, 1, 1, 1}}), 0, 2, 32},
      {"sources run past the data bytes", Record(2, {{1, 200, 200, 1, 1}, {1, 200, 200, 1, 1}}), 55,
       0, 0},
      // 2 + 15 + 3,075 + 15 + 975 bytes: the third head would start at 4,082.
      {"section head past the data bytes",
       Record(3, {{1, 255, 255, 1, 1}, {1, 165, 0, 1, 1}, {1, 0, 0, 1, 1}}), 55, 0, 0},
      {"292 card slots", Record(1, {{1, 0, 0, 2, 146}}), 0, 1, 0},
      {"a 20 x 20 grid needs more entries than the table holds", Record(1, {{1, 0, 0, 20, 20}}), 55,
       0, 0},
      {"a list's slots count in the total", Record(2, {{1, 0, 0, 1, 200}, {2, 0, 0, 0, 0}}), 0, 2,
       0},
      // Counts beyond a display's limits, also where the table would hold
      // the slots, and in the container that is not current.
      {"a 65535 x 65535 grid", Record(1, {{1, 0, 0, 65535, 65535}}), 55, 0, 0},
      {"256 cards in a row", Record(1, {{1, 0, 0, 1, 256}}), 0, 1, 0},
      {"257 cards in a row", Record(1, {{1, 0, 0, 1, 257}}), 55, 0, 0},
      {"257 rows of one card", Record(1, {{1, 0, 0, 257, 1}}), 55, 0, 0},
      {"a free list of two rows", Record(1, {{2, 0, 0, 0, 0, 2, 100}}), 55, 0, 0},
      {"a 65535 x 65535 free list beside a grid", Record(1, {{1, 0, 0, 1, 1, 65535, 65535}}), 55, 0,
       0},
  };
  for (const Case& c : cases) {
    std::vector<LayoutSection> sections;
    EXPECT_EQ(ParseConnRecord(c.record.data(), sections), c.result) << c.what;
    ASSERT_EQ(sections.size(), c.sections) << c.what;
    if (c.sections > 0) {
      EXPECT_EQ(sections[0].boards.size(), c.boardsOfFirst) << c.what;
    }
  }
  std::vector<LayoutSection> sections;
  ASSERT_EQ(ParseConnRecord(Record(2, {{1, 40, 0, 1, 1}, {1, 1, 1, 1, 1}}).data(), sections), 0);
  EXPECT_EQ(sections[1].disps.size(), 1u);
}

TEST(LayoutRecordReader, TableThatCannotCoverTheDisplaysChangesNoCard) {
  std::vector<std::unique_ptr<DisplayObject>> displays;
  displays.push_back(MakeDisplay(0));
  displays.back()->SetRowCount(3, kTargetGrid);
  displays.back()->SetColumnCount(98, kTargetGrid);  // 294 slots
  Bytes table(kFlashRecordSize, 0x11);
  SealFlashRecord(table.data());
  EXPECT_EQ(LayCardTable(table.data(), displays), 55);
  EXPECT_EQ(displays[0]->Card(2, 97)->ID, 0);
  displays[0]->SetColumnCount(2, kTargetGrid);
  table[0] ^= 1;
  EXPECT_EQ(LayCardTable(table.data(), displays), 55);
  EXPECT_EQ(displays[0]->Card(0, 0)->ID, 0);
}

}  // namespace
