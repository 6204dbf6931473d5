// Calls through libVantor.so exactly as the program does.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <type_traits>

#include "vantor/Vantor.h"

namespace {

// The widths a caller writes against: a version digit and the light-order
// flag are single bytes, an erase kind is a character, the configuration
// words are 16 bits.
static_assert(std::is_same_v<decltype(&Vantor_GetRevInfo),
                             int (*)(CoreContext*, int, int, int, char*, uint8_t*, uint8_t*)>);
static_assert(std::is_same_v<decltype(&Vantor_RevFlashErase),
                             int (*)(CoreContext*, int, int, int, int, uint32_t, char)>);
static_assert(
    std::is_same_v<decltype(&Vantor_TransFlashErase), int (*)(CoreContext*, int, uint32_t, char)>);
static_assert(
    std::is_same_v<decltype(&Vantor_SetLightOrderProcFront), int (*)(CoreContext*, uint8_t)>);
static_assert(
    std::is_same_v<decltype(&Vantor_TransGetConf),
                   int (*)(CoreContext*, int, uint16_t*, uint16_t*, uint16_t*, uint16_t*)>);

// The gamma tables are 16-bit entries and their count a 16-bit value; the
// smart setting's active port is one byte.
static_assert(std::is_same_v<decltype(&Vantor_GetDisplayGamma),
                             void (*)(DisplayObject*, int*, int*, uint16_t*, uint16_t*, uint16_t*,
                                      uint16_t*)>);
static_assert(std::is_same_v<decltype(&Vantor_SetDisplayGammaCustom),
                             int (*)(DisplayObject*, const uint16_t*, const uint16_t*,
                                     const uint16_t*, int)>);
static_assert(std::is_same_v<decltype(&Vantor_SmartSetting),
                             int (*)(CoreContext*, int, uint8_t, int, const StructBoardParam*,
                                     ProgressCallback, void*)>);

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
