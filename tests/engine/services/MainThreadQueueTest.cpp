// The main-thread queue: notices run in the order they were posted, once each, whatever one of them throws.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/MainThreadQueue.h"

namespace {

using namespace engine;

// One way of throwing and the log line it must give. The raise member is a plain function pointer,
// so its lambdas can't capture anything.
struct ThrowCase {
  const char* what;
  void (*raise)();
  const char* logLine;
};

TEST(MainThreadQueue, AThrowingNoticeIsLoggedOnceAndTheOthersStillRun) {
  // An int carries no message, so the log can only say "unknown exception".
  const ThrowCase cases[] = {
      {"a standard exception", [] { throw std::runtime_error("lost connection"); },
       "Exception in a main-thread notice: lost connection"},
      {"anything else", [] { throw 42; }, "Exception in a main-thread notice: unknown exception"},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.what);
    Engine e;
    e.log().setEcho(false);
    MainThreadQueue queue(e);
    std::vector<std::string> ran;
    queue.post([&] { ran.push_back("before"); });
    // Posted between two harmless notices, so a queue that stopped at the throw would lose
    // "after".
    queue.post([&] {
      ran.push_back("thrower");
      c.raise();
    });
    queue.post([&] { ran.push_back("after"); });
    e.frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "thrower", "after"}));
    // The thrower must leave the queue as well; if it stayed, the second frame would run and log
    // it again.
    EXPECT_EQ(queue.pending(), 0u);
    ASSERT_EQ(e.log().lines().size(), 1u);
    EXPECT_EQ(e.log().lines()[0], c.logLine);

    queue.post([&] { ran.push_back("next"); });
    e.frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "thrower", "after", "next"})) << "nothing runs twice";
  }
}

}  // namespace
