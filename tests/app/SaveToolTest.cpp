/*
 * Runs the quarn program's save command as a separate process for each step and checks its exit
 * status and printed text. Steps share nothing but the files in a temporary data folder, so a
 * value set by one call and read by the next has gone through the disk. Status 0 means done, 1 a
 * refusal, a missing key or damaged data, and 2 a malformed command. Two tests go round the tool,
 * one writing rows with SQLite and one cutting an import off.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "QuarnProcess.h"
#include "engine/store/KeyValueStore.h"

namespace {

using namespace quarn_test;

// Puts the subcommand first and the folder last, so {"get", "Coin"} runs as: save get Coin
// --data-dir DIR. The list is taken by value, which leaves the caller's own list unchanged.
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
  // As a number this would lose its two leading zeros; --text keeps the three characters.
  ASSERT_EQ(save(dir, {"set", "--text", "Code", "007"}).status, 0);
  EXPECT_EQ(save(dir, {"get", "Coin"}).output, "250\n");
  EXPECT_EQ(save(dir, {"get", "UserData"}).output, "{\"Coin\":250,\"Name\":\"a b\"}\n");
  EXPECT_EQ(save(dir, {"get", "Code"}).output, "007\n");
  // Rows come sorted by key, not in the order they were set: Code was stored last and is listed
  // first.
  EXPECT_EQ(save(dir, {"list"}).output,
            "Code = 007\nCoin = 250\nUserData = {\"Coin\":250,\"Name\":\"a b\"}\n");

  // The export keeps the kinds apart: the forced text stays a string.
  const auto j = nlohmann::json::parse(save(dir, {"export", "-"}).output);
  // Parsed values are compared, so spacing and member order do not matter. UserData was stored as
  // text and stays one string, its inner quotes escaped.
  EXPECT_EQ(
      j, nlohmann::json::parse(R"({"Code":"007","Coin":250,"UserData":"{\"Coin\":250,\"Name\":\"a b\"}"})"));

  ASSERT_EQ(save(dir, {"delete", "Coin"}).status, 0);
  const Outcome missing = save(dir, {"get", "Coin"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("no key Coin"), std::string::npos);
  // Deleting a key that is already gone is reported, not passed over as done.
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
  // The source save holds 1 here, so the exports can only match if the import overwrites keys that
  // exist already.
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
  const std::string big(engine::KeyValueStore::kMaxTextBytes + 1, 'x');
  // Where a good "A": 1 comes before the bad value, an import that stored members as it went would
  // leave A behind. 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer but
  // not a signed one, and -9223372036854775809 is one below the smallest signed one. The last text
  // needs its explicit length, 8 + 1 + 8 = 17, or the string would end at the NUL and be a valid
  // object.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"Coin": 1.5})", "not a 64-bit integer"},
      {R"({"Flag": true})", "holds a boolean"},
      {"[1, 2]", "expected one JSON object"},
      {"not json", "expected one JSON object"},
      {R"({"A": 1, "Coin": 18446744073709551615})", "past the largest 64-bit integer"},
      {R"({"A": 1, "Coin": -9223372036854775809})", "not a 64-bit integer"},
      {R"({"A": 1, "Huge": ")" + big + "\"}", "over the store's limit"},
      {std::string("{\"A\": 1}\0{\"B\": 2}", 17), "NUL"},
  };
  for (const auto& [text, why] : cases) {
    const Outcome r = save(dir, {"import", write(files / "bad.json", text)});
    EXPECT_EQ(r.status, 1) << text.substr(0, 60);
    EXPECT_NE(r.output.find(why), std::string::npos) << r.output.substr(0, 300);
  }
  // Files refused before a byte is read: a pipe would wait for a writer for ever, a huge file would be read
  // whole into memory.
  const std::string pipe = files / "pipe.json", huge = files / "huge.json";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::ofstream(huge).put('{');
  // 64 MiB plus one byte, 67108865 in all: the smallest size over the limit.
  std::filesystem::resize_file(huge, (64u << 20) + 1);  // sparse: no disk taken
  const std::pair<std::string, std::string> refused[] = {{pipe, "cannot read"},
                                                         {files.str(), "cannot read"},
                                                         {huge, "over 64 MiB"},
                                                         {files / "absent.json", ""}};
  for (const auto& [file, why] : refused) {
    const Outcome r = save(dir, {"import", file});
    EXPECT_EQ(r.status, 1) << file;
    EXPECT_NE(r.output.find(why), std::string::npos) << r.output;
  }
  // Checked once after all the refusals, since they share one folder: a stray A or a changed Coin
  // from any of them would show here.
  EXPECT_EQ(save(dir, {"list"}).output, "Coin = 5\n");
}

// A kill part-way through an import (here the file size limit stops the process while it writes) leaves the
// save as it was before, never half replaced.
TEST(SaveTool, AnImportIsOneTransaction) {
  // The first save holds about 100 KB of text and the second about 400 KB, so a limit between the
  // two lets the first import finish and stops the second while it writes.
  TempDir dir("save-atomic"), files("save-atomic-files");
  nlohmann::json before = nlohmann::json::object(), after = nlohmann::json::object();
  for (int i = 0; i < 100; ++i) {
    before["Old" + std::to_string(i)] = std::string(1000, 'o');
    after["New" + std::to_string(i)] = std::string(4000, 'n');
  }
  ASSERT_EQ(save(dir, {"import", write(files / "before.json", before.dump())}).status, 0);
  const std::string exported = save(dir, {"export", "-"}).output;

  // The limit of 200 blocks of 1024 bytes, 204800 bytes, is set in the shell and carried over by
  // exec. The test process writes after.json itself, outside the limit. The command is quoted
  // twice because system() starts a shell that in turn starts bash.
  std::string cmd = "ulimit -f 200; exec " + shellQuote(QUARN_BINARY) + " save import " +
                    shellQuote(write(files / "after.json", after.dump())) + " --data-dir " +
                    shellQuote(dir.str());
  const int status = std::system(("bash -c " + shellQuote(cmd) + " >/dev/null 2>&1").c_str());
  // Without this check a limit that no longer bites would go unnoticed as the cause when the
  // exports differ.
  ASSERT_NE(status, 0) << "the import was cut off";
  EXPECT_EQ(save(dir, {"export", "-"}).output, exported);
}

TEST(SaveTool, DamagedRowsAreNamedAndNeverReadAsData) {
  TempDir dir("save-damaged");
  ASSERT_EQ(save(dir, {"set", "Coin", "5"}).status, 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "save.db").c_str(), &db), SQLITE_OK);
  // Adds a NULL and a two-byte blob straight to the table, beside the integer that the tool
  // stored.
  ASSERT_EQ(
      sqlite3_exec(db, "INSERT INTO kv VALUES ('Gone', NULL), ('Blob', x'00ff')", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);

  const Outcome list = save(dir, {"list"});
  // One bad row does not end the listing: Coin is still printed, and the status tells scripts that
  // something was wrong.
  EXPECT_EQ(list.status, 1);
  EXPECT_NE(list.output.find("Coin = 5\n"), std::string::npos) << list.output;
  EXPECT_NE(list.output.find("key Gone is damaged (a NULL value)"), std::string::npos) << list.output;
  EXPECT_NE(list.output.find("key Blob is damaged (a blob of 2 bytes)"), std::string::npos) << list.output;
  const Outcome get = save(dir, {"get", "Gone"});
  EXPECT_EQ(get.status, 1);
  EXPECT_NE(get.output.find("key Gone is damaged"), std::string::npos) << get.output;

  // The export keeps what can be read and says what it left out.
  const Outcome exported = save(dir, {"export", dir / "backup.json"});
  // A partial export still writes its file, so a caller must look at the status to learn that keys
  // are missing from it.
  EXPECT_EQ(exported.status, 1);
  EXPECT_NE(exported.output.find("key Gone is damaged"), std::string::npos) << exported.output;
  EXPECT_EQ(nlohmann::json::parse(read(dir / "backup.json")), nlohmann::json({{"Coin", 5}}));
}

TEST(SaveTool, TextsThatAreNotUtf8ExportAsReplacementCharacters) {
  TempDir dir("save-utf8");
  // The byte 0xff can occur nowhere in UTF-8, so this text cannot be written to JSON as it stands.
  ASSERT_EQ(save(dir, {"set", "Data.damaged", "{\"Coin\":\xff}"}).status, 0);
  EXPECT_EQ(save(dir, {"get", "Data.damaged"}).output, "{\"Coin\":\xff}\n") << "kept byte for byte";
  const Outcome exported = save(dir, {"export", "-"});
  EXPECT_EQ(exported.status, 0);
  EXPECT_NE(exported.output.find("key Data.damaged is not UTF-8 text"), std::string::npos) << exported.output;
  // The output carries the notice as well as the JSON, so parsing starts at the first brace.
  const std::string json = exported.output.substr(exported.output.find('{'));
  EXPECT_EQ(nlohmann::json::parse(json), nlohmann::json({{"Data.damaged", "{\"Coin\":\uFFFD}"}}));
}

TEST(SaveTool, ReadingAFolderWithoutASaveCreatesNothing) {
  TempDir dir("save-empty");
  EXPECT_EQ(save(dir, {"list"}).output, "");
  EXPECT_EQ(save(dir, {"get", "Coin"}).status, 1);
  // Reading must not open the database in a way that creates it, or a mistyped folder would gain
  // an empty save.
  EXPECT_FALSE(std::filesystem::exists(dir / "save.db"));
}

TEST(SaveTool, MalformedCommandsExitWithUsage) {
  TempDir dir("save-usage");
  // In turn: no subcommand, a missing key, a missing value, one argument too many and an unknown
  // subcommand.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {}, {"get"}, {"set", "OnlyKey"}, {"list", "extra"}, {"rename", "a", "b"}}) {
    const Outcome r = save(dir, args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("usage: quarn save"), std::string::npos);
  }
}

}  // namespace
