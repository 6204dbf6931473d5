/*
 * Checks conversion between UTF-8 and UTF-16 in both directions, the treatment of malformed input
 * and the little-endian byte form.
 */
#include "core/base/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, RoundTripsAcrossThePlanes) {
  // The characters take one, two, three and four UTF-8 bytes; the last lies past U+FFFF and needs
  // a surrogate pair in UTF-16.
  const std::string utf8 = "a\xC3\xA9\xE5\xB1\x8F\xF0\x9F\x98\x80";  // a é 屏 😀
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  EXPECT_EQ(utf16, (std::u16string{u'a', 0x00E9, 0x5C4F, 0xD83D, 0xDE00}));
  EXPECT_EQ(Utf16ToUtf8(utf16.c_str()), utf8);
  EXPECT_EQ(Utf16ToUtf8(static_cast<const char16_t*>(nullptr)), "");
}

TEST(TextCodec, MalformedInputBecomesReplacement) {
  EXPECT_FALSE(IsValidUtf8("\xC3"));
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));          // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(IsValidUtf8("\xB6\xC1\xC8\xA1"));  // GB18030 bytes
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_EQ(Utf8ToUtf16("\xC3"), std::u16string(1, 0xFFFD));
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, 0xD800)), "\xEF\xBF\xBD");
}

TEST(TextCodec, Utf16LeBytesHaveNoByteOrderMark) {
  // The explicit length keeps the zero bytes, at which a plain literal would be cut short.
  EXPECT_EQ(Utf8ToUtf16LeBytes("A\n"), std::string("A\0\n\0", 4));
}

}  // namespace
