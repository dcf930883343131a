// Starting and ending the local services: the device identifier and the analytics dependency check.

#include <gtest/gtest.h>

#include <atomic>

#include "engine/services/LocalServices.h"
#include "tests/support/TempDir.h"

namespace {

// What the game draws first after the services start, and the device identifier they settled on.
struct Start {
  uint32_t firstDraw;
  std::string deviceId;
};

Start startHeadless(uint64_t seed, const std::filesystem::path& dataDir) {
  engine::Engine e(engine::EngineOptions{seed, true, {}});
  e.log().setEcho(false);
  engine::LocalServicesOptions o;
  o.dataDir = dataDir;
  std::string error;
  auto services = engine::LocalServices::install(e, o, error);
  EXPECT_TRUE(services) << error;
  return {e.random().next(), services ? services->deviceId() : ""};
}

TEST(DeviceId, IsKeptInTheDataFolderAndLeavesTheGamesRandomSequenceAlone) {
  quarn_test::TempDir dir("device");
  const Start first = startHeadless(5, dir.path());   // makes the identifier
  const Start second = startHeadless(5, dir.path());  // reads it back
  EXPECT_FALSE(first.deviceId.empty());
  EXPECT_EQ(first.deviceId, second.deviceId);
  EXPECT_EQ(first.firstDraw, second.firstDraw)
      << "making the identifier must not draw from the game's generator";
  EXPECT_EQ(first.firstDraw, engine::Random(5).next());
}

}  // namespace

namespace {

// A run that ends before its first frame drops the dependency check's completion: what it would report to
// (the game's log, the main-thread queue) may already be gone.
TEST(AnalyticsCheck, ARunEndingBeforeItsFirstFrameDropsTheCompletion) {
  std::atomic<int> completions{0};
  {
    engine::Engine e;
    e.log().setEcho(false);
    engine::LocalServicesOptions o;
    o.analyticsStatus = engine::DependencyStatus::UnavailableMissing;
    std::string error;
    auto services = engine::LocalServices::install(e, o, error);
    ASSERT_TRUE(services) << error;
    services->analytics().checkAndFixDependencies([&](engine::DependencyStatus) { ++completions; });
  }
  EXPECT_EQ(completions.load(), 0);

  engine::Engine e;
  e.log().setEcho(false);
  std::string error;
  auto services = engine::LocalServices::install(e, engine::LocalServicesOptions{}, error);
  ASSERT_TRUE(services) << error;
  services->analytics().checkAndFixDependencies([&](engine::DependencyStatus) { ++completions; });
  e.frames(2);
  EXPECT_EQ(completions.load(), 1) << "a run that goes on gets its completion";
}

}  // namespace
