// How frame outcomes reach the link's watcher: an answer or a failure of
// the link at once, a frame that went unanswered only as part of a command
// that got no answer at all.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "app/device/LinkChannel.h"
#include "app/device/LinkOutcomes.h"

namespace {

using Heard = std::vector<std::pair<int, int>>;

Heard heard;

void record(int code, int missingNow) { heard.emplace_back(code, missingNow); }

class LinkOutcomesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    previous = setLinkOutcomeWatcher(&record);
  }
  void TearDown() override { setLinkOutcomeWatcher(previous); }

  LinkOutcomeWatcher previous = nullptr;
};

struct Frame {
  int code;
  int missingNow;
  bool answered;
};

TEST_F(LinkOutcomesTest, ACommandIsLostOnlyWhenNothingInItWasAnswered) {
  using namespace linkcode;
  struct Case {
    const char* name;
    bool inCommand;
    std::vector<Frame> frames;
    Heard expected;
  };
  const Case cases[] = {
      {"no reply to the command's one frame", true, {{kNoReply, 0, false}}, {{kNoReply, 0}}},
      {"the first of its failures names it",
       true,
       {{kSerialReadShort, 0, false}, {kUsbReadFailed, 0, false}},
       {{kSerialReadShort, 0}}},
      {"a scan that asks past the last card",
       true,
       {{0, 0, true}, {kNoReply, 0, false}, {kNoReply, 0, false}},
       {{0, 0}}},
      {"an unanswered frame outside a command", false, {{kUsbReadFailed, 0, false}}, {}},
      {"a write no one confirmed", true, {{0, 0, false}}, {}},
      {"a read that finds the USB device gone",
       true,
       {{kUsbReadFailed, kNoDevice, false}},
       {{kUsbReadFailed, kNoDevice}}},
      {"a bad reply over a working link", true, {{1104, 0, false}}, {{1104, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    {
      std::optional<LinkCommand> command;
      if (c.inCommand) command.emplace();
      for (const Frame& f : c.frames) reportLinkOutcome(f.code, f.missingNow, f.answered);
    }
    EXPECT_EQ(heard, c.expected);
  }
}

// A core call inside a job is part of the job's command: its unanswered
// frame waits for the job's end, and the job's answer elsewhere keeps it.
TEST_F(LinkOutcomesTest, NestedCommandsAreWeighedOnceByTheOutermost) {
  {
    LinkCommand job;
    {
      LinkCommand call;
      reportLinkOutcome(linkcode::kNoReply, 0, false);
    }
    EXPECT_TRUE(heard.empty());
  }
  EXPECT_EQ(heard, (Heard{{linkcode::kNoReply, 0}}));

  heard.clear();
  {
    LinkCommand job;
    {
      LinkCommand call;
      reportLinkOutcome(linkcode::kNoReply, 0, false);
    }
    LinkCommand call;
    reportLinkOutcome(0, 0, true);
  }
  EXPECT_EQ(heard, (Heard{{0, 0}}));
}

}  // namespace
