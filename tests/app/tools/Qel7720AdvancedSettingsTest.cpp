// The controller chip's voltage block: its coding as pure functions, and the
// dialog's Readback and Write against an emulated card's flash.
#include <QComboBox>
#include <QPushButton>
#include <array>
#include <numeric>

#include "tests/app/tools/ToolsTestSupport.h"
#include "tests/support/emulator/EmulatorCommands.h"
#include "tools/QEL7720_AdvancedSettings.h"
#include "tools/Qel7720VoltageBlock.h"

namespace {

using qel7720::VoltageCodes;

// Checks that a voltage choice survives the trip from box text to code, from code to nibble in
// bytes 13 to 15 of the block, and from there into an emulated card's flash and back. The first
// two tests call the coding functions on plain arrays. The rest click the dialog's buttons, with
// the card's flash as the shared state and a message log answering the boxes. The filler made here
// gives neighbouring bytes different values, so a byte that is moved or overwritten shows up in a
// comparison.
std::vector<uint8_t> pattern(size_t length, uint8_t seed) {
  std::vector<uint8_t> bytes(length);
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
  return bytes;
}

// Codes do not follow voltage: DVDD code 3 is 1.40V, the lowest, while code 4 is 1.75V, the
// highest. The text lists are therefore indexed by code, and a box sorted by voltage needs a
// translation through the text.
TEST(Qel7720Codes, ACodeIsTheIndexOfItsTextNotTheBoxPosition) {
  const struct {
    QStringList codeTexts;
    const char* text;
    int code;
    const char* lowest;
    const char* highest;
  } cases[] = {
      {qel7720::vrefCodeTexts(), "1.000V", 8, "1.000V", "1.468V"},
      {qel7720::vrefCodeTexts(), "1.281V", 1, "1.000V", "1.468V"},
      {qel7720::vddPllCodeTexts(), "1.320V", 15, "1.320V", "1.759V"},
      {qel7720::vddPsCodeTexts(), "2.156V", 0, "1.589V", "2.156V"},
      {qel7720::dvddCodeTexts(), "1.75V", 4, "1.40V", "1.75V"},
      {qel7720::dvddCodeTexts(), "1.40V", 3, "1.40V", "1.75V"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.codeTexts.indexOf(QLatin1String(c.text)), c.code);
    const QStringList rising = qel7720::risingOrder(c.codeTexts);
    // Sorting must neither lose nor merge a text, or a code would have no entry in its box.
    EXPECT_EQ(rising.size(), c.codeTexts.size());
    EXPECT_EQ(rising.first(), QLatin1String(c.lowest));
    EXPECT_EQ(rising.last(), QLatin1String(c.highest));
  }
  EXPECT_EQ(qel7720::dvddCodeTexts().size(), 8);
  EXPECT_EQ(qel7720::vddPsCodeTexts().size(), 16);
}

TEST(Qel7720Codes, DecodeAndMergeTouchOnlyTheirNibbles) {
  // An empty block starts from the programmed bytes, which alone hold the
  // default codes.
  for (uint8_t marker : {uint8_t(0x00), uint8_t(0xFF)}) {
    std::array<uint8_t, 256> block;
    block.fill(0xFF);
    // Byte 10 tells an empty block from a programmed one: 0x00 and 0xFF both count as empty, 0x08
    // is the programmed value.
    block[10] = marker;
    qel7720::mergeVoltageBlock(block.data(), qel7720::defaultCodes());
    EXPECT_EQ(std::vector(block.begin() + 10, block.begin() + 16),
              std::vector<uint8_t>({0x08, 0xA1, 0x03, 0x01, 0x50, 0x46}));
    // None of the six start bytes is 0xFF, so 256 - 6 = 250 fill bytes remain if nothing outside
    // bytes 10 to 15 was touched.
    EXPECT_EQ(std::count(block.begin(), block.end(), 0xFF), 250);
  }
  const VoltageCodes defaults = qel7720::defaultCodes();
  EXPECT_EQ(std::vector({defaults.vref, defaults.dvdd, defaults.vddPll, defaults.vddPs}),
            std::vector({1, 5, 6, 4}));

  // A programmed block keeps the nibbles beside the codes and every other byte.
  std::array<uint8_t, 256> block;
  const std::vector<uint8_t> bytes = pattern(256, 3);
  std::copy(bytes.begin(), bytes.end(), block.begin());
  // With the programmed marker set, the merge must not lay the start bytes over the block. The
  // three bytes below get known neighbours for the nibbles that will change.
  block[10] = 0x08;
  block[13] = 0xA5;
  block[14] = 0x3C;
  block[15] = 0x00;
  const std::array<uint8_t, 256> before = block;
  VoltageCodes codes;
  codes.vref = 8;
  codes.dvdd = 4;
  codes.vddPll = 15;
  codes.vddPs = 0;
  qel7720::mergeVoltageBlock(block.data(), codes);
  // VRef is the low nibble of byte 13, so 0xA5 with code 8 becomes 0xA8. DVDD is the high nibble
  // of byte 14, so 0x3C with code 4 becomes 0x4C. Byte 15 holds VDD_PS high and VDD_Pll low, so
  // codes 0 and 15 give 0x0F.
  EXPECT_EQ(block[13], 0xA8);
  EXPECT_EQ(block[14], 0x4C);
  EXPECT_EQ(block[15], 0x0F);
  for (int i = 0; i < 256; ++i) {
    if (i < 13 || i > 15) {
      EXPECT_EQ(block[i], before[i]) << i;
    }
  }
  const VoltageCodes back = qel7720::decodeVoltageBlock(block.data());
  EXPECT_EQ(std::vector({back.vref, back.dvdd, back.vddPll, back.vddPs}),
            std::vector({8, 4, 15, 0}));
  // A DVDD nibble past the eight codes decodes as it stands.
  block[14] = 0xC0;
  // The decoder passes 0xC0 on as 12 without clamping it, which leaves the caller to check the
  // code before using it as an index into the eight DVDD texts.
  EXPECT_EQ(qel7720::decodeVoltageBlock(block.data()).dvdd, 12);
}

// Fixture for the dialog tests. The dialog is a member, so it is built before SetUp adds the card
// and routes the API's frames through the checking transport. Tests that need this card must call
// selectCard first, since it does not sit at the position the boxes start with.
class AdvancedSettingsTest : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    card = &device.AddReceivingCard(1, 2, 5);
    transport.attach(api);
  }

  // Widgets are found by object name, and findChild returns null for an unknown one, so the names
  // here have to match those in the form.
  QComboBox* combo(const char* name) { return dialog.findChild<QComboBox*>(QLatin1String(name)); }
  void click(const char* name) { dialog.findChild<QPushButton*>(QLatin1String(name))->click(); }
  // The three indexes repeat the position given to AddReceivingCard in SetUp; change both
  // together.
  void selectCard() {
    combo("cbbTrans")->setCurrentIndex(1);
    combo("cbbNetport")->setCurrentIndex(2);
    combo("cbbRevID")->setCurrentIndex(5);
  }
  // The order is VRef, PLL, DVDD, PS, here, in select and in the defaults list. DVDD comes third
  // although its byte lies before the one with the PLL code.
  QStringList selections() {
    return {combo("cbbVRef")->currentText(), combo("cbbPLL")->currentText(),
            combo("cbbDVDD")->currentText(), combo("cbbPS")->currentText()};
  }
  void select(const QStringList& texts) {
    combo("cbbVRef")->setCurrentText(texts[0]);
    combo("cbbPLL")->setCurrentText(texts[1]);
    combo("cbbDVDD")->setCurrentText(texts[2]);
    combo("cbbPS")->setCurrentText(texts[3]);
  }

  CheckedTransport transport{device};
  emu::ReceivingCard* card = nullptr;
  QEL7720_AdvancedSettings dialog;
  // The texts of the default codes 1, 6, 5 and 4, in the order selections() uses.
  const QStringList defaults{"1.281V", "1.553V", "1.70V", "1.968V"};
};

