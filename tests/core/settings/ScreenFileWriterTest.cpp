/*
 * Checks that JsonStreamWriter writes the same bytes as JsonCpp. A Json::Value tree is rendered
 * twice: once by JsonCpp itself, and once by a recursive walk that turns the tree into writer
 * calls, whose output a sink callback gathers in a string. The fixed cases compare both texts with
 * a hand-written one, while the random documents compare them only with each other. A last test
 * uses a sink that returns false and expects the failure to come out of Finish.
 */
#include "core/settings/ScreenFileWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include <json/json.h>

namespace {

// The context is the std::string that collects the text, so that string must outlive the writer's
// last call. Returning true tells the writer the bytes were taken.
bool AppendTo(void* context, const char* data, size_t size) {
  static_cast<std::string*>(context)->append(data, size);
  return true;
}

// JsonCpp's text with the settings the saved files use: the oracle.
std::string OracleText(const Json::Value& root) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "   ";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, root);
}

// Feeds a tree to the streaming writer in the tree's own key order.
void Feed(JsonStreamWriter& out, const Json::Value& v) {
  switch (v.type()) {
    case Json::nullValue:
      // NaN and null are the same text in the saved files, so a null in the tree goes out as a NaN
      // double.
      out.Double(std::nan(""));
      break;
    case Json::intValue:
      out.Int(v.asInt64());
      break;
    case Json::uintValue:
      // An unsigned value above the int64 maximum would turn negative here. The trees in these
      // tests stay within Json::UInt, at most 4294967295.
      out.Int(static_cast<int64_t>(v.asUInt64()));
      break;
    case Json::realValue:
      out.Double(v.asDouble());
      break;
    case Json::stringValue: {
      const char* begin = nullptr;
      const char* end = nullptr;
      // The begin and end pointers keep zero bytes inside the string: "a\0b" arrives with length
      // 3, where a C string would end after the a.
      v.getString(&begin, &end);
      out.String(std::string_view(begin, static_cast<size_t>(end - begin)));
      break;
    }
    case Json::arrayValue:
      out.BeginArray();
      for (const Json::Value& e : v) Feed(out, e);
      out.EndArray();
      break;
    case Json::objectValue:
      out.BeginObject();
      for (auto it = v.begin(); it != v.end(); ++it) {
        const char* end = nullptr;
        // Keys may hold zero bytes too, so their length also comes from the end pointer.
        const char* begin = it.memberName(&end);
        out.Key(std::string_view(begin, static_cast<size_t>(end - begin)));
        Feed(out, *it);
      }
      out.EndObject();
      break;
    default:
      ADD_FAILURE() << "no booleans in the saved files";
  }
}

std::string StreamedText(const Json::Value& root) {
  std::string text;
  JsonStreamWriter out(&AppendTo, &text);
  Feed(out, root);
  // Finish must run before the text is returned, since the writer buffers its output and the last
  // bytes may not have reached the sink.
  EXPECT_TRUE(out.Finish());
  return text;
}

// Malformed text makes JsonCpp's stream operator throw, so a mistyped literal fails the test
// instead of giving an empty tree.
Json::Value Parse(const std::string& text) {
  Json::Value v;
  std::istringstream in(text);
  in >> v;
  return v;
}

Json::Value Str(std::string_view s) { return Json::Value(s.data(), s.data() + s.size()); }

// Each point where a hand-made writer could part from JsonCpp's, with the
// bytes JsonCpp writes for it.
struct EqualityCase {
  const char* what;
  Json::Value root;
  std::string expected;
};

