// JSON text from outside: what the reader refuses, and writers that never throw on bytes that are not UTF-8.

#include <gtest/gtest.h>

#include "engine/reflect/JsonText.h"

namespace {

using namespace engine;

TEST(JsonText, Utf8IsCheckedByteForByte) {
  const std::pair<std::string, bool> cases[] = {
      {"plain", true},
      {"Caf\xc3\xa9 \xe6\x88\xbf \xf0\x9f\x8e\x81", true},  // two, three and four bytes
      {"\xff", false},
      {"\xc0\x80", false},          // an overlong NUL
      {"\xe0\x80\xaf", false},      // an overlong '/'
      {"\xed\xa0\x80", false},      // a surrogate
      {"\xf4\x90\x80\x80", false},  // past U+10FFFF
      {"\xe6\x88", false},          // cut short at the end
      {"\xc3(", false},             // a lead byte without its continuation
  };
  for (const auto& [text, ok] : cases) EXPECT_EQ(isUtf8(text), ok) << testing::PrintToString(text);
  EXPECT_EQ(toUtf8("a\xff"
                   "b\xe6\x88"),
            "a\uFFFDb\uFFFD\uFFFD");
  EXPECT_EQ(toUtf8("Caf\xc3\xa9"), "Caf\xc3\xa9");
}

TEST(JsonText, WritersReplaceInvalidBytesInsteadOfThrowing) {
  nlohmann::json j = {{"Data.damaged", "{\"Coin\":\xff}"}, {"key\xfe", 1}};
  const std::string text = dumpJson(j);
  EXPECT_EQ(parseJsonText(text),
            nlohmann::json::parse("{\"Data.damaged\":\"{\\\"Coin\\\":\uFFFD}\",\"key\uFFFD\":1}"));
}

TEST(JsonText, ReadingRefusesAnythingButOneValue) {
  EXPECT_EQ(parseJsonText(R"({"a": 1})"), nlohmann::json({{"a", 1}}));
  EXPECT_EQ(parseJsonText("// note\n[1]", true), nlohmann::json({1}));
  for (const std::string& text :
       {std::string("{\"a\":1}\0garbage", 15), std::string("\0", 1), std::string("{} {}"),
        std::string("{\"a\":\"\xff\"}"), std::string("// note\n[1]"), std::string("")})
    EXPECT_THROW(parseJsonText(text), JsonTextError) << testing::PrintToString(text);
}

}  // namespace