TEST_F(AdvancedSettingsTest, TheFormAndItsDefaultsSendNothing) {
  EXPECT_EQ(dialog.titleBar()->title(), QStringLiteral("QEL7720 Advanced Settings"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("QEL7720_AdvancedSettings"));
  EXPECT_EQ(combo("cbbTrans")->count(), 4);
  EXPECT_EQ(combo("cbbNetport")->itemText(15), QStringLiteral("15"));
  EXPECT_EQ(combo("cbbRevID")->count(), 64);
  // Box positions, not codes: the VRef default has code 1 but stands at position 9 of the rising
  // list.
  EXPECT_EQ(combo("cbbVRef")->currentIndex(), 9);
  EXPECT_EQ(combo("cbbDVDD")->currentIndex(), 6);
  EXPECT_EQ(combo("cbbPLL")->currentIndex(), 9);
  EXPECT_EQ(combo("cbbPS")->currentIndex(), 11);
  EXPECT_EQ(selections(), defaults);
  select({"1.000V", "1.320V", "1.75V", "2.156V"});
  selectCard();
  click("pbDefault");
  EXPECT_EQ(selections(), defaults);
  // The default button resets the four voltages and leaves the card selection alone.
  EXPECT_EQ(combo("cbbRevID")->currentIndex(), 5);
  EXPECT_EQ(transport.framesSent, 0);
}

TEST_F(AdvancedSettingsTest, ReadbackOfAnEmptyCardKeepsTheSelections) {
  MessageLog messages;
  selectCard();
  // Selections other than the defaults, so that a readback which reset the boxes would be noticed.
  select({"1.000V", "1.320V", "1.75V", "2.156V"});
  click("pbRead");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().text, QStringLiteral("The flash data is empty!!"));
  EXPECT_EQ(messages.last().title, QStringLiteral("Tips"));
  EXPECT_EQ(messages.last().icon, QelMessageBox::Warning);
  EXPECT_EQ(messages.last().parent, &dialog);
  EXPECT_EQ(selections(), QStringList({"1.000V", "1.320V", "1.75V", "2.156V"}));
  // One readback brings the card's count to two address generations, which is why the failure test
  // below lets the first pass and fails the second.
  EXPECT_EQ(card->addressGenerations, 2);
}