std::vector<EqualityCase> EqualityCases() {
  std::vector<EqualityCase> cases;
  auto add = [&](const char* what, Json::Value root, std::string expected) {
    cases.push_back({what, std::move(root), std::move(expected)});
  };
  add("empty root", Json::Value(Json::objectValue), "{}");
  add("one element a line, container on the line after its key",
      Parse(R"({"a":[1,2],"b":{"c":3}})"),
      "{\n   \"a\" : \n   [\n      1,\n      2\n   ],\n   \"b\" : \n   {\n      \"c\" : 3\n   "
      "}\n}");
  add("empty containers inline after a key and in an array",
      Parse(R"({"a":[],"b":{},"c":[[],{}]})"),
      "{\n   \"a\" : [],\n   \"b\" : {},\n   \"c\" : \n   [\n      [],\n      {}\n   ]\n}");
  add("objects in an array open on the element's line", Parse(R"({"a":[{"x":1},{"y":[2]}]})"),
      "{\n   \"a\" : \n   [\n      {\n         \"x\" : 1\n      },\n      {\n         \"y\" : "
      "\n         [\n            2\n         ]\n      }\n   ]\n}");
  add("keys in byte order, a prefix first", Parse(R"({"top":1,"tbl_port":2,"Z":3,"_":4,"t":5})"),
      "{\n   \"Z\" : 3,\n   \"_\" : 4,\n   \"t\" : 5,\n   \"tbl_port\" : 2,\n   \"top\" : 1\n}");
  Json::Value escapes(Json::objectValue);
  // The length is given by hand and must match the literal: 8 characters up to the tab, 5 single
  // bytes from \x01 to \xff, and 3 bytes of one UTF-8 character make 16.
  escapes["s"] = Str(std::string("\"\\/\b\f\n\r\t\x01\x1f\x7f\x80\xff\xe5\xb1\x8f", 16));
  escapes["n"] = Str(std::string("a\0b", 3));
  add("escapes: short ones, control bytes in lower-case hex, high bytes as they are", escapes,
      std::string(
          "{\n   \"n\" : \"a\\u0000b\",\n   \"s\" : \"\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f"
          "\x7f\x80\xff\xe5\xb1\x8f\"\n}"));
  Json::Value ints(Json::objectValue);
  // The magnitude of this minimum is one more than the int64 maximum, so it cannot be negated
  // within int64.
  ints["a"] = Json::Value(std::numeric_limits<Json::Int64>::min());
  ints["b"] = Json::Value(std::numeric_limits<Json::UInt>::max());
  ints["c"] = Json::Value(-1);
  add("integers signed or unsigned alike", ints,
      "{\n   \"a\" : -9223372036854775808,\n   \"b\" : 4294967295,\n   \"c\" : -1\n}");
  Json::Value reals(Json::arrayValue);
  // 59.94f widened to double is a different number from 59.94, and 17 digits keep the two apart:
  // 59.939998626708984 and 59.939999999999998.
  for (double d :
       {60.0, static_cast<double>(59.94f), 59.94, 1e20, -0.0, 1e-7, 0.1,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    reals.append(d);
  }
  Json::Value realRoot(Json::objectValue);
  realRoot["r"] = reals;
  add("doubles: 17 digits, .0 on whole numbers, the infinities", realRoot,
      "{\n   \"r\" : \n   [\n      60.0,\n      59.939998626708984,\n      59.939999999999998,\n"
      "      1e+20,\n      -0.0,\n      9.9999999999999995e-08,\n      0.10000000000000001,\n"
      "      1.7976931348623157e+308,\n      4.9406564584124654e-324,\n      1e+9999,\n"
      "      -1e+9999\n   ]\n}");
  Json::Value nan(Json::objectValue);
  nan["x"] = std::nan("");
  add("NaN as null", nan, "{\n   \"x\" : null\n}");
  return cases;
}

TEST(JsonStreamWriter, WritesEachEqualityPointAsJsonCpp) {
  for (const EqualityCase& c : EqualityCases()) {
    SCOPED_TRACE(c.what);
    // Checking JsonCpp against the fixed text first shows whether a mismatch comes from the
    // library or from the streaming writer.
    EXPECT_EQ(OracleText(c.root), c.expected);
    EXPECT_EQ(StreamedText(c.root), c.expected);
  }
}

// Many documents of the shapes the screen file has, with strings of any
// bytes, compared with JsonCpp; the buffer is drained many times over.
TEST(JsonStreamWriter, RandomDocumentsMatchJsonCpp) {
  // The fixed seed gives the same documents on every run, so the index in a failure message leads
  // back to the same document.
  std::mt19937_64 random(20261216);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };
  const auto randomString = [&] {
    std::string s(static_cast<size_t>(pick(12)), '\0');
    // About one byte in four is drawn from all 256 values, which brings in quotes, control bytes
    // and invalid UTF-8; the rest are lower-case letters.
    for (char& c : s) c = static_cast<char>(pick(4) == 0 ? pick(256) : 'a' + pick(26));
    return s;
  };
  std::function<Json::Value(int)> randomValue = [&](int depth) -> Json::Value {
    // Kinds 5 and 6 are the containers. Beyond depth 4 only scalars are drawn, which ends the
    // recursion.
    const int kind = depth > 4 ? pick(5) : pick(7);
    switch (kind) {
      case 0:
        return Json::Value(static_cast<Json::Int64>(random()));
      case 1:
        return Json::Value(static_cast<Json::UInt>(random()));
      case 2: {
        uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // Raw random bits reach subnormals, huge exponents and NaN, while the other half are
        // everyday values with up to two decimals, such as 59.94.
        return pick(2) ? Json::Value(d) : Json::Value(static_cast<double>(pick(100000)) / 100);
      }
      case 3:
        return Json::Value(Json::Value(static_cast<Json::Int>(pick(3) - 1)));
      case 4:
        return Str(randomString());
      case 5: {
        Json::Value a(Json::arrayValue);
        for (int n = pick(6); n > 0; --n) a.append(randomValue(depth + 1));
        return a;
      }
      default: {
        Json::Value o(Json::objectValue);
        for (int n = pick(6); n > 0; --n) {
          const std::string key = randomString();
          // A repeated key replaces the earlier value, so the object can end with fewer members
          // than were drawn.
          o[key] = randomValue(depth + 1);
        }
        return o;
      }
    }
  };
  for (int i = 0; i < 3000; ++i) {
    Json::Value root(Json::objectValue);
    for (int n = pick(8); n > 0; --n) root[randomString()] = randomValue(0);
    const std::string expected = OracleText(root);
    ASSERT_EQ(StreamedText(root), expected) << "document " << i;
  }
}

bool Refuse(void*, const char*, size_t) { return false; }

TEST(JsonStreamWriter, ReportsASinkThatRefuses) {
  JsonStreamWriter out(&Refuse, nullptr);
  out.BeginObject();
  out.Key("k");
  // The calls after a refusal must still be harmless, as the caller learns of it only from Finish.
  out.String(std::string(200000, 'x'));
  out.EndObject();
  EXPECT_FALSE(out.Finish());
}

}  // namespace
