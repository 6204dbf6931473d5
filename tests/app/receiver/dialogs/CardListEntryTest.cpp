#include <gtest/gtest.h>

#include "pages/receiver/dialogs/CardListEntry.h"

TEST(CardListEntry, PacksOneByteEachFromTheTop) {
  const struct {
    CardListFields fields;
    uint32_t entry;
  } cases[] = {
      {{0, 0, 0, 0}, 0x00000000u},
      // Display 2 (index 1), sending card 1, port 3, receiving card 5.
      {{0, 2, 1, 4}, 0x00020104u},
      {{3, 15, 0, 255}, 0x030F00FFu},
      // The top byte set: the int is negative, the bits are the same.
      {{255, 255, 255, 255}, 0xFFFFFFFFu},
      {{128, 0, 7, 1}, 0x80000701u},
  };
  for (const auto& c : cases) {
    const std::optional<int32_t> entry = encodeCardListEntry(c.fields);
    ASSERT_TRUE(entry.has_value()) << std::hex << c.entry;
    EXPECT_EQ(static_cast<uint32_t>(*entry), c.entry);
    const CardListFields back = decodeCardListEntry(*entry);
    EXPECT_EQ(back.sendingCard, c.fields.sendingCard);
    EXPECT_EQ(back.port, c.fields.port);
    EXPECT_EQ(back.displayIndex, c.fields.displayIndex);
    EXPECT_EQ(back.receivingCard, c.fields.receivingCard);
  }
}

// Card 257 of a chain would alias card 1; no entry is made for it, nor for
// anything below the first card.
TEST(CardListEntry, RefusesWhatEightBitsCannotHold) {
  const CardListFields refused[] = {
      {0, 0, 0, 256}, {256, 0, 0, 0},  {0, 256, 0, 0},   {0, 0, 256, 0},
      {-1, 0, 0, 0},  {0, -1, 0, 0},   {0, 0, 0, -1},    {0, 0, -1, 0},
      {0, 0, 0, 511}, {1000, 2, 0, 3}, {0, 0, 0, 65536},
  };
  for (const CardListFields& f : refused) {
    EXPECT_FALSE(encodeCardListEntry(f).has_value())
        << f.sendingCard << " " << f.port << " " << f.displayIndex << " " << f.receivingCard;
  }
  EXPECT_TRUE(cardListRefusalText().contains(QStringLiteral("256")));
}