TEST_F(AdvancedSettingsTest, WriteThenReadbackGivesTheSelectionsBackAndKeepsTheSector) {
  // A sector that holds more than the block: all of it must survive.
  std::vector<uint8_t> sector = pattern(4096, 11);
  // Marks the block as programmed, so the merge keeps the pattern around the codes.
  sector[10] = 0x08;
  card->flash.raw().Write(0, sector);
  MessageLog messages;
  selectCard();
  select({"1.000V", "1.320V", "1.75V", "2.156V"});
  click("pbWrite");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().text, QStringLiteral("Parameters written successfully!"));
  EXPECT_EQ(messages.last().icon, QelMessageBox::Information);
  EXPECT_EQ(card->resets, 1);
  EXPECT_TRUE(card->flash.writeProtected());
  std::vector<uint8_t> expected = sector;
  // The pattern holds 0x66 at byte 13 and 0x6D at byte 14, so the expected values come to 0x68 and
  // 0x4D. In byte 15 both nibbles are codes and nothing of the old value stays.
  expected[13] = static_cast<uint8_t>((sector[13] & 0xF0) | 8);
  expected[14] = static_cast<uint8_t>((sector[14] & 0x0F) | 4 << 4);
  expected[15] = 0x0F;
  EXPECT_EQ(card->flash.Read(0, 4096), expected);

  // Moves the boxes away from the written values first; otherwise the comparison after the
  // readback would pass even if it set nothing.
  click("pbDefault");
  click("pbRead");
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.last().text, QStringLiteral("Parameters read successfully!"));
  EXPECT_EQ(messages.last().icon, QelMessageBox::Information);
  EXPECT_EQ(selections(), QStringList({"1.000V", "1.320V", "1.75V", "2.156V"}));
}

