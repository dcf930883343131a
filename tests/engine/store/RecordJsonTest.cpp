// Saved records as compact JSON: exact text, shortest floats that read back the same, round trips in list
// order.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>

#include "engine/store/RecordJson.h"

namespace {

using namespace engine;

// Saved as its number (Free 0, Video 1, Coins 2), so a new order here would change the meaning of
// saved records.
enum class Price { Free, Video, Coins };

// describe() names the saved fields, and their order there is the order in the text. A member left
// out of it would not be saved.
struct Choice {
  int IdValue = 0;
  bool isActive = false;
  Price price = Price::Free;
  static void describe(TypeBuilder<Choice>& t) {
    t.field("IdValue", &Choice::IdValue).field("isActive", &Choice::isActive).field("price", &Choice::price);
  }
  // Compares every member, nested lists included, which lets the round-trip test check a whole
  // record at once.
  bool operator==(const Choice&) const = default;
};

struct Slot {
  int IdObj = 0;
  std::string name;
  std::vector<Choice> ListValue;
  static void describe(TypeBuilder<Slot>& t) {
    t.field("IdObj", &Slot::IdObj).field("name", &Slot::name).field("ListValue", &Slot::ListValue);
  }
  bool operator==(const Slot&) const = default;
};

// The outermost record: plain numbers, a list of numbers, and a list of records that hold lists
// themselves.
struct Purse {
  int coin = 0;
  float playingTime = 0;
  std::vector<int> days;
  std::vector<Slot> slots;
  static void describe(TypeBuilder<Purse>& t) {
    t.field("coin", &Purse::coin).field("playingTime", &Purse::playingTime).field("days", &Purse::days);
    t.field("slots", &Purse::slots);
  }
  bool operator==(const Purse&) const = default;
};

struct Progress {
  int LastProcessing = 0, Current = 0, LastWin = 0, Count = 0;
  static void describe(TypeBuilder<Progress>& t) {
    t.field("LastProcessing", &Progress::LastProcessing).field("Current", &Progress::Current);
    t.field("LastWin", &Progress::LastWin).field("Count", &Progress::Count);
  }
};

TEST(RecordJson, ExactCompactTextInFieldOrder) {
  EXPECT_EQ(toRecordJson(Progress{3, 3, 2, 40}),
            R"({"LastProcessing":3,"Current":3,"LastWin":2,"Count":40})");

  Purse p;
  p.coin = -5;
  p.playingTime = 0.1f;
  p.days = {3, 1, 2};
  // The first slot has quotes and a line end to be escaped. The second is all defaults and must
  // still be written in full, empty name and list included.
  p.slots = {Slot{7, "Sofa \"red\"\n", {Choice{2, true, Price::Coins}, Choice{1, false, Price::Video}}},
             Slot{}};
  EXPECT_EQ(
      toRecordJson(p),
      R"({"coin":-5,"playingTime":0.1,"days":[3,1,2],"slots":[{"IdObj":7,"name":"Sofa \"red\"\n",)"
      R"("ListValue":[{"IdValue":2,"isActive":true,"price":2},{"IdValue":1,"isActive":false,"price":1}]},)"
      R"({"IdObj":0,"name":"","ListValue":[]}]})");
}

TEST(RecordJson, FloatsAreTheShortestTextThatReadsBackTheSame) {
  // Whole values drop the decimal point, except negative zero, which keeps "-0.0" so that its sign
  // survives reading.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},
      {30.0f, "30"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      {1.0f / 3, "0.33333334"},
      {123456.79f, "123456.79"},
      {1e-7f, "1e-07"},
      {16777216.0f, "16777216"},
      {3e38f, "3e+38"},
      {-0.0f, "-0.0"},
  };
  for (auto [value, text] : cases) {
    Purse p;
    p.playingTime = value;
    const std::string json = toRecordJson(p);
    // The key before and the comma after pin the whole number: without the comma, "30" would also
    // match "30.5".
    EXPECT_NE(json.find(std::string("\"playingTime\":") + text + ","), std::string::npos) << json;
  }
  // Edge values and a spread of bit patterns read back bit for bit.
  std::vector<float> values = {FLT_MIN, FLT_MAX, FLT_TRUE_MIN, -0.0f, 0.3f, 1.1f, 1e10f, 7.0e-45f};
  // Starts at the smallest normal float and stays below infinity, giving 2149 finite values. The
  // step is odd, so the lowest bits vary too.
  for (uint32_t bits = 0x00800000; bits < 0x7f000000; bits += 0x000f1235)
    values.push_back(std::bit_cast<float>(bits));
  for (float v : values) {
    Purse p, back;
    p.playingTime = v;
    ASSERT_TRUE(fromRecordJson(toRecordJson(p), back));
    // Compared as bits because == holds 0.0 and -0.0 to be equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(back.playingTime), std::bit_cast<uint32_t>(v)) << toRecordJson(p);
  }
}

