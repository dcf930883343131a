#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "QuarnProcess.h"

namespace {

using namespace quarn_test;

Outcome save(const TempDir& dir, std::vector<std::string> args) {
  args.insert(args.begin(), "save");
  args.push_back("--data-dir");
  args.push_back(dir.str());
  return quarn(args);
}

TEST(SaveTool, SetGetShowIntegersAndTextsAsStored) {
  TempDir dir("save-get");
  ASSERT_EQ(save(dir, {"set", "Coin", "250"}).status, 0);
  ASSERT_EQ(save(dir, {"set", "UserData", R"({"Coin":250,"Name":"a b"})"}).status, 0);
  ASSERT_EQ(save(dir, {"set", "--text", "Code", "007"}).status, 0);
  EXPECT_EQ(save(dir, {"get", "Coin"}).output, "250\n");
  EXPECT_EQ(save(dir, {"get", "UserData"}).output, "{\"Coin\":250,\"Name\":\"a b\"}\n");
  EXPECT_EQ(save(dir, {"get", "Code"}).output, "007\n");
  EXPECT_EQ(save(dir, {"list"}).output,
            "Code = 007\nCoin = 250\nUserData = {\"Coin\":250,\"Name\":\"a b\"}\n");

  // The export keeps the kinds apart: the forced text stays a string.
  const auto j = nlohmann::json::parse(save(dir, {"export", "-"}).output);
  EXPECT_EQ(
      j, nlohmann::json::parse(R"({"Code":"007","Coin":250,"UserData":"{\"Coin\":250,\"Name\":\"a b\"}"})"));

  ASSERT_EQ(save(dir, {"delete", "Coin"}).status, 0);
  const Outcome missing = save(dir, {"get", "Coin"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("no key Coin"), std::string::npos);
  EXPECT_EQ(save(dir, {"delete", "Coin"}).status, 1);
}

TEST(SaveTool, ExportImportRoundTripReplacesTheSave) {
  TempDir from("save-from"), to("save-to"), files("save-files");
  save(from, {"set", "LevelData", R"({"Current":3,"LastWin":2})"});
  save(from, {"set", "HasRate", "1"});
  save(from, {"set", "Negative", "-12"});
  const std::string file = files / "save.json";
  ASSERT_EQ(save(from, {"export", file}).status, 0);

  save(to, {"set", "Stale", "9"});  // not in the file: gone after the import
  save(to, {"set", "HasRate", "0"});
  const Outcome imported = save(to, {"import", file});
  ASSERT_EQ(imported.status, 0) << imported.output;
  EXPECT_EQ(save(to, {"export", "-"}).output, save(from, {"export", "-"}).output);
  EXPECT_EQ(save(to, {"get", "Negative"}).output, "-12\n");
  EXPECT_EQ(save(to, {"get", "Stale"}).status, 1);
}

TEST(SaveTool, RefusesAnImportItCannotStoreAndLeavesTheSaveAlone) {
  TempDir dir("save-bad"), files("save-bad-files");
  save(dir, {"set", "Coin", "5"});
  for (const char* text : {R"({"Coin": 1.5})", R"({"Flag": true})", "[1, 2]", "not json"}) {
    const Outcome r = save(dir, {"import", write(files / "bad.json", text)});
    EXPECT_EQ(r.status, 1) << text;
  }
  EXPECT_EQ(save(dir, {"get", "Coin"}).output, "5\n");
  EXPECT_EQ(save(dir, {"import", files / "absent.json"}).status, 1);
}

TEST(SaveTool, ReadingAFolderWithoutASaveCreatesNothing) {
  TempDir dir("save-empty");
  EXPECT_EQ(save(dir, {"list"}).output, "");
  EXPECT_EQ(save(dir, {"get", "Coin"}).status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "save.db"));
}

TEST(SaveTool, MalformedCommandsExitWithUsage) {
  TempDir dir("save-usage");
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {}, {"get"}, {"set", "OnlyKey"}, {"list", "extra"}, {"rename", "a", "b"}}) {
    const Outcome r = save(dir, args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("usage: quarn save"), std::string::npos);
  }
}

}  // namespace
