// Calls through libVantor.so exactly as the program does.
#include <gtest/gtest.h>

#include "vantor/Vantor.h"

namespace {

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

}  // namespace
