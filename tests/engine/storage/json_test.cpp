/*
 * Checks that JSON documents survive a trip through text, that typed reads fall back to a default,
 * and that dates convert both ways. Parsing returns an optional result, so the tests check for a
 * value before reading from it.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/date.h"

using namespace engine;

namespace {

TEST(JsonTest, ObjectsKeepInsertionOrderThroughText) {
  Json doc;
  doc["zeta"] = 1;
  doc["alpha"]["inner"] = "x";
  doc["mid"].Push(true);
  doc["mid"].Push(nullptr);
  // The keys are deliberately out of alphabetical order, so a sorted container would fail the
  // comparison of keys below.
  auto back = Json::Parse(doc.Dump(true));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, doc);
  std::vector<std::string> keys;
  for (auto& [k, v] : back->Members()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

TEST(JsonTest, NumbersConvertAndMistypesGiveTheDefault) {
  auto doc = Json::Parse(R"({"one": 1, "half": 0.5, "big": 18446744073709551615, "neg": -3, "text": "7"})");
  ASSERT_TRUE(doc);
  const Json& d = *doc;
  EXPECT_EQ(d["one"].AsFloat(-1), 1.f) << "a float read from 1";
  // A fraction converts by dropping its decimals, so the result is 0 and not the default of -1.
  EXPECT_EQ(d["half"].AsInt(-1), 0);
  EXPECT_EQ(d["big"].AsUInt(), std::numeric_limits<uint64_t>::max()) << "ids are 64 bits";
  EXPECT_EQ(d["big"].AsInt(-1), -1) << "does not fit";
  // A negative number has no unsigned form, and text holding digits is not taken as a number, so
  // both give the default.
  EXPECT_EQ(d["neg"].AsUInt(9), 9u);
  EXPECT_EQ(d["text"].AsInt(-1), -1);
  EXPECT_EQ(d["missing"].AsString("none"), "none");
  EXPECT_EQ(d["one"].AsBool(true), true);
  EXPECT_FALSE(Json::Parse("{\"open\": "));
}

TEST(JsonTest, DatesAreIsoTextInDocuments) {
  struct Case {
    const char* text;
    int64_t seconds;
  };
  // The cases cover a leap day, the second before the epoch, and 2147483648, one more than a
  // signed 32-bit count can hold.
  for (auto [text, seconds] : {Case{"1970-01-01T00:00:00Z", 0}, Case{"2024-02-29T23:59:59Z", 1709251199},
                               Case{"1969-12-31T23:59:59Z", -1}, Case{"2038-01-19T03:14:08Z", 2147483648}}) {
    EXPECT_EQ(FormatDate(seconds), text);
    EXPECT_EQ(ParseDate(text), seconds) << text;
    EXPECT_EQ(Json::Date(seconds).AsDate(), seconds);
  }
  // 09:30 at nine hours ahead is 00:30 in UTC, so the offset is subtracted.
  EXPECT_EQ(ParseDate("2024-03-01T09:30:00+09:00"), ParseDate("2024-03-01T00:30:00Z"));
  EXPECT_EQ(ParseDate("2024-03-01"), ParseDate("2024-03-01T00:00:00Z"));
  for (const char* bad : {"", "03/01/2024 10:00:00", "2024-13-01T00:00:00Z", "2024-03-01T10:00:00Zjunk"})
    EXPECT_FALSE(ParseDate(bad)) << bad;
}

}  // namespace