TEST(RecordJson, BytesThatAreNotUtf8AreWrittenAsReplacementCharacters) {
  Purse p;
  // Each bad byte becomes one replacement character: 0xff, 0xc3 with no continuation after it, and
  // the two bytes of a cut-off sequence make four, while the "(" between them stays.
  p.slots = {Slot{1, "Sofa \xff\xc3(\xe2\x82", {}}, Slot{2, "Caf\xc3\xa9 \xf0\x9f\x8e\x81", {}}};
  Purse back;
  ASSERT_TRUE(fromRecordJson(toRecordJson(p), back)) << "the record stays readable";
  EXPECT_EQ(back.slots[0].name, "Sofa \uFFFD\uFFFD(\uFFFD\uFFFD");
  EXPECT_EQ(back.slots[1].name, p.slots[1].name) << "well-formed texts are kept as they are";
}

TEST(RecordJson, ErrorsNameRecordsAsTheyAreWritten) {
  Purse p;
  std::string error;
  // The path counts from zero, so the second element, the bare 5, is slots[1].
  ASSERT_FALSE(fromRecordJson(R"({"slots":[{"IdObj":1},5]})", p, &error));
  EXPECT_EQ(error, "record: slots[1]: expected an object of Slot, got number");
}

TEST(RecordJson, RoundTripKeepsListOrder) {
  Purse p;
  p.coin = 1200;
  p.playingTime = 3601.25f;
  p.days = {5, 4, 3, 2, 1, 9};
  // Ids run down from 9 to 1 and each slot gets i % 4 choices, so empty lists occur (slots 8 and
  // 4) and any sorting on the way would show.
  for (int i = 9; i > 0; --i) {
    Slot s{i, "slot" + std::to_string(i), {}};
    for (int k = 0; k < i % 4; ++k) s.ListValue.push_back(Choice{10 * i - k, k % 2 == 0, Price(k % 3)});
    p.slots.push_back(s);
  }
  Purse back;
  ASSERT_TRUE(fromRecordJson(toRecordJson(p), back));
  EXPECT_EQ(back, p);
  EXPECT_EQ(toRecordJson(back), toRecordJson(p));
}

TEST(RecordJson, ReadingToleratesUnknownAndMissingMembersButNotWrongTypes) {
  Purse p;
  ASSERT_TRUE(fromRecordJson(R"({"coin":7,"fromANewerBuild":true})", p));
  EXPECT_EQ(p.coin, 7);
  EXPECT_TRUE(p.days.empty());

  // A marker value: the failed reads that follow must all leave it alone, even where the text
  // starts with a good coin.
  p.coin = 99;
  std::string error;
  EXPECT_FALSE(fromRecordJson(R"({"coin":"seven"})", p, &error));
  EXPECT_FALSE(fromRecordJson(R"({"coin":7)", p));
  EXPECT_FALSE(fromRecordJson(R"({"days":[1,"x"]})", p));
  EXPECT_FALSE(fromRecordJson(R"({"coin":5e9})", p)) << "a whole float beyond 32 bits";
  // One below the smallest 32-bit integer; that smallest value itself, also written with a decimal
  // point, is accepted further down.
  EXPECT_FALSE(fromRecordJson(R"({"coin":-2147483649.0})", p));
  EXPECT_FALSE(fromRecordJson(R"({"coin":1.5})", p));
  EXPECT_FALSE(fromRecordJson(R"({"playingTime":1e39})", p)) << "past the largest float";
  EXPECT_FALSE(fromRecordJson(R"({"playingTime":-3.5e38})", p));
  // The length is given because the text would otherwise end at the NUL: ten bytes, the NUL and
  // ten more make 21.
  EXPECT_FALSE(fromRecordJson(std::string("{\"coin\":7}\0{\"coin\":8}", 21), p)) << "something after a NUL";
  EXPECT_FALSE(fromRecordJson("{\"slots\":[{\"name\":\"\xff\"}]}", p)) << "a text that is not UTF-8";
  EXPECT_EQ(p.coin, 99) << "a failed read leaves the record as it was";
  ASSERT_TRUE(fromRecordJson(R"({"coin":-2147483648.0})", p));
  EXPECT_EQ(p.coin, INT32_MIN);
  EXPECT_NE(error.find("coin"), std::string::npos) << error;
}

}  // namespace
