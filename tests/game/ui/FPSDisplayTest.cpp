/*
 * Boots the shipped scene, switches its frame rate overlay on and runs 240 frames, or four
 * seconds, so that the displayed frame time can settle.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/FPSDisplay.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

TEST(FPSDisplayTest, ASteadySixtyFramesASecondSettlesOnItsFrameTime) {
  quarn_test::TempDir data;
  quarn_test::GameRun run(quarn_test::shippedContent(), data.path());
  ASSERT_NE(run.boot(), nullptr);
  engine::Object* overlay = run.engine().scene().find("/Canvas/FPSDisplay");
  ASSERT_NE(overlay, nullptr);
  overlay->setActive(true);
  run.engine().frames(240);
  auto* fps = overlay->getComponent<FPSDisplay>();
  // One sixtieth of a second is 16.67 ms, which the text rounds to 16.7.
  EXPECT_NEAR(fps->deltaTime, 1.0f / 60, 1e-5);
  char text[64];
  EXPECT_EQ(std::string(FPSDisplay::Format(fps->deltaTime, text, sizeof text)), "16.7 ms (60 fps)");
}

}  // namespace
