// Exceptions inside the exports that talk to devices come back as
// communication codes, and the library works normally afterwards.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "vantor/Vantor.h"

namespace {

// Transports that throw stand for any failure deep inside an exchange.
int TransferOutOfMemory(const uint8_t*, int, uint8_t*, int, int, int, void*) {
  // Memory exhaustion has a code of its own, VANTOR_COMM_BUFFER_FAILED.
  throw std::bad_alloc();
}
int TransferBroken(const uint8_t*, int, uint8_t*, int, int, int, void*) {
  // Unrelated to std::bad_alloc, so it must come back as the other code, VANTOR_COMM_DATA_ERROR.
  throw std::length_error("reply longer than asked");
}

class ExportFailures : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    sendingCard = &emu::AddEmulatedSendingCard(controller, 0, 1);
    // Sender 1, net port 40, card address 5, screen 3. Exports that take a screen want it before
    // the address, hence 3, 5 in the calls below.
    receivingCard = &controller.AddReceivingCard(1, 40, 5, 3);
    // A fatal failure in SetUp keeps the test body from running, so the scan must have succeeded
    // first.
    ASSERT_EQ(Vantor_ScanLedSystem(ctx), 1);
  }

  emu::EmulatedSendingCard* sendingCard = nullptr;
  emu::ReceivingCard* receivingCard = nullptr;
};

TEST_F(ExportFailures, AnExceptionInAnExchangeIsACommunicationFailure) {
  struct Case {
    TransferCallback transfer;
    int code;
  };
  for (const Case& c : {Case{TransferOutOfMemory, VANTOR_COMM_BUFFER_FAILED},
                        Case{TransferBroken, VANTOR_COMM_DATA_ERROR}}) {
    SCOPED_TRACE(c.code);
    // Only the transport changes; the context stays the same through both cases and the recovery
    // at the end.
    Vantor_SetConfCallback(ctx, c.transfer, nullptr, 0);
    uint8_t buffer[4] = {};
    uint16_t word = 0;
    EXPECT_EQ(Vantor_RevReset(ctx, 1, 40, 3, 5), c.code);
    EXPECT_EQ(Vantor_RevFlashErase(ctx, 1, 40, 3, 5, 0x10000, ' '), c.code);
    EXPECT_EQ(Vantor_RevRamRead(ctx, 1, 40, 5, 0, buffer, 4), c.code);
    EXPECT_EQ(Vantor_PatternCmdGenerate(ctx, buffer, 4), c.code);
    // A value no failed call may overwrite: outputs keep their contents when the exchange fails.
    uint8_t first = 0xEE;
    EXPECT_EQ(Vantor_GetRevInfo(ctx, 1, 40, 5, nullptr, &first, nullptr), c.code);
    EXPECT_EQ(first, 0xEE);
    EXPECT_EQ(Vantor_TransReset(ctx, 0), c.code);
    EXPECT_EQ(Vantor_TransFlashRead(ctx, 0, 0, buffer, 4, 0), c.code);
    EXPECT_EQ(Vantor_TransGetConf(ctx, 0, &word, nullptr, nullptr, nullptr), c.code);
  }
  controller.Attach(ctx, 0);
  EXPECT_EQ(Vantor_RevReset(ctx, 1, 40, 3, 5), 0);
  // Exactly 1, because the throwing transports passed none of the earlier resets on to the
  // emulator.
  EXPECT_EQ(receivingCard->resets, 1);
  EXPECT_EQ(Vantor_TransReset(ctx, 0), 0);
  EXPECT_EQ(sendingCard->resets, 1);
}

}  // namespace
