#include "core/settings/JsonKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json/json.h>

namespace {

struct Sample {
  int16_t b = 0;
  uint8_t ab = 0;
  int32_t a = 0;
  int32_t written = 7;
  std::vector<std::string> order;  // keys in the order they were stored
};

// Setters that also note the order in which the keys are stored.
void SetB(Sample& s, int64_t v) {
  s.b = static_cast<int16_t>(v);
  s.order.push_back("b");
}
void SetAb(Sample& s, int64_t v) {
  s.ab = static_cast<uint8_t>(v);
  s.order.push_back("a_b");
}
void SetA(Sample& s, int64_t v) {
  s.a = static_cast<int32_t>(v);
  s.order.push_back("a");
}

// Out of byte order on purpose, with one key the prefix of another.
const JsonKey<Sample> kKeys[] = {
    {"b", &GetMember<Sample, &Sample::b>, &SetB},
    {"a_b", &GetMember<Sample, &Sample::ab>, &SetAb},
    WrittenOnlyKey<Sample, &Sample::written>("written"),
    {"a", &GetMember<Sample, &Sample::a>, &SetA},
};
const KeyTable<Sample> kTable(kKeys);

TEST(KeyTable, ReadsKeysInTableOrderAndSkipsTheRest) {
  Json::Value obj(Json::objectValue);
  obj["a"] = 5;
  obj["a_"] = 99;  // sorts between "a" and "a_b", named by no key
  obj["a_b"] = 300;
  obj["b"] = -2;
  obj["c"] = 1;
  obj["written"] = 1;
  Sample s;
  kTable.Read(obj, s);
  EXPECT_EQ(s.order, (std::vector<std::string>{"b", "a_b", "a"}));
  EXPECT_EQ(s.a, 5);
  EXPECT_EQ(s.ab, 44);  // truncated to the width it is read at
  EXPECT_EQ(s.b, -2);
  EXPECT_EQ(s.written, 7);

  // Absent and empty keys leave their members; a non-object reads nothing.
  Json::Value partial(Json::objectValue);
  partial["a_b"] = Json::Value(Json::arrayValue);
  partial["b"] = 3;
  kTable.Read(partial, s);
  EXPECT_EQ(s.a, 5);
  EXPECT_EQ(s.ab, 44);
  EXPECT_EQ(s.b, 3);
  kTable.Read(Json::Value(4), s);
  EXPECT_EQ(s.b, 3);
  Json::Value text(Json::objectValue);
  text["a"] = "x";
  EXPECT_THROW(kTable.Read(text, s), FileFormatError);
}

TEST(KeyTable, WritesEveryKeyWithItsValue) {
  Sample s;
  s.a = -70000;
  s.ab = 200;
  s.b = -3;
  const Json::Value obj = kTable.Write(s);
  EXPECT_EQ(obj.getMemberNames(), (std::vector<std::string>{"a", "a_b", "b", "written"}));
  EXPECT_EQ(obj["a"].asInt(), -70000);
  EXPECT_EQ(obj["a_b"].asInt(), 200);
  EXPECT_EQ(obj["b"].asInt(), -3);
  EXPECT_EQ(obj["written"].asInt(), 7);
}

}  // namespace
