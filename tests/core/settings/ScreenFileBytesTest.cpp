// The streaming save writes the same bytes as the tree that JsonCpp wrote,
// for models at every corner the file can hold.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>

#include "core/base/LibrarySettings.h"
#include "core/model/DisplayList.h"
#include "core/settings/RecordFields.h"
#include "core/settings/ScreenFile.h"
#include "tests/support/CoreTest.h"
#include "tests/support/ScreenFileOracle.h"
#include "vantor/Vantor.h"

namespace {

// Saves a model with the code under test and compares the file byte for byte with the text the
// oracle gives for the same model.
class ScreenFileBytes : public CoreTest {
 protected:
  void ExpectSameBytes(const DisplayList& displays) {
    const std::string path = temp.File("screen.json");
    ASSERT_EQ(SaveSettingsFile(displays, path), VANTOR_OK);
    // The frame rate and the light order live in the library settings, not in the display list, so
    // the oracle is handed them here. A test must therefore set them before it calls this method.
    const FileFrameSettings frame{Settings().srcFrameRate, Settings().lightOrderProcFront};
    const std::string expected = ScreenFileOracleText(displays, frame);
    const std::string saved = TempDir::Read(path);
    EXPECT_EQ(saved.size(), expected.size());
    // Comparing here instead of with EXPECT_EQ keeps a mismatch from printing both files whole;
    // only the surroundings of the first difference are shown.
    if (saved != expected) {
      size_t at = 0;
      while (at < saved.size() && at < expected.size() && saved[at] == expected[at]) ++at;
      // The test against 80 keeps the unsigned subtraction from wrapping. The scan stops at the
      // end of the shorter text at the latest, so this start is valid for both substr calls. With
      // a difference at byte 200 the excerpts begin at 120 and show up to 80 bytes on either side.
      const size_t from = at < 80 ? 0 : at - 80;
      ADD_FAILURE() << "first difference at byte " << at << "; JsonCpp wrote ..."
                    << expected.substr(from, 160) << "\n... the save wrote ..."
                    << saved.substr(from, 160);
    }
  }
};

// Every field of a record set to one value cut to its width (the lowest or
// highest of its type when asked).
void FillRecord(void* record, std::span<const RecordField> fields, bool highest) {
  for (const RecordField& field : fields) {
    const bool sign = FieldTypeSigned(field.type);
    const int bits = static_cast<int>(FieldTypeSize(field.type)) * 8;
    // A signed 16-bit field gets 32767 or -32768, an unsigned 8-bit one 255 or 0. The shifts are
    // done in 64 bits so that an unsigned 32-bit field works too; the formula holds for widths
    // below 64 bits.
    const int64_t high = sign ? (int64_t{1} << (bits - 1)) - 1 : (int64_t{1} << bits) - 1;
    const int64_t low = sign ? -(int64_t{1} << (bits - 1)) : 0;
    for (int i = 0; i < field.count; ++i) SetFieldValue(record, field, i, highest ? high : low);
  }
}

// Visits the grid's cards row by row and left to right, an order that callers with a counter
// depend on. Cards in the irregular list are not touched.
void SetEveryCard(DisplayObject& display, const std::function<void(CCardRecASIC&)>& set) {
  for (auto& row : display.grid.rows) {
    for (int c = 0; c < row->count(); ++c) set(*row->at(c));
  }
}

// A label for the failure trace and a function that fills an empty display list.
struct OddModel {
  const char* what;
  std::function<void(DisplayList&)> build;
};

const OddModel kOddModels[] = {
    {"no display at all", [](DisplayList&) {}},
    {"one fresh display", [](DisplayList& d) { d.Add(); }},
    {"rows without columns and columns without rows",
     [](DisplayList& d) {
       // Two separate displays: the first is given only rows, the second only columns.
       d.Add()->SetRowCount(3, kTargetGrid);
       d.Add()->SetColumnCount(3, kTargetGrid);
     }},
    {"names in CJK, emoji, lone surrogates, control characters and NUL",
     [](DisplayList& d) {
       d.Add()->SetName(u"\u5927\u5c4f\u5e55 \u5de6");
       d.Add()->SetName(u"wall \U0001F600\U0001F4A1");
       d.Add()->SetName(std::u16string(u"lone \xD800 and \xDC00 end \xD83D"));
       d.Add()->SetName(u"tab\there\nnew\x01\x1F\x7F\"q\"\\/");
       // The length is needed: without it the constructor would stop at the NUL and keep just
       // "nul". Three letters, the NUL and six letters make 10.
       d.Add()->SetName(std::u16string(u"nul\0inside", 10));
     }},
    {"names cut at 63 characters",
     [](DisplayList& d) {
       d.Add()->SetName(std::u16string(70, u'x'));
       // Appended rather than added: GCC 12 warns falsely (array-bounds) on the
       // inlined operator+ of two temporaries.
       std::u16string mixed(40, u'\u5c4f');
       // 40 wide characters and 30 narrow ones make 70, so the 63rd is a narrow one, after
       // characters that take three bytes each in UTF-8.
       mixed.append(30, u'y');
       d.Add()->SetName(mixed);
       std::u16string emoji;
       // Each emoji takes two char16_t units, 80 in all, so the 63rd unit is the first half of the
       // 32nd emoji.
       for (int i = 0; i < 40; ++i) emoji += u"\U0001F600";
       d.Add()->SetName(emoji);
     }},
    {"every number at its highest",
     [](DisplayList& d) {
       DisplayObject& display = *d.Add();
       display.left = std::numeric_limits<int32_t>::max();
       display.top = std::numeric_limits<int32_t>::min();
       display.SetRowCount(2, kTargetGrid);
       display.SetColumnCount(2, kTargetGrid);
       FillRecord(display.boardParams[0].get(), BoardParamFields(), true);
       FillRecord(display.dispParams[0].get(), DispParamFields(), true);
       display.gammaInfo.uGamma = 255;
       display.gammaInfo.uGammaType = 255;
       display.gammaInfo.uGammaCount = 1024;
       // Only the red table is filled; green and blue keep the values of a fresh display.
       for (int i = 0; i < 1024; ++i) display.gammaInfo.tbl_gammaR[i] = 65535;
       SetEveryCard(display, [](CCardRecASIC& card) {
         card.state = std::numeric_limits<uint32_t>::max();
         card.ID = card.transCardID = card.netPort = 255;
         card.uBoardParamIndex = card.uDispParamIndex = card.uScreenID = 255;
         card.left = card.top = std::numeric_limits<int16_t>::max();
         card.widthUser = card.heightUser = std::numeric_limits<int16_t>::min();
         // The table must get its size first, since the loop below sets just the entries that
         // exist.
         card.ResizePortTable(128);
         for (StructPortRect& port : card.tbl_port) {
           port = {255,
                   255,
                   std::numeric_limits<int16_t>::min(),
                   std::numeric_limits<int16_t>::max(),
                   std::numeric_limits<int16_t>::min(),
                   std::numeric_limits<int16_t>::max()};
         }
       });
     }},
    {"every number at its lowest, no ports, gamma count 0",
     [](DisplayList& d) {
       DisplayObject& display = *d.Add();
       display.left = std::numeric_limits<int32_t>::min();
       display.SetRowCount(1, kTargetGrid);
       display.SetColumnCount(3, kTargetGrid);
       FillRecord(display.boardParams[0].get(), BoardParamFields(), false);
       FillRecord(display.dispParams[0].get(), DispParamFields(), false);
       display.gammaInfo.uGammaCount = 0;
       SetEveryCard(display, [](CCardRecASIC& card) {
         card.state = kCardActive;
         card.ResizePortTable(0);
       });
     }},
    {"a gamma count above the tables and one entry",
     [](DisplayList& d) {
       // Far more than the 1024 entries the highest case fills, so both writers must agree on
       // where the tables end.
       d.Add()->gammaInfo.uGammaCount = 65535;
       d.Add()->gammaInfo.uGammaCount = 1;
     }},
    {"a free list and many records",
     [](DisplayList& d) {
       DisplayObject& display = *d.Add();
       display.SetType(kDisplayTypeIrregular);
       for (int i = 0; i < 5; ++i) display.RevCardAdd();
       display.irregular.at(0, 2)->state = kCardVirtual;
       display.irregular.at(0, 3)->state = kCardActive;
       for (int i = 0; i < 40; ++i) {
         StructBoardParam board;
         board.SetDefaults();
         // The counter goes into one field of each record, here and in uBright below, so the
         // records added by this loop all differ from one another.
         board.width = static_cast<uint16_t>(i);
         display.AddBoardParam(board, false);
         StructDispParam disp;
         disp.SetDefaults();
         disp.uBright = static_cast<uint8_t>(i);
         display.AddDispParam(disp, false);
       }
     }},
    {"a grid of empty, active and virtual cards with edited ports beside its free list",
     [](DisplayList& d) {
       DisplayObject& display = *d.Add();
       display.SetRowCount(3, kTargetGrid);
       display.SetColumnCount(4, kTargetGrid);
       // Counts the cards across calls, hence the capture by reference: 0 to 11 over three rows of
       // four.
       int n = 0;
       SetEveryCard(display, [&n](CCardRecASIC& card) {
         card.state = static_cast<uint32_t>(n % 3);
         card.ID = static_cast<uint8_t>(n);
         card.left = static_cast<int16_t>(-64 * n);
         card.ResizePortTable(n % 5);
         // Entry 1 exists only from two ports up. Card 7, for instance, gets state 1 and two
         // ports, the second edited, while card 6 has a single port and is left alone.
         if (n % 5 > 1) card.tbl_port[1] = StructPortRect{9, 1, -4, 64, 120, 16};
         ++n;
       });
       // The type goes to irregular and back, so the display is a grid again when it is saved.
       display.SetType(kDisplayTypeIrregular);
       display.SetType(kDisplayTypeGrid);
     }},
    {"128 displays",
     [](DisplayList& d) {
       while (DisplayObject* display = d.Add()) display->SetColumnCount(1, kTargetGrid);
     }},
};

TEST_F(ScreenFileBytes, OddModelsAsJsonCppWroteThem) {
  for (const OddModel& model : kOddModels) {
    SCOPED_TRACE(model.what);
    // A new list for each model, so nothing carries over from the one before.
    DisplayList displays;
    model.build(displays);
    ExpectSameBytes(displays);
  }
}

TEST_F(ScreenFileBytes, FrameSettingsAsJsonCppWroteThem) {
  DisplayList displays;
  displays.Add()->AddDispParam(StructDispParam{}, false);
  // JSON has no notation for NaN or the infinities, so for these the save must match whatever
  // JsonCpp writes in their place.
  const float rates[] = {60.0f,
                         59.94f,
                         10.0f,
                         120.0f,
                         1e20f,
                         -0.0f,
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
  for (const float rate : rates) {
    SCOPED_TRACE(rate);
    Settings().srcFrameRate = rate;
    // Varies the light order along with the rate: 120, 1e20, the largest float and infinity get
    // the lowest int, the others 1. NaN is among the others, since every ordered comparison with
    // it is false.
    Settings().lightOrderProcFront = rate > 100 ? std::numeric_limits<int>::min() : 1;
    ExpectSameBytes(displays);
  }
}

}  // namespace
