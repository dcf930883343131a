#pragma once
// The root of a level template. The gameplay controller instantiates the template and calls GameOn; from
// there the level drives itself, stage by stage, until a clip dispatches WinEvent or LoseEvent. The tree is
// fixed: level root -> stages (direct children, StageControler) -> clips (their children, ClipController).

#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

namespace Kaveli::Quarn {

class StageControler;

class LevelController : public engine::Component {
  QUARN_COMPONENT(LevelController)
 public:
  engine::Handle<engine::Camera> cameraLevel;
  float sizeCamera = 0;                                            // the size given to cameraLevel at start
  std::vector<engine::Handle<StageControler>> lstStageController;  // filled by the stages, creation order
  int32_t countStageShowInLevel = 0;                               // marks on the progress bar
  int32_t currentStage = 0;                                        // id of the stage started last
  bool isHaveIntroduction = false;
  int32_t idIntro = 0;
  engine::CallbackList eventStartCallStage;  // how play begins: the first stage's OnStartStage

  static void describe(engine::TypeBuilder<LevelController>& t);
  void onEnable() override;
  void onStart() override;
  void onDestroy() override;

  // Starts the level: straight into the first stage, or through the chapter introduction.
  void GameOn();
  // The introduction was dismissed: begin play.
  void StartThenItroduction();
  // The stage with this id, or null.
  StageControler* FindStage(int32_t id) const;
};

}  // namespace Kaveli::Quarn
