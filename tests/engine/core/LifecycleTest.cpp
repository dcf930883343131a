#include <gtest/gtest.h>

#include "engine/core/Core.h"

namespace {

using namespace engine;

std::vector<std::string> g_log;

class Recorder : public Component {
  QUARN_COMPONENT(Recorder)
 public:
  std::string tag;
  static void describe(TypeBuilder<Recorder>& t) { t.field("tag", &Recorder::tag).op("Ping", &Recorder::Ping); }
  void onCreate() override { g_log.push_back(tag + ":create"); }
  void onEnable() override { g_log.push_back(tag + ":enable"); }
  void onStart() override { g_log.push_back(tag + ":start"); }
  void onStep() override { g_log.push_back(tag + ":step"); }
  void onDisable() override { g_log.push_back(tag + ":disable"); }
  void onDestroy() override { g_log.push_back(tag + ":destroy"); }
  void Ping() { g_log.push_back(tag + ":ping"); }
};

TEST(Lifecycle, CreateEnableStartStepInSceneOrder) {
  g_log.clear();
  Engine e;
  auto root = std::make_unique<Object>("A");
  root->addComponent<Recorder>()->tag = "a";
  root->createChild("B")->addComponent<Recorder>()->tag = "b";
  e.scene().add(std::move(root));
  e.frame();
  std::vector<std::string> want{"a:create", "a:enable", "b:create", "b:enable", "a:start", "b:start", "a:step",
                                "b:step"};
  EXPECT_EQ(g_log, want);
}

}  // namespace
