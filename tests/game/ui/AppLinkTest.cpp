/*
 * Checks the address rule for the store page by itself, then the whole path from a
 * Settings/Store.json in a temporary content folder, through an engine built on that folder, to a
 * link service that records what it is asked to open. The fixture's open() builds a fresh engine
 * for each try and keeps the last log line, so a test reads lastLog_ only after calling it. The
 * last test applies the same rule to the address in the real content folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/services/Review.h"
#include "game/ui/AppLink.h"
#include "tests/support/TempDir.h"

namespace {

using Kaveli::Quarn::AppLink;

TEST(AppLink, OnlyPlainHttpsAddressesAreStorePages) {
  struct Case {
    std::string url;
    bool ok;
  };
  // The scheme takes 8 characters, so 2041 more make 2049, one over the limit.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.kaveli.quarn", true},
      {"https://example.org/a_b-c~d/%41?x=1&y=2#top", true},
      {"http://example.org/", false},                // not https
      {"https://", false},                           // nothing after the scheme
      {"file:///etc/passwd", false},                 // another scheme
      {"https://example.org/a b", false},            // a space
      {"https://example.org/\"x\"", false},          // a quote could end a shell word
      {"https://example.org/`id`", false},           // as could a backquote
      {"https://example.org/\nx", false},            // a line break
      {"https://ex\xC3\xA4mple.org/", false},        // characters outside ASCII
      {"https://" + std::string(2041, 'a'), false},  // longer than 2048
  };
  for (const Case& c : cases) EXPECT_EQ(AppLink::IsStorePageAddress(c.url), c.ok) << c.url;
}

class AppLinkContent : public ::testing::Test {
 protected:
  // The folder is created first because an ofstream does not create missing directories.
  void write(const std::string& text) {
    std::filesystem::create_directories(content_.path() / "Settings");
    std::ofstream(content_.path() / "Settings" / "Store.json") << text;
  }
  // Opens the store page with a recording link opener; the link it recorded, or "" when none.
  std::string open(bool expectOpened) {
    // The engine lives only for this call, so the log line and the link are returned as copies
    // that outlast it.
    engine::Engine engine(engine::EngineOptions{1, true, content_.str()});
    engine.log().setEcho(false);
    auto links = std::make_shared<engine::LocalLinkService>(false);
    engine.setService<engine::LinkService>(links);
    EXPECT_EQ(AppLink::OpenStorePage(engine), expectOpened);
    lastLog_ = engine.log().lines().empty() ? "" : engine.log().lines().back();
    return links->opened().empty() ? "" : links->opened().front();
  }
  quarn_test::TempDir content_{"applink"};
  std::string lastLog_;
};

TEST_F(AppLinkContent, TheSettingsAddressIsWhatTheLinkOpenerGets) {
  write(R"({"STORE_PAGE_URL": "https://example.org/quarn"})");
  EXPECT_EQ(open(true), "https://example.org/quarn");
  EXPECT_EQ(lastLog_, "");
}

TEST_F(AppLinkContent, AMissingOrMalformedSettingOpensNothingAndSaysWhy) {
  struct Case {
    const char* text;  // null: no settings file
    const char* says;
  };
  // The last text needs the delimiter j: its alert(1) is followed by a quote, and that pair would
  // end a plain raw string early.
  const Case cases[] = {
      {nullptr, "could not be read"},
      {R"({"STORE_PAGE_URL": 7})", "STORE_PAGE_URL must be a text"},
      {R"(["https://example.org/"])", "STORE_PAGE_URL must be a text"},
      {R"j({"STORE_PAGE_URL": "javascript:alert(1)"})j", "must be an https address"},
  };
  for (const Case& c : cases) {
    // Clears the file of the case before, so that a null text really means no file. On the first
    // pass there is nothing to remove, which is no error.
    std::filesystem::remove_all(content_.path() / "Settings");
    if (c.text) write(c.text);
    EXPECT_EQ(open(false), "") << c.says;
    EXPECT_NE(lastLog_.find("Settings/Store"), std::string::npos) << lastLog_;
    EXPECT_NE(lastLog_.find(c.says), std::string::npos) << lastLog_;
  }
}

TEST(AppLink, TheShippedSettingIsAStorePage) {
  engine::Engine engine(engine::EngineOptions{1, true, QUARN_SOURCE_DIR "/content"});
  std::string url, error;
  ASSERT_TRUE(AppLink::Load(engine.resources(), url, error)) << error;
  EXPECT_TRUE(AppLink::IsStorePageAddress(url));
}

}  // namespace
