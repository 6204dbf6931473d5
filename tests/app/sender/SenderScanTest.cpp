// The scans of the sending-card work object on its own thread, through the
// real core library to the emulated controller: their report series, the
// records they append, and cancel.
#include <gtest/gtest.h>

#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/sender/SenderWorkRunner.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "tests/support/emulator/EmulatorCommands.h"

namespace {

// Object number in a logged frame that picks out frames meant for receiving cards.
constexpr int kReceivingCard = 3;

class SenderScanTest : public EmulatedWrapperTest {
 protected:
  // Both lists hold pointers appended by the scans, so they are cleared before the base fixture is
  // torn down.
  void TearDown() override {
    clearRecords(revs);
    clearRecords(senders);
    EmulatedWrapperTest::TearDown();
  }

  // Runs one scan to its end and returns its reports. The scan appends to revs, so a test that
  // scans twice clears the list in between.
  std::vector<WorkReport> scanReceivers(SenderWorkRunner::CancelWhen cancel = {}) {
    return runner.run([this](SenderConfigPageWorkObj& w) { w.onScanRevCards(&revs); },
                      std::move(cancel));
  }
  std::vector<WorkReport> scanSenders(SenderWorkRunner::CancelWhen cancel = {}) {
    return runner.run([this](SenderConfigPageWorkObj& w) { w.onScanTransCards(&senders); },
                      std::move(cancel));
  }
  // The expected report of a scan under way: searching(2, 25) has the text "Searching, 2 ..." at
  // 25 percent.
  static WorkReport searching(int found, int percent) {
    return WorkReport::running(QStringLiteral("Searching, %1 ...").arg(found), percent);
  }