TEST_F(AdvancedSettingsTest, AnEmptyBlockGetsTheProgrammedStart) {
  MessageLog messages;
  selectCard();
  click("pbWrite");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().text, QStringLiteral("Parameters written successfully!"));
  // The card was never filled, so the write has to supply the start bytes itself and leave the
  // other 4090 bytes at 0xFF.
  std::vector<uint8_t> expected(4096, 0xFF);
  const uint8_t start[6] = {0x08, 0xA1, 0x03, 0x01, 0x50, 0x46};
  std::copy(std::begin(start), std::end(start), expected.begin() + 10);
  EXPECT_EQ(card->flash.Read(0, 4096), expected);
}

TEST_F(AdvancedSettingsTest, ADvddCodeWithoutAVoltageKeepsTheDvddSelection) {
  std::vector<uint8_t> block(256, 0);
  block[10] = 0x08;
  block[13] = 0x08;  // VRef 1.000V
  block[14] = 0xB0;  // DVDD code 11
  block[15] = 0x0F;  // VDD_PS 2.156V, VDD_Pll 1.320V
  card->flash.raw().Write(0, block);
  MessageLog messages;
  selectCard();
  // 1.45V differs from the 1.70V default, which tells a kept selection from a reset one.
  combo("cbbDVDD")->setCurrentText(QStringLiteral("1.45V"));
  click("pbRead");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().text,
            QStringLiteral("Parameters read successfully!\nThe DVDD code 11 has no voltage; the "
                           "DVDD selection was kept."));
  EXPECT_EQ(messages.last().title, QStringLiteral("Tips"));
  EXPECT_EQ(messages.last().icon, QelMessageBox::Warning);
  EXPECT_EQ(selections(), QStringList({"1.000V", "1.320V", "1.45V", "2.156V"}));
  // A Write stores the selected code, 2 for 1.45V.
  click("pbWrite");
  EXPECT_EQ(card->flash.Read(14, 1), std::vector<uint8_t>({0x20}));
}

TEST_F(AdvancedSettingsTest, ReadbackWhileAJobHoldsTheGateSaysTheDeviceIsBusy) {
  MessageLog messages;
  ASSERT_TRUE(DeviceGate::instance().tryAcquire());
  click("pbRead");
  // Released before the first assertion, because a failing ASSERT returns at once and would leave
  // the gate held for the tests that follow.
  DeviceGate::instance().release();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().icon, QelMessageBox::Warning);
  EXPECT_TRUE(messages.last().text.contains(QStringLiteral("busy")));
  EXPECT_EQ(transport.framesSent, 0);
}

TEST_F(AdvancedSettingsTest, ReadbackFailuresNameTheirCode) {
  const struct {
    uint8_t command;
    int skip, times;
  } cases[] = {{emu::kGenAddr, 1, 1}, {emu::kFlashRead, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.command));
    // A log per case, so the count of one box holds for each and the answer hook is removed before
    // the next log sets its own.
    MessageLog messages;
    device.InjectFault(emu::Fault::TransportError, c.skip, c.times, c.command, 1118);
    click("pbRead");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last().title, QStringLiteral("Error"));
    EXPECT_EQ(messages.last().text, QStringLiteral("Parameters readback failed!\nError : ") +
                                        RyxCoreAPI::errorString(1118));
    EXPECT_EQ(messages.last().icon, QelMessageBox::Error);
    device.ClearFaults();
  }
}

}  // namespace
