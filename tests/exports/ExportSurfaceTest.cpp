// Calls through libVantor.so exactly as the program does.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "vantor/Vantor.h"

namespace {

int TransferOutOfMemory(const uint8_t*, int, uint8_t*, int, int, int, void*) {
  throw std::bad_alloc();
}
int TransferBroken(const uint8_t*, int, uint8_t*, int, int, int, void*) {
  throw std::runtime_error("transport gave up");
}

TEST(ExportSurface, ContextLifecycleThroughTheSharedLibrary) {
  int a = 0, b = 0;
  Vantor_Version(&a, &b);
  EXPECT_EQ(a, 6);
  CoreContext* ctx = Vantor_Init();
  ASSERT_NE(ctx, nullptr);
  EXPECT_EQ(Vantor_Init(), ctx);
  EXPECT_EQ(Vantor_SetWorkMode(nullptr, 0), 3);
  Vantor_DeInit(ctx);
  EXPECT_NE(Vantor_Init(), nullptr);
}

// An exception thrown on the caller's side of the library, inside the
// transport, comes back across the shared library as a result code.
TEST(ExportSurface, ExceptionsComeBackAsCommunicationCodes) {
  CoreContext* ctx = Vantor_Init();
  ASSERT_NE(ctx, nullptr);
  Vantor_SetConfCallback(ctx, TransferOutOfMemory, nullptr, 0);
  EXPECT_EQ(Vantor_RevReset(ctx, 0, 0, 0, 0), VANTOR_COMM_BUFFER_FAILED);
  Vantor_SetConfCallback(ctx, TransferBroken, nullptr, 0);
  EXPECT_EQ(Vantor_RevReset(ctx, 0, 0, 0, 0), VANTOR_COMM_DATA_ERROR);
  Vantor_SetConfCallback(ctx, nullptr, nullptr, 0);
  Vantor_DeInit(ctx);
}

}  // namespace