  // The scans fill these lists through their addresses while running on the work object's thread;
  // the tests read them once run has returned.
  Rev_Info_List revs;
  Trans_Info_List senders;
  SenderWorkRunner runner;
};

// Each card gets an equal share of the percent, split over its own ports and cut to a whole
// number. With two cards, port 1 of 4 on the second gives 50 + 12.5, so 62. The percent is that of
// the port's beginning, while the count already includes what the port held, so the last report
// stays below 100.
TEST_F(SenderScanTest, ReceivingScanReportsAfterEveryNetPort) {
  struct Case {
    std::vector<int> types;
    std::vector<std::pair<int, int>> receivers;  // sending card, net port
    std::vector<WorkReport> running;
  };
  const Case cases[] = {
      // Two ports, then four: each card's own port count in the percent.
      {{16, 2},
       {{0, 0}, {0, 0}, {1, 1}, {1, 3}},
       {searching(2, 0), searching(2, 25), searching(2, 50), searching(3, 62), searching(3, 75),
        searching(4, 87)}},
      {{2, 2},
       {},
       {searching(0, 0), searching(0, 12), searching(0, 25), searching(0, 37), searching(0, 50),
        searching(0, 62), searching(0, 75), searching(0, 87)}},
      // A card without net ports is skipped without a report.
      {{128}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.types.front());
    // The cases share one device, so the cards of the case before have to go first.
    device.sendingCards().clear();
    for (size_t i = 0; i < c.types.size(); ++i)
      emu::AddEmulatedSendingCard(device, static_cast<int>(i), c.types[i]);
    // Next free address for each card and port. A new key starts at 0, so the two receivers at {0,
    // 0} get addresses 0 and 1.
    std::map<std::pair<int, int>, uint8_t> next;
    for (const auto& at : c.receivers) device.AddReceivingCard(at.first, at.second, next[at]++);
    clearRecords(revs);

    std::vector<WorkReport> expected = {WorkReport::start("Searching ...")};
    expected.insert(expected.end(), c.running.begin(), c.running.end());
    expected.push_back(WorkReport::completed());
    EXPECT_EQ(scanReceivers(), expected);
    // Expected to be 1 in each pass of the loop, so the runner's count is per run and not a
    // running total.
    EXPECT_EQ(runner.finishedSignals, 1);
    // Fatal on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(revs.size(), static_cast<int>(c.receivers.size()));
    for (int i = 0; i < revs.size(); ++i) {
      // Records count cards and ports from 1, the device from 0: the receiver at {1, 3} is
      // recorded as sending card 2, port 4.
      EXPECT_EQ(revs[i]->uSending, c.receivers[i].first + 1);
      EXPECT_EQ(revs[i]->uPort, c.receivers[i].second + 1);
      EXPECT_EQ(revs[i]->strType, "qel7720-L32");
    }
  }
}

// With addresses 0 to 254 all taken, no silent address ends the search, so the scan must stop by
// itself before 255, which speaks to all cards at once.
TEST_F(SenderScanTest, FullPortStopsBeforeTheAddressOfAll) {
  emu::AddEmulatedSendingCard(device, 0, 16);
  for (int address = 0; address < 255; ++address)
    device.AddReceivingCard(0, 1, static_cast<uint8_t>(address));
  device.ClearLog();
  scanReceivers();
  EXPECT_EQ(revs.size(), 255);
  std::vector<int> asked;
  // Only port 1 holds cards, so frames for the empty port are left out.
  for (const emu::LoggedFrame* f : device.FramesWithCommand(emu::kFlashRead))
    if (f->frame.object == kReceivingCard && f->frame.netPort == 1)
      asked.push_back(f->frame.cardAddress);
  // max_element of an empty range gives the end iterator, which must not be dereferenced.
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(*std::max_element(asked.begin(), asked.end()), 254);
}

// The cancel is asked for on the first port's report. Neither a report for port 1, which would
// stand at 25, nor one for the second card may follow.
TEST_F(SenderScanTest, CancelledReceivingScanEndsAtThePortBoundary) {
  emu::AddEmulatedSendingCard(device, 0, 16);
  emu::AddEmulatedSendingCard(device, 1, 2);
  device.AddReceivingCard(0, 0, 0);
  device.AddReceivingCard(1, 0, 0);
  const std::vector<WorkReport> reports =
      scanReceivers([](const WorkReport& r, int) { return r == searching(1, 0); });
  const std::vector<WorkReport> expected = {WorkReport::start("Searching ..."), searching(1, 0),
                                            WorkReport::cancelled()};
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(runner.finishedSignals, 0);
}

TEST_F(SenderScanTest, SendingScanFillsZeroedRecords) {
  emu::EmulatedSendingCard& first = emu::AddEmulatedSendingCard(device, 0, 16);
  first.SetVersions(0x23, 0x41);
  emu::EmulatedSendingCard& second = emu::AddEmulatedSendingCard(device, 1, 2);
  // Found by the scan's second probe, silent to the product query: the
  // versions keep the record's zeros.
  second.answersOnFpga = false;
  second.answersOnSoc = true;
  // Non-zero digits, so a version that was read after all would show up as 7 in the record.
  second.SetVersions(0x77, 0x77);
  const std::vector<WorkReport> expected = {WorkReport::start("Searching ..."),
                                            WorkReport::completed()};
  EXPECT_EQ(scanSenders(), expected);
  EXPECT_EQ(runner.finishedSignals, 1);
  ASSERT_EQ(senders.size(), 2);
  EXPECT_EQ(senders[0]->strType, "P4-N19");
  // One version byte carries both numbers: 0x23 is split into major 2 and minor 3.
  EXPECT_EQ(std::make_pair(senders[0]->uFpgaVerMajor, senders[0]->uFpgaVerMinor),
            std::make_pair(uint8_t(2), uint8_t(3)));
  EXPECT_EQ(senders[1]->strType, "unknown");
  // The OR is zero only if all four version fields are zero.
  EXPECT_EQ(senders[1]->uFpgaVerMajor | senders[1]->uFpgaVerMinor | senders[1]->uMcuVerMajor |
                senders[1]->uMcuVerMinor,
            0);

  // A cancel stops after the record in hand, with no finished signal.
  clearRecords(senders);
  const std::vector<WorkReport> cancelled =
      scanSenders([](const WorkReport& r, int) { return r == WorkReport::start("Searching ..."); });
  EXPECT_EQ(cancelled.back(), WorkReport::cancelled());
  // The cancel comes with the very first report, yet one of the two cards is still recorded.
  EXPECT_EQ(senders.size(), 1);
  EXPECT_EQ(runner.finishedSignals, 0);
}

}  // namespace
